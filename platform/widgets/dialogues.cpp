// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/dialogues.h"

#include "platform/widgets/repetition_touches.h"
#include "platform/system/systeme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace dialogues {

namespace {

Executeur& executeur_courant()
{
    static Executeur executeur;
    return executeur;
}

QPointer<QWidget>& fenetre_rattachee()
{
    static QPointer<QWidget> fenetre;
    return fenetre;
}

// The window a box belongs to: the dialog up, else the game's window.
QWidget* proprietaire()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* fenetre = fenetre_rattachee())
        return fenetre;
    return QApplication::activeWindow();
}

QRect geometrie_ecran()
{
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran ? ecran->geometry() : QRect(0, 0, 1024, 768);
}

// Moves a top-level window so that its frame stands in the middle of the
// primary screen.
void centrer(QWidget& fenetre)
{
    const QRect ecran = geometrie_ecran();
    const QSize taille = fenetre.frameGeometry().size();
    fenetre.move(ecran.x() + (ecran.width() - taille.width()) / 2,
                 ecran.y() + (ecran.height() - taille.height()) / 2);
}

// True for a repeat of Enter, Space or Escape: a key held from before a
// dialog opened (the press that opened it) must not answer it.
bool touche_tenue(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* e = static_cast<const QKeyEvent*>(event);
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Escape:
        return repetition_touches::est_repetition(*e);
    default:
        return false;
    }
}

// Watches the dialog and its children (its buttons, added by now) for
// touche_tenue.
void surveiller_les_touches(QDialog& dialogue)
{
    dialogue.installEventFilter(&dialogue);
    for (QWidget* w : dialogue.findChildren<QWidget*>())
        w->installEventFilter(&dialogue);
}

class BoiteCentree : public QMessageBox {
public:
    explicit BoiteCentree(QWidget* parent) : QMessageBox(parent) { repetition_touches::suivre(); }

    // True when the box was closed by its close box (or Alt+F4), which Qt
    // reports as its Escape button.
    bool fermee_par_le_cadre = false;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        fermee_par_le_cadre = true;
        QMessageBox::closeEvent(event);
    }

    // A key held from before the box opened answers nothing; pressed
    // afresh, Enter and Space press the focused button, Escape answers.
    bool eventFilter(QObject* objet, QEvent* event) override
    {
        return touche_tenue(event) || QMessageBox::eventFilter(objet, event);
    }

    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        surveiller_les_touches(*this);
        centrer(*this);
        systeme::quand_cadre_connu(this, [this] { centrer(*this); });
    }
};

QMessageBox::Icon icone_qt(Icone icone)
{
    switch (icone) {
    case Icone::information: return QMessageBox::Information;
    case Icone::question: return QMessageBox::Question;
    case Icone::erreur: return QMessageBox::Critical;
    case Icone::aucune: break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void rattacher_a(QWidget* fenetre)
{
    fenetre_rattachee() = fenetre;
}

int executer(QDialog& dialogue)
{
    const Executeur& e = executeur_courant();
    const int resultat = e ? e(dialogue) : dialogue.exec();
    // A popup opened in the dialog is a window of its own, which the
    // dialog's end leaves up: the file chooser's name completion hides its
    // list once the name's field has lost the focus, but Enter pressed while
    // the list shows reaches the field, which accepts the chooser, and the
    // field keeps the focus of the hidden dialog until the desktop activates
    // the window behind. The list would stay over that window and take its
    // keys until a click.
    while (QWidget* reste = QApplication::activePopupWidget()) {
        reste->hide();
        if (QApplication::activePopupWidget() == reste)
            break;
    }
    return resultat;
}

void remplacer_executeur(Executeur executeur)
{
    executeur_courant() = std::move(executeur);
}

int boite_message(const QString& texte, const QString& titre, Icone icone, int boutons)
{
    if ((boutons & (Oui | Non | OK)) == 0)
        boutons = OK;

    BoiteCentree boite(proprietaire());
    boite.setWindowTitle(titre);
    boite.setTextFormat(Qt::PlainText);  // "<mot>" is text, not markup
    boite.setText(texte);
    boite.setIcon(icone_qt(icone));

    struct Choix {
        Bouton bouton;
        QPushButton* poussoir;
    };
    QList<Choix> choix;
    if (boutons & Oui)
        choix.append({Oui, boite.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole)});
    if (boutons & Non)
        choix.append({Non, boite.addButton(QStringLiteral("&Non"), QMessageBox::NoRole)});
    if (boutons & OK)
        choix.append({OK, boite.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole)});
    boite.setDefaultButton(choix.first().poussoir);

    const Bouton echappement = (boutons & Non) ? Non : OK;
    for (const Choix& c : std::as_const(choix))
        if (c.bouton == echappement)
            boite.setEscapeButton(c.poussoir);

    const int retour = executer(boite);

    if (boite.fermee_par_le_cadre && (boutons & Non))
        return Aucun;
    for (const Choix& c : std::as_const(choix))
        if (boite.clickedButton() == c.poussoir)
            return c.bouton;
    for (const Choix& c : std::as_const(choix))
        if (retour == c.bouton)
            return c.bouton;
    return echappement;
}

