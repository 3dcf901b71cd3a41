// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/controles.h"

#include "platform/widgets/accessibilite.h"
#include "platform/widgets/repetition_touches.h"
#include "platform/widgets/apparence.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Flags shared by the drawing and the measure of a label, so that the label
// is exactly as wide as what it draws.
constexpr int drapeaux_etiquette = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic;

constexpr int epaisseur_cadre_focus = 3;

// Nothing of a label beyond these bounds of its parent is ever in sight:
// window coordinates are 16-bit numbers.
constexpr qint64 borne_gauche = -(qint64(1) << 15);
constexpr qint64 borne_droite = qint64(1) << 16;

bool fin_de_ligne(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// Walks what a label text shows, one unit at a time: "&&" is one "&", a lone
// "&" goes with the character it underlines, a last lone "&" shows nothing,
// a line end shows a blank. `f(debut, fin, montre, visible)` receives each
// unit's span in the text and the character shown; it returns false to stop.
template <class F>
void parcourir_unites(QStringView texte, F&& f)
{
    const qsizetype n = texte.size();
    const QChar* t = texte.constData();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype debut = i;
        QChar c = t[i++];
        bool visible = true;
        if (c == u'&') {
            if (i < n)
                c = t[i++];
            else
                visible = false;
        }
        if (fin_de_ligne(c))
            c = u' ';
        if (!f(debut, i, c.unicode(), visible))
            return;
    }
}

} // namespace

// --- Etiquette -------------------------------------------------------------

Etiquette::Etiquette(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    ajuster();
}

void Etiquette::setText(const QString& texte)
{
    texte_ = texte;
    comptes_.clear();
    if (texte_.size() > seuil_long) {
        std::vector<qsizetype> comptes(0x10000, 0);
        for (QChar c : std::as_const(texte_))
            ++comptes[c.unicode()];
        if (comptes[u'&'] > 0) {
            // Access-key marks: counted as shown, the slow way.
            std::fill(comptes.begin(), comptes.end(), 0);
            parcourir_unites(texte_, [&](qsizetype, qsizetype, char16_t c, bool visible) {
                comptes[c] += visible;
                return true;
            });
        } else {
            for (char16_t fin : {u'\n', u'\r', char16_t(QChar::LineSeparator), char16_t(QChar::ParagraphSeparator)})
                comptes[u' '] += std::exchange(comptes[fin], 0);
        }
        for (std::size_t c = 0; c < comptes.size(); ++c)
            if (comptes[c] > 0)
                comptes_.emplace_back(char16_t(c), comptes[c]);
    }
    ajuster();
    update();
    accessibilite::signaler_nom_change(this);
}

void Etiquette::setCouleurFond(const QColor& couleur)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, couleur);
    setPalette(p);
    update();
}

QColor Etiquette::couleurFond() const
{
    return palette().color(QPalette::Window);
}

void Etiquette::setCouleurTexte(const QColor& couleur)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, couleur);
    setPalette(p);
    update();
}

QColor Etiquette::couleurTexte() const
{
    return palette().color(QPalette::WindowText);
}

QString Etiquette::texte_affiche(const QString& texte)
{
    QString affiche;
    affiche.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        QChar c = texte.at(i);
        if (c == u'&') {
            // "&&" shows one "&"; a lone "&" (also a last one) shows nothing.
            if (i + 1 < texte.size() && texte.at(i + 1) == u'&') {
                affiche += u'&';
                ++i;
            }
            continue;
        }
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
        affiche += c;
    }
    return affiche;
}

int Etiquette::largeur_texte(const QString& texte, const QFont& police)
{
    return QFontMetrics(police).horizontalAdvance(texte_affiche(texte));
}

qint64 Etiquette::largeur_en(const QFont& police) const
{
    if (texte_.size() <= seuil_long)
        return largeur_texte(texte_, police);
    // Far wider than any window: the sum of the characters' advances, which
    // leaves out only kerning, is exact enough and costs one measure per
    // distinct character.
    const QFontMetricsF fm(police);
    double somme = 0;
    for (const auto& [c, n] : comptes_)
        somme += double(n) * fm.horizontalAdvance(QChar(c));
    return std::llround(somme);
}

QSize Etiquette::sizeHint() const
{
    return {int(std::min<qint64>(largeur_, QWIDGETSIZE_MAX)), QFontMetrics(font()).height()};
}

void Etiquette::ajuster()
{
    largeur_ = largeur_en(font());
    appliquer_geometrie(gauche(), largeur_, QFontMetrics(font()).height());
}

