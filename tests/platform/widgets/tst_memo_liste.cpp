// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The memo that shows a long list at once: it reads only the lines in sight,
// scrolls a line at a time, and hands the text to an ordinary editor at the
// player's first edit without moving what is in sight.

#include "platform/widgets/controles.h"
#include "platform/widgets/memo_liste.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {

// "mot 0", "mot 1", ...; counts the lines read.
struct Mots {
    qsizetype lus = 0;
    SourceLignes source(qsizetype n)
    {
        // The function keeps a pointer to this Mots, so the Mots must outlive each memo that shows
        // its lines. The tests declare it before the memo or its window, which C++ then destroys
        // first.
        return {n, [this](qsizetype i) {
                    ++lus;
                    return QStringLiteral("mot %1").arg(i);
                }};
    }
};

// The face that shows the lines before any edit: the memo's focus proxy.
QAbstractScrollArea* vue_de(MemoListe& m)
{
    // The cast gives null when the memo has no focus proxy, or one that is no scroll area. Callers
    // use the result unchecked, so call this while the view is the proxy.
    return qobject_cast<QAbstractScrollArea*>(m.focusProxy());
}

// Shows the memo at the game's size over a source; false if it never shows.
bool montrer(MemoListe& m, SourceLignes source)
{
    m.resize(249, 305);
    m.afficher(std::move(source));
    m.show();
    return QTest::qWaitForWindowExposed(&m);
}

qreal interligne(const QWidget& w)
{
    return QFontMetricsF(w.font()).lineSpacing();
}

} // namespace

// Each slot builds its own memo and follows it through one or both of its states. It begins as a
// view that reads lines from a source, reached through vue_de(), and becomes an editor, reached
// through editeur(), when a key or a click starts an edit; en_edition() tells which. Across that
// change the tests check that the first line in sight, the focus and the text are kept.
class TestMemoListe : public QObject {
    Q_OBJECT

private slots:
    void un_million_de_lignes_sans_les_lire();
    void dessine_comme_un_memo_ordinaire();
    void touches_de_defilement_data();
    void touches_de_defilement();
    void la_derniere_ligne_vient_en_bas_meme_repliee();
    void frappe_passe_la_main_a_l_editeur_data();
    void frappe_passe_la_main_a_l_editeur();
    void clic_met_le_curseur_sous_le_pointeur();
    void clic_droit_ouvre_le_menu_de_l_editeur();
    void nouveau_contenu_reprend_la_vue();
    void tab_traverse_le_memo_dans_les_deux_etats();
    void lecteur_d_ecran_lit_les_lignes_data();
    void lecteur_d_ecran_lit_les_lignes();
};

void TestMemoListe::un_million_de_lignes_sans_les_lire()
{
    Mots mots;
    MemoListe m;
    m.resize(249, 305);
    m.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m));

    m.afficher(mots.source(1'000'000));
    // repaint() paints before it returns, where update() would only queue the painting, so the
    // reads are counted by the next line.
    m.repaint();
    // The bound leaves room for several reads of each line in sight, while a pass over the million
    // lines would go far beyond it.
    QVERIFY2(mots.lus < 200, qPrintable(QString::number(mots.lus)));
    QVERIFY(mots.lus > 0);
    QCOMPARE(m.premiere_ligne_visible(), 0);
    QVERIFY(!m.en_edition());

    // The whole list is reachable: the bar ends where the last line shows.
    QScrollBar* barre = vue_de(m)->verticalScrollBar();
    // Under the first line in sight the editor leaves no margin, at the
    // bottom 5 pixels.
    const int lignes_en_vue = int((vue_de(m)->viewport()->height() - 5) / interligne(m));
    // At its end the bar gives the first line in sight when the last one is at the bottom. With a
    // viewport 300 pixels high and lines of 15, int(295 / 15) is 19 whole lines, and the maximum
    // is 999,981.
    QCOMPARE(barre->maximum(), 1'000'000 - lignes_en_vue);
    QVERIFY(mots.lus < 400);
}

