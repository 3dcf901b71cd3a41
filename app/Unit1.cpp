// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Unit1.h"

#include "app/clavier_lettres.h"
#include "app/disposition.h"
#include "app/talvoreen.xpm"
#include "app/noms_accessibles.h"
#include "outside/programmes.h"
#include "persist/chemins.h"
#include "persist/emplacements.h"
#include "persist/fichiers.h"
#include "persist/parametres.h"
#include "persist/resultats.h"
#include "platform/widgets/accessibilite.h"
#include "platform/widgets/apparence.h"
#include "platform/widgets/controles.h"
#include "platform/widgets/dialogues.h"
#include "platform/system/fermeture.h"
#include "platform/system/fin_de_session.h"
#include "platform/widgets/memo_liste.h"
#include "platform/system/systeme.h"
#include "play/annonces.h"
#include "play/dialogue_fin_partie.h"
#include "play/liste_courante.h"
#include "play/motif.h"
#include "play/regles.h"
#include "play/statut.h"
#include "wordlist/cp1252.h"
#include "wordlist/extraits.h"
#include "wordlist/liste_fichier.h"
#include "wordlist/texte.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QIcon>
#include <QPixmap>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTime>
#include <QTimer>

#include <memory>
#include <optional>

namespace {

// Runs the main window, turning clicks, keys and close requests into operations on the shared game
// state and then redrawing the labels from it. The constructor builds the controls, connects their
// events and then runs the start-up, which finds the files, restores the settings, loads a word
// list and draws a word. A letter press updates the state; when it ends the game, it logs the
// result and runs the new-word operation, so handlers nest and check ferme_ on the way back.
// Handlers that abandon a game clear etat.resultat_partie first, because a non-empty result there
// makes the new-word operation show the end-of-game dialog.
constexpr QRgb fond_depart = 0xFFFFF6B0;           // RGB(255, 246, 176)
// The same colour as fond_depart in the form the settings hold, with red in the low byte: 255 +
// 246 * 256 + 176 * 65536 = 11597567.
constexpr std::int32_t valeur_fond_depart = 11597567;
constexpr QRgb couleur_masque = 0xFFFE005B;        // RGB(254, 0, 91)
constexpr QRgb couleur_lettres_incorrectes = 0xFFFD6666;  // RGB(253, 102, 102)
const char* const liste_par_defaut = "mini liste 1461 mots.txt";

// The custom colours of the colour chooser, slots A to I.
constexpr QRgb couleurs_personnalisees[] = {
    0xFFE8E8D0, 0xFFD7FFD7, 0xFF0000FF, 0xFF00FF00, 0xFFFFF6B0,
    0xFFE8D0E8, 0xFFD0E8E8, 0xFFD7D7FF, 0xFFFFD7D7,
};

// Packs red into the low byte, then green, then blue, the reverse of the QRgb order used by the
// constants above. Alpha is dropped. RGB(254, 0, 91) gives 254 + 91 * 65536 = 5964030.
std::int32_t valeur_couleur(const QColor& c)
{
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

// Inverse of valeur_couleur. Bits above the low 24 are masked off, so a stray high byte or a
// negative number still gives an opaque colour with channels from 0 to 255.
QColor couleur_valeur(std::int32_t v)
{
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

// The generator is seeded anew before every draw from the time of day.
std::uint32_t graine_horloge()
{
    // The value has millisecond steps and starts again at midnight, so two draws within the same
    // millisecond get the same seed.
    return std::uint32_t(QTime::currentTime().msecsSinceStartOfDay());
}

QString q(const std::string& octets)
{
    return vers_qstring(octets);
}

// An announcement as the letters take it: put into words when a screen
// reader asks for them.
std::function<QString()> dite(const AnnonceDifferee& annonce)
{
    // An empty std::function tells the letter keyboard that there is nothing to say, which differs
    // from a function returning an empty text.
    if (annonce.vide())
        return {};
    // The announcement is captured by value because the text may be asked for long after the
    // caller's temporary is gone.
    return [annonce] { return q(annonce.texte()); };
}

} // namespace

TForm1::TForm1(const QString& executable, QWidget* parent)
    : QWidget(parent), executable_(executable)
{
    accessibilite::installer();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Talvoreen  v1.33"));
    // The icon is compiled in as XPM, which Qt reads without its image
    // plugins (loading them all to decode a PNG costs the start-up dearly).
    setWindowIcon(QIcon(QPixmap(talvoreen_xpm)));
    apparence::habiller(this);
    dialogues::rattacher_a(this);

    zone_ = new QScrollArea(this);
    zone_->setFrameShape(QFrame::NoFrame);
    zone_->setWidgetResizable(true);
    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // it.
    client_ = new Surface;
    client_->setObjectName(QStringLiteral("client"));
    // With a resizable scroll area, this minimum is what makes the scroll bars appear: client_
    // grows with the window but stops shrinking at the extent of its controls.
    client_->setMinimumSize(etendue_controles());
    // Fills the control pointers inherited from ControlesFenetre. The lines below that use Memo1,
    // the radio groups or the labels depend on this having run.
    construire_controles(client_, *this);
    nommer_controles(*this);
    zone_->setWidget(client_);
    resize(largeur_client_conception, hauteur_client_conception);

    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Chosen before relier_evenements connects the groups, so these defaults cannot load a list or
    // start a game. They are also the values written to the settings at a first start.
    RadioGroup_longueur_mot->setItemIndex(0);
    RadioGroup_nb_essais->setItemIndex(3);


    relier_evenements();
    fermeture::surveiller(this, [this] { demande_de_fermeture(); });
    fin_de_session::surveiller(this, [this] { fermer_sans_question(); });
    // Installed on the application so that Ctrl+F12 is seen whichever control of the window has
    // the focus.
    qApp->installEventFilter(this);
    zone_->setFocusPolicy(Qt::NoFocus);
    Memo1->setFocus();

    // Comes last because the start-up uses the controls, their connections and the dialogs set up
    // above.
    FormCreate();
}

TForm1::~TForm1()
{
    // Stops application events from reaching eventFilter before the base class destroys the child
    // controls it looks at.
    qApp->removeEventFilter(this);
}

// The Sender passed along matters in two handlers: Panel_tirage_new_motClick flashes the panel and
// skips the end dialog when the panel itself is the sender, and Button_web_motClick asks for
// confirmation when the sender is Memo1.
void TForm1::relier_evenements()
{
    connect(Label18, &Etiquette::double_clic, this, [this] { Label18DblClick(); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
    connect(Panel_tirage_new_mot, &Panneau::clic, this, [this] { Panel_tirage_new_motClick(Panel_tirage_new_mot); });
    connect(Memo1, &Memo::double_clic, this, [this] { Memo1DblClick(); });
    // The log is saved in Windows-1252: a character it cannot hold shows as
    // the '?' it is saved as, as soon as it is typed or pasted.
    Memo1->saisie = [](const QString& texte) { return vers_qstring(depuis_qstring(texte)); };
    connect(RadioGroup_longueur_mot, &GroupeRadio::clic, this,
            [this] { RadioGroup_longueur_motClick(RadioGroup_longueur_mot); });
    connect(RadioGroup_nb_essais, &GroupeRadio::clic, this,
            [this] { RadioGroup_nb_essaisClick(RadioGroup_nb_essais); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button_quitter, &QPushButton::clicked, this, [this] { Button_quitterClick(Button_quitter); });
    connect(Button_web_mot, &QPushButton::clicked, this, [this] { Button_web_motClick(Button_web_mot); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Edit_commencant_par, &ChampTexte::entree_focus, this, [this] { Edit_commencant_parEnter(); });
    connect(Edit_contenant, &ChampTexte::entree_focus, this, [this] { Edit_contenantEnter(); });
    // The key travels by reference, so the handler can replace the character before the field
    // takes it; touche_champ uses this to force capitals.
    Edit_commencant_par->sur_touche = [this](QChar& k) { Edit_commencant_parKeyPress(Edit_commencant_par, k); };
    Edit_contenant->sur_touche = [this](QChar& k) { Edit_contenantKeyPress(Edit_contenant, k); };
    connect(Panel3, &Panneau::clic, this, [this] { Panel3Click(); });
    connect(Button_extrait, &QPushButton::clicked, this, [this] { Button_extraitClick(Button_extrait); });
    connect(Button_jouer_avec_extrait, &QPushButton::clicked, this,
            [this] { Button_jouer_avec_extraitClick(Button_jouer_avec_extrait); });
    connect(Button_annuler, &QPushButton::clicked, this, [this] { Button_annulerClick(Button_annuler); });
    // Read as the shown mask reads, and only when a screen reader asks.
    Label_masque->setLecture([](const QString& masque) { return q(lecture_masque(depuis_qstring(masque))); });
    client_->installEventFilter(this);
}

// ---------------------------------------------------------------- start-up

void TForm1::FormCreate()
{
    // An ErreurEntier ends the start-up where it is raised: the steps after it, such as the list
    // load and the first draw, are skipped, and the window stays open with the message shown.
    try {
        construire_clavier();

        for (Etiquette* e : {Label_masque, Label11, Label5})
            e->setCouleurTexte(QColor::fromRgb(couleur_masque));
        Label_definition->setCouleurTexte(couleur_de(clBlue));
        Label4->setCouleurTexte(QColor::fromRgb(couleur_lettres_incorrectes));
        // Set before the settings are read, so the window has a background if the start-up stops
        // early, and so that a first start has a colour to save.
        appliquer_couleur_fond(QColor::fromRgb(fond_depart));

        Memo1->clear();

        placer_fenetre();
        // Placed again by its real outer size once the window manager has
        // framed it.
        systeme::quand_cadre_connu(this, [this] { placer_fenetre(); });

        // The paths must be in the state before the log and the settings are read, since both are
        // found through it.
        const Emplacements emplacements = emplacements_de(QDir::toNativeSeparators(executable_));
        etat.fichier_parametres = emplacements.fichier_parametres;
        etat.fichier_journal = emplacements.fichier_journal;
        if (emplacements.installe)
            preparer_dossier_parametres(emplacements);

        std::string journal;
        const QString& chemin_mem = etat.fichier_journal;
        // The three outcomes must stay distinct: an absent log is a normal first start and may be
        // created later, while an unreadable one must not be overwritten.
        switch (charger_journal(chemin_mem, journal)) {
        case Lecture::lu:
            Memo1->setPlainText(q(journal));
            break;
        case Lecture::illisible:
            // From here on enregistrer_journal refuses to write, for the whole session.
            journal_illisible_ = true;
            dialogues::message_erreur(
                QStringLiteral("Le fichier des r\u00e9sultats n'a pas pu \u00eatre lu :\n%1\n\n"
                               "Il ne sera pas remplac\u00e9 \u00e0 la fermeture du jeu.")
                    .arg(chemin_mem));
            break;
        case Lecture::absent:
            break;
        }

        etat.liste_mots.clear();
        etat.liste_extrait.clear();
        etat.liste_definitions.clear();

        // Must precede ChargerListe below, which needs the path of the list and the word-length
        // choice restored here.
        restaurer_parametres(emplacements.dossier_listes);

        Panel1->setGeometry(230, 64, 1130, 600);
        Panel1->hide();

        for (int i = 0; i < int(std::size(couleurs_personnalisees)); ++i)
            QColorDialog::setCustomColor(i, QColor::fromRgb(couleurs_personnalisees[i]));

        lignes_reprises_[2] = true;
        appliquer_couleur_fond(couleur_valeur(
            EntierOuDefaut(LireParametre(etat.fichier_parametres, 5), valeur_fond_depart)));

        ChargerListe(etat.chemin_liste);
        // The sender is the window, not the panel, so the start-up skips the quarter-second flash.
        // With no finished result in the state, no dialog is shown either.
        Panel_tirage_new_motClick(this);
        Memo2->clear();
    } catch (const ErreurEntier& erreur) {
        dialogues::message_erreur(q(erreur.message + "."));
    }
}

// Centred by the outer size (frame included), 100 pixels higher than centred,
// and kept within reach on a screen too small for it (place_fenetre).
void TForm1::placer_fenetre()
{
    const QRect cadre = frameGeometry();
    const QRect place = place_fenetre(cadre.size(), systeme::ecran(), systeme::ecran_utile());
    // The resize call takes the inner size, whereas cadre and place include the frame, so only the
    // difference is removed. A frame 900 high placed in 860 makes the inner height 40 smaller.
    if (place.size() != cadre.size())
        resize(size() - (cadre.size() - place.size()));
    // For a top-level window, move sets the corner of the frame, which matches the rectangle
    // computed above.
    move(place.topLeft());
}

void TForm1::restaurer_parametres(const QString& dossier_listes)
{
    const QString& fichier = etat.fichier_parametres;
    if (existe(fichier)) {
        etat.repertoire_liste = chemin_de_valeur(LireParametre(fichier, 1));
        etat.nom_liste = chemin_de_valeur(LireParametre(fichier, 2));
        etat.chemin_liste = joindre_chemin(etat.repertoire_liste, etat.nom_liste);
        // The saved list has gone, so the player is asked for another. A choice replaces the names
        // in the state and in the file, which is why Label15 is set after this. Cancelling keeps
        // the missing path, and ChargerListe then installs nothing.
        if (!est_fichier(etat.chemin_liste))
            SpeedButton1Click(SpeedButton1);
        Label15->setText(etat.nom_liste);
        // A line is the window's from here on, even when it is no number:
        // the close then writes the window's value over the bad one.
        lignes_reprises_[0] = true;
        RadioGroup_longueur_mot->setItemIndex(EntierOuDefaut(LireParametre(fichier, 3), 0));
        lignes_reprises_[1] = true;
        RadioGroup_nb_essais->setItemIndex(EntierOuDefaut(LireParametre(fichier, 4), 0));
    } else {
        etat.repertoire_liste = dossier_listes;
        etat.nom_liste = vers_qstring(liste_par_defaut);
        etat.chemin_liste = joindre_chemin(etat.repertoire_liste, etat.nom_liste);
        // A new file has no older lines to keep, so the three are marked as the window's and
        // written from the current choices and background.
        lignes_reprises_ = {true, true, true};
        sauver_parametres();
    }
}

void TForm1::sauver_parametres()
{
    Parametres p;
    p.repertoire_liste = etat.repertoire_liste;
    p.nom_liste = etat.nom_liste;
    p.longueur = lignes_reprises_[0] ? std::optional(RadioGroup_longueur_mot->itemIndex()) : std::nullopt;
    p.essais = lignes_reprises_[1] ? std::optional(RadioGroup_nb_essais->itemIndex()) : std::nullopt;
    p.couleur = lignes_reprises_[2] ? std::optional(valeur_couleur(couleur_fond_)) : std::nullopt;
    SauverParametres(etat.fichier_parametres, p);
}

// ---------------------------------------------------------------- shutdown

void TForm1::FormClose()
{
    const QString& chemin_mem = etat.fichier_journal;
    // Tested before enregistrer_journal, whose false return does not tell a refused write from a
    // failed one. The player is warned only when the panel holds lines that will be lost.
    if (journal_illisible_) {
        if (Memo1->nombre_lignes() > 0)
            dialogues::message_erreur(
                QStringLiteral("Les r\u00e9sultats de cette partie n'ont pas \u00e9t\u00e9 enregistr\u00e9s : "
                               "le fichier\n%1\nn'a pas pu \u00eatre lu au d\u00e9marrage et reste tel quel.")
                    .arg(chemin_mem));
    } else if (!enregistrer_journal()) {
        dialogues::message_erreur(
            QStringLiteral("Impossible d'enregistrer les r\u00e9sultats dans le fichier :\n%1").arg(chemin_mem));
    }
    // Runs whatever happened to the log, so a failed log write does not also cost the settings.
    sauver_parametres();
}

// The log on disk follows the results panel through the session, so that a
// crash or a power cut loses no finished game: the same bytes the close
// writes. A log that could not be read at start is left as it is.
bool TForm1::enregistrer_journal()
{
    if (journal_illisible_)
        return false;
    return sauver_journal(etat.fichier_journal, depuis_qstring(Memo1->texte_exact()));
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (!ferme_) {
        // Set before the saves: a second close request arriving while one of their error messages
        // is up finds the flag and does not save again.
        ferme_ = true;
        FormClose();
    }
    event->accept();
}

// The window manager asks to close the window. Qt drops such a request
// when it reaches a window blocked by a modal dialog, which is what happens
// to one sent while a press was busy and read once that press has opened
// the end-of-game dialog. So the window closes itself as soon as events
// run again.
void TForm1::demande_de_fermeture()
{
    // The window is the context object of the timer, so the call is dropped if the window is
    // destroyed first.
    QTimer::singleShot(0, this, [this] { fermer_sans_question(); });
}

// The dialogs up are closed unanswered, then the window, with its saves; the
// handlers that showed the dialogs see the window closed and stop.
void TForm1::fermer_sans_question()
{
    // A request put off by demande_de_fermeture may arrive after the window has closed another
    // way; it then has nothing left to do.
    if (ferme_)
        return;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible() && w->isModal())
            w->close();
    // Goes through closeEvent, so the log and the settings are written as in an ordinary close.
    close();
}

void TForm1::FormClick() {}

void TForm1::Button_quitterClick(QObject*)
{
    // Places the pointer a little left of and below the centre of the screen before asking. On a
    // 1920 by 1080 screen that is (910, 580).
    const QRect ecran = systeme::ecran();
    systeme::deplacer_pointeur(ecran.width() / 2 - 50, ecran.height() / 2 + 40);
    if (dialogues::confirmer(QStringLiteral("  Quitter ?\n")))
        close();
}

// ---------------------------------------------------------------- keys, colour

bool TForm1::eventFilter(QObject* objet, QEvent* event)
{
    const auto type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        // Seen once, on its way to the focused control (or to the window).
        auto* w = qobject_cast<QWidget*>(objet);
        // Qt offers an ignored key to the parent widgets in turn, and each offer passes through
        // this filter. Accepting just the focused widget, or the window when nothing has the
        // focus, keeps one key from counting several times.
        const bool pour_nous = w && w->window() == this && (w == focusWidget() || (!focusWidget() && w == this));
        if (pour_nous) {
            auto* touche = static_cast<QKeyEvent*>(event);
            // The event is not consumed, so the focused control still receives the key. Releases
            // from auto-repeat are skipped, otherwise holding Ctrl+F12 would make the word blink.
            if (type == QEvent::KeyPress)
                FormKeyDown(touche->key(), touche->modifiers());
            else if (!touche->isAutoRepeat())
                FormKeyUp();
        }
    } else if (objet == client_ && type == QEvent::Resize) {
        placer_label13();
    } else if (objet == client_ && type == QEvent::MouseButtonDblClick) {
        // Returning false lets the other buttons' double clicks carry on to the widget; a left one
        // is consumed below, once the colour chooser has closed.
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        FormDblClick();
        return true;
    } else if (objet == client_ && type == QEvent::MouseButtonRelease) {
        FormClick();
    }
    return QWidget::eventFilter(objet, event);
}

// Ctrl+F12 reveals the drawn word and its form without accents. Both labels are filled at each
// draw and stay hidden otherwise.
void TForm1::FormKeyDown(int touche, Qt::KeyboardModifiers modificateurs)
{
    if ((modificateurs & Qt::ControlModifier) && touche == Qt::Key_F12) {
        Label_mot_a_deviner->show();
        Label2->show();
    }
}

// The key is not checked: releasing Ctrl, F12 or another key hides the word again.
void TForm1::FormKeyUp()
{
    Label_mot_a_deviner->hide();
    Label2->hide();
}

void TForm1::FormDblClick()
{
    // Both choosers are costly to build: made on first use, then kept.
    if (!ColorDialog1) {
        ColorDialog1 = new QColorDialog(this);
        ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));
    }
    // Opens on the last colour accepted in this session, not on the current background. It is
    // therefore black the first time, even when a colour was restored from the settings.
    ColorDialog1->setCurrentColor(derniere_couleur_choisie_);
    if (dialogues::choisir_couleur(*ColorDialog1)) {
        lignes_reprises_[2] = true;
        derniere_couleur_choisie_ = ColorDialog1->currentColor();
        appliquer_couleur_fond(derniere_couleur_choisie_);
    }
}

void TForm1::Label18DblClick()
{
    // This double click lands on the label, not on client_, so the test in eventFilter does not
    // match it and it needs its own connection.
    FormDblClick();
}

// Keeps couleur_fond_ in step with what is shown, since the settings and the banner Label5 take
// the colour from there. Label13 is given the colour itself and would otherwise keep the old one.
void TForm1::appliquer_couleur_fond(const QColor& couleur)
{
    couleur_fond_ = couleur;
    QPalette p = client_->palette();
    p.setColor(QPalette::Window, couleur);
    client_->setPalette(p);
    Label13->setCouleurFond(couleur);
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    // The scroll area is in no layout, so it has to follow the window by hand.
    zone_->resize(size());
    QWidget::resizeEvent(event);
}

// The width of the client area as the player sees it: the window's inner
// width, less the vertical scroll bar when the window is lower than its
// controls. The inner widget that holds the controls is never narrower than
// they are, and takes its size only once the window shows.
int TForm1::largeur_client() const
{
    const QSize etendue = client_->minimumSize();
    const int barre = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, zone_);
    // Each bar can call for the other. Take controls of 1000 by 700, a bar of 17 and a window of
    // 900 by 710: the height is enough at first, but the horizontal bar leaves 693, so the
    // vertical bar appears too and the width is 900 - 17 = 883.
    bool verticale = height() < etendue.height();
    const bool horizontale = width() < etendue.width();
    if (horizontale && !verticale)
        verticale = height() - barre < etendue.height();
    return verticale ? width() - barre : width();
}

// Label13 keeps its distance from the right edge.
void TForm1::placer_label13()
{
    // At the design width this puts the left edge at 1258; each pixel of width gained or lost
    // moves the label by one.
    const int droite = largeur_client_conception - 1258;
    Label13->move(client_->width() - droite, Label13->y());
}

// ---------------------------------------------------------------- letter keyboard

void TForm1::construire_clavier()
{
    PanelAlphabet->construire([this](PanneauLettre* lettre) { PanelClick(lettre); });
}

void TForm1::ReinitialiserPanels()
{
    PanelAlphabet->reinitialiser();
}

// Reads the case that juger_casse_liste puts in the state, so it must run after it when a list is
// loaded.
void TForm1::AjusterCasseLettres()
{
    PanelAlphabet->ajuster_casse(etat.liste_en_minuscules);
}

// Gives a character the same path as a click. One with no panel on the keyboard, such as a hyphen
// might be, is passed over.
void TForm1::CliquerLettre(char c)
{
    if (PanneauLettre* lettre = PanelAlphabet->lettre_de(c))
        PanelClick(lettre);
}

// ---------------------------------------------------------------- play

void TForm1::Panel_tirage_new_motClick(QObject* Sender)
{
    // A closed window draws no more words and shows no more dialogs.
    if (etat.liste_mots.empty() || ferme_)
        return;
    // Worked out while the state still describes the finished game, but applied after the dialog,
    // once the player has answered.
    const bool quitter_l_extrait = quitter_extrait_apres_la_partie(etat, RadioGroup_nb_essais->itemIndex());

    // Pressing the panel gives the game up: a 250 ms flash shows that the press was taken, and
    // clearing the result means no dialog for it.
    if (Sender == Panel_tirage_new_mot) {
        systeme::curseur_sablier();
        Panel_tirage_new_mot->setCouleur(couleur_de(clAqua));
        systeme::repeindre(Panel_tirage_new_mot);
        systeme::pause_ms(250);
        Panel_tirage_new_mot->setCouleur(couleur_de(clBtnFace));
        systeme::curseur_fleche();
        etat.resultat_partie.clear();
    }

    ReinitialiserPanels();

    // PanelClick leaves the result in place when a game ends, and the handlers that abandon a game
    // clear it, so the dialog follows finished games.
    if (!etat.resultat_partie.empty()) {
        const int reponse = DialogueFinPartie(message_fin_partie(etat));
        if (ferme_)
            return;
        // Answer 2 looks up the finished word, since mot_recherche is replaced only by the draw
        // below. Answer 3 asks whether to quit, and a refusal falls through to a new word.
        switch (reponse) {
        case 2:
            Button_web_motClick(Sender);
            break;
        case 3:
            Button_quitterClick(Sender);
            break;
        default:
            break;
        }
        if (ferme_)
            return;
        // Done before TirerMot, so that the next word is drawn with the extract already left.
        if (quitter_l_extrait) {
            quitter_extrait(etat);
            Label15->setText(etat.nom_liste);
        }
    }

    etat.mot_tire = TirerMot();
    etat.mot_recherche = etat.mot_tire;
    // Hidden during play because the definition would give the word away. The text is set and
    // centred now, so PanelClick has only to show it at the end.
    Label_definition->hide();
    Label_definition->setText(q(etat.definition_mot));
    CentrerLabel(Label_definition);

    // The path joins as a QString between two converted pieces, so its characters do not pass
    // through Windows-1252.
    if (etat.mot_tire.empty())
        dialogues::message_simple(q("Erreur :\n\npas de mots ou fichier inexistant \n\n<") + etat.chemin_liste +
                                    q(">\n\n nb mots = " + std::to_string(etat.liste_mots.size())));

    // Must come before the pattern is pressed: letters are judged against the state this prepares.
    preparer_nouveau_mot(etat, RadioGroup_nb_essais->itemIndex());

    Label_mot_a_deviner->setText(q(etat.mot_tire));
    Label2->setText(q(etat.mot_sans_accents));
    // The banner takes the background colour and an empty text, so the verdict on the previous
    // game disappears.
    Label5->setCouleurFond(couleur_fond_);
    Label5->setText(QString());

    // May end the new game at once and run this operation again from inside PanelClick, so the
    // state read below can belong to a later word than the one drawn above.
    presser_le_motif();

    af_resultat_tirage();
    // Told from the letters, where a screen reader's player guesses.
    if (PanneauLettre* lettre = PanelAlphabet->courante())
        PanelAlphabet->annoncer(lettre, dite(AnnonceDifferee::nouveau_mot(etat)));
}

void TForm1::RadioGroup_nb_essaisClick(QObject* Sender)
{
    lignes_reprises_[1] = true;
    // Changing the number of tries abandons the current game, and without this an old result would
    // bring up the end dialog.
    etat.resultat_partie.clear();
    Panel_tirage_new_motClick(Sender);
}

void TForm1::PanelClick(QObject* Sender)
{
    auto* lettre = qobject_cast<PanneauLettre*>(Sender);
    if (!lettre || ferme_ || !partie_en_cours(etat))
        return;

    lettre->jouer();
    const std::string legende = depuis_qstring(lettre->caption());
    // An empty caption is passed as the null character. The last argument tells the rules whether
    // the chosen number of tries is unlimited.
    const Pression pression =
        presser_lettre(etat, legende.empty() ? '\0' : legende[0], RadioGroup_nb_essais->itemIndex() == choix_essais_sans_limite);
    lettre->noter_resultat(q(resultat_lettre(pression)));
    PanelAlphabet->annoncer(lettre, dite(AnnonceDifferee::apres_lettre(etat, pression)));

    if (pression.casse != Casse::correcte) {
        // The list's name is a file name: any character the system allows, so it
        // joins the message as text, not as Windows-1252 bytes.
        const QChar marque(1);
        // The character \1 holds the place of the name while the message is converted, and the
        // real name replaces it afterwards.
        dialogues::boite_message(q(message_casse(pression.casse, std::string(1, '\1'))).replace(marque, etat.nom_liste),
                                 QStringLiteral("Erreur"), dialogues::Icone::erreur, dialogues::Oui);
        // Stops before the labels are redrawn and before the end of the game is looked at.
        return;
    }
    af_resultat_tirage();
    // A game still in progress needs no banner, log line or new word.
    if (pression.issue == Issue::en_cours)
        return;

    const bool gagnee = pression.issue == Issue::gagnee;
    Label5->setCouleurFond(couleur_de(gagnee ? clLime : clPurple));
    Label5->setCouleurTexte(couleur_de(gagnee ? clNavy : clYellow));
    Label5->setText(q(texte_bandeau(pression.issue, etat.mot_tire)));
    CentrerLabel(Label5);
    Label_definition->show();
    // Added, and saved just below, before the end dialog opens, so that quitting from the dialog
    // finds the result already on disk.
    Memo1->ajouter_ligne(q(ligne_resultat(etat.mot_tire, etat.resultat_partie, etat.nb_reussis, etat.nb_rates)));
    // A failure is told at the close, which writes the log again.
    enregistrer_journal();
    // Kept last, because it can show dialogs, start another game or close the window before it
    // returns.
    Panel_tirage_new_motClick(Sender);
}

void TForm1::af_resultat_tirage()
{
    Label3->setText(q(texte_essais(etat.essais_restants)));
    Label6->setText(QString::number(etat.nb_reussis));
    Label7->setText(QString::number(etat.nb_rates));
    Label4->setText(q(texte_lettres_incorrectes(etat.lettres_incorrectes)));
    Label_masque->setText(q(etat.masque));
    Label11->setText(q(texte_nombre_lettres(etat.mot_sans_accents)));
    // Centring follows the texts, since it depends on the width each label has with its new
    // content.
    CentrerLabel(Label4);
    CentrerLabel(Label_masque);
    CentrerLabel(Label11);
}

// Labels with a step of 0 keep their font and are just moved. The mask, the banner and the
// definition also get a font size, found from their own starting size and step, so that long words
// can be fitted to the window.
void TForm1::CentrerLabel(Etiquette* label)
{
    const int largeur_parent = largeur_client();
    int depart = 0, pas = 0;
    if (label == Label_masque) {
        depart = 50;
        pas = 5;
    } else if (label == Label5) {
        depart = 30;
        pas = 5;
    } else if (label == Label_definition) {
        depart = 20;
        pas = 2;
    }
    if (pas == 0) {
        label->placer_gauche(gauche_centree(largeur_parent, label->largeur()));
        return;
    }
    QFont police = label->font();
    // Sizes are measured on a copy of the font, so the label does not change while they are tried.
    const Ajustement a = ajuster_taille(largeur_parent, depart, pas, [&](int taille) {
        police.setPointSize(taille);
        return label->largeur_en(police);
    });
    // Set again because the last size measured need not be the one chosen.
    police.setPointSize(a.taille);
    label->setFont(police);
    label->placer_gauche(a.gauche);
}

void TForm1::AfficherTitre()
{
    Label1->setText(q(texte_titre(etat.liste_en_minuscules)));
}

int TForm1::DialogueFinPartie(const std::string& message)
{
    // The leading :: selects the free function; without it the method would be looked up in place
    // of it.
    return ::DialogueFinPartie(q(message), this);
}

// ---------------------------------------------------------------- word lists

void TForm1::ChargerListe(const QString& chemin)
{
    // A list that is missing or cannot be read leaves the previous one installed, because
    // installer_liste runs only after a successful read. The case and the title are worked out
    // again in each of these outcomes.
    systeme::curseur_sablier();
    Panel1->show();
    systeme::repeindre(Panel1);

    // Short words are dropped while the file is read, so a new length choice needs a full reload.
    const int longueur_min = longueur_min_pour_choix(RadioGroup_longueur_mot->itemIndex());
    const QString& nom = chemin;
    // A path that is no file is passed over without a message, and the waiting panel is simply
    // taken down again.
    if (est_fichier(nom)) {
        ResultatLecture lu = lire_fichier_liste(chemin_systeme(nom), longueur_min);
        if (lu.etat == ResultatLecture::Etat::lue) {
            installer_liste(etat, std::move(lu.liste));
            Label14->setText(q(texte_nombre_mots(etat.liste_mots.size())));
        } else {
            // The waiting cursor and panel go before the message, which would otherwise stand over
            // a window that still looks busy.
            systeme::curseur_fleche();
            Panel1->hide();
            // In the second message the path and the reason go through a single arg call, so a %2
            // inside a file name is not taken for a placeholder.
            if (lu.etat == ResultatLecture::Etat::trop_grande)
                dialogues::message_erreur(
                    QStringLiteral("La liste de mots est trop grande pour le jeu (4 Go au plus) :\n%1").arg(nom));
            else
                dialogues::message_erreur(QStringLiteral("La liste de mots n'a pas pu \u00eatre lue :\n%1\n\n%2")
                                              .arg(nom, QString::fromLocal8Bit(lu.erreur)));
        }
    }

    // Sets the case that the next two calls read, one for the letters and the other for the title.
    juger_casse_liste(etat, graine_horloge());
    AjusterCasseLettres();
    AfficherTitre();

    systeme::curseur_fleche();
    Panel1->hide();
}

std::string TForm1::TirerMot()
{
    return tirer_mot(etat, graine_horloge());
}

void TForm1::SpeedButton1Click(QObject* Sender)
{
    if (!OpenDialog1) {
        OpenDialog1 = new QFileDialog(this);
        OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    }
    dialogues::preparer_choix_fichier(*OpenDialog1, QStringLiteral("fichier source des mots"),
                                      etat.repertoire_liste,
                                      {QStringLiteral("Listes de mots (*liste*.*)"), QStringLiteral(" tous (*.*)")});
    // An empty answer means that the player cancelled; the list, the settings and the current game
    // stay as they are.
    const QString choisi = dialogues::choisir_fichier(*OpenDialog1);
    if (choisi.isEmpty())
        return;
    const QString chemin = QDir::toNativeSeparators(choisi);
    etat.repertoire_liste = dossier_de(chemin);
    etat.nom_liste = nom_de(chemin);
    etat.chemin_liste = joindre_chemin(etat.repertoire_liste, etat.nom_liste);
    ChargerListe(etat.chemin_liste);
    // Written at once, not at the close, so the choice outlives a crash. This happens even when
    // the load above failed.
    EcrireParametre(valeur_de_chemin(etat.repertoire_liste), etat.fichier_parametres, 1);
    EcrireParametre(valeur_de_chemin(etat.nom_liste), etat.fichier_parametres, 2);
    Label15->setText(etat.nom_liste);
    etat.resultat_partie.clear();
    Panel_tirage_new_motClick(Sender);
}

void TForm1::RadioGroup_longueur_motClick(QObject* Sender)
{
    lignes_reprises_[0] = true;
    ChargerListe(etat.chemin_liste);
    etat.resultat_partie.clear();
    Panel_tirage_new_motClick(Sender);
}

// ---------------------------------------------------------------- extracts

void TForm1::Button3Click()
{
    Panel2->move((frameGeometry().width() - Panel2->width()) / 2, 208);
    Panel2->show();
    // Label15 may already describe an extract in play, and that text is then copied as it stands.
    Label23->setText(Label15->text());
    Button_extrait->setEnabled(true);
}

void TForm1::Panel3Click()
{
    Panel2->hide();
}

void TForm1::Edit_commencant_parEnter()
{
    // Entering one field empties the other, so a search has one pattern at a time. The button is
    // enabled again because the Enter key disables it.
    Edit_contenant->clear();
    Button_extrait->setEnabled(true);
}

void TForm1::Edit_contenantEnter()
{
    Edit_commencant_par->clear();
    Button_extrait->setEnabled(true);
}

void TForm1::touche_champ(QObject* Sender, QChar& Key)
{
    // Enter runs the search and then disables the button, which stays so until one of the fields
    // is entered again or the panel is reopened.
    if (Key == QLatin1Char('\r')) {
        Button_extraitClick(Sender);
        Button_extrait->setEnabled(false);
    }
    // Capitals are forced only for a list that is not in lower case, and only for a to z: 'e'
    // becomes 'E', while an accented 'é' is left as typed.
    if (!etat.liste_en_minuscules && Key >= QLatin1Char('a') && Key <= QLatin1Char('z'))
        Key = Key.toUpper();
}

void TForm1::Edit_commencant_parKeyPress(QObject* Sender, QChar& Key)
{
    touche_champ(Sender, Key);
}

void TForm1::Edit_contenantKeyPress(QObject* Sender, QChar& Key)
{
    touche_champ(Sender, Key);
}

void TForm1::Button_extraitClick(QObject*)
{
    // Each flag turns false when its text holds a character that Windows-1252 lacks, which the
    // conversion replaces with '?'.
    bool debut_complet = true, contenu_complet = true;
    const std::string debut(rogner_controles(depuis_qstring(Edit_commencant_par->text(), &debut_complet)));
    const std::string contenu(rogner_controles(depuis_qstring(Edit_contenant->text(), &contenu_complet)));
    // With nothing to look for, the previous extract and its count are kept.
    if (debut.empty() && contenu.empty())
        return;

    systeme::curseur_sablier();
    Label24->setText(QStringLiteral("n = 0"));
    Memo2->clear();
    etat.liste_extrait.clear();
    Memo2->hide();

    // A character that the list's encoding cannot hold matches nothing.
    const bool motif_valide = debut.empty() ? contenu_complet : debut_complet;
    // Without this test a Greek letter, converted to '?', would be searched for as a question
    // mark. Such a pattern leaves the extract empty and the count at 0.
    if (motif_valide)
        etat.liste_extrait = extraire(etat.liste_mots, debut, contenu,
                                      [this](std::size_t k) { Label24->setText(QStringLiteral("n = %1").arg(k)); });
    const std::size_t n = etat.liste_extrait.size();

    Label24->setText(QStringLiteral("n = %1").arg(n));
    systeme::repeindre(Label24);
    systeme::repeindre(Label25);

    // The memo reads the entries in sight as it shows them, from the
    // extract's store: a list load later refills liste_extrait, and the memo
    // keeps the extract alive and shown.
    Memo2->afficher({qsizetype(n), [extrait = etat.liste_extrait](qsizetype i) {
                         return vers_qstring(extrait[std::size_t(i)]);
                     }});
    Memo2->show();
    systeme::curseur_fleche();
}

void TForm1::Button_jouer_avec_extraitClick(QObject* Sender)
{
    // Set before the draw below, so that the new word is taken in extract mode.
    etat.mode_extrait = true;
    Panel2->hide();
    const QString contenant = Edit_contenant->text();
    const QString suite = QStringLiteral(">   ") + Label24->text() + QStringLiteral("  mots");
    // The "contains" field wins if both hold text. The label quotes the pattern as typed, while
    // the state keeps the trimmed Windows-1252 form that is pressed as letters.
    if (!contenant.isEmpty()) {
        Label15->setText(etat.nom_liste + QStringLiteral(" extrait contenant <") + contenant + suite);
        etat.motif_extrait = std::string(rogner_controles(depuis_qstring(contenant)));
    } else {
        const QString commencant = Edit_commencant_par->text();
        Label15->setText(etat.nom_liste + QStringLiteral(" extrait commen\u00e7ant par <") + commencant + suite);
        etat.motif_extrait = std::string(rogner_controles(depuis_qstring(commencant)));
    }
    etat.resultat_partie.clear();
    // Noted before the draw so that seconde_passe_du_motif can tell whether games have gone by
    // since.
    const int partie_avant = etat.numero_partie;
    Panel_tirage_new_motClick(Sender);
    // The new-word operation has already pressed the pattern once; the rules decide whether it is
    // due again.
    if (!ferme_ && seconde_passe_du_motif(etat, partie_avant))
        presser_le_motif();
}

void TForm1::presser_le_motif()
{
    // Letters go one by one through CliquerLettre, as if clicked, so a press may end the game or
    // close the window. Returning false stops the rest of the pattern.
    passer_le_motif(etat, [this](char c) {
        if (ferme_)
            return false;
        CliquerLettre(c);
        return true;
    });
}

void TForm1::Button_annulerClick(QObject* Sender)
{
    // Turned off before the draw, so the next word is no longer drawn in extract mode. The game
    // under way is dropped without its dialog.
    etat.mode_extrait = false;
    Panel2->hide();
    etat.resultat_partie.clear();
    Panel_tirage_new_motClick(Sender);
    Label15->setText(etat.nom_liste);
}

// ---------------------------------------------------------------- results log, outside programs

void TForm1::Button1Click()
{
    if (dialogues::confirmer(QStringLiteral("  Effacer le contenu du m\u00e9mo ?\n"))) {
        Memo1->clear();
        // Empties the log on disk as well, so the erased results do not come back at the next
        // start. A log that was unreadable at start is still left alone.
        enregistrer_journal();
    }
}

void TForm1::Memo1DblClick()
{
    const int i = Memo1->ligne_du_curseur();
    // The cursor may be on no line of the log, for instance when it is empty.
    if (i < 0 || i >= Memo1->nombre_lignes())
        return;
    const std::string ligne = depuis_qstring(Memo1->ligne(i));
    // Drops the opening character and takes field 1, cut at '>': a line starting with "<maison>"
    // is passed on as "maison>" and what follows. The length test matters because substr(1) throws
    // on an empty line.
    etat.mot_recherche = ExtraireChamp(ligne.size() > 1 ? std::string_view(ligne).substr(1) : std::string_view(),
                                       1, '>');
    Button_web_motClick(Memo1);
}

void TForm1::Button_web_motClick(QObject* Sender)
{
    // A double click in the log is easily made by accident, so it asks first; the button and the
    // end dialog search at once.
    if (Sender == Memo1) {
        // The literal is split after \xE9 because a hexadecimal escape takes in every hex digit
        // that follows, and the 'f' of the next letters would be read as part of it.
        const int reponse = dialogues::boite_message(
            q("  recherche web : d\xE9" "finition de <" + etat.mot_recherche + ">"), QStringLiteral("Confirmation"),
            dialogues::Icone::question, dialogues::Oui | dialogues::Non);
        // A window closed meanwhile (the session ended) opens no browser.
        if (reponse == dialogues::Non || ferme_)
            return;
    }
    rechercher_definition(LireParametre(etat.fichier_parametres, 6), etat.mot_recherche);
}

void TForm1::Button2Click()
{
    // Takes the path of the list file, which the extract handlers above leave unchanged, so the
    // full list is shown even while an extract is in play.
    afficher_liste(etat.chemin_liste);
}
