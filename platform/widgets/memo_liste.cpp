// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/memo_liste.h"

#include "platform/widgets/apparence.h"
#include "platform/widgets/controles.h"
#include "platform/system/systeme.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <climits>
#include <memory>
#include <unordered_map>

namespace details {

namespace {

// The space the editor leaves left and right of the text, and above the
// first line when that line is in sight at the top; mirrored here so that
// nothing moves when the editor takes over.
constexpr qreal marge = 4;

bool touche_de_deplacement(int touche)
{
    switch (touche) {
    case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Left: case Qt::Key_Right:
    case Qt::Key_PageUp: case Qt::Key_PageDown: case Qt::Key_Home: case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

// True when the key would change the text or select in it, in an editor.
bool touche_d_edition(QKeyEvent* e)
{
    // Copy, cut and undo would find nothing selected or done.
    if (e->matches(QKeySequence::Paste) || e->matches(QKeySequence::SelectAll))
        return true;
    switch (e->key()) {
    case Qt::Key_Backspace: case Qt::Key_Delete: case Qt::Key_Return: case Qt::Key_Enter:
        return true;
    default:
        break;
    }
    if (touche_de_deplacement(e->key()))
        return e->modifiers() & Qt::ShiftModifier;
    // Ctrl with a letter is a command, not text (Ctrl+Alt is AltGr on some
    // keyboards, and types).
    const auto commande = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    const QString texte = e->text();
    return !texte.isEmpty() && texte.at(0).isPrint() && commande != Qt::ControlModifier;
}

} // namespace

// The read-only face of MemoListe: it lays out and paints the lines in sight
// only. The scroll bar's value is the index of the first line in sight.
// The caret marks the current line: the first line in sight, or, once the
// view can scroll no further, one below it that Down reaches, so that every
// line can be the current one. Screen readers get the view as a list of its
// lines (LignesAccessibles below), told the current one as it changes.
class VueLignes : public QAbstractScrollArea {
    Q_OBJECT
public:
    VueLignes(const SourceLignes& source, QWidget* parent) : QAbstractScrollArea(parent), source_(source)
    {
        setFocusPolicy(Qt::StrongFocus);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        viewport()->setCursor(Qt::IBeamCursor);
        verticalScrollBar()->setSingleStep(1);
        connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int haut) {
            courante_ = haut;
            if (hasFocus())
                signaler_ligne_courante();
        });
    }

    // The current line's index.
    qsizetype courante() const { return courante_; }

    // The number of lines, and line i (0 <= i < nombre()).
    qsizetype nombre() const { return std::min<qsizetype>(source_.nombre, INT_MAX); }
    QString ligne(qsizetype i) const { return source_.ligne(i); }

    // Where line i stands in the view; an empty rectangle when it is out of sight.
    QRect place_ligne(qsizetype i) const
    {
        if (i < haut())
            return {};
        qreal y = haut_du_texte();
        for (qsizetype k = haut(); k < nombre() && y < viewport()->height(); ++k) {
            const qreal h = disposition(k).hauteur;
            if (k == i)
                return QRectF(0, y, viewport()->width(), h).toAlignedRect() & viewport()->rect();
            y += h;
        }
        return {};
    }

    // Runs when the lines are replaced, for screen readers to forget the old ones.
    std::function<void()> sur_rechargement;

    // Runs at the first edit, with the line and column to put the caret at;
    // returns the editor that takes over.
    std::function<Memo*(qsizetype, int)> sur_edition;

    qsizetype haut() const { return verticalScrollBar()->value(); }

