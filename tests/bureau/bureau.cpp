// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What does not depend on the desktop's system (bureau_x11.cpp,
// bureau_windows.cpp hold the rest).
#include "bureau.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

namespace bureau {

// Prepares a copy of the game on disk, starts it in a controlled environment and waits for its
// window. The two installers write the folder layout and hand back the path that demarrer_jeu then
// runs. lancer_jeu builds on demarrer_jeu and polls through attendre, using the window queries
// that each desktop system implements for itself. Failures come back as an empty path, false or 0,
// which the caller has to check.
bool attendre(const std::function<bool()>& condition, int ms)
{
    return QTest::qWaitFor(condition, ms);
}

QString installer_jeu(const QString& executable, const QString& dossier, std::string_view liste)
{
    const QString copie = QDir(dossier).filePath(QFileInfo(executable).fileName());
    // QFile::copy does not overwrite and mkdir fails on an existing folder, so `dossier` must not
    // hold an earlier installation.
    if (!QFile::copy(executable, copie) || !QDir(dossier).mkdir(QStringLiteral("dictionnaires")))
        return {};
    QFile l(QDir(dossier).filePath(QStringLiteral("dictionnaires/mini liste 1461 mots.txt")));
    if (!l.open(QIODevice::WriteOnly) || l.write(liste.data(), qint64(liste.size())) != qint64(liste.size()))
        return {};
    return copie;
}

QString installer_jeu_pour_tous(const QString& executable, const QString& dossier, std::string_view liste)
{
#ifdef _WIN32
    const QString copie = installer_jeu(executable, dossier, liste);
    QFile marque(QDir(dossier).filePath(QStringLiteral("installation_partagee.txt")));
    // Opening the mark for writing is enough to create it; it stays empty.
    return !copie.isEmpty() && marque.open(QIODevice::WriteOnly) ? copie : QString();
#else
    const QDir p(dossier);
    if (!p.mkpath(QStringLiteral("games")) || !p.mkpath(QStringLiteral("share/games/talvoreen/dictionnaires")))
        return {};
    QFile l(p.filePath(QStringLiteral("share/games/talvoreen/dictionnaires/mini liste 1461 mots.txt")));
    if (!l.open(QIODevice::WriteOnly) || l.write(liste.data(), qint64(liste.size())) != qint64(liste.size()))
        return {};
    const QString copie = p.filePath(QStringLiteral("games/talvoreen"));
    return QFile::copy(executable, copie) ? copie : QString();
#endif
}

bool demarrer_jeu(QProcess& processus, const QString& executable, const QString& maison,
                  const QStringList& environnement)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
#ifdef _WIN32
    env.insert(QStringLiteral("USERPROFILE"), QDir::toNativeSeparators(maison));
    env.insert(QStringLiteral("APPDATA"), QDir::toNativeSeparators(maison + QStringLiteral("/AppData/Roaming")));
    env.insert(QStringLiteral("LOCALAPPDATA"), QDir::toNativeSeparators(maison + QStringLiteral("/AppData/Local")));
    diriger_appdata(maison + QStringLiteral("/AppData/Roaming"));
#else
    // Without these variables, programs that follow the XDG rules fall back to folders under HOME,
    // which is the player's test folder.
    for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        env.remove(QString::fromLatin1(v));
    env.insert(QStringLiteral("HOME"), maison);
#endif
    // Entries apply in order, so a later one wins, also over the home set above. Only the first
    // "=" separates: "A=b=c" gives A the value "b=c", and "A=" sets an empty value instead of
    // removing A.
    for (const QString& r : environnement) {
        if (r.contains(u'='))
            env.insert(r.section(u'=', 0, 0), r.section(u'=', 1));
        else
            env.remove(r);
    }
    processus.setProcessEnvironment(env);
    processus.start(executable, {});
    return processus.waitForStarted();
}

Fenetre lancer_jeu(QProcess& processus, const QString& executable, const QString& maison, int ms,
                   const QStringList& environnement)
{
    if (!demarrer_jeu(processus, executable, maison, environnement))
        return 0;
    Fenetre f = 0;
    // A window can be listed before the window manager has framed it, so the wait goes on until
    // its frame has a width.
    attendre([&] {
        const auto l = fenetres_du_processus(processus.processId());
        f = l.isEmpty() ? 0 : l.first();
        return f && !cadre(f).isNull();
    }, ms);
    // The wait may have run out with a window found but not framed; that counts as none. The
    // process is left running in that case.
    return f && !cadre(f).isNull() ? f : 0;
}

} // namespace bureau
