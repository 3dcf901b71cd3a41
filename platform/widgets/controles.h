// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window's building blocks, with the behaviour the game relies on:
// labels that size themselves to their text, raised panels that act as
// buttons, radio groups whose handler also runs when the program changes
// the selection, memos and edits with the hooks the handlers need.

#include <QGroupBox>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class QButtonGroup;
class QPainter;
class QRadioButton;

// A one-line, opaque label that sizes itself to its text in its font. "&"
// underlines the next character and is not shown; "&&" shows one "&".
// double_clic() answers the left button only.
// Until setCouleurFond is called the background is the parent's palette
// Window colour, so it follows the parent when the parent's palette changes.
//
// A text of any length is measured and drawn in time bounded by what comes
// into sight: beyond a few thousand characters, widths are sums over the
// distinct characters, and the widget covers only the part of the text that
// any window could show (its left edge, the text's, is kept apart).
class Etiquette : public QWidget {
    Q_OBJECT
public:
    explicit Etiquette(QWidget* parent = nullptr);

    QString text() const { return texte_; }
    // Sets the text and resizes the label to it.
    void setText(const QString& texte);

    // Sets how a screen reader reads the text when it is not read as shown
    // (the mask, letter by letter): `lecture` is given the text each time a
    // screen reader asks, and only then.
    void setLecture(std::function<QString(const QString&)> lecture) { lecture_ = std::move(lecture); }
    // Returns the text as the reading set reads it; empty when none is set.
    QString texte_lu() const { return lecture_ ? lecture_(texte_) : QString(); }

    // Background (the label is opaque) and text colours.
    void setCouleurFond(const QColor& couleur);
    QColor couleurFond() const;
    void setCouleurTexte(const QColor& couleur);
    QColor couleurTexte() const;

    // Returns the width of a text as this label would show it in `police`.
    static int largeur_texte(const QString& texte, const QFont& police);
    // Returns the text as shown: access-key marks removed, one line.
    static QString texte_affiche(const QString& texte);

    // Returns the width of this label's text in `police`.
    qint64 largeur_en(const QFont& police) const;
    // Returns the width of the text in the label's font.
    qint64 largeur() const { return largeur_; }
    // Puts the text's left edge at `gauche` in the parent, keeping the top.
    void placer_gauche(qint64 gauche);
    // Returns where the text's left edge stands in the parent.
    qint64 gauche() const { return decoupee_ ? gauche_ : x(); }

    // Texts longer than this many characters are measured character by character.
    static constexpr qsizetype seuil_long = 4096;

    QSize sizeHint() const override;

signals:
    void double_clic();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ajuster();
    void appliquer_geometrie(qint64 gauche, qint64 largeur, int hauteur);
    void dessiner_long(QPainter& p, const QRect& zone);

    QString texte_;
    std::function<QString(const QString&)> lecture_;
    qint64 largeur_ = 0;
    // When the widget covers only part of the text: where the text begins.
    qint64 gauche_ = 0;
    bool decoupee_ = false;
    // Long texts: how many times each shown character occurs.
    std::vector<std::pair<char16_t, qsizetype>> comptes_;
};

