// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window of the game.
//
// Data flows one way: a click (or a key, or the start-up) reaches a handler
// of TForm1; the handler calls the rules (play/, wordlist/, persist/) on the
// game state `etat`, then refreshes the controls from the state; a game's
// end also writes the results log, so that no finished game waits for the
// close to reach the disk. A letter's press, by the mouse, the keys or a
// screen reader, comes from the letter keyboard (app/clavier_lettres.h) to
// PanelClick. Texts stay Windows-1252 bytes in the state and become QString
// only when they reach a control (vers_qstring / depuis_qstring). Dialogs
// and outside programs go through the platform's seams
// (platform/widgets/dialogues.h, platform/system/lanceur.h).
//
// Where it turns back on itself: a letter press that ends a game runs the
// new-word operation (Panel_tirage_new_motClick), which shows the
// end-of-game dialog; its answer can quit, whose confirmation closes the
// window, whose close saves the log and the settings, all while the press
// is still on the stack (the session's end, too, closes the dialog up, then
// the window). The pattern of an extract, pressed inside the new-word
// operation (a pass, whose end play/motif.h decides), can end a game the
// same way, one level deeper. So the handlers
// look at ferme_ after each dialog and each press they run, and a closed
// window stops the rest of the press: no word drawn, no dialog shown. A
// press that reaches a game already over, as one a screen reader asked for
// late can, counts for nothing (partie_en_cours).

#include "app/disposition.h"
#include "play/etat_jeu.h"

#include <QWidget>

#include <array>
#include <string>

class QColorDialog;
class QFileDialog;
class QScrollArea;

// The window keeps its controls and the game state to itself: callers run
// its operations and read the game through etat_du_jeu(); tests find a
// control by its object name (findChild), which is its name in the layout.
class TForm1 : public QWidget, private ControlesFenetre {
    Q_OBJECT
public:
    // Builds the window and runs the start-up for the program at `executable`
    // (which tells where the settings, the results log and the lists are:
    // persist/emplacements.h).
    explicit TForm1(const QString& executable, QWidget* parent = nullptr);
    ~TForm1() override;

    // The game as it stands: the word, the player's progress, the lists.
    const EtatJeu& etat_du_jeu() const { return etat; }

    // Start-up and shutdown.
    void FormCreate();
    void FormClose();
    void FormClick();
    void FormDblClick();
    void FormKeyDown(int touche, Qt::KeyboardModifiers modificateurs);
    void FormKeyUp();
    void Label18DblClick();
    void Button_quitterClick(QObject* Sender);
    // True once the window has been closed (and its saves written).
    bool fermee() const { return ferme_; }

    // The letter keyboard.
    void ReinitialiserPanels();
    void AjusterCasseLettres();
    void CliquerLettre(char c);

    // Play.
    void Panel_tirage_new_motClick(QObject* Sender);
    void RadioGroup_nb_essaisClick(QObject* Sender);
    void PanelClick(QObject* Sender);
    void af_resultat_tirage();
    void CentrerLabel(Etiquette* label);
    void AfficherTitre();
    int DialogueFinPartie(const std::string& message);

    // Word lists.
    void ChargerListe(const QString& chemin);
    std::string TirerMot();
    void SpeedButton1Click(QObject* Sender);
    void RadioGroup_longueur_motClick(QObject* Sender);

    // Extracts.
    void Button3Click();
    void Panel3Click();
    void Edit_commencant_parEnter();
    void Edit_contenantEnter();
    void Edit_commencant_parKeyPress(QObject* Sender, QChar& Key);
    void Edit_contenantKeyPress(QObject* Sender, QChar& Key);
    void Button_extraitClick(QObject* Sender);
    void Button_jouer_avec_extraitClick(QObject* Sender);
    void Button_annulerClick(QObject* Sender);

    // Results log and outside programs.
    void Button1Click();
    void Memo1DblClick();
    void Button_web_motClick(QObject* Sender);
    void Button2Click();

    // The window's background colour.
    QColor couleur_fond() const { return couleur_fond_; }
    void appliquer_couleur_fond(const QColor& couleur);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void construire_clavier();
    void relier_evenements();
    void restaurer_parametres(const QString& dossier_listes);
    void sauver_parametres();
    bool enregistrer_journal();
    void placer_label13();
    void placer_fenetre();
    int largeur_client() const;
    void touche_champ(QObject* Sender, QChar& Key);
    void demande_de_fermeture();
    void presser_le_motif();
    void fermer_sans_question();

    EtatJeu etat;
    QFileDialog* OpenDialog1 = nullptr;   // made when first opened
    QColorDialog* ColorDialog1 = nullptr;
    QString executable_;
    QScrollArea* zone_ = nullptr;
    QWidget* client_ = nullptr;   // holds every control; scrolled when the window is smaller
    QColor couleur_fond_;
    QColor derniere_couleur_choisie_ = Qt::black;
    bool journal_illisible_ = false;
    // Lines 3, 4 and 5 of the settings the window has taken over (restored,
    // made at a first start, or chosen by the player); the close writes the
    // others back as the file holds them.
    std::array<bool, 3> lignes_reprises_{};
    bool ferme_ = false;
};