    // Takes in a new source, from its first line.
    void recharger()
    {
        if (sur_rechargement)
            sur_rechargement();
        courante_ = 0;
        dispositions_.clear();
        ajuster_barre();
        verticalScrollBar()->setValue(0);
        viewport()->update();
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(viewport());
        p.setPen(palette().color(QPalette::Text));
        const qreal bas = viewport()->height();
        qreal y = haut_du_texte();
        for (qsizetype i = haut(); i < nombre() && y < bas; ++i) {
            const Disposition& d = disposition(i);
            dessiner(p, d.texte, QPointF(marge, y), e->rect());
            y += d.hauteur;
        }
        if (hasFocus()) {
            // The caret sits where typing would insert: the current line.
            const QFontMetricsF m(font());
            const QRect ligne = place_ligne(courante_);
            const qreal y = courante_ == haut() ? haut_du_texte() : ligne.top();
            if (courante_ == haut() || !ligne.isEmpty())
                p.fillRect(QRectF(marge, y, 1, m.height()), palette().color(QPalette::Text));
        }
        // The style rings the frame, a single pixel here: the ring goes on
        // inside, along the text's edge, as in the editor.
        if (apparence::focus_vu(this)) {
            const QColor fond = palette().color(QPalette::Base);
            apparence::dessiner_focus(p, viewport()->rect(), fond, fond, 2);
        }
    }

    void resizeEvent(QResizeEvent* e) override
    {
        QAbstractScrollArea::resizeEvent(e);
        if (e->size().width() != e->oldSize().width())
            dispositions_.clear();
        ajuster_barre();
    }

    void changeEvent(QEvent* e) override
    {
        QAbstractScrollArea::changeEvent(e);
        if (e->type() == QEvent::FontChange) {
            dispositions_.clear();
            ajuster_barre();
        }
    }

    void scrollContentsBy(int, int) override { viewport()->update(); }

    void focusInEvent(QFocusEvent* e) override
    {
        QAbstractScrollArea::focusInEvent(e);
        viewport()->update();
        // Qt tells screen readers that the list took the focus once this
        // event is handled; the current line comes after.
        if (QAccessible::isActive())
            QMetaObject::invokeMethod(this, [this] {
                if (hasFocus())
                    signaler_ligne_courante();
            }, Qt::QueuedConnection);
    }

    void focusOutEvent(QFocusEvent* e) override
    {
        QAbstractScrollArea::focusOutEvent(e);
        viewport()->update();
    }

    void keyPressEvent(QKeyEvent* e) override
    {
        if (touche_d_edition(e)) {
            // The editor takes over and gets the key, as if typed there.
            Memo* editeur = sur_edition(courante_, 0);
            QKeyEvent copie(e->type(), e->key(), e->modifiers(), e->nativeScanCode(), e->nativeVirtualKey(),
                            e->nativeModifiers(), e->text(), e->isAutoRepeat(), e->count());
            QCoreApplication::sendEvent(editeur, &copie);
            return;
        }
        const bool ctrl = e->modifiers() & Qt::ControlModifier;
        QScrollBar* b = verticalScrollBar();
        switch (e->key()) {
        case Qt::Key_Up:
            if (courante_ > haut())
                changer_courante(courante_ - 1);
            else
                b->triggerAction(QAbstractSlider::SliderSingleStepSub);
            return;
        case Qt::Key_Down:
            if (b->value() < b->maximum())
                b->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            else if (courante_ + 1 < nombre())
                changer_courante(courante_ + 1);
            return;
        case Qt::Key_PageUp: b->triggerAction(QAbstractSlider::SliderPageStepSub); return;
        case Qt::Key_PageDown: b->triggerAction(QAbstractSlider::SliderPageStepAdd); return;
        case Qt::Key_Home:
            if (ctrl)
                b->triggerAction(QAbstractSlider::SliderToMinimum);
            return;
        case Qt::Key_End:
            if (ctrl)
                b->triggerAction(QAbstractSlider::SliderToMaximum);
            return;
        case Qt::Key_Left: case Qt::Key_Right:
            return;
        default:
            // Modifier keys, Escape, function keys: not for this memo.
            e->ignore();
        }
    }

    void mousePressEvent(QMouseEvent* e) override
    {
        const auto [ligne, colonne] = position_en(e->position());
        sur_edition(ligne, colonne);
    }

