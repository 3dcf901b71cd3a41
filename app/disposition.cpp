// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/disposition.h"

#include "app/clavier_lettres.h"
#include "platform/widgets/apparence.h"
#include "platform/widgets/controles.h"
#include "platform/widgets/memo_liste.h"

#include <QPalette>

#include <algorithm>
#include <array>
#include <type_traits>

namespace {

using C = ControlesFenetre;

// Keeps a row's control in `membre`, of the type the row's kind makes.
template <auto membre>
void garder(ControlesFenetre& controles, QWidget* controle)
{
    using Type = std::remove_pointer_t<std::remove_reference_t<decltype(controles.*membre)>>;
    // Ties the row's kind to the member's type: a row of kind bouton kept in an Etiquette member
    // stops here in a debug build. A release build drops the check, and the cast below then relies
    // on the table being right.
    Q_ASSERT(qobject_cast<Type*>(controle));
    controles.*membre = static_cast<Type*>(controle);
}

// The order of the rows carries meaning: a parent stands above its children, the Tab order follows
// the rows, and of two overlapping labels the later one is on top. A new row needs a member whose
// type matches its kind. Left and top count from the parent's corner: Label19 at 24, 16 in Panel2
// at 552, 160 lands at 576, 176 in the window.
const std::array lignes = std::to_array<Controle>({
//   name, member, kind, parent, left, top, width, height, text, font, pixels, text colour, style, hint, visible, own colour
    {"Label1", garder<&C::Label1>, Genre::etiquette, nullptr, 24, 12, 173, 32, "Talvoreen", Police::arial, 27, clBlue, gras + italique, nullptr, true, sans_couleur},
    {"Label_masque", garder<&C::Label_masque>, Genre::etiquette, nullptr, 320, 112, 846, 75, "--------mot à deviner------------", Police::arial, 67, clBlue, 0, nullptr, true, sans_couleur},
    {"Label_mot_a_deviner", garder<&C::Label_mot_a_deviner>, Genre::etiquette, nullptr, 32, 225, 102, 13, "Label_mot_a_deviner", Police::fenetre, 0, sans_couleur, 0, nullptr, false, sans_couleur},
    {"Label2", garder<&C::Label2>, Genre::etiquette, nullptr, 32, 209, 32, 13, "Label2", Police::fenetre, 0, sans_couleur, 0, nullptr, false, sans_couleur},
    {"Label3", garder<&C::Label3>, Genre::etiquette, nullptr, 628, 262, 30, 32, "n0", Police::arial, 27, clBlue, 0, nullptr, true, sans_couleur},
    {"Label4", garder<&C::Label4>, Genre::etiquette, nullptr, 400, 216, 250, 32, "Lettres incorrectes : ", Police::arial, 27, clBlue, 0, nullptr, true, sans_couleur},
    {"Label5", garder<&C::Label5>, Genre::etiquette, nullptr, 568, 15, 66, 45, "......", Police::arial, 40, clBlue, 0, nullptr, true, sans_couleur},
    {"Label6", garder<&C::Label6>, Genre::etiquette, nullptr, 628, 292, 30, 32, "n1", Police::arial, 27, clGreen, 0, nullptr, true, sans_couleur},
    {"Label7", garder<&C::Label7>, Genre::etiquette, nullptr, 629, 321, 30, 32, "n2", Police::arial, 27, clRed, 0, nullptr, true, sans_couleur},
    {"Label8", garder<&C::Label8>, Genre::etiquette, nullptr, 513, 293, 111, 32, "réussis : ", Police::arial, 27, clGreen, 0, nullptr, true, sans_couleur},
    {"Label9", garder<&C::Label9>, Genre::etiquette, nullptr, 538, 322, 85, 32, "ratés : ", Police::arial, 27, clRed, 0, nullptr, true, sans_couleur},
    {"Label10", garder<&C::Label10>, Genre::etiquette, nullptr, 416, 264, 208, 32, "essais restants : ", Police::arial, 27, clBlue, 0, nullptr, true, sans_couleur},
    {"SpeedButton1", garder<&C::SpeedButton1>, Genre::bouton_rapide, nullptr, 40, 655, 239, 30, "Sélectionner une liste de mots", Police::sans_serif, 16, sans_couleur, 0, " pour changer de liste de mots contenus dans un fichier source  ", true, sans_couleur},
    {"Label13", garder<&C::Label13>, Genre::etiquette, nullptr, 1258, 736, 0, 13, "Talvoreen  v1.33", Police::sans_serif, 11, clTeal, 0, nullptr, true, clBtnFace},
    {"Label14", garder<&C::Label14>, Genre::etiquette, nullptr, 291, 695, 47, 20, ".. mots", Police::sans_serif, 16, sans_couleur, 0, nullptr, true, sans_couleur},
    {"Label11", garder<&C::Label11>, Genre::etiquette, nullptr, 568, 191, 61, 18, "--- lettres", Police::arial, 16, clBlue, 0, nullptr, true, sans_couleur},
    {"Label15", garder<&C::Label15>, Genre::etiquette, nullptr, 179, 624, 124, 23, "Liste courante", Police::arial, 20, clGreen, 0, nullptr, true, sans_couleur},
    {"Label_definition", garder<&C::Label_definition>, Genre::etiquette, nullptr, 580, 79, 128, 38, "definition", Police::arial, 33, clBlue, 0, nullptr, false, sans_couleur},
    {"Label16", garder<&C::Label16>, Genre::etiquette, nullptr, 23, 624, 142, 23, "liste de mots =>", Police::arial, 20, clMaroon, 0, nullptr, true, sans_couleur},
    {"Label17", garder<&C::Label17>, Genre::etiquette, nullptr, 1047, 604, 253, 13, "un double click sur le mot => recherche Web du mot  ", Police::fenetre, 0, sans_couleur, 0, nullptr, true, sans_couleur},
    {"Label18", garder<&C::Label18>, Genre::etiquette, nullptr, 816, 736, 282, 13, "un double click sur ce fond pour changer la couleur du fond", Police::sans_serif, 11, clMaroon, 0, nullptr, true, sans_couleur},
    {"Panel_tirage_new_mot", garder<&C::Panel_tirage_new_mot>, Genre::panneau_bouton, nullptr, 40, 320, 170, 41, "changer de mot", Police::sans_serif, 16, sans_couleur, 0, nullptr, true, sans_couleur},
    {"PanelAlphabet", garder<&C::PanelAlphabet>, Genre::clavier, nullptr, 328, 376, 641, 225, "", Police::arial, 11, sans_couleur, 0, nullptr, true, sans_couleur},
    {"Memo1", garder<&C::Memo1>, Genre::memo, nullptr, 1008, 320, 345, 281, "Memo1", Police::fenetre, 0, sans_couleur, 0, "un double click => recherche Web du mot  ", true, sans_couleur},
    {"RadioGroup_longueur_mot", garder<&C::RadioGroup_longueur_mot>, Genre::groupe_radio, nullptr, 40, 371, 170, 105, " longueur des mots ", Police::fenetre, 0, sans_couleur, 0, nullptr, true, sans_couleur},
    {"RadioGroup_nb_essais", garder<&C::RadioGroup_nb_essais>, Genre::groupe_radio, nullptr, 40, 488, 170, 116, " nombre de tentatives ", Police::fenetre, 0, sans_couleur, 0, nullptr, true, sans_couleur},
    {"Button1", garder<&C::Button1>, Genre::bouton, nullptr, 1008, 289, 345, 33, "effacer les résultats", Police::sans_serif, 16, sans_couleur, 0, nullptr, true, sans_couleur},
    {"Button2", garder<&C::Button2>, Genre::bouton, nullptr, 40, 690, 239, 30, "Afficher les mots de la liste", Police::sans_serif, 16, sans_couleur, 0, " pour visualiser tous les mots de la liste  ", true, sans_couleur},
    {"Button_quitter", garder<&C::Button_quitter>, Genre::bouton, nullptr, 552, 722, 113, 30, "Quitter", Police::sans_serif, 16, sans_couleur, 0, nullptr, true, sans_couleur},
    {"Button_web_mot", garder<&C::Button_web_mot>, Genre::bouton, nullptr, 1008, 248, 345, 33, "recherche web : définition ", Police::sans_serif, 13, sans_couleur, 0, nullptr, false, sans_couleur},
    {"Panel1", garder<&C::Panel1>, Genre::panneau, nullptr, 232, 64, 65, 49, "patienter, lecture de la liste ...", Police::arial, 27, sans_couleur, 0, nullptr, false, sans_couleur},
    {"Button3", garder<&C::Button3>, Genre::bouton, nullptr, 42, 725, 239, 30, "création d'extraits", Police::sans_serif, 16, sans_couleur, 0, " extraites de mots contenant  ou commençant par ****  ", true, sans_couleur},
    {"Panel2", garder<&C::Panel2>, Genre::panneau, nullptr, 552, 160, 761, 393, "", Police::fenetre, 0, sans_couleur, 0, nullptr, false, clAqua},
    {"Label19", garder<&C::Label19>, Genre::etiquette, "Panel2", 24, 16, 383, 24, "Création de listes d'extraits de la liste courante", Police::sans_serif, 20, clBlue, 0, nullptr, true, sans_couleur},
    {"Label21", garder<&C::Label21>, Genre::etiquette, "Panel2", 88, 160, 22, 24, "ou", Police::sans_serif, 20, sans_couleur, 0, nullptr, true, sans_couleur},
    {"Label20", garder<&C::Label20>, Genre::etiquette, "Panel2", 34, 128, 197, 24, "mots commençant par :", Police::sans_serif, 20, sans_couleur, 0, nullptr, true, sans_couleur},
    {"Label22", garder<&C::Label22>, Genre::etiquette, "Panel2", 128, 184, 93, 24, "contenant :", Police::sans_serif, 20, sans_couleur, 0, nullptr, true, sans_couleur},
    {"Label23", garder<&C::Label23>, Genre::etiquette, "Panel2", 21, 44, 124, 23, "Liste courante", Police::arial, 20, clGreen, 0, nullptr, true, sans_couleur},
    {"Label24", garder<&C::Label24>, Genre::etiquette, "Panel2", 525, 15, 32, 24, "n = ", Police::sans_serif, 20, sans_couleur, 0, nullptr, true, sans_couleur},
    {"Label25", garder<&C::Label25>, Genre::etiquette, "Panel2", 560, 184, 90, 24, "patientez...", Police::sans_serif, 20, sans_couleur, 0, nullptr, true, sans_couleur},
    {"Label26", garder<&C::Label26>, Genre::etiquette, "Panel2", 368, 221, 81, 32, "---------", Police::arial, 27, sans_couleur, 0, nullptr, true, sans_couleur},
    {"Label12", garder<&C::Label12>, Genre::etiquette, "Panel2", 449, 224, 16, 32, ">", Police::arial, 27, sans_couleur, 0, nullptr, true, sans_couleur},
    {"Edit_commencant_par", garder<&C::Edit_commencant_par>, Genre::champ, "Panel2", 248, 125, 121, 32, "", Police::sans_serif, 20, sans_couleur, 0, "Entrée pour valider ou cliquer Extraire ", true, sans_couleur},
    {"Edit_contenant", garder<&C::Edit_contenant>, Genre::champ, "Panel2", 248, 181, 121, 32, "", Police::sans_serif, 20, sans_couleur, 0, "Entrée pour valider ou cliquer Extraire ", true, sans_couleur},
    {"Panel3", garder<&C::Panel3>, Genre::panneau_bouton, "Panel2", 712, 8, 33, 33, "X", Police::sans_serif, 20, sans_couleur, 0, nullptr, true, sans_couleur},
    {"Button_extrait", garder<&C::Button_extrait>, Genre::bouton, "Panel2", 249, 227, 112, 30, "1- Extraction", Police::sans_serif, 16, sans_couleur, 0, " Création de l'extrait ", true, sans_couleur},
    {"Memo2", garder<&C::Memo2>, Genre::memo_liste, "Panel2", 488, 72, 249, 305, "Memo2", Police::fenetre, 0, sans_couleur, 0, nullptr, true, sans_couleur},
    {"Button_jouer_avec_extrait", garder<&C::Button_jouer_avec_extrait>, Genre::bouton, "Panel2", 250, 280, 113, 30, "2- jouer avec", Police::sans_serif, 16, sans_couleur, 0, nullptr, true, sans_couleur},
    {"Button_annuler", garder<&C::Button_annuler>, Genre::bouton, "Panel2", 250, 338, 113, 30, "annuler", Police::sans_serif, 16, sans_couleur, 0, nullptr, true, sans_couleur},
});

// Sets what every kind of control shares; creer calls it right after making the widget, then adds
// what belongs to the kind. The values 0 pixels, a null hint and sans_couleur each mean that the
// widget's own or inherited setting is left alone.
void appliquer_commun(QWidget* w, const Controle& c)
{
    w->setObjectName(QString::fromUtf8(c.nom));
    w->setGeometry(c.gauche, c.haut, c.largeur, c.hauteur);
    if (c.pixels > 0)
        w->setFont(police_de(c.police, c.pixels, c.style));
    if (c.bulle)
        w->setToolTip(QString::fromUtf8(c.bulle));
    // Both roles are set because widgets differ in which one they draw their text with: labels
    // usually use WindowText, push buttons ButtonText. With no colour group given, the colour also
    // holds for the disabled state.
    if (c.couleur_texte != sans_couleur) {
        QPalette p = w->palette();
        p.setColor(QPalette::WindowText, couleur_de(c.couleur_texte));
        p.setColor(QPalette::ButtonText, couleur_de(c.couleur_texte));
        w->setPalette(p);
    }
    // A child marked visible still waits for its parent: the controls of Panel2 have true in their
    // rows but stay off the screen while Panel2 is hidden.
    w->setVisible(c.visible);
}

// Makes the widget of the row's kind under `parent`, which owns it from then on. The position in
// the window's order is not settled here: construire_controles does that once all the rows exist.
QWidget* creer(const Controle& c, QWidget* parent)
{
    const QString texte = QString::fromUtf8(c.texte);
    switch (c.genre) {
    case Genre::etiquette: {
        auto* e = new Etiquette(parent);
        appliquer_commun(e, c);
        e->setText(texte);
        if (c.couleur_texte != sans_couleur)
            e->setCouleurTexte(couleur_de(c.couleur_texte));
        // Label13 is the one label row with a background; its clBtnFace goes through couleur_de
        // and so becomes the button face in use.
        if (c.couleur_fond != sans_couleur)
            e->setCouleurFond(couleur_de(c.couleur_fond));
        return e;
    }
    case Genre::panneau:
    case Genre::panneau_bouton:
    case Genre::clavier: {
        // The keyboard comes out of here without letters. They are made afterwards, and that step
        // also sizes it to 640 by 220 in place of the row's 641 by 225.
        auto* p = c.genre == Genre::clavier ? new ClavierLettres(parent) : new Panneau(parent);
        if (c.genre == Genre::panneau_bouton)
            p->setAuClavier(true);
        appliquer_commun(p, c);
        p->setCaption(texte);
        if (c.couleur_fond != sans_couleur) {
            // Labels inside the panel take its colour.
            QPalette pal = p->palette();
            pal.setColor(QPalette::Window, couleur_de(c.couleur_fond));
            p->setPalette(pal);
            // The palette above is what the children inherit; the panel's own colour is given to
            // it separately.
            p->setCouleur(couleur_de(c.couleur_fond));
        }
        return p;
    }
    case Genre::bouton_rapide:
    case Genre::bouton: {
        auto* b = new Bouton(texte, parent);
        appliquer_commun(b, c);
        // Tab reaches the speed button, but a click on it leaves the focus where it was.
        if (c.genre == Genre::bouton_rapide)
            b->setFocusPolicy(Qt::TabFocus);
        return b;
    }
    case Genre::memo: {
        auto* m = new Memo(parent);
        appliquer_commun(m, c);
        m->setPlainText(texte);
        return m;
    }
    case Genre::memo_liste: {
        auto* m = new MemoListe(parent);
        appliquer_commun(m, c);
        m->setPlainText(texte);
        return m;
    }
    case Genre::groupe_radio: {
        auto* g = new GroupeRadio(parent);
        appliquer_commun(g, c);
        g->setTitle(texte);
        // The choices are looked up by the row's name, so renaming a radio group here means
        // renaming it in items_groupe too, or it comes out empty. They must exist before the Tab
        // order is laid, which goes through the group's items.
        g->setItems(items_groupe(c.nom));
        return g;
    }
    case Genre::champ: {
        auto* e = new ChampTexte(parent);
        appliquer_commun(e, c);
        e->setText(texte);
        return e;
    }
    }
    // Reached for a value that is none of the kinds above. The switch has no default, so a
    // compiler can warn when a new Genre lacks its case; a null result would fail the assertion in
    // garder.
    return nullptr;
}

} // namespace

