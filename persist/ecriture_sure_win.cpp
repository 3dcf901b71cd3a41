// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "persist/ecriture_sure.h"

#include <QSaveFile>

// Windows paths are UTF-16 and Qt names every file whole, so QSaveFile does
// the work: Windows takes the room at write time, and commit() flushes the
// file's buffers itself.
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
    return f.commit();
}
