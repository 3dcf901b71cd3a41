// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The measured side of the start-up benchmark: the game's real start-up (its
// window built, the default list loaded, the first word drawn), shown, then
// ended once the window is on screen. The first argument is the program path
// to start from (a folder holding "dictionnaires").
#include "app/Unit1.h"
#include "persist/emplacements.h"
#include "platform/system/environnement_qt.h"
#include "platform/system/instance_unique.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication::setApplicationName(QStringLiteral("Talvoreen"));
    if (argc > 1) {
        const QString executable = QString::fromLocal8Bit(argv[1]);
        if (instance_unique::reclamer(cle_des_fichiers(emplacements_de(executable))) !=
            instance_unique::Reclamation::obtenue)
            return 1;
    }
    environnement_qt::preparer_plateforme();
    QApplication application(argc, argv);
    environnement_qt::plateforme_ouverte();
    environnement_qt::charger_traductions(application);
    environnement_qt::reglages_qt_sans_fichier();
    const QString programme = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QApplication::applicationFilePath();
    TForm1 fenetre(programme);
    fenetre.show();
    if (fenetre.etat_du_jeu().mot_tire.empty())
        return 1;
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return application.exec();
}