void Etiquette::placer_gauche(qint64 gauche)
{
    appliquer_geometrie(gauche, largeur_, height());
}

void Etiquette::appliquer_geometrie(qint64 gauche, qint64 largeur, int hauteur)
{
    const qint64 debut = std::clamp(gauche, borne_gauche, borne_droite);
    const qint64 fin = std::clamp(gauche + largeur, debut, borne_droite);
    decoupee_ = debut != gauche || fin != gauche + largeur;
    gauche_ = gauche;
    setGeometry(int(debut), y(), int(fin - debut), hauteur);
}

void Etiquette::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(font());
    if (texte_.size() > seuil_long || decoupee_) {
        dessiner_long(p, event->rect());
        return;
    }
    // Wide enough never to clip what was measured, whatever the rounding.
    p.drawText(QRect(0, 0, width() + 100, height()), drapeaux_etiquette, texte_);
}

// Draws only the characters that fall in `zone`, placed by the sum of the
// advances of those before them.
void Etiquette::dessiner_long(QPainter& p, const QRect& zone)
{
    const QFontMetricsF fm(font());
    std::vector<double> avances(0x10000, -1.0);
    const auto avance = [&](char16_t c) {
        double& a = avances[c];
        if (a < 0)
            a = fm.horizontalAdvance(QChar(c));
        return a;
    };
    const double gauche_zone = zone.left();
    const double droite_zone = double(zone.right()) + 1;
    double x = double(gauche() - this->x());
    // Whole blocks before the zone are skipped at once; a block is cut where
    // an access-key mark could join two characters.
    constexpr qsizetype bloc = 1024;
    const QChar* t = texte_.constData();
    qsizetype saute = 0;
    while (saute + bloc < texte_.size()) {
        double somme = 0;
        bool marque = false;
        for (qsizetype i = saute; i < saute + bloc; ++i) {
            marque |= t[i] == u'&';
            somme += avance(fin_de_ligne(t[i]) ? u' ' : t[i].unicode());
        }
        if (marque || x + somme > gauche_zone)
            break;
        x += somme;
        saute += bloc;
    }
    double x_debut = 0;
    qsizetype debut = -1;
    qsizetype fin = texte_.size();
    parcourir_unites(QStringView(texte_).mid(saute), [&](qsizetype d, qsizetype f, char16_t c, bool visible) {
        d += saute;
        f += saute;
        const double a = visible ? avance(c) : 0.0;
        if (debut < 0 && x + a > gauche_zone) {
            debut = d;
            x_debut = x;
        }
        x += a;
        if (debut >= 0 && x >= droite_zone) {
            fin = f;
            return false;
        }
        return true;
    });
    if (debut < 0)
        return;
    p.drawText(QRectF(x_debut, 0, x - x_debut + 100, height()), drapeaux_etiquette, texte_.mid(debut, fin - debut));
}

void Etiquette::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit double_clic();
}

void Etiquette::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        ajuster();
}

// --- Surface ---------------------------------------------------------------

Surface::Surface(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Surface::paintEvent(QPaintEvent* event)
{
    QPainter(this).fillRect(event->rect(), palette().color(QPalette::Window));
}

// --- Panneau ---------------------------------------------------------------

Panneau::Panneau(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void Panneau::setCaption(const QString& caption)
{
    caption_ = caption;
    update();
    accessibilite::signaler_nom_change(this);
}

void Panneau::setAuClavier(bool au_clavier)
{
    setFocusPolicy(au_clavier ? Qt::TabFocus : Qt::NoFocus);
}

void Panneau::setMarqueFocus(bool marque)
{
    if (marque == marque_focus_)
        return;
    marque_focus_ = marque;
    update();
}

void Panneau::setCouleur(const QColor& couleur)
{
    couleur_ = couleur;
    // Child labels without a colour of their own take the panel's.
    QPalette p = palette();
    p.setColor(QPalette::Window, couleur);
    setPalette(p);
    update();
}

QColor Panneau::couleur() const
{
    return couleur_.isValid() ? couleur_ : palette().color(QPalette::Button);
}

void Panneau::setCouleurTexte(const QColor& couleur)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, couleur);
    setPalette(p);
    update();
}

QColor Panneau::couleurTexte() const
{
    return palette().color(QPalette::WindowText);
}