void TestMemoListe::dessine_comme_un_memo_ordinaire()
{
    QStringList lignes;
    for (int i = 0; i < 40; ++i)
        lignes << QString::fromUtf8("abbé %1").arg(i);
    lignes[1] = QString::fromUtf8("une très longue expression qui se replie à la largeur du mémo, "
                                  "encore et encore, sur plusieurs lignes de suite");
    MemoListe m;
    m.resize(249, 305);
    m.setPlainText(lignes.join(u'\n'));
    Memo ordinaire;
    ordinaire.resize(249, 305);
    // The reference gets the same wrapping and scroll bars. A bar that came or went would change
    // the viewport's width, and the long entry would break at other words.
    ordinaire.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    ordinaire.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ordinaire.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ordinaire.setPlainText(lignes.join(u'\n'));
    m.show();
    ordinaire.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    QVERIFY(QTest::qWaitForWindowExposed(&ordinaire));

    // Same text, same places, pixel for pixel (neither has the focus, so
    // neither shows a caret).
    const QImage vue = vue_de(m)->viewport()->grab().toImage();
    // grab() gives device pixels and a widget's size is in logical ones: at a ratio of 2, a
    // viewport of 230 by 300 gives an image of 460 by 600.
    QCOMPARE(vue.size(), ordinaire.viewport()->size() * vue.devicePixelRatio());
    QCOMPARE(vue, ordinaire.viewport()->grab().toImage());
}

void TestMemoListe::touches_de_defilement_data()
{
    QTest::addColumn<QList<int>>("touches");  // key | modifiers
    QTest::addColumn<QString>("haut");        // "page", "fin" or a number
    QTest::newRow("down one line") << QList<int>{Qt::Key_Down} << "1";
    QTest::newRow("up at the top stays") << QList<int>{Qt::Key_Up} << "0";
    QTest::newRow("three down, one up") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << "2";
    QTest::newRow("page down") << QList<int>{Qt::Key_PageDown} << "page";
    QTest::newRow("ctrl+end") << QList<int>{(Qt::Key_End | Qt::ControlModifier).toCombined()} << "fin";
    QTest::newRow("ctrl+end then ctrl+home") << QList<int>{(Qt::Key_End | Qt::ControlModifier).toCombined(),
                                                             (Qt::Key_Home | Qt::ControlModifier).toCombined()} << "0";
    QTest::newRow("end alone does not scroll") << QList<int>{Qt::Key_End} << "0";
    QTest::newRow("escape, shift, F5, left: no edit") << QList<int>{Qt::Key_Escape, Qt::Key_Shift, Qt::Key_F5,
                                                                     Qt::Key_Left} << "0";
    QTest::newRow("ctrl+c, nothing selected: no edit")
        << QList<int>{(Qt::Key_C | Qt::ControlModifier).toCombined()} << "0";
}

void TestMemoListe::touches_de_defilement()
{
    QFETCH(QList<int>, touches);
    QFETCH(QString, haut);

    Mots mots;
    MemoListe m;
    QVERIFY(montrer(m, mots.source(1000)));
    for (int t : touches)
        QTest::keyClick(vue_de(m), Qt::Key(t & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(t & Qt::KeyboardModifierMask));

    QScrollBar* barre = vue_de(m)->verticalScrollBar();
    const int attendu = haut == QLatin1String("page") ? barre->pageStep()
                      : haut == QLatin1String("fin")  ? barre->maximum()
                                                      : haut.toInt();
    // With a page step of 0 the page row would pass on a view that had not moved at all, so the
    // step must first be worth something.
    QVERIFY(barre->pageStep() > 5);
    QCOMPARE(m.premiere_ligne_visible(), attendu);
    QVERIFY(!m.en_edition());
}

void TestMemoListe::la_derniere_ligne_vient_en_bas_meme_repliee()
{
    QStringList lignes;
    for (int i = 0; i < 100; ++i)
        lignes << QStringLiteral("mot %1").arg(i);
    // Each run of five w becomes four and a blank, so the 400 characters hold 80 short words and
    // the entry can wrap at blanks. It is entry 100, after 0 to 99.
    lignes << QString(400, u'w').replace(QStringLiteral("wwwww"), QStringLiteral("wwww "));
    MemoListe m;
    m.resize(249, 305);
    m.setPlainText(lignes.join(u'\n'));
    m.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m));

    QTest::keyClick(vue_de(m), Qt::Key_End, Qt::ControlModifier);
    const qsizetype haut = m.premiere_ligne_visible();
    // An estimate of what fits when each entry takes one line. If it were 19, short entries alone
    // would put entry 101 - 19 = 82 at the top; the wrapped one has to push the top beyond that.
    const int en_vue = int((vue_de(m)->viewport()->height() - 8) / interligne(m));
    // The long last line takes several lines of the height, so fewer entries
    // are in sight than when all are short.
    QVERIFY2(haut > 101 - en_vue, qPrintable(QString::number(haut)));
    QVERIFY(haut < 100);

    // A click at the bottom lands on the last entry, so it is in sight.
    QTest::mouseClick(vue_de(m)->viewport(), Qt::LeftButton, {},
                      QPoint(20, vue_de(m)->viewport()->height() - 6));
    QVERIFY(m.en_edition());
    QCOMPARE(m.editeur()->textCursor().blockNumber(), 100);
    QCOMPARE(m.premiere_ligne_visible(), haut);
}