// clBtnFace serves as a marker rather than a colour: it is replaced by the button face that
// apparence gives at the time of the call. Other values are taken as they are, except that fromRgb
// ignores their alpha and makes the colour opaque.
QColor couleur_de(QRgb valeur)
{
    if (valeur == clBtnFace)
        return apparence::face_bouton();
    return QColor::fromRgb(valeur);
}

// The span looks straight into the static table, so it copies nothing and stays valid while the
// program runs. centre_lettre takes the keyboard's corner from it: for 'a', 328 + 39 and 376 + 39
// give the point 367, 415.
std::span<const Controle> controles_fenetre()
{
    return lignes;
}

QStringList items_groupe(const char* nom)
{
    if (qstrcmp(nom, "RadioGroup_longueur_mot") == 0)
        return {QStringLiteral("tous"), QStringLiteral(">= 5 lettres"), QStringLiteral(">= 7 lettres"),
                QStringLiteral(">= 9 lettres")};
    if (qstrcmp(nom, "RadioGroup_nb_essais") == 0)
        return {QStringLiteral("5 vies"), QStringLiteral("7 vies"), QStringLiteral("nombres de lettres"),
                QStringLiteral("nombres de lettres x 1,5"), QStringLiteral("sans limite")};
    // An unknown name gives an empty list, not an error; the comparison is exact, case included.
    return {};
}