void Panneau::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, couleur());

    // One-pixel raised bevel: light on the top and left, dark on the bottom and right.
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());

    if (marque_focus_) {
        // Thick, inside the bevel, in the black or white that stands out
        // from the panel's own colour (a played letter's orange included),
        // even on a disabled panel, and from afar.
        const int m = 2;
        apparence::dessiner_focus(p, r.adjusted(m, m, -m, -m), couleur(), couleur(), epaisseur_cadre_focus);
    }

    if (caption_.isEmpty())
        return;
    p.setFont(font());
    dessiner_legende(p);
}

void Panneau::dessiner_legende(QPainter& p) const
{
    p.setPen(isEnabled() ? couleurTexte() : palette().color(QPalette::Disabled, QPalette::ButtonText));
    p.drawText(rect(), drapeaux_legende, caption_);
}

void Panneau::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        appuye_ = true;
}

void Panneau::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const bool appuye = appuye_;
    appuye_ = false;
    if (appuye && isEnabled() && rect().contains(event->position().toPoint()))
        emit clic();
}

void Panneau::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first press of a double click already made its click; the second
    // makes none (and does not reach the parent's double-click).
    event->accept();
}

void Panneau::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    setMarqueFocus(true);
}

void Panneau::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    setMarqueFocus(false);
}

void Panneau::keyPressEvent(QKeyEvent* event)
{
    const bool presse = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return
                        || event->key() == Qt::Key_Enter;
    if (!presse || !(focusPolicy() & Qt::TabFocus) || event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat() && isEnabled())
        emit clic();
}

// --- GroupeRadio -----------------------------------------------------------

GroupeRadio::GroupeRadio(QWidget* parent) : QGroupBox(parent), groupe_(new QButtonGroup(this))
{
    setAutoFillBackground(true);
    new QVBoxLayout(this);
}

void GroupeRadio::setItems(const QStringList& items)
{
    par_programme_ = true;
    for (QRadioButton* b : std::as_const(boutons_)) {
        groupe_->removeButton(b);
        delete b;
    }
    boutons_.clear();
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items.at(i), this);
        groupe_->addButton(b, i);
        layout()->addWidget(b);
        boutons_.append(b);
        connect(b, &QRadioButton::toggled, this, [this, i](bool coche) {
            if (coche)
                arret_tabulation();
            if (!coche || par_programme_ || i == index_)
                return;
            index_ = i;
            emit clic();
        });
    }
    index_ = std::min(index_, int(boutons_.size()) - 1);
    cocher(index_);
    arret_tabulation();
    par_programme_ = false;
}

QList<QWidget*> GroupeRadio::items() const
{
    return {boutons_.cbegin(), boutons_.cend()};
}

