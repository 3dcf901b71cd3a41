// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A memo made to show a long list, one entry per line, at once whatever its
// length.

#include <QWidget>

#include <functional>

class Memo;
class QStackedLayout;

namespace details {
class VueLignes;
}

// The lines to show: how many, and line i (0 <= i < nombre) on demand.
struct SourceLignes {
    qsizetype nombre = 0;
    std::function<QString(qsizetype)> ligne;
};

// Shows the lines of a source, laying out only those in sight, so that a
// million lines show as fast as ten. Lines wrap at the memo's width, and
// their tabs stop where a Memo's do (pas_tabulation, controles.h); the
// vertical scroll bar moves a line at a time, the wheel and the arrow, page
// and Ctrl+Home/End keys scroll. The text stays editable: the player's first
// edit (a click, a typed or pasted character) copies the lines into an
// ordinary memo that takes over in place, with the same lines in sight.
// Tab moves the focus on, in both states. The memo takes no focus itself:
// its focus proxy, the face in use, is its place in a tab order.
class MemoListe : public QWidget {
    Q_OBJECT
public:
    explicit MemoListe(QWidget* parent = nullptr);
    ~MemoListe() override;

    // Shows the source's lines in place of the text, from the first one. The
    // source is read while the memo shows it, so it must outlive that or be
    // replaced first.
    void afficher(SourceLignes source);
    // Shows the text, split into lines at each '\n'.
    void setPlainText(const QString& texte);
    // Empties the memo.
    void clear();
    // Returns the text shown, lines joined by '\n'.
    QString toPlainText() const;

    // True once an edit has handed the text to the editor.
    bool en_edition() const;
    // Returns the index of the first line in sight.
    qsizetype premiere_ligne_visible() const;
    // The editor that took over at the first edit; nullptr before it and
    // once new content is shown.
    Memo* editeur() const;

private:
    void editer(qsizetype ligne, int colonne);

    SourceLignes source_;
    QStringList lignes_texte_;  // the lines given by setPlainText
    QStackedLayout* pile_;
    details::VueLignes* vue_;
    Memo* editeur_ = nullptr;
};