void TestMemoListe::frappe_passe_la_main_a_l_editeur_data()
{
    QTest::addColumn<int>("touche");  // key | modifiers
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("ligne_5");
    QTest::addColumn<bool>("tout_choisi");
    QTest::newRow("a letter goes in at the first line in sight") << int(Qt::Key_Z) << "z" << "zmot 5" << false;
    // Key 0 with a text: the text alone has to start the edit and decide what goes in, whatever
    // the key code.
    QTest::newRow("an accented letter") << 0 << QString::fromUtf8("é") << QString::fromUtf8("émot 5") << false;
    QTest::newRow("delete erases there") << int(Qt::Key_Delete) << "" << "ot 5" << false;
    QTest::newRow("enter splits there") << int(Qt::Key_Return) << "\r" << "" << false;
    QTest::newRow("ctrl+a selects all") << (Qt::Key_A | Qt::ControlModifier).toCombined() << "" << "mot 5" << true;
}

void TestMemoListe::frappe_passe_la_main_a_l_editeur()
{
    QFETCH(int, touche);
    QFETCH(QString, texte);
    QFETCH(QString, ligne_5);
    QFETCH(bool, tout_choisi);

    Mots mots;
    MemoListe m;
    QVERIFY(montrer(m, mots.source(1000)));
    m.setFocus();
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(vue_de(m), Qt::Key_Down);
    QVERIFY(!m.en_edition());

    // sendKeyEvent() takes the text apart from the key, which the row with key 0 needs, and the
    // focused widget receives it.
    QTest::sendKeyEvent(QTest::KeyAction::Click, QApplication::focusWidget(),
                        Qt::Key(touche & ~Qt::KeyboardModifierMask), texte,
                        Qt::KeyboardModifiers(touche & Qt::KeyboardModifierMask));
    QVERIFY(m.en_edition());
    QVERIFY(m.editeur()->hasFocus());
    // hasFocus() follows the focus proxy, so this holds only if the memo's proxy now leads to the
    // editor.
    QVERIFY(m.hasFocus());
    const QStringList lignes = m.toPlainText().split(u'\n');
    QCOMPARE(lignes.at(4), QStringLiteral("mot 4"));
    QCOMPARE(lignes.at(5), ligne_5);
    QCOMPARE(lignes.last(), QStringLiteral("mot 999"));
    // selectedText() puts a paragraph separator where the text has a newline, one character for
    // one, so equal sizes mean that all is selected.
    QCOMPARE(m.editeur()->textCursor().selectedText().size() == m.toPlainText().size(), tout_choisi);
    if (!tout_choisi)  // selecting all takes the caret, and the view, to the end
        QCOMPARE(m.premiere_ligne_visible(), 5);
}

