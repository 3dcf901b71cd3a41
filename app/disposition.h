// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window's layout as data: one row per control, in the order of the
// layout (later windowed controls lie above earlier ones), then one loop
// that builds them.

#include <QColor>
#include <QFont>
#include <QRect>

#include <span>

class ChampTexte;
class ClavierLettres;
class Etiquette;
class GroupeRadio;
class Memo;
class MemoListe;
class Panneau;
class QPushButton;
class QWidget;

// The window's controls, named as in the layout; construire_controles fills
// every one of them.
struct ControlesFenetre {
    Etiquette *Label1, *Label_masque, *Label_mot_a_deviner, *Label2, *Label3, *Label4, *Label5,
        *Label6, *Label7, *Label8, *Label9, *Label10, *Label11, *Label12, *Label13, *Label14,
        *Label15, *Label16, *Label17, *Label18, *Label19, *Label20, *Label21, *Label22, *Label23,
        *Label24, *Label25, *Label26, *Label_definition;
    Panneau *Panel_tirage_new_mot, *Panel1, *Panel2, *Panel3;
    ClavierLettres* PanelAlphabet;
    QPushButton *SpeedButton1, *Button1, *Button2, *Button3, *Button_quitter, *Button_web_mot,
        *Button_extrait, *Button_jouer_avec_extrait, *Button_annuler;
    Memo* Memo1;
    MemoListe* Memo2;
    GroupeRadio *RadioGroup_longueur_mot, *RadioGroup_nb_essais;
    ChampTexte *Edit_commencant_par, *Edit_contenant;
};

// Where a row's control is kept: stores the control made for the row in its
// member of ControlesFenetre.
using Rangement = void (*)(ControlesFenetre& controles, QWidget* controle);

// memo_liste: a memo that shows a long list at once (see platform/widgets/memo_liste.h);
// panneau_bouton: a panel that works as a button, also from the keyboard;
// clavier: the panel of the letter keyboard (see app/clavier_lettres.h);
// bouton_rapide: a button drawn on its parent's surface that a click leaves
// the focus where it was; a Tab stop all the same, so that the keyboard
// reaches it.
enum class Genre { etiquette, panneau, panneau_bouton, clavier, bouton_rapide, bouton, memo, memo_liste, groupe_radio, champ };
enum class Police { fenetre, arial, sans_serif };

inline constexpr QRgb sans_couleur = 0;  // no colour of its own
inline constexpr QRgb clBtnFace = 1;     // the system's button face

inline constexpr QRgb clLime = 0xFF00FF00, clNavy = 0xFF000080, clPurple = 0xFF800080,
                      clYellow = 0xFFFFFF00, clAqua = 0xFF00FFFF, clBlue = 0xFF0000FF,
                      clGreen = 0xFF008000, clRed = 0xFFFF0000, clTeal = 0xFF008080,
                      clMaroon = 0xFF800000;

// Returns the colour of a value, the button face for clBtnFace.
QColor couleur_de(QRgb valeur);
inline constexpr int gras = 1, italique = 2;

struct Controle {
    const char* nom;
    Rangement ranger;
    Genre genre;
    const char* parent;  // nullptr: the window
    int gauche, haut, largeur, hauteur;
    const char* texte;   // UTF-8; for a radio group, its title
    Police police;
    int pixels;          // character height of the font; 0: the parent's font
    QRgb couleur_texte;
    int style;
    const char* bulle;   // hint, or nullptr
    bool visible;
    QRgb couleur_fond;
};

// The controls of the window, in the order of the layout.
std::span<const Controle> controles_fenetre();

// The items of a radio group, by the group's name.
QStringList items_groupe(const char* nom);

// The font of a row (family mapped to fonts present on the machine).
QFont police_de(Police police, int pixels, int style);

// Builds every control of the layout inside `client` and keeps each one in
// its member of `controles`; every control's objectName is its name. Sets
// the tab order and puts labels below the windowed controls.
void construire_controles(QWidget* client, ControlesFenetre& controles);

// Right edge of the controls: the client area the window needs before it
// shows scroll bars.
QSize etendue_controles();

// The window's frame on a screen whose whole area is `ecran` and whose area
// left to windows is `utile`, for a frame of outer size `exterieur`:
// centred from left to right and 100 pixels higher than centred. A frame
// larger than the area left to windows is reduced to it, and the frame is
// moved as little as keeps it inside that area, so that its title bar and
// close box are always in reach.
QRect place_fenetre(QSize exterieur, const QRect& ecran, const QRect& utile);

inline constexpr int largeur_client_conception = 1378;
inline constexpr int hauteur_client_conception = 763;