// The window's surface, painted in its palette's Window colour by itself: a
// style that makes the inside of scroll areas transparent cannot take the
// player's background colour away.
class Surface : public QWidget {
    Q_OBJECT
public:
    explicit Surface(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A raised panel with a centred caption; clicking it (when enabled) emits
// clic(), a double click counting as one click. A disabled panel draws its
// caption greyed. Takes no focus unless setAuClavier. Its colour is button
// face until setCouleur; the colour set also becomes the background that its
// child labels inherit. A panel of a kind of its own may draw its caption
// its own way (dessiner_legende).
class Panneau : public QWidget {
    Q_OBJECT
public:
    explicit Panneau(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

    // Makes the panel a Tab stop that Space and Enter press (once, however
    // long the key is held), drawn with a focus frame while it has the
    // focus. A click still leaves the focus where it was.
    void setAuClavier(bool au_clavier);
    // Draws the focus frame: the panel's own focus, or a container's that
    // holds the keyboard focus on this panel's behalf.
    void setMarqueFocus(bool marque);
    bool marqueFocus() const { return marque_focus_; }

    void setCouleur(const QColor& couleur);
    QColor couleur() const;
    // Caption colour (the palette's WindowText, inherited by child labels).
    void setCouleurTexte(const QColor& couleur);
    QColor couleurTexte() const;

    // True when something listens to clic(): the panel acts as a button.
    bool cliquable() const { return isSignalConnected(QMetaMethod::fromSignal(&Panneau::clic)); }

signals:
    void clic();

protected:
    // How the caption is laid out: centred, on one line, "&" underlining the
    // next character.
    static constexpr int drapeaux_legende = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
    // Draws the caption (never empty) over the face and the focus frame, `p`
    // holding the panel's font: in the caption colour, greyed when disabled.
    virtual void dessiner_legende(QPainter& p) const;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString caption_;
    QColor couleur_;  // invalid: button face
    bool appuye_ = false;
    bool marque_focus_ = false;
};

// A push button of the window. While it has the focus, Enter presses it as
// Space does, once however long the key is held (Qt's own button presses
// at every repeat of Enter, and the second press would answer the box the
// first one opened); Escape goes on to its parent. It is never a default
// button: Enter pressed elsewhere does not reach it.
class Bouton : public QPushButton {
    Q_OBJECT
public:
    explicit Bouton(const QString& texte, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Radio items in one column. clic() runs whenever the selected item changes,
// by the player or by setItemIndex; selecting the selected item runs nothing.
// The group is one Tab stop, entered on its selected item (the first when
// none is); the arrow keys move among the items.
class GroupeRadio : public QGroupBox {
    Q_OBJECT
public:
    explicit GroupeRadio(QWidget* parent = nullptr);

    // Replaces the items; the selected index is kept within the new items
    // (no clic()).
    void setItems(const QStringList& items);
    int count() const;
    // -1 when no item is selected.
    int itemIndex() const { return index_; }
    // Keeps the index within -1 and the last item, then selects it; emits
    // clic() when it differs from the current one.
    void setItemIndex(int index);
    // The item buttons, in order: the group's place in a tab order.
    QList<QWidget*> items() const;

signals:
    void clic();

protected:
    // A double click anywhere on the group (its title, its empty part, an
    // item) stays with the group: it is not one on the window's background.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void cocher(int index);
    void arret_tabulation();
    QButtonGroup* groupe_;
    QList<QRadioButton*> boutons_;
    int index_ = -1;
    bool par_programme_ = false;
};

// Returns the distance between two tab stops of a memo in `police`, as a
// Windows multi-line edit places them: every 32 dialog units, that is every
// 8 average characters of its font. The results log's columns (the word
// field padded to 16 characters, then a tab) line up as they do there.
int pas_tabulation(const QFont& police);

// A multi-line text panel whose lines are counted as the game counts them
// (a trailing empty line is not a line). Its tab stops are pas_tabulation's,
// whatever its font.
class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Memo(QWidget* parent = nullptr);

    // Returns the number of lines, a trailing empty line not counted.
    int nombre_lignes() const;
    // Returns line i (from 0).
    QString ligne(int i) const;
    // Returns the index of the line holding the caret.
    int ligne_du_curseur() const;
    // Returns the index of the first line in sight.
    int premiere_ligne_visible() const;
    // Adds a line after the last one: right there when the text is empty or
    // ends with a line break (then followed by one), else after a line break.
    void ajouter_ligne(const QString& ligne);
    // Returns the text exactly as held, every line break as "\n" (no-break
    // spaces stay no-break spaces, unlike toPlainText).
    QString texte_exact() const;

    // What the memo can hold of a text the player types, pastes, drops or
    // composes: the text goes in as this returns it (as it is when unset).
    // A memo whose text is saved in a narrower character set shows what
    // will be saved, not what was typed.
    std::function<QString(const QString&)> saisie;

signals:
    void double_clic();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    QString admis(const QString& texte) const;
};

// A one-line edit without a length limit. entree_focus() runs when the
// player enters it (a click, the program's setFocus, or Tab followed by an
// edit), not when the focus merely comes back with the window's activation
// or a closing popup, nor when Tab only passes through it on the way to the
// next control; the whole text is selected when it is entered other than by
// a click. Every typed character (Enter as '\r') goes
// through sur_touche, which may change it; a character changed to '\0' is
// dropped. Enter adds nothing to the text and goes no further (so no default
// button of a dialog fires).
class ChampTexte : public QLineEdit {
    Q_OBJECT
public:
    explicit ChampTexte(QWidget* parent = nullptr);

    std::function<void(QChar&)> sur_touche;

signals:
    void entree_focus();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool entree_au_premier_changement_ = false;
};
