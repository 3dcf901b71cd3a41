// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Unit1.h"
#include "app/demarrage.h"
#include "app/ligne_commande.h"
#include "persist/emplacements.h"
#include "platform/system/environnement_qt.h"
#include "platform/system/instance_unique.h"
#include "platform/system/systeme.h"

#include <QApplication>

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
    const QString executable = chemin_executable();
    // One game per player's files: a second start brings the running game
    // to the front and ends, before it has read or written anything. A start
    // that cannot tell whether a game runs, or whose files another account's
    // game holds, ends too, saying why.
    if (const auto code = reclamer_les_fichiers(emplacements_de(executable), qgetenv("XDG_ACTIVATION_TOKEN"))) {
        // A refusal only the error output tells reaches nobody who started
        // the game from a menu: when a display opens, it is shown too.
        if (*code != 0) {
            environnement_qt::preparer_plateforme(environnement_qt::SansAffichage::deja_dit);
            QApplication application(argc, argv);
            // Qt's own messages while it opened stay held back: the start's
            // line is the one the error output gives.
            environnement_qt::charger_traductions(application);
            if (environnement_qt::affichage_visible())
                montrer_refus();
        }
        return *code;
    }
    environnement_qt::preparer_plateforme();
    QApplication application(argc, argv);
    environnement_qt::plateforme_ouverte();
    // Ties the window to its menu entry (paquet/org.talvoreen.Talvoreen.desktop).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.talvoreen.Talvoreen"));
    environnement_qt::charger_traductions(application);
    environnement_qt::reglages_qt_sans_fichier();
    TForm1 Form1(executable);
    // The session may end while a start-up dialog is up: the window then
    // closed with its saves, and is not shown again.
    if (Form1.fermee())
        return 0;
    instance_unique::sur_appel([&Form1](const QByteArray& jeton) { systeme::ramener_devant(&Form1, jeton); });
    Form1.show();
    return application.exec();
}
