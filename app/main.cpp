// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Unit1.h"
#include "app/ligne_commande.h"
#include "persist/lecture_anticipee.h"
#include "platform/environnement_qt.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const auto reponse = lire_ligne_commande(arguments)) {
        std::fputs(reponse->sortie.c_str(), stdout);
        std::fputs(reponse->erreurs.c_str(), stderr);
        return reponse->code;
    }

    // No display name: Qt would add it to every window title. Set before
    // the application exists: an installed game's settings folder bears it.
    QApplication::setApplicationName(QStringLiteral("Talvoreen"));
    // The saved list is read on a worker while Qt starts and the window is
    // built. The path is the one applicationFilePath() gives once the
    // application exists; were they ever to differ, the window reads the
    // list itself.
    lancer_lecture_du_demarrage(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());

    QApplication application(argc, argv);
    // Ties the window to its menu entry (paquet/org.talvoreen.Talvoreen.desktop).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.talvoreen.Talvoreen"));
    environnement_qt::charger_traductions(application);
    environnement_qt::reglages_qt_sans_fichier();
    TForm1 Form1(QApplication::applicationFilePath());
    Form1.show();
    return application.exec();
}
