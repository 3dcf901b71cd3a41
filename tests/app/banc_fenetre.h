// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A test bench for the main window: a temporary folder standing for the
// executable's folder, word lists written there, and the two seams answered
// by script (dialogs) and recorded (outside programs).

#include "app/Unit1.h"
#include "commun/fichiers.h"
#include "commun/octets.h"
#include "app/clavier_lettres.h"
#include "platform/widgets/controles.h"
#include "platform/widgets/memo_liste.h"
#include "platform/widgets/dialogues.h"
#include "platform/system/lanceur.h"

#include <QDialog>
#include <QPushButton>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>
#include <string>

class QProcess;

struct DialogueVu {
    QString classe;   // class name of the dialog
    QString titre;
    QString texte;    // message text (message boxes and the end-of-game dialog)
};

class BancFenetre {
public:
    using Reponse = std::function<int(QDialog&)>;

    BancFenetre();
    ~BancFenetre();

    QString dossier() const { return dossier_.path(); }
    // The bench's folder, or a folder in it, as settings line 1 holds it:
    // Windows-1252, with this system's separators.
    std::string dossier_octets(const std::string& sous_dossier = {}) const;
    QString executable() const { return dossier() + QLatin1Char('/') + executable_relatif_; }
    // Places the executable elsewhere under the bench's folder (an
    // installed layout, a folder with any name).
    void placer_executable(const QString& relatif) { executable_relatif_ = relatif; }
    // Lays the game out under the bench's folder as its installer or package
    // installs it for every player, with `liste` as the default word list,
    // and places the executable there; returns the installed lists folder.
    // (<prefix>/games/talvoreen and <prefix>/share/games/talvoreen/dictionnaires;
    // on Windows, Talvoreen\talvoreen.exe beside its "dictionnaires" and the
    // installer's mark.)
    QString installer_pour_tous(const std::string& liste);
    // Makes `donnees` the player's data folder, under which an installed
    // game keeps the player's files in "Talvoreen" ($XDG_DATA_HOME; the
    // player's AppData folder on Windows); an empty path gives the player's
    // own back.
    void changer_de_joueur(const QString& donnees);
    QString fichier_ini() const { return dossier() + QStringLiteral("/talvoreen.ini"); }
    QString fichier_mem() const { return dossier() + QStringLiteral("/mem_1.txt"); }

    // Writes a file (Windows-1252 bytes) under the bench's folder, making its
    // folder; returns its path.
    QString ecrire(const QString& relatif, const std::string& texte);
    std::string lire(const QString& chemin) const;
    // Writes the ten-line settings file.
    void ecrire_ini(const std::string& repertoire, const std::string& nom, const std::string& l3,
                    const std::string& l4, const std::string& l5);

    // Starts the window (runs the start-up).
    TForm1& demarrer();
    TForm1& fenetre() { return *fenetre_; }
    void arreter();

    // Answers the next dialog with `code`, or by running `reponse`.
    void repondre(int code);
    void repondre(Reponse reponse);
    // The file chooser's next answer: the path chosen.
    void choisir_fichier(const QString& chemin);

    QList<DialogueVu> vus;
    QList<lanceur::Lancement> lances;

    // Clicks a letter panel with the mouse.
    void cliquer_lettre(char lettre);

private:
    int executer(QDialog& d);

    QTemporaryDir dossier_;
    bool joueur_change_ = false;
    QString executable_relatif_ = QStringLiteral("talvoreen");
    std::unique_ptr<TForm1> fenetre_;
    std::deque<Reponse> reponses_;
};

// The client area of the window, which holds every control.
QWidget* client(const TForm1& fenetre);

// The 26 letter panels, A to Z.
const QList<PanneauLettre*>& lettres(const TForm1& fenetre);

// The Windows-1252 bytes of a UTF-8 literal.
std::string w(const char* utf8);

// Four results lines, each ended by CR LF: words whose padded field is a
// little wider than 80 pixels or narrower in the window's font, and one
// whose field is not padded (<pomme de terre>=14, third).
std::string lignes_a_colonnes();

// Where the first and the second column begin in a picture of one line of
// text on the plain colour `fond`: the first inked column, and the first
// inked column past a blank run at least 10 pixels wide that follows ink (a
// blank inside a field is narrower); -1 for a column the line has not.
struct Colonnes {
    int premiere = -1;
    int seconde = -1;
};
Colonnes colonnes_de_ligne(const QImage& ligne, const QColor& fond);

// The columns (colonnes_de_ligne) of each line of the memo as it shows
// them, read from its pixels, in the memo's pixels.
QList<Colonnes> colonnes_du_memo(const Memo& memo);

// Checks the columns of the four lines_a_colonnes as a memo in `police`
// shows them: the outcomes of the first, second and fourth lines at one
// place, two tab stops (pas_tabulation) from the line's start, the third's
// further; returns what is wrong, empty when nothing is.
QString erreur_de_colonnes(const QList<Colonnes>& colonnes, const QFont& police);

// What a run of the driven game (tests/app/partie_pilotee) left.
struct PartiePilotee {
    bool finie = false;  // it ended by itself within 30 s (killed otherwise)
    int code = -1;
    QByteArray sortie;   // the number of end-of-game dialogs it showed
};

// Runs the driven game `programme` with `arguments`, offscreen, with HOME at
// `maison`, and waits for its end.
PartiePilotee jouer_partie_pilotee(const QString& programme, const QStringList& arguments, const QString& maison);

// Starts `programme` with `arguments`, offscreen, with HOME at `maison`;
// returns whether it started.
bool demarrer_hors_ecran(QProcess& p, const QString& programme, const QStringList& arguments, const QString& maison);

// Waits up to 30 s for the program to end, killing it when it does not;
// returns whether it ended by itself.
bool attendre_la_fin(QProcess& p);