// The typefaces of the layout are not on every machine: elsewhere than on
// Windows, Arial maps to its metric twin, the old dialog face to the same
// sans-serif.
QFont police_de(Police police, int pixels, int style)
{
    // The style is a sum of flags, taken apart here: gras + italique on Label1 gives a font both
    // bold and italic, 0 gives neither.
    QFont f = apparence::police(pixels, style & gras, style & italique);
#ifdef _WIN32
    // The window and sans-serif faces share one family on Windows; Arial keeps the family that
    // apparence::police chose.
    if (police != Police::arial)
        f.setFamilies({QStringLiteral("MS Sans Serif")});
#else
    Q_UNUSED(police);
#endif
    return f;
}

// Works in passes over the same rows: make the widgets, chain the Tab stops, then settle which
// lies above which. crees.at(i) is the widget of lignes[i], and the parent search and the stacking
// both rely on that, so a row must append exactly one widget. `controles` is filled on the way,
// and the widgets belong to `client` or to a panel inside it.
void construire_controles(QWidget* client, ControlesFenetre& controles)
{
    // Rows with 0 pixels set no font of their own and leave this one to be inherited, Memo2 by way
    // of Panel2.
    client->setFont(police_de(Police::fenetre, 11, 0));
    QList<QWidget*> crees;
    for (const Controle& c : lignes) {
        // A parent is a row above its children.
        QWidget* parent = client;
        // The search covers the rows made so far. When Label19 comes up, 33 widgets exist and
        // Panel2 is the last of them, at index 32. A parent named further down would not be found,
        // and the control would land on `client` instead.
        if (c.parent)
            for (std::size_t i = 0; i < std::size_t(crees.size()); ++i)
                if (qstrcmp(lignes[i].nom, c.parent) == 0)
                    parent = crees.at(qsizetype(i));
        QWidget* controle = creer(c, parent);
        // ranger is the row's own instance of garder, which is how the pointer reaches the right
        // member without a lookup by name.
        c.ranger(controles, controle);
        crees.append(controle);
    }
    // Tab order follows the layout among the controls that take the focus.
    QWidget* precedent = nullptr;
    // setTabOrder links two widgets at a time, so the chain has to be built from front to back: a
    // then b, b then c. The first stop has nothing before it and is just remembered.
    const auto suivre = [&precedent](QWidget* arret) {
        if (precedent)
            QWidget::setTabOrder(precedent, arret);
        precedent = arret;
    };
    for (QWidget* w : crees) {
        // A radio group stands in the order by its items, of which only the
        // selected one is a Tab stop.
        if (auto* groupe = qobject_cast<GroupeRadio*>(w)) {
            for (QWidget* item : groupe->items())
                suivre(item);
            continue;
        }
        // A control that passes its focus to a part of itself is placed by
        // that part (Qt's ordering of such compounds loses widgets).
        QWidget* arret = w->focusProxy() ? w->focusProxy() : w;
        // Controls that refuse the focus are left out of the chain. The letter keyboard enters it
        // as a single stop: its constructor gives it Qt::TabFocus, and its letters are not in this
        // list.
        if (arret->focusPolicy() != Qt::NoFocus)
            suivre(arret);
    }
    // Labels and the speed button are drawn on their parent's surface, below
    // every windowed control, and among themselves a later one above an
    // earlier one.
    for (qsizetype i = crees.size() - 1; i >= 0; --i)
        if (lignes[std::size_t(i)].genre == Genre::etiquette || lignes[std::size_t(i)].genre == Genre::bouton_rapide)
            crees.at(i)->lower();
}