void TestMemoListe::clic_met_le_curseur_sous_le_pointeur()
{
    Mots mots;
    MemoListe m;
    QVERIFY(montrer(m, mots.source(1000)));
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(vue_de(m), Qt::Key_Down);

    // The third line in sight, just after "mot 1".
    const QPoint point(4 + QFontMetrics(m.font()).horizontalAdvance(QStringLiteral("mot 1")) + 1,
                       int(4 + 2.5 * interligne(m)));
    QTest::mouseClick(vue_de(m)->viewport(), Qt::LeftButton, {}, point);
    QVERIFY(m.en_edition());
    QCOMPARE(m.editeur()->textCursor().blockNumber(), 12);
    QCOMPARE(m.editeur()->textCursor().positionInBlock(), 5);
    QCOMPARE(m.premiere_ligne_visible(), 10);
    // Nothing moved: the editor has the same line under the same point.
    QCOMPARE(m.editeur()->cursorForPosition(point).blockNumber(), 12);
    QCOMPARE(m.toPlainText().split(u'\n').size(), 1000);
}

void TestMemoListe::clic_droit_ouvre_le_menu_de_l_editeur()
{
    Mots mots;
    MemoListe m;
    QVERIFY(montrer(m, mots.source(1000)));
    QTest::keyClick(vue_de(m), Qt::Key_Down);
    // Kept from before the press: the press may change the memo's focus proxy, and the menu event
    // must go to the viewport that was pressed.
    QAbstractScrollArea* vue = vue_de(m);

    const QPoint point(10, int(interligne(m) * 1.5));
    // mouseClick() sends only the press and the release, so the menu event that a window system
    // adds is sent by hand.
    QTest::mouseClick(vue->viewport(), Qt::RightButton, {}, point);
    QContextMenuEvent clic_droit(QContextMenuEvent::Mouse, point, vue->viewport()->mapToGlobal(point));
    QApplication::sendEvent(vue->viewport(), &clic_droit);
    QVERIFY(m.en_edition());
    // The menu has to open without waiting for an answer, or sendEvent() would not return and this
    // line would not be reached.
    QWidget* menu = QApplication::activePopupWidget();
    QVERIFY(menu);
    QCOMPARE(menu->metaObject()->className(), "QMenu");
    menu->close();
    QCOMPARE(m.editeur()->textCursor().blockNumber(), 2);
    QCOMPARE(m.premiere_ligne_visible(), 1);
}

void TestMemoListe::nouveau_contenu_reprend_la_vue()
{
    Mots mots;
    MemoListe m;
    m.resize(249, 305);
    m.setPlainText(QStringLiteral("Memo2"));
    m.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    m.setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, {});
    QVERIFY(m.en_edition());
    QCOMPARE(m.toPlainText(), QStringLiteral("xMemo2"));

    // New content ends the edit: the view is back, the typed x is gone and the focus stays.
    // editeur() is then null, so ask for it again after each call instead of keeping its pointer.
    m.afficher(mots.source(3));
    QVERIFY(!m.en_edition());
    QVERIFY(m.hasFocus());
    QCOMPARE(m.toPlainText(), QStringLiteral("mot 0\nmot 1\nmot 2"));
    QVERIFY(!m.editeur());

    m.setPlainText(QStringLiteral("a\n\nb\n"));
    QCOMPARE(m.toPlainText(), QStringLiteral("a\n\nb\n"));
    m.clear();
    QCOMPARE(m.toPlainText(), QString());
    m.afficher({});  // no source at all shows nothing
    m.repaint();
    QCOMPARE(m.toPlainText(), QString());
}

void TestMemoListe::tab_traverse_le_memo_dans_les_deux_etats()
{
    QWidget fenetre;
    auto* disposition = new QVBoxLayout(&fenetre);
    auto* avant = new QLineEdit(&fenetre);
    auto* m = new MemoListe(&fenetre);
    auto* apres = new QLineEdit(&fenetre);
    disposition->addWidget(avant);
    disposition->addWidget(m);
    disposition->addWidget(apres);
    // The order is set on the proxy, the widget that takes the focus, while the memo is a view. It
    // is not set again for the editor, which must take the same place.
    QWidget::setTabOrder(avant, m->focusProxy());
    QWidget::setTabOrder(m->focusProxy(), apres);
    m->setPlainText(QStringLiteral("un\ndeux"));
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowActive(&fenetre));

    for (bool edition : {false, true}) {
        if (edition) {
            m->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, {});
            QVERIFY(m->en_edition());
        }
        avant->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(m->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(apres->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(m->hasFocus());
    }
    // The text has the x and no tab character, so Tab moved the focus in the editor instead of
    // being typed.
    QCOMPARE(m->toPlainText(), QStringLiteral("xun\ndeux"));
}