    // The editor's menu, at once: a right click has already handed over, the
    // menu key hands over here.
    void contextMenuEvent(QContextMenuEvent* e) override
    {
        Memo* editeur = sur_edition(courante_, 0);
        QContextMenuEvent copie(e->reason(), e->pos(), e->globalPos(), e->modifiers());
        QCoreApplication::sendEvent(editeur->viewport(), &copie);
    }

private:
    void changer_courante(qsizetype ligne)
    {
        courante_ = ligne;
        viewport()->update();
        signaler_ligne_courante();
    }

    void signaler_ligne_courante()
    {
        if (!QAccessible::isActive() || courante_ >= nombre())
            return;
        QAccessibleEvent evenement(this, QAccessible::Focus);
        evenement.setChild(int(courante_));
        QAccessible::updateAccessibility(&evenement);
    }

    qreal haut_du_texte() const { return haut() == 0 ? marge : 0; }

    qreal largeur() const { return std::max<qreal>(1, viewport()->width() - 2 * marge - 1); }

    // Draws the lines of a laid-out entry that cross the area; a long entry
    // wrapped into thousands of lines costs only those in sight.
    static void dessiner(QPainter& p, const QTextLayout& l, QPointF origine, QRect zone)
    {
        int premiere = 0, fin = l.lineCount();
        while (premiere < fin) {
            const int milieu = (premiere + fin) / 2;
            const QTextLine t = l.lineAt(milieu);
            if (origine.y() + t.y() + t.height() <= zone.top())
                premiere = milieu + 1;
            else
                fin = milieu;
        }
        for (int k = premiere; k < l.lineCount(); ++k) {
            const QTextLine t = l.lineAt(k);
            if (origine.y() + t.y() > zone.bottom() + 1)
                break;
            t.draw(&p, origine);
        }
    }

    struct Disposition {
        QTextLayout texte;
        qreal hauteur = 0;
    };

    // Returns line i laid out at the memo's width. The lines lately in sight
    // are kept, so that scrolling lays out only those coming into sight, and
    // a very long line is not laid out again at every step.
    const Disposition& disposition(qsizetype i) const
    {
        if (auto it = dispositions_.find(i); it != dispositions_.end())
            return *it->second;
        if (dispositions_.size() >= 256)
            dispositions_.clear();
        auto d = std::make_unique<Disposition>();
        d->hauteur = disposer(d->texte, i);
        return *dispositions_.emplace(i, std::move(d)).first->second;
    }

    // Lays line i out at the memo's width; returns its height.
    qreal disposer(QTextLayout& l, qsizetype i) const
    {
        l.setText(source_.ligne(i));
        l.setFont(font());
        QTextOption o;
        o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        // At the stops of the editor that takes over at the first edit.
        o.setTabStopDistance(pas_tabulation(font()));
        l.setTextOption(o);
        // Keep the shaped glyphs; without them every paint shapes the whole
        // line again.
        l.setCacheEnabled(true);
        qreal y = 0;
        l.beginLayout();
        for (QTextLine t = l.createLine(); t.isValid(); t = l.createLine()) {
            t.setLineWidth(largeur());
            t.setPosition(QPointF(0, y));
            y += t.height();
        }
        l.endLayout();
        return std::max(y, QFontMetricsF(font()).lineSpacing());
    }

    // Returns the line and column under a point of the viewport; past the
    // last line, the end of the last line.
    std::pair<qsizetype, int> position_en(QPointF point) const
    {
        if (nombre() == 0)
            return {0, 0};
        qreal y = haut_du_texte();
        qsizetype i = haut();
        for (; i < nombre(); ++i) {
            const Disposition& d = disposition(i);
            const QTextLayout& l = d.texte;
            const qreal h = d.hauteur;
            if (point.y() < y + h || i == nombre() - 1) {
                for (int k = 0; k < l.lineCount(); ++k) {
                    const QTextLine t = l.lineAt(k);
                    if (point.y() < y + t.y() + t.height() || k == l.lineCount() - 1)
                        return {i, t.xToCursor(point.x() - marge)};
                }
            }
            y += h;
        }
        return {nombre() - 1, 0};
    }

