// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "persist/ecriture_sure.h"

#include <QSaveFile>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

bool forcer_sur_disque([[maybe_unused]] const QSaveFile& f)
{
#ifdef _WIN32
    // Windows takes the room at write time, and commit() flushes the
    // file's buffers itself.
    return true;
#else
    return ::fsync(f.handle()) == 0;
#endif
}

}  // namespace

bool remplacer_fichier(const QString& chemin, std::string_view contenu)
{
    // Unbuffered, so that a full disk shows in write() itself: with Qt's own
    // buffer the error would only come in the last flush, which commit()
    // does not check, and the old file would be replaced by a cut one.
    QSaveFile f(chemin);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const auto taille = static_cast<qint64>(contenu.size());
    // A short count is the disk filling up part way through.
    if (taille > 0 && f.write(contenu.data(), taille) != taille) {
        f.cancelWriting();
        return false;
    }
    // Some file systems only find out at this point that there is no room.
    if (!forcer_sur_disque(f)) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}
