// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game played without a player, for the tests that wait for the program
// to end. Arguments: the program's path (its folder holds the lists), or "-"
// for this program's own path as the game finds it (a copy placed in the
// game's folder), a starts-with pattern whose extract is played at once, and
// optionally "continuer". Every end-of-game dialog is answered "Quitter" (or
// "Continuer"), and every confirmation "&Oui". Prints "pret" once the extract
// is played if the window is still open, then, at the program's end, the
// number of end-of-game dialogs shown.
#include "app/Unit1.h"
#include "persist/chemins.h"
#include "persist/emplacements.h"
#include "platform/controles.h"
#include "platform/dialogues.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc < 3)
        return 2;
    const int fin_de_partie = argc > 3 && std::strcmp(argv[3], "continuer") == 0 ? 1 : 3;
    int fins_de_partie = 0;
    dialogues::remplacer_executeur([&](QDialog& d) {
        if (qobject_cast<dialogues::DialogueInformation*>(&d)) {
            ++fins_de_partie;
            return fin_de_partie;
        }
        return int(dialogues::Oui);
    });
    const QByteArray programme(argv[1]);
    TForm1 fenetre(programme == "-" ? chemin_executable() : chemin_de_octets(programme));
    fenetre.show();
    const QString motif = QString::fromLocal8Bit(argv[2]);
    QTimer::singleShot(0, &fenetre, [&] {
        fenetre.Edit_commencant_par->setText(motif);
        fenetre.Button_extraitClick(fenetre.Button_extrait);
        fenetre.Button_jouer_avec_extraitClick(fenetre.Button_jouer_avec_extrait);
        if (!fenetre.fermee()) {
            std::puts("pret");
            std::fflush(stdout);
        }
    });
    const int code = application.exec();
    std::printf("%d\n", fins_de_partie);
    return code;
}