void message_erreur(const QString& texte)
{
    boite_message(texte, QStringLiteral("Erreur"), Icone::erreur, OK);
}

bool confirmer(const QString& texte)
{
    return boite_message(texte, QStringLiteral("Confirmation"), Icone::question, Oui | Non) == Oui;
}

void message_simple(const QString& texte)
{
    boite_message(texte, QGuiApplication::applicationDisplayName(), Icone::aucune, OK);
}

// --- DialogueInformation ---------------------------------------------------

DialogueInformation::DialogueInformation(const QString& message, const QFont& police, QWidget* parent)
    : QDialog(parent), message_(new QLabel(this))
{
    constexpr int cote_icone = 32;
    constexpr int ecart_icone_texte = 10;

    auto* icone = new QLabel(this);
    icone->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this)
                         .pixmap(cote_icone, cote_icone));
    icone->setGeometry(marge, marge, cote_icone, cote_icone);

    const int largeur_max = std::max(1, geometrie_ecran().width() / 2);
    const int drapeaux = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    QRect texte = QFontMetrics(police).boundingRect(QRect(0, 0, largeur_max, 1 << 20), drapeaux, message);
    // A little slack so that rounding never wraps a line that was measured whole.
    const int largeur_texte = std::min(largeur_max, texte.width() + 2);

    message_->setFont(police);
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    message_->setText(message);
    // Screen readers read a dialog's labels when it opens: the message is
    // theirs to tell, and told once, the dialog itself adding nothing.
    icone->setAccessibleName(QStringLiteral("information"));
    const int gauche_texte = marge + cote_icone + ecart_icone_texte;
    message_->setGeometry(gauche_texte, marge, largeur_texte, texte.height());

    const int contenu = std::max(cote_icone, texte.height());
    hauteur_client_ = marge + contenu + marge + bande_boutons;
    setFixedSize(gauche_texte + largeur_texte + marge, hauteur_client_);
    repetition_touches::suivre();
}

int DialogueInformation::hauteur_client() const
{
    return hauteur_client_;
}

void DialogueInformation::definir_largeur_client(int largeur)
{
    setFixedSize(std::max(0, largeur), height());
}

void DialogueInformation::definir_hauteur_exterieure(int hauteur)
{
    hauteur_exterieure_ = hauteur;
    setFixedSize(width(), std::max(0, hauteur - hauteur_cadre()));
}

int DialogueInformation::hauteur_cadre() const
{
    if (isVisible()) {
        const int cadre = frameGeometry().height() - geometry().height();
        if (cadre > 0)
            return cadre;
    }
    return cadre_nominal;
}

void DialogueInformation::centrer_sur_ecran()
{
    centrer_ = true;
}

void DialogueInformation::reject()
{
    done(2);
}

// Space goes to the button with the focus, Enter and Escape come on to the
// dialog: a repeat is stopped before either. The key still held from the
// press that ended the game answers nothing: the player has not read the
// dialog yet.
bool DialogueInformation::eventFilter(QObject* objet, QEvent* event)
{
    return touche_tenue(event) || QDialog::eventFilter(objet, event);
}

