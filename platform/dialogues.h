#pragma once
// Every modal dialog of the program runs through executer(), so that tests
// can answer dialogs (and look at them) without a modal loop.

#include <QColor>
#include <QDialog>
#include <QString>

#include <functional>

class QFileDialog;
class QColorDialog;
class QLabel;

namespace dialogues {

using Executeur = std::function<int(QDialog&)>;

// Shows the dialog modally and returns its result.
int executer(QDialog& dialogue);

// Replaces how dialogs are run; an empty function restores exec().
void remplacer_executeur(Executeur executeur);

enum class Icone { aucune, information, question, erreur };

enum Bouton { Oui = 1, Non = 2, OK = 4 };

// A standard message box centred on the screen, French buttons "&Oui",
// "&Non" and "OK"; Escape and the close box answer "&Non" when it is there.
// Returns the button pressed.
int boite_message(const QString& texte, const QString& titre, Icone icone, int boutons);

// An error box titled "Erreur" with a single "OK".
void message_erreur(const QString& texte);

// A confirmation box titled "Confirmation" with "&Oui" and "&Non"; true on Oui.
bool confirmer(const QString& texte);

// A plain box with a single "OK" and no icon.
void message_simple(const QString& texte);

// The standard information dialog: the icon at the top left, the message
// word-wrapped to half the screen's width, and below it an empty band the
// height of a row of buttons. The caller adds its own buttons.
class DialogueInformation : public QDialog {
    Q_OBJECT
public:
    explicit DialogueInformation(const QString& message, QWidget* parent = nullptr);

    // Height of the client area as built for the message.
    int hauteur_client() const;
    // Sets the client width.
    void definir_largeur_client(int largeur);
    // Sets the outer height (frame and title bar included).
    void definir_hauteur_exterieure(int hauteur);
    // Height of the frame and title bar around the client area.
    int hauteur_cadre() const;

    QLabel* etiquette_message() const { return message_; }

private:
    QLabel* message_;
};

// Prepares a file-open dialog that accepts a typed name of a missing file.
void preparer_choix_fichier(QFileDialog& dialogue, const QString& titre, const QString& dossier,
                            const QStringList& filtres);

// Runs the file dialog; returns the chosen path, or empty when cancelled.
QString choisir_fichier(QFileDialog& dialogue);

// Runs the colour dialog on its current colour; returns true when the player
// confirmed, the colour then being its current colour.
bool choisir_couleur(QColorDialog& dialogue);

} // namespace dialogues
