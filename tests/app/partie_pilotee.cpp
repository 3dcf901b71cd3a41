// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game played without a player, for the tests that wait for the program
// to end. Arguments: the program's path (its folder holds the lists), or "-"
// for this program's own path as the game finds it (a copy placed in the
// game's folder), a starts-with pattern whose extract is played at once
// (none when empty), then optionally "continuer" and "parties=N". Every
// end-of-game dialog is answered "Quitter" (or "Continuer"), and every
// confirmation "&Oui". Prints "pret" once the extract is played if the
// window is still open; with "parties=N", then plays N games by pressing the
// letters from A on, and prints "joue" with the window still open. At the
// program's end, it prints the number of end-of-game dialogs shown. It
// claims the player's files first, as the game does: a start refused ends
// with status 1 after its error box, which is answered "OK".
#include "app/Unit1.h"
#include "app/demarrage.h"
#include "persist/chemins.h"
#include "persist/emplacements.h"
#include "platform/widgets/controles.h"
#include "platform/widgets/dialogues.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc < 3)
        return 2;
    int fin_de_partie = 3;
    int parties = 0;
    for (int i = 3; i < argc; ++i) {
        if (std::strcmp(argv[i], "continuer") == 0)
            fin_de_partie = 1;
        else if (std::strncmp(argv[i], "parties=", 8) == 0)
            parties = std::atoi(argv[i] + 8);
    }
    int fins_de_partie = 0;
    dialogues::remplacer_executeur([&](QDialog& d) {
        if (qobject_cast<dialogues::DialogueInformation*>(&d)) {
            ++fins_de_partie;
            return fin_de_partie;
        }
        return int(dialogues::Oui);
    });
    const QByteArray programme(argv[1]);
    const QString chemin = programme == "-" ? chemin_executable() : chemin_de_octets(programme);
    if (const auto code = reclamer_les_fichiers(emplacements_de(chemin), {})) {
        if (*code != 0)
            montrer_refus();
        return *code;
    }
    TForm1 fenetre(chemin);
    fenetre.show();
    const QString motif = QString::fromLocal8Bit(argv[2]);
    QTimer::singleShot(0, &fenetre, [&] {
        if (!motif.isEmpty()) {
            fenetre.findChild<ChampTexte*>("Edit_commencant_par")->setText(motif);
            fenetre.Button_extraitClick(fenetre.findChild<QPushButton*>("Button_extrait"));
            fenetre.Button_jouer_avec_extraitClick(fenetre.findChild<QPushButton*>("Button_jouer_avec_extrait"));
        }
        if (fenetre.fermee())
            return;
        std::puts("pret");
        std::fflush(stdout);
        // Every game ends within its 26 presses.
        for (int n = 0; n < parties && !fenetre.fermee(); ++n)
            for (char c = 'A'; c <= 'Z' && fins_de_partie == n && !fenetre.fermee(); ++c)
                fenetre.CliquerLettre(c);
        if (parties > 0 && !fenetre.fermee()) {
            std::puts("joue");
            std::fflush(stdout);
        }
    });
    const int code = application.exec();
    std::printf("%d\n", fins_de_partie);
    return code;
}
