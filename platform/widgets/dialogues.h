// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every modal dialog of the program runs through executer(), so that tests
// can answer dialogs (and look at them) without a modal loop.
//
// A replacement runner gets the dialog fully built and not shown. It answers
// either by acting on it (clicking one of its buttons, calling done(), or
// showing it and closing it) and returning dialogue.result(), or, for a
// message box, by returning the Bouton it chooses without touching the box.

#include <QColor>
#include <QDialog>
#include <QString>

#include <functional>

class QFileDialog;
class QColorDialog;
class QLabel;

namespace dialogues {

using Executeur = std::function<int(QDialog&)>;

// Shows the dialog modally and returns its result. Nothing of it stays on
// screen: a popup it opened (a name completion's list) goes with it.
int executer(QDialog& dialogue);

// Replaces how dialogs are run; an empty function restores exec().
void remplacer_executeur(Executeur executeur);

enum class Icone { aucune, information, question, erreur };

// Aucun: a box with "&Non" closed by its close box, which is no answer.
enum Bouton { Aucun = 0, Oui = 1, Non = 2, OK = 4 };

// The window the message boxes belong to when no dialog is up: desktops
// keep them over it, and those that place boxes themselves centre them on
// it. Without one, a box belongs to the active window.
void rattacher_a(QWidget* fenetre);

// A standard message box (a QMessageBox) centred on the primary screen,
// with the French buttons "&Oui", "&Non" and "OK" of `boutons` in that
// order, the first one the default. Escape answers "&Non" when it is there,
// else "OK"; the close box answers Aucun when "&Non" is there, else "OK".
// Returns the button pressed: the one clicked in the box if any, else the
// runner's return value when it names a button of the box, else the Escape
// answer. No button asked for gives "OK".
int boite_message(const QString& texte, const QString& titre, Icone icone, int boutons);

// An error box titled "Erreur" with a single "OK".
void message_erreur(const QString& texte);

// A confirmation box titled "Confirmation" with "&Oui" and "&Non"; true on Oui.
bool confirmer(const QString& texte);

// A plain box with a single "OK" and no icon, titled with the application's
// name.
void message_simple(const QString& texte);

// The standard information dialog: the icon at the top left, the message
// (plain text, in `police`) word-wrapped to half the screen's width,
// and below it an empty band the height of a row of buttons. The caller adds
// its own buttons, placed by hand: there is no layout. Its size is fixed.
// Like a message box without a cancel button, Escape does nothing, Enter
// clicks the button that has the focus, and the close box (reject()) ends
// it with the result 2. Enter, Space and Escape act only when pressed
// afresh: the repeats of a key held from before the dialog opened (the one
// that ended the game) do nothing (repetition_touches.h).
class DialogueInformation : public QDialog {
    Q_OBJECT
public:
    DialogueInformation(const QString& message, const QFont& police, QWidget* parent = nullptr);

    // Height of the client area as built for the message.
    int hauteur_client() const;
    // Sets the client width.
    void definir_largeur_client(int largeur);
    // Sets the outer height (frame and title bar included): the client
    // height becomes hauteur - hauteur_cadre(), again with the real frame
    // once the window manager has drawn it.
    void definir_hauteur_exterieure(int hauteur);
    // Height of the frame and title bar around the client area: measured
    // once the dialog is shown with a frame, else a nominal 31 pixels (a
    // title bar and two borders), which is what it is before showing.
    int hauteur_cadre() const;
    // Asks for the dialog to be shown centred on the primary screen.
    void centrer_sur_ecran();

    QLabel* etiquette_message() const { return message_; }

    // Margin around the icon and the text, and height of the button band.
    static constexpr int marge = 12;
    static constexpr int bande_boutons = 25 + 2 * marge;
    static constexpr int cadre_nominal = 31;

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* objet, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* message_;
    int hauteur_client_ = 0;
    int hauteur_exterieure_ = -1;
    bool centrer_ = false;
};

// Prepares a file-open dialog that accepts a typed name of a missing file.
// Its filters read "*.*" as every name and a final ".*" as any extension
// or none.
void preparer_choix_fichier(QFileDialog& dialogue, const QString& titre, const QString& dossier,
                            const QStringList& filtres);

// Runs the file dialog; returns the chosen path, or empty when cancelled.
QString choisir_fichier(QFileDialog& dialogue);

// Runs the colour dialog (Qt's own, never the desktop's, so that the custom
// colours show) on its current colour; returns true when the player
// confirmed, the colour then being its current colour.
bool choisir_couleur(QColorDialog& dialogue);

} // namespace dialogues