// main() needs only the class declaration, so it can stand ahead of the last two slots'
// definitions.
QTEST_MAIN(TestMemoListe)
void TestMemoListe::lecteur_d_ecran_lit_les_lignes_data()
{
    QTest::addColumn<qsizetype>("nombre");
    QTest::addColumn<qsizetype>("defile");  // lines scrolled by Down
    QTest::newRow("three lines") << qsizetype(3) << qsizetype(0);
    QTest::newRow("three lines, Down twice: the last one current, nothing scrolled") << qsizetype(3) << qsizetype(2);
    QTest::newRow("300,000 lines, scrolled") << qsizetype(300'000) << qsizetype(1);
}

// A screen reader walks the lines as a list, with their count, each line
// read from the source when asked for (never the whole list); Down makes
// the next line the current one, scrolling while the view can. Replaced
// lines are forgotten.
void TestMemoListe::lecteur_d_ecran_lit_les_lignes()
{
    QFETCH(qsizetype, nombre);
    QFETCH(qsizetype, defile);
    Mots mots;
    QWidget fenetre;
    auto* m = new MemoListe(&fenetre);
    m->setAccessibleName(QStringLiteral("extrait de la liste"));
    m->setGeometry(0, 0, 249, 305);
    m->afficher(mots.source(nombre));
    fenetre.show();
    fenetre.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fenetre));
    m->setFocus();
    for (qsizetype i = 0; i < defile; ++i)
        QTest::keyClick(vue_de(*m), Qt::Key_Down);

    QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(vue_de(*m));
    QVERIFY(liste);
    QCOMPARE(liste->role(), QAccessible::List);
    QCOMPARE(liste->text(QAccessible::Name), QStringLiteral("extrait de la liste"));
    QCOMPARE(liste->childCount(), int(nombre));
    // Painting and the Downs have read lines too; from 0, the bound below measures the screen
    // reader's walk alone.
    mots.lus = 0;
    for (qsizetype i : {qsizetype(0), nombre / 2, nombre - 1}) {
        QAccessibleInterface* ligne = liste->child(int(i));
        QVERIFY(ligne);
        QCOMPARE(ligne->role(), QAccessible::ListItem);
        QCOMPARE(ligne->text(QAccessible::Name), QStringLiteral("mot %1").arg(i));
        QCOMPARE(liste->indexOfChild(ligne), int(i));
        QCOMPARE(ligne->parent(), liste);
    }
    QVERIFY2(mots.lus < 50, qPrintable(QString::number(mots.lus)));
    QAccessibleInterface* courante = liste->focusChild();
    QVERIFY(courante);
    QCOMPARE(courante->text(QAccessible::Name), QStringLiteral("mot %1").arg(defile));
    QVERIFY(courante->state().focused);
    QVERIFY(!courante->rect().isEmpty());
    // Three lines are all in sight, so only the long list's last line must be reported off screen.
    QVERIFY(liste->child(int(nombre - 1))->state().offscreen || nombre < 10);

    // New lines: the old ones' interfaces go.
    const QAccessible::Id ancienne = QAccessible::uniqueId(liste->child(0));
    m->afficher(mots.source(2));
    // The old line is looked up by its id because its interface is gone, and a pointer kept to it
    // could not be used.
    QCOMPARE(QAccessible::accessibleInterface(ancienne), nullptr);
    QCOMPARE(liste->childCount(), 2);
    QCOMPARE(liste->child(1)->text(QAccessible::Name), QStringLiteral("mot 1"));
}

#include "tst_memo_liste.moc"