// Returns the size that holds every control placed directly in the window, hidden ones included.
// With the present rows it is 1353 by 755: Memo1 reaches furthest right (1008 + 345) and Button3
// furthest down (725 + 30).
QSize etendue_controles()
{
    int droite = 0, bas = 0;
    for (const Controle& c : lignes) {
        // A child's position counts from its panel's corner and cannot be compared with the
        // window's; the panel's own row stands for it.
        if (c.parent)
            continue;
        // Left plus width is one past the last pixel, which makes the maximum a width and not a
        // coordinate.
        droite = std::max(droite, c.gauche + c.largeur);
        bas = std::max(bas, c.haut + c.hauteur);
    }
    return {droite, bas};
}

// Centres the window on `ecran`, raises it by 100 pixels, then brings it back inside `utile`. A
// window of 1366 by 800 on a screen of 1920 by 1080 goes to x = 277 and y = 140 - 100 = 40. When
// `utile` is empty, neither the size nor the place is limited.
QRect place_fenetre(QSize exterieur, const QRect& ecran, const QRect& utile)
{
    // Shrinking comes before the clamping below: a window larger than the usable area would give
    // std::clamp a lower bound above its upper one, which is undefined behaviour.
    if (!utile.isEmpty())
        exterieur = exterieur.boundedTo(utile.size());
    QRect place(ecran.x() + (ecran.width() - exterieur.width()) / 2,
                ecran.y() + (ecran.height() - exterieur.height()) / 2 - 100, exterieur.width(), exterieur.height());
    // QRect's right() and bottom() are the last pixels inside, hence the + 1. In a usable area
    // 1040 high from 0, a window 1000 high may have its top from 0 to 1039 + 1 - 1000 = 40;
    // centred on 1080 and raised it would be at -60, so it is put at 0.
    if (!utile.isEmpty())
        place.moveTo(std::clamp(place.x(), utile.left(), utile.right() + 1 - place.width()),
                     std::clamp(place.y(), utile.top(), utile.bottom() + 1 - place.height()));
    return place;
}