void DialogueInformation::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* bouton = qobject_cast<QAbstractButton*>(focusWidget()); bouton && bouton->isEnabled()) {
            event->accept();
            bouton->click();
            return;
        }
        break;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

void DialogueInformation::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The caller has added its buttons by now.
    surveiller_les_touches(*this);
    if (centrer_)
        centrer(*this);
    // The real frame is known only once the window manager has drawn it.
    systeme::quand_cadre_connu(this, [this] {
        if (hauteur_exterieure_ >= 0)
            setFixedSize(width(), std::max(0, hauteur_exterieure_ - hauteur_cadre()));
        if (centrer_)
            centrer(*this);
    });
}

// --- File and colour choosers ----------------------------------------------

namespace {

// The patterns of a filter such as "Listes de mots (*liste*.*)", read the
// way the game's filters were written for: "*.*" is every name, and a final
// ".*" takes a name with any extension or none ("*liste*.*" is every name
// holding "liste").
QStringList motifs_du_filtre(const QString& filtre)
{
    const qsizetype ouvre = filtre.lastIndexOf(u'(');
    const qsizetype ferme = filtre.lastIndexOf(u')');
    const QString motifs = ouvre >= 0 && ferme > ouvre ? filtre.mid(ouvre + 1, ferme - ouvre - 1) : filtre;
    QStringList lus;
    for (QString m : motifs.split(u' ', Qt::SkipEmptyParts)) {
        if (m.endsWith(QLatin1String(".*")))
            m.chop(2);
        lus.append(m.isEmpty() ? QStringLiteral("*") : m);
    }
    return lus;
}

// Qt's own model of the files, reached through the dialog's public proxy
// hook: an identity proxy set on the dialog has that model as its source.
QFileSystemModel* modele_des_fichiers(QFileDialog& dialogue)
{
    if (!dialogue.proxyModel())
        dialogue.setProxyModel(new QIdentityProxyModel(&dialogue));
    return qobject_cast<QFileSystemModel*>(dialogue.proxyModel()->sourceModel());
}

void appliquer_filtre(QFileDialog& dialogue, const QString& filtre)
{
    if (QFileSystemModel* modele = modele_des_fichiers(dialogue))
        modele->setNameFilters(motifs_du_filtre(filtre));
}

} // namespace

void preparer_choix_fichier(QFileDialog& dialogue, const QString& titre, const QString& dossier,
                            const QStringList& filtres)
{
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setAcceptMode(QFileDialog::AcceptOpen);
    dialogue.setFileMode(QFileDialog::AnyFile);
    dialogue.setWindowTitle(titre);
    dialogue.setDirectory(dossier);
    dialogue.setNameFilters(filtres);
    if (!filtres.isEmpty())
        dialogue.selectNameFilter(filtres.first());
    // Qt shows its filters with their blanks simplified (" tous (*.*)" as
    // "tous (*.*)"), and no public call shows them otherwise. Its list of
    // filters, a child named "fileTypeCombo" (so named in Qt 6.4.2, the Qt
    // this was checked on), is given the texts as written. Should a later Qt
    // name it otherwise, the filters show simplified and work the same, and
    // the test of the filters says so.
    if (auto* types = dialogue.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
        for (int i = 0; i < types->count() && i < filtres.size(); ++i)
            types->setItemText(i, filtres.at(i));
    // Qt reads "*.*" as names with a dot: each choice of filter is read
    // again, once Qt has applied its own reading.
    QObject::disconnect(&dialogue, &QFileDialog::filterSelected, nullptr, nullptr);
    QObject::connect(&dialogue, &QFileDialog::filterSelected, &dialogue,
                     [&dialogue](const QString& filtre) { appliquer_filtre(dialogue, filtre); });
    appliquer_filtre(dialogue, dialogue.selectedNameFilter());
}

QString choisir_fichier(QFileDialog& dialogue)
{
    if (executer(dialogue) != QDialog::Accepted)
        return {};
    return dialogue.selectedFiles().value(0);
}

bool choisir_couleur(QColorDialog& dialogue)
{
    dialogue.setOption(QColorDialog::DontUseNativeDialog);
    return executer(dialogue) == QDialog::Accepted;
}

} // namespace dialogues
