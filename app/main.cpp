// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Unit1.h"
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
    // that cannot tell whether a game runs ends too, saying why.
    switch (instance_unique::reclamer(cle_des_fichiers(emplacements_de(executable)), qgetenv("XDG_ACTIVATION_TOKEN"))) {
    case instance_unique::Reclamation::obtenue:
        break;
    case instance_unique::Reclamation::deja_ouverte:
        std::fputs(QStringLiteral("talvoreen : le jeu est d\u00e9j\u00e0 ouvert, sa fen\u00eatre revient devant.\n")
                       .toLocal8Bit()
                       .constData(),
                   stderr);
        return 0;
    case instance_unique::Reclamation::refusee:
        std::fputs(("talvoreen : " + instance_unique::motif_du_refus() + u'\n').toLocal8Bit().constData(), stderr);
        return 1;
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