void GroupeRadio::arret_tabulation()
{
    const QAbstractButton* coche = groupe_->checkedButton();
    for (int i = 0; i < boutons_.size(); ++i) {
        QRadioButton* b = boutons_.at(i);
        const bool arret = coche ? b == coche : i == 0;
        b->setFocusPolicy(arret ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

int GroupeRadio::count() const
{
    return int(boutons_.size());
}

void GroupeRadio::setItemIndex(int index)
{
    index = std::clamp(index, -1, count() - 1);
    if (index == index_)
        return;
    index_ = index;
    par_programme_ = true;
    cocher(index);
    par_programme_ = false;
    emit clic();
}

void GroupeRadio::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void GroupeRadio::cocher(int index)
{
    if (index >= 0) {
        boutons_.at(index)->setChecked(true);
        return;
    }
    // An exclusive group refuses to leave every button unchecked.
    if (QAbstractButton* coche = groupe_->checkedButton()) {
        groupe_->setExclusive(false);
        coche->setChecked(false);
        groupe_->setExclusive(true);
    }
    arret_tabulation();
}

// --- Bouton ----------------------------------------------------------------

Bouton::Bouton(const QString& texte, QWidget* parent) : QPushButton(texte, parent)
{
    setAutoDefault(false);
    setDefault(false);
    repetition_touches::suivre();
}

void Bouton::keyPressEvent(QKeyEvent* event)
{
    const bool entree = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (entree && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        if (!repetition_touches::est_repetition(*event))
            click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// --- Memo ------------------------------------------------------------------

int pas_tabulation(const QFont& police)
{
    return 8 * QFontMetrics(police).averageCharWidth();
}

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent)
{
    // Tab moves the focus on, as through every other control of the window.
    setTabChangesFocus(true);
    setTabStopDistance(pas_tabulation(font()));
}

void Memo::changeEvent(QEvent* event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        setTabStopDistance(pas_tabulation(font()));
}

int Memo::nombre_lignes() const
{
    const QTextDocument* doc = document();
    int n = doc->blockCount();
    if (doc->lastBlock().length() <= 1)  // empty last line (only its end mark)
        --n;
    return n;
}

QString Memo::ligne(int i) const
{
    if (i < 0 || i >= nombre_lignes())
        return {};
    return document()->findBlockByNumber(i).text();
}

int Memo::ligne_du_curseur() const
{
    return textCursor().blockNumber();
}

int Memo::premiere_ligne_visible() const
{
    return firstVisibleBlock().blockNumber();
}

void Memo::ajouter_ligne(const QString& ligne)
{
    // Works at the end of the document only, so adding to a long log costs
    // the length of the line, not of the log.
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    if (document()->lastBlock().length() <= 1)
        c.insertText(ligne + u'\n');
    else
        c.insertText(u'\n' + ligne);
    // The caret ends after the new line, shown. A caret already at the end
    // has moved along with the insertion; placing it again would lay the
    // text out on every call, which filling a hidden memo cannot afford.
    const QTextCursor caret = textCursor();
    if (caret.position() != c.position() || caret.hasSelection())
        setTextCursor(c);
    else if (isVisible())
        ensureCursorVisible();
}

QString Memo::texte_exact() const
{
    QString texte = document()->toRawText();
    for (QChar& c : texte)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    return texte;
}

void Memo::paintEvent(QPaintEvent* event)
{
    QPlainTextEdit::paintEvent(event);
    // The style rings the frame, a single pixel here: the ring goes on
    // inside, along the text's edge, where a control laid over the frame
    // (Button1 over the results' top) leaves it in sight.
    if (apparence::focus_vu(this)) {
        QPainter p(viewport());
        const QColor fond = palette().color(QPalette::Base);
        apparence::dessiner_focus(p, viewport()->rect(), fond, fond, 2);
    }
}

// The ring along the text's edge comes and goes with the focus.
void Memo::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    viewport()->update();
}

void Memo::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    viewport()->update();
}

void Memo::mouseDoubleClickEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseDoubleClickEvent(event);
    emit double_clic();
}

QString Memo::admis(const QString& texte) const
{
    return saisie && !texte.isEmpty() ? saisie(texte) : texte;
}

void Memo::keyPressEvent(QKeyEvent* event)
{
    const QString texte = admis(event->text());
    if (texte == event->text())
        return QPlainTextEdit::keyPressEvent(event);
    QKeyEvent change(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                     event->nativeVirtualKey(), event->nativeModifiers(), texte, event->isAutoRepeat(),
                     quint16(event->count()));
    QPlainTextEdit::keyPressEvent(&change);
    event->setAccepted(change.isAccepted());
}

void Memo::inputMethodEvent(QInputMethodEvent* event)
{
    const QString texte = admis(event->commitString());
    if (texte != event->commitString())
        event->setCommitString(texte, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(event);
}

void Memo::insertFromMimeData(const QMimeData* source)
{
    if (!saisie || !source || !source->hasText())
        return QPlainTextEdit::insertFromMimeData(source);
    QMimeData texte;
    texte.setText(admis(source->text()));
    QPlainTextEdit::insertFromMimeData(&texte);
}

// --- ChampTexte ------------------------------------------------------------

ChampTexte::ChampTexte(QWidget* parent) : QLineEdit(parent)
{
    // Qt's default would cut a pasted text at 32,767 characters.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (std::exchange(entree_au_premier_changement_, false))
            emit entree_focus();
    });
}

void ChampTexte::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    switch (event->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        // The focus comes back to the field it never left, as far as the
        // window is concerned: the player did not enter it.
        return;
    case Qt::MouseFocusReason:
        break;
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
        // A player without a mouse goes through the fields to reach the
        // buttons after them: only what is typed here makes it entered.
        selectAll();
        entree_au_premier_changement_ = true;
        return;
    default:
        selectAll();
        break;
    }
    emit entree_focus();
}

void ChampTexte::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        entree_au_premier_changement_ = false;
}

void ChampTexte::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QChar c = u'\r';
        if (sur_touche)
            sur_touche(c);
        event->accept();
        return;
    }
    const QString texte = event->text();
    if (!sur_touche || texte.size() != 1) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar tape = texte.at(0);
    QChar c = tape;
    sur_touche(c);
    if (c == QChar(u'\0')) {
        event->accept();
        return;
    }
    if (c == tape) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (!isReadOnly())
        insert(QString(c));
    event->accept();
}