    // The scroll range stops where the last line comes into sight at the
    // bottom; a page is as many lines as one height holds.
    void ajuster_barre()
    {
        const qreal place = viewport()->height() - marge - 1;
        qreal h = 0;
        qsizetype i = nombre();
        while (i > 0) {
            const qreal hi = disposition(i - 1).hauteur;
            if (h + hi > place && i < nombre())
                break;
            h += hi;
            --i;
        }
        QScrollBar* b = verticalScrollBar();
        b->setRange(0, int(i));
        b->setPageStep(std::max(1, int(place / QFontMetricsF(font()).lineSpacing())));
    }

    const SourceLignes& source_;
    qsizetype courante_ = 0;
    mutable std::unordered_map<qsizetype, std::unique_ptr<Disposition>> dispositions_;
};

namespace {

// A line of the list: read from the source when a screen reader asks.
class LigneAccessible : public QAccessibleInterface {
public:
    LigneAccessible(VueLignes* vue, qsizetype i) : vue_(vue), i_(i) {}

    bool isValid() const override { return vue_ && i_ < vue_->nombre(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return vue_ ? vue_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(vue_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? vue_->ligne(i_) : QString();
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = vue_->place_ligne(i_);
        return r.isEmpty() ? QRect() : QRect(vue_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        s.selectable = true;
        if (!isValid())
            return s;
        const bool courante = vue_->courante() == i_;
        s.focused = s.selected = courante && vue_->hasFocus();
        s.invisible = s.offscreen = vue_->place_ligne(i_).isEmpty();
        return s;
    }

private:
    QPointer<VueLignes> vue_;
    qsizetype i_;
};

// The view as a screen reader walks it: a list of its lines, however many,
// each one made when first asked for and read from the source then. Named
// as the memo is.
class LignesAccessibles : public QAccessibleWidget {
public:
    explicit LignesAccessibles(VueLignes* vue) : QAccessibleWidget(vue, QAccessible::List)
    {
        // The view may outlive this interface (a screen reader gone), and
        // this interface is deleted while the view is being destroyed, when
        // the view can no longer be touched: the view's call checks a token
        // instead of this interface clearing it.
        vue->sur_rechargement = [vivant = std::weak_ptr<bool>(vivant_), this] {
            if (!vivant.expired())
                oublier();
        };
    }
    ~LignesAccessibles() override { oublier(); }

    int childCount() const override { return vue() ? int(vue()->nombre()) : 0; }

    QAccessibleInterface* child(int i) const override
    {
        if (i < 0 || i >= childCount())
            return nullptr;
        auto it = lignes_.find(i);
        if (it == lignes_.end())
            it = lignes_.insert(i, QAccessible::registerAccessibleInterface(new LigneAccessible(vue(), i)));
        return QAccessible::accessibleInterface(it.value());
    }

    int indexOfChild(const QAccessibleInterface* enfant) const override
    {
        for (auto it = lignes_.cbegin(); it != lignes_.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == enfant)
                return int(it.key());
        return -1;
    }

    QAccessibleInterface* focusChild() const override
    {
        return vue() && vue()->hasFocus() ? child(int(vue()->courante())) : nullptr;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (!vue())
            return nullptr;
        const QPoint point = vue()->viewport()->mapFromGlobal(QPoint(x, y));
        for (int i = vue()->verticalScrollBar()->value(); i < childCount(); ++i) {
            const QRect r = vue()->place_ligne(i);
            if (r.isEmpty())
                break;
            if (r.contains(point))
                return child(i);
        }
        return nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        QString texte = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && texte.isEmpty() && widget()->parentWidget())
            texte = widget()->parentWidget()->accessibleName();
        return texte;
    }

private:
    VueLignes* vue() const { return static_cast<VueLignes*>(widget()); }

    // The lines told so far are gone with the source they were read from.
    void oublier()
    {
        for (QAccessible::Id id : std::as_const(lignes_))
            QAccessible::deleteAccessibleInterface(id);
        lignes_.clear();
    }

    std::shared_ptr<bool> vivant_ = std::make_shared<bool>(true);
    mutable QHash<qsizetype, QAccessible::Id> lignes_;
};

QAccessibleInterface* fabrique(const QString& classe, QObject* objet)
{
    if (classe == QLatin1String("details::VueLignes"))
        return new LignesAccessibles(static_cast<VueLignes*>(objet));
    return nullptr;
}

} // namespace

} // namespace details

MemoListe::MemoListe(QWidget* parent)
    : QWidget(parent), pile_(new QStackedLayout(this)), vue_(new details::VueLignes(source_, this))
{
    static const bool accessible = [] {
        QAccessible::installFactory(details::fabrique);
        return true;
    }();
    Q_UNUSED(accessible);
    pile_->setContentsMargins(0, 0, 0, 0);
    pile_->addWidget(vue_);
    vue_->sur_edition = [this](qsizetype ligne, int colonne) {
        editer(ligne, colonne);
        return editeur_;
    };
    // The memo itself is no Tab stop (the face in use is), but setFocus()
    // on it reaches that face.
    setFocusPolicy(Qt::NoFocus);
    setFocusProxy(vue_);
}

MemoListe::~MemoListe() = default;

void MemoListe::afficher(SourceLignes source)
{
    if (editeur_) {
        // The editor goes, and its copy of the text with it.
        const bool avait_le_focus = editeur_->hasFocus();
        setFocusProxy(vue_);
        pile_->setCurrentWidget(vue_);
        pile_->removeWidget(editeur_);
        editeur_->hide();
        editeur_->deleteLater();
        editeur_ = nullptr;
        if (avait_le_focus)
            vue_->setFocus();
    }
    source_ = std::move(source);
    if (!source_.ligne)
        source_.nombre = 0;
    vue_->recharger();
}

void MemoListe::setPlainText(const QString& texte)
{
    lignes_texte_ = texte.split(u'\n');
    afficher({lignes_texte_.size(), [this](qsizetype i) { return lignes_texte_.at(i); }});
}

void MemoListe::clear()
{
    lignes_texte_.clear();
    afficher({});
}

QString MemoListe::toPlainText() const
{
    if (editeur_)
        return editeur_->toPlainText();
    QString texte;
    for (qsizetype i = 0; i < source_.nombre; ++i) {
        if (i > 0)
            texte += u'\n';
        texte += source_.ligne(i);
    }
    return texte;
}

bool MemoListe::en_edition() const
{
    return editeur_ != nullptr;
}

qsizetype MemoListe::premiere_ligne_visible() const
{
    return editeur_ ? editeur_->premiere_ligne_visible() : vue_->haut();
}

Memo* MemoListe::editeur() const
{
    return editeur_;
}

void MemoListe::editer(qsizetype ligne, int colonne)
{
    if (editeur_)
        return;
    systeme::curseur_sablier();
    const qsizetype haut = vue_->haut();
    const QString texte = toPlainText();
    // Made on the first edit only: most extracts are never edited.
    editeur_ = new Memo(this);
    editeur_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    editeur_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editeur_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editeur_->setGeometry(vue_->geometry());
    QWidget::setTabOrder(vue_, editeur_);
    pile_->addWidget(editeur_);
    editeur_->setPlainText(texte);
    pile_->setCurrentWidget(editeur_);
    setFocusProxy(editeur_);
    // Blocks not yet laid out count one line each, so the bar's value is
    // the first block in sight.
    editeur_->verticalScrollBar()->setValue(int(haut));
    const QTextBlock bloc = editeur_->document()->findBlockByNumber(int(ligne));
    QTextCursor c(bloc);
    c.setPosition(bloc.position() + std::clamp(colonne, 0, std::max(0, bloc.length() - 1)));
    editeur_->setTextCursor(c);
    editeur_->setFocus(Qt::MouseFocusReason);
    systeme::curseur_fleche();
}

#include "memo_liste.moc"
