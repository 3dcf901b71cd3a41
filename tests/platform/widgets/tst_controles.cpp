// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's building blocks: self-sizing labels, panels that act as
// buttons, radio groups, memos and edits.

#include "platform/widgets/controles.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {

// Drives labels, panels, radio groups, memos and edits as a player or the program would, then
// checks the text, size, colour, selection, focus or number of signals that results. A slot whose
// name ends in _data fills a table; its twin runs once per row and fetches the columns by name, so
// names and types must agree in both. Widgets are local to each run, so no state passes from row
// to row. Where the setup could itself emit a signal, the listener is attached after it or cleared
// before the step under test.
QList<QRadioButton*> boutons_de(const GroupeRadio& g)
{
    return g.findChildren<QRadioButton*>();
}

// The index of the one checked radio button, -1 when none is, -2 when
// several are.
int index_coche(const GroupeRadio& g)
{
    // -1 doubles as "none found yet", which is how a second checked button is noticed: with 0 and
    // 2 checked, 0 is stored and meeting 2 returns -2.
    int index = -1;
    const QList<QRadioButton*> boutons = boutons_de(g);
    for (int i = 0; i < boutons.size(); ++i) {
        if (!boutons.at(i)->isChecked())
            continue;
        if (index != -1)
            return -2;
        index = i;
    }
    return index;
}

// Sends one press and one release straight to the widget, which needs neither to be shown nor to
// hold the focus. The caller chooses both key code and text. sendEvent delivers at once and does
// not take ownership, so events on the stack will do.
void envoyer_touche(QWidget* w, int touche, const QString& texte)
{
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, texte);
    QApplication::sendEvent(w, &appui);
    QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, texte);
    QApplication::sendEvent(w, &relache);
}

// Works in place on the caller's character and only from a to z: 'b' is 98, and 98 - 97 + 65 gives
// 66, 'B'. Accented letters and control characters such as backspace fall outside the range and
// stay as they are.
void majuscules_ascii(QChar& c)
{
    if (c >= u'a' && c <= u'z')
        c = QChar(c.unicode() - 'a' + 'A');
}

} // namespace

// Qt Test finds its tests among the private slots and runs them in this order, so a new test, and
// its _data table if it has one, must be declared here.
class TestControles : public QObject {
    Q_OBJECT

private slots:
    void etiquette_prend_la_taille_du_texte_affiche_data();
    void etiquette_prend_la_taille_du_texte_affiche();
    void etiquette_suit_sa_police();
    void etiquette_souligne_la_lettre_apres_l_esperluette();
    void etiquette_prend_le_fond_du_parent_sauf_le_sien();
    void etiquette_double_clic();
    void etiquette_longue_data();
    void etiquette_longue();

    void panneau_clic_data();
    void panneau_clic();
    void panneau_couleur_bouton_par_defaut_et_fond_des_enfants();
    void panneau_au_clavier_data();
    void panneau_au_clavier();
    void bouton_au_clavier_data();
    void bouton_au_clavier();

    void groupe_radio_index_par_programme_data();
    void groupe_radio_index_par_programme();
    void groupe_radio_clic_du_joueur_data();
    void groupe_radio_clic_du_joueur();

    void memo_nombre_lignes_data();
    void memo_nombre_lignes();
    void memo_ajouter_ligne_data();
    void memo_ajouter_ligne();
    void memo_ligne_et_ligne_du_curseur();
    void memo_double_clic_met_le_curseur_sur_la_ligne();

    void champ_touches_data();
    void champ_touches();
    void champ_entree_n_ajoute_rien_et_ne_valide_pas_le_dialogue();
    void champ_focus_data();
    void champ_focus();
    void champ_sans_limite_de_longueur();
    void groupe_radio_un_arret_de_tabulation();
};

// --- Etiquette ---------------------------------------------------------------

void TestControles::etiquette_prend_la_taille_du_texte_affiche_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("affiche");
    QTest::newRow("plain text") << "Talvoreen" << "Talvoreen";
    QTest::newRow("single & is not shown") << "&Fichier de mots" << "Fichier de mots";
    QTest::newRow("&& shows one &") << "a && b" << "a & b";
    QTest::newRow("trailing & is not shown") << "WWW&" << "WWW";
    QTest::newRow("blanks kept at both ends") << "  essais restants : " << "  essais restants : ";
    QTest::newRow("empty text is zero wide") << "" << "";
}

void TestControles::etiquette_prend_la_taille_du_texte_affiche()
{
    QFETCH(QString, texte);
    QFETCH(QString, affiche);

    Etiquette e;
    QFont police(QStringLiteral("Arial"));
    police.setPixelSize(27);
    e.setFont(police);
    e.setText(texte);

    const QFontMetrics fm(e.font());
    QCOMPARE(Etiquette::texte_affiche(texte), affiche);
    QCOMPARE(Etiquette::largeur_texte(texte, e.font()), fm.horizontalAdvance(affiche));
    // Exactly the text, with no margin. For the empty row the width is 0 but the height stays that
    // of one line.
    QCOMPARE(e.size(), QSize(fm.horizontalAdvance(affiche), fm.height()));
    QCOMPARE(e.text(), texte);
}

void TestControles::etiquette_suit_sa_police()
{
    QWidget parent;
    QFont petite = parent.font();
    petite.setPixelSize(11);
    // Set before the label is created, so the label starts from the parent's 11 pixels without
    // having a font of its own.
    parent.setFont(petite);
    Etiquette e(&parent);
    e.setText(QStringLiteral("--------mot à deviner------------"));
    const QSize avant = e.size();

    // A font set on the label and a font inherited from the parent both resize it.
    QFont grande = petite;
    grande.setPixelSize(67);
    e.setFont(grande);
    QCOMPARE(e.size(), QSize(QFontMetrics(grande).horizontalAdvance(e.text()), QFontMetrics(grande).height()));
    QVERIFY(e.width() > avant.width());

    Etiquette heritiere(&parent);
    heritiere.setText(QStringLiteral("abc"));
    const int largeur_petite = heritiere.width();
    QFont moyenne = petite;
    moyenne.setPixelSize(33);
    // heritiere never had setFont called on it, so the new parent font reaches it and has to
    // resize it at once, with no window shown.
    parent.setFont(moyenne);
    QCOMPARE(heritiere.width(), QFontMetrics(moyenne).horizontalAdvance(QStringLiteral("abc")));
    QVERIFY(heritiere.width() > largeur_petite);
}

void TestControles::etiquette_souligne_la_lettre_apres_l_esperluette()
{
    QFont police;
    police.setPixelSize(40);
    Etiquette avec;
    avec.setFont(police);
    avec.setText(QStringLiteral("&x"));
    Etiquette sans;
    sans.setFont(police);
    sans.setText(QStringLiteral("x"));
    QCOMPARE(avec.size(), sans.size());
    // Same letter, same place: only the underline tells them apart.
    QVERIFY(avec.grab().toImage() != sans.grab().toImage());
}

void TestControles::etiquette_prend_le_fond_du_parent_sauf_le_sien()
{
    QWidget fenetre;
    QPalette p = fenetre.palette();
    p.setColor(QPalette::Window, QColor(255, 246, 176));
    fenetre.setPalette(p);

    Etiquette heritiere(&fenetre);
    heritiere.setText(QStringLiteral("Talvoreen"));
    Etiquette propre(&fenetre);
    propre.setText(QStringLiteral("credit"));
    propre.setCouleurFond(QColor(0, 128, 128));

    QCOMPARE(heritiere.couleurFond(), QColor(255, 246, 176));
    // The parent's palette changes after both labels exist: a colour copied at creation would
    // leave heritiere at the old value, while propre must ignore the change.
    p.setColor(QPalette::Window, QColor(215, 255, 215));
    fenetre.setPalette(p);
    QCOMPARE(heritiere.couleurFond(), QColor(215, 255, 215));
    QCOMPARE(propre.couleurFond(), QColor(0, 128, 128));

    // Opaque: the label paints its background itself.
    const QImage image = heritiere.grab().toImage();
    QCOMPARE(image.pixelColor(0, 0), QColor(215, 255, 215));
    QCOMPARE(propre.grab().toImage().pixelColor(0, 0), QColor(0, 128, 128));
}

void TestControles::etiquette_double_clic()
{
    QWidget fenetre;
    Etiquette e(&fenetre);
    e.setText(QStringLiteral("un double click sur ce fond"));
    QSignalSpy spy(&e, &Etiquette::double_clic);
    QTest::mouseDClick(&e, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(spy.count(), 1);
    QTest::mouseDClick(&e, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseDClick(&e, Qt::MiddleButton, {}, QPoint(5, 5));
    QCOMPARE(spy.count(), 1);
}

// A text far wider than any window: measured as the sum of its characters,
// the widget kept within reach of the screen, and the part in sight drawn
// where drawing the whole text would put it.
void TestControles::etiquette_longue_data()
{
    // Each row repeats motif fois times and puts the left edge of the text at gauche in the
    // parent. The first gives 4 x 20000 = 80000 characters starting 300000 pixels left of the
    // window. In the last, "x&&y&z " has 7 characters but shows 5, so raw and displayed positions
    // drift apart along the text.
    QTest::addColumn<QString>("motif");
    QTest::addColumn<int>("fois");
    QTest::addColumn<int>("gauche");
    QTest::newRow("mask, middle in sight") << " _ a" << 20000 << -300000;
    QTest::newRow("definition, start in sight") << "Pierre, et l'eau. " << 2000 << 35;
    QTest::newRow("line ends show as blanks") << "ab\ncd\r\n" << 3000 << -20000;
    QTest::newRow("access keys") << "x&&y&z " << 3000 << -36000;
}

void TestControles::etiquette_longue()
{
    QFETCH(QString, motif);
    QFETCH(int, fois);
    QFETCH(int, gauche);
    const QString texte = motif.repeated(fois);
    // Makes sure the row is longer than the limit the label class sets; a shorter text would pass
    // without testing a long one.
    QVERIFY(texte.size() > Etiquette::seuil_long);

    QWidget parent;
    parent.resize(500, 40);
    QPalette p = parent.palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    parent.setPalette(p);
    parent.setAutoFillBackground(true);
    QFont police(QStringLiteral("Arial"));
    police.setPixelSize(17);
    parent.setFont(police);
    Etiquette e(&parent);
    e.setText(texte);
    e.placer_gauche(gauche);

    const QString affiche = Etiquette::texte_affiche(texte);
    const qint64 exacte = QFontMetrics(police).horizontalAdvance(affiche);
    QVERIFY(qAbs(e.largeur() - exacte) <= 2);
    QCOMPARE(e.largeur_en(police), e.largeur());
    // gauche() is where the text starts and x() is where the widget is, and they may differ. In
    // the first row gauche() is -300000, yet x() may not go below -32768, nor the width above 3 x
    // 32768 = 98304, so there the widget covers only a stretch of the text.
    QCOMPARE(e.gauche(), qint64(gauche));
    QVERIFY(e.width() <= 3 * 32768);
    QVERIFY(e.x() >= -32768);

    QImage attendue(parent.size(), QImage::Format_ARGB32_Premultiplied);
    attendue.fill(Qt::white);
    {
        QPainter peintre(&attendue);
        peintre.setFont(police);
        peintre.setPen(Qt::black);
        // The rectangle starts at the text's true left edge, even far outside the image.
        // TextSingleLine turns line ends into blanks; TextShowMnemonic drops single ampersands and
        // underlines the letter after them.
        peintre.drawText(QRect(gauche, 0, int(exacte) + 100, e.height()),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic, texte);
    }
    // QImage compares images of different formats as unequal, so the grab is brought to the format
    // of attendue first.
    const QImage vue = parent.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage blanche(parent.size(), QImage::Format_ARGB32_Premultiplied);
    blanche.fill(Qt::white);
    // If the reference held no text, a label that drew nothing would match it.
    QVERIFY(attendue != blanche);
    QCOMPARE(vue, attendue);
}

// --- Panneau -----------------------------------------------------------------

void TestControles::panneau_clic_data()
{
    QTest::addColumn<bool>("actif");
    QTest::addColumn<QString>("geste");
    QTest::addColumn<int>("clics");
    QTest::newRow("enabled panel clicks") << true << "click" << 1;
    QTest::newRow("disabled panel does not") << false << "click" << 0;
    QTest::newRow("release outside cancels") << true << "release outside" << 0;
    QTest::newRow("double click is one click") << true << "double click" << 1;
    QTest::newRow("right button does not click") << true << "right click" << 0;
}

void TestControles::panneau_clic()
{
    QFETCH(bool, actif);
    QFETCH(QString, geste);
    QFETCH(int, clics);

    QWidget fenetre;
    Panneau panneau(&fenetre);
    panneau.setGeometry(10, 10, 60, 60);
    panneau.setCaption(QStringLiteral("A"));
    panneau.setEnabled(actif);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));

    QSignalSpy spy(&panneau, &Panneau::clic);
    // In the panel's own coordinates: the middle of its 60 x 60. For the double click, mapTo adds
    // the panel's position (10, 10) and gives (40, 40) in the window.
    const QPoint dedans(30, 30);
    if (geste == u"click") {
        QTest::mouseClick(&panneau, Qt::LeftButton, {}, dedans);
    } else if (geste == u"release outside") {
        QTest::mousePress(&panneau, Qt::LeftButton, {}, dedans);
        // x = 90 lies past the panel's right edge at 60, so the press that began inside must not
        // count.
        QTest::mouseRelease(&panneau, Qt::LeftButton, {}, QPoint(90, 30));
    } else if (geste == u"double click") {
        // Through the window, so the panel sees what a real double click
        // gives it: press, release, double click, release.
        QTest::mouseDClick(fenetre.windowHandle(), Qt::LeftButton, {}, panneau.mapTo(&fenetre, dedans));
    } else if (geste == u"right click") {
        QTest::mouseClick(&panneau, Qt::RightButton, {}, dedans);
    }
    QCOMPARE(spy.count(), clics);
    QCOMPARE(panneau.focusPolicy(), Qt::NoFocus);
}

void TestControles::panneau_couleur_bouton_par_defaut_et_fond_des_enfants()
{
    QWidget fenetre;
    Panneau conteneur(&fenetre);
    conteneur.resize(200, 100);
    QCOMPARE(conteneur.couleur(), fenetre.palette().color(QPalette::Button));

    conteneur.setCouleur(QColor(0, 255, 255));
    Etiquette etiquette(&conteneur);
    etiquette.setText(QStringLiteral("ou"));
    Panneau croix(&conteneur);
    croix.resize(33, 33);

    // A label inside takes the panel's colour, a panel inside stays button face.
    QCOMPARE(etiquette.couleurFond(), QColor(0, 255, 255));
    QCOMPARE(croix.couleur(), fenetre.palette().color(QPalette::Button));
    // (100, 50) is the middle of the 200 x 100 panel. Both children sit at its top left corner,
    // and croix covers just 33 x 33, so this pixel is the panel's own.
    QCOMPARE(conteneur.grab().toImage().pixelColor(100, 50), QColor(0, 255, 255));
}

void TestControles::panneau_au_clavier_data()
{
    QTest::addColumn<bool>("au_clavier");
    QTest::addColumn<bool>("actif");
    QTest::addColumn<int>("touche");
    // tenue marks the event as an auto-repeat, which a key held down keeps sending. Only that
    // repeat is sent, so its row expects 0 clicks.
    QTest::addColumn<bool>("tenue");
    QTest::addColumn<int>("clics");
    QTest::newRow("space presses it") << true << true << int(Qt::Key_Space) << false << 1;
    QTest::newRow("enter presses it") << true << true << int(Qt::Key_Return) << false << 1;
    QTest::newRow("held down, once") << true << true << int(Qt::Key_Space) << true << 0;
    QTest::newRow("disabled, never") << true << false << int(Qt::Key_Space) << false << 0;
    QTest::newRow("another key, never") << true << true << int(Qt::Key_A) << false << 0;
    QTest::newRow("a panel of the mouse only, never") << false << true << int(Qt::Key_Space) << false << 0;
}

// A panel working as a button is a Tab stop with a focus frame; a click
// presses it without taking the focus.
void TestControles::panneau_au_clavier()
{
    QFETCH(bool, au_clavier);
    QFETCH(bool, actif);
    QFETCH(int, touche);
    QFETCH(bool, tenue);
    QFETCH(int, clics);

    QWidget fenetre;
    QLineEdit avant(&fenetre);
    Panneau panneau(&fenetre);
    panneau.setGeometry(10, 40, 170, 41);
    panneau.setCaption(QStringLiteral("changer de mot"));
    panneau.setAuClavier(au_clavier);
    panneau.setEnabled(actif);
    QSignalSpy spy(&panneau, &Panneau::clic);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowActive(&fenetre));
    avant.setFocus();

    QTest::mouseClick(&panneau, Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(avant.hasFocus());
    // The mouse click above has pressed the panel where it is enabled; only the key must be
    // counted from here.
    spy.clear();

    QTest::keyClick(&avant, Qt::Key_Tab);
    QCOMPARE(panneau.hasFocus(), au_clavier && actif);
    QCOMPARE(panneau.marqueFocus(), panneau.hasFocus());
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, QString(), tenue);
    // Sent directly to the panel, focused or not, so the rows without focus also show that the key
    // does nothing even when it reaches the panel. No release is sent: the press alone has to
    // click.
    QApplication::sendEvent(&panneau, &appui);
    QCOMPARE(spy.count(), clics);
}

void TestControles::bouton_au_clavier_data()
{
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("modificateurs");
    QTest::addColumn<bool>("tenue");
    QTest::addColumn<int>("clics");
    QTest::newRow("Enter presses it") << int(Qt::Key_Return) << int(Qt::NoModifier) << false << 1;
    // Qt adds KeypadModifier to this key, so a button that took Enter only with no modifier at all
    // would miss it.
    QTest::newRow("keypad Enter presses it") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << 1;
    QTest::newRow("Enter held down: its repeats press nothing") << int(Qt::Key_Return) << int(Qt::NoModifier)
                                                                << true << 0;
    QTest::newRow("Ctrl+Enter is no press") << int(Qt::Key_Return) << int(Qt::ControlModifier) << false << 0;
    QTest::newRow("Escape is no press") << int(Qt::Key_Escape) << int(Qt::NoModifier) << false << 0;
}

// Enter on the focused button presses it, as Space does.
void TestControles::bouton_au_clavier()
{
    QFETCH(int, touche);
    QFETCH(int, modificateurs);
    QFETCH(bool, tenue);
    QFETCH(int, clics);

    QWidget fenetre;
    Bouton bouton(QStringLiteral("Quitter"), &fenetre);
    QSignalSpy spy(&bouton, &QPushButton::clicked);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowActive(&fenetre));
    bouton.setFocus();
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::KeyboardModifiers(modificateurs), QString(), tenue);
    QApplication::sendEvent(&bouton, &appui);
    QCOMPARE(spy.count(), clics);
    // Enter must work through the focus alone: the button has not become the window's default
    // button to get it.
    QCOMPARE(bouton.isDefault(), false);
}

// --- GroupeRadio ---------------------------------------------------------------

void TestControles::groupe_radio_index_par_programme_data()
{
    QTest::addColumn<int>("depart");
    QTest::addColumn<int>("demande");
    QTest::addColumn<int>("attendu");
    QTest::addColumn<int>("clics");
    // Five items, so valid indexes are 0 to 4, with -1 for none. The handler runs only when the
    // index, once brought into that range, differs from the current one: 7 asked from 0 becomes 4
    // and runs it once, while 9 asked from 4 also becomes 4 and runs nothing.
    QTest::newRow("another item runs the handler") << 3 << 1 << 1 << 1;
    QTest::newRow("the same item runs nothing") << 3 << 3 << 3 << 0;
    QTest::newRow("past the last selects the last") << 0 << 7 << 4 << 1;
    QTest::newRow("the count selects the last") << 0 << 5 << 4 << 1;
    QTest::newRow("past the last when last runs nothing") << 4 << 9 << 4 << 0;
    QTest::newRow("below -1 selects none") << 3 << -4 << -1 << 1;
    QTest::newRow("-1 selects none") << 0 << -1 << -1 << 1;
    QTest::newRow("none to none runs nothing") << -1 << -7 << -1 << 0;
    QTest::newRow("from none to an item") << -1 << 2 << 2 << 1;
}

void TestControles::groupe_radio_index_par_programme()
{
    QFETCH(int, depart);
    QFETCH(int, demande);
    QFETCH(int, attendu);
    QFETCH(int, clics);

    GroupeRadio g;
    g.setItems({QStringLiteral("5 vies"), QStringLiteral("7 vies"), QStringLiteral("nombres de lettres"),
                QStringLiteral("nombres de lettres x 1,5"), QStringLiteral("sans limite")});
    QCOMPARE(g.count(), 5);
    // Done before connecting, since this call may itself emit clic.
    g.setItemIndex(depart);
    QCOMPARE(g.itemIndex(), depart);

    QList<int> vus;  // the index the handler sees when it runs
    // Reads the index from inside the handler: it must already hold the new value when clic is
    // emitted, not just after setItemIndex returns.
    connect(&g, &GroupeRadio::clic, &g, [&] { vus.append(g.itemIndex()); });
    g.setItemIndex(demande);

    QCOMPARE(g.itemIndex(), attendu);
    QCOMPARE(index_coche(g), attendu);
    QCOMPARE(vus.size(), clics);
    if (clics > 0)
        QCOMPARE(vus.first(), attendu);
}

void TestControles::groupe_radio_clic_du_joueur_data()
{
    QTest::addColumn<int>("depart");
    QTest::addColumn<int>("clique");
    QTest::addColumn<int>("clics");
    QTest::newRow("another item runs the handler") << 0 << 2 << 1;
    QTest::newRow("the selected item runs nothing") << 2 << 2 << 0;
    QTest::newRow("an item when none is selected") << -1 << 3 << 1;
}

void TestControles::groupe_radio_clic_du_joueur()
{
    QFETCH(int, depart);
    QFETCH(int, clique);
    QFETCH(int, clics);

    GroupeRadio g;
    g.setTitle(QStringLiteral(" longueur des mots "));
    g.setItems({QStringLiteral("tous"), QStringLiteral(">= 5 lettres"), QStringLiteral(">= 7 lettres"),
                QStringLiteral(">= 9 lettres")});
    g.resize(170, 105);
    g.setItemIndex(depart);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));

    QList<int> vus;
    connect(&g, &GroupeRadio::clic, &g, [&] { vus.append(g.itemIndex()); });
    QRadioButton* bouton = boutons_de(g).at(clique);
    // Near the left end, on the mark or the text: a style may give a radio button a click area
    // narrower than the widget.
    QTest::mouseClick(bouton, Qt::LeftButton, {}, QPoint(8, bouton->height() / 2));

    QCOMPARE(g.itemIndex(), clique);
    QCOMPARE(index_coche(g), clique);
    QCOMPARE(vus.size(), clics);
    if (clics > 0)
        QCOMPARE(vus.first(), clique);
}

// --- Memo ----------------------------------------------------------------------

void TestControles::memo_nombre_lignes_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("lignes");
    // Qt's document has one block even when empty, and keeps an empty last block after a final
    // break; neither counts as a line. "a\nb\n" has three blocks and 2 lines, "\n" two blocks and
    // 1 line.
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("one line without break") << "a" << 1;
    QTest::newRow("trailing break not a line") << "a\nb\n" << 2;
    QTest::newRow("no trailing break") << "a\nb" << 2;
    QTest::newRow("empty line before the end counts") << "a\n\n" << 2;
    QTest::newRow("a lone break is one empty line") << "\n" << 1;
}

void TestControles::memo_nombre_lignes()
{
    QFETCH(QString, texte);
    QFETCH(int, lignes);
    Memo m;
    m.setPlainText(texte);
    QCOMPARE(m.nombre_lignes(), lignes);
}

void TestControles::memo_ajouter_ligne_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("ajouts");
    QTest::addColumn<QString>("attendu");
    // How the text ends decides the form. An empty text, or one ending in a break, gets the line
    // and then a break. An open last line gets a break and then the line, and stays open: "a" plus
    // x gives "a\nx", and y after it gives "a\nx\ny".
    QTest::newRow("empty memo gets line and break") << "" << QStringList{"x"} << "x\n";
    QTest::newRow("after a break, line and break") << "a\n" << QStringList{"x"} << "a\nx\n";
    QTest::newRow("no break at end, break then line") << "a" << QStringList{"x"} << "a\nx";
    QTest::newRow("two adds to an empty memo") << "" << QStringList{"x", "y"} << "x\ny\n";
    QTest::newRow("two adds after an open line") << "a" << QStringList{"x", "y"} << "a\nx\ny";
    QTest::newRow("empty line on empty memo") << "" << QStringList{""} << "\n";
}

void TestControles::memo_ajouter_ligne()
{
    QFETCH(QString, texte);
    QFETCH(QStringList, ajouts);
    QFETCH(QString, attendu);
    Memo m;
    m.setPlainText(texte);
    for (const QString& l : std::as_const(ajouts))
        m.ajouter_ligne(l);
    QCOMPARE(m.toPlainText(), attendu);
}

void TestControles::memo_ligne_et_ligne_du_curseur()
{
    Memo m;
    // The angle brackets must come back as typed, not be read as markup. The final break leaves an
    // empty fourth block, number 3, which ligne(3) reads as empty; -1 is out of range and gives
    // the same.
    m.setPlainText(QStringLiteral("<chat>\n<pomme de terre>\ntrois\n"));
    QCOMPARE(m.ligne(0), QStringLiteral("<chat>"));
    QCOMPARE(m.ligne(1), QStringLiteral("<pomme de terre>"));
    QCOMPARE(m.ligne(3), QString());
    QCOMPARE(m.ligne(-1), QString());

    QTextCursor c(m.document()->findBlockByNumber(2));
    m.setTextCursor(c);
    QCOMPARE(m.ligne_du_curseur(), 2);
    // Fills the empty block 3 and adds a break, so a new empty block 4 is where the caret ends up.
    m.ajouter_ligne(QStringLiteral("quatre"));
    QCOMPARE(m.ligne(3), QStringLiteral("quatre"));
    // The caret leaves the clicked line for the end, after the added line.
    QVERIFY(m.textCursor().atEnd());
    QCOMPARE(m.ligne_du_curseur(), 4);
}

void TestControles::memo_double_clic_met_le_curseur_sur_la_ligne()
{
    Memo m;
    m.resize(345, 281);
    m.setPlainText(QStringLiteral("<chat>\n<chien>\n<pomme de terre>\n"));
    m.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m));

    // Starts at -1 so that a double click that emits nothing fails. The line is read inside the
    // handler, since the caret has to be on the clicked line by the time the signal runs.
    int ligne_vue = -1;
    connect(&m, &Memo::double_clic, &m, [&] { ligne_vue = m.ligne_du_curseur(); });
    // cursorRect answers in viewport coordinates, so the click is sent to the viewport; 20 pixels
    // to the right of the line's start it falls on its text.
    const QRect r = m.cursorRect(QTextCursor(m.document()->findBlockByNumber(2)));
    QTest::mouseDClick(m.viewport(), Qt::LeftButton, {}, QPoint(r.left() + 20, r.center().y()));
    QCOMPARE(ligne_vue, 2);
}

// --- ChampTexte ------------------------------------------------------------------

void TestControles::champ_touches_data()
{
    QTest::addColumn<QString>("regle");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("upper-cased") << "upper" << "ab c" << "AB C";
    QTest::newRow("accented letter kept") << "upper" << "éa" << "éA";
    QTest::newRow("untouched goes in as typed") << "none" << "ab" << "ab";
    QTest::newRow("changed to nul is dropped") << "drop x" << "axbx" << "ab";
    // The callback sees the backspace and leaves it alone, so the field handles it as usual: "AB"
    // loses its B.
    QTest::newRow("backspace left alone still erases") << "upper" << "ab\b" << "A";
}

void TestControles::champ_touches()
{
    QFETCH(QString, regle);
    QFETCH(QString, tape);
    QFETCH(QString, attendu);

    ChampTexte champ;
    QString vus;
    // The callback gets each character by reference before it is inserted: what it leaves there
    // goes in, and a nul cancels the key. vus is filled first, so it records the key as typed,
    // even one then dropped.
    champ.sur_touche = [&](QChar& c) {
        vus += c;
        if (regle == u"upper")
            majuscules_ascii(c);
        else if (regle == u"drop x" && c == u'x')
            c = QChar(u'\0');
    };
    for (const QChar c : tape) {
        const int touche = c == u'\b' ? int(Qt::Key_Backspace) : c.toUpper().unicode();
        envoyer_touche(&champ, touche, QString(c));
    }
    QCOMPARE(champ.text(), attendu);
    QCOMPARE(vus, tape);
}

void TestControles::champ_entree_n_ajoute_rien_et_ne_valide_pas_le_dialogue()
{
    QDialog dialogue;
    auto* champ = new ChampTexte(&dialogue);
    auto* bouton = new QPushButton(QStringLiteral("OK"), &dialogue);
    // A Return the field did not consume would pass up to the dialog, which would click this
    // default button.
    bouton->setDefault(true);
    auto* mise_en_page = new QVBoxLayout(&dialogue);
    mise_en_page->addWidget(champ);
    mise_en_page->addWidget(bouton);
    champ->setText(QStringLiteral("ab"));

    QString vus;
    champ->sur_touche = [&](QChar& c) { vus += c; };
    QSignalSpy clics(bouton, &QPushButton::clicked);
    QSignalSpy acceptes(&dialogue, &QDialog::accepted);

    QTest::keyClick(champ, Qt::Key_Return);
    QTest::keyClick(champ, Qt::Key_Enter);
    QCOMPARE(vus, QStringLiteral("\r\r"));
    QCOMPARE(champ->text(), QStringLiteral("ab"));
    QCOMPARE(clics.count(), 0);
    QCOMPARE(acceptes.count(), 0);
}

void TestControles::champ_focus_data()
{
    QTest::addColumn<QString>("par");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<int>("entrees");  // once in the field, before anything is typed
    QTest::newRow("by the program, all selected") << "program" << "abc" << 1;
    // Tab alone does not announce the entry; the signal waits for the first character, which the
    // end of champ_focus checks.
    QTest::newRow("by Tab, all selected, entered once typed in") << "tab" << "abc" << 0;
    QTest::newRow("by a click, nothing selected") << "click" << "" << 1;
    QTest::newRow("back with the window, not entered") << "window" << "" << 0;
}

void TestControles::champ_focus()
{
    QFETCH(QString, par);
    QFETCH(QString, selection);
    QFETCH(int, entrees);

    QWidget fenetre;
    auto* avant = new QPushButton(QStringLiteral("avant"), &fenetre);
    auto* champ = new ChampTexte(&fenetre);
    auto* mise_en_page = new QVBoxLayout(&fenetre);
    mise_en_page->addWidget(avant);
    mise_en_page->addWidget(champ);
    champ->setText(QStringLiteral("abc"));
    champ->deselect();
    fenetre.show();
    fenetre.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fenetre));
    avant->setFocus();
    QTRY_VERIFY(avant->hasFocus());

    if (par == u"window") {
        // The player leaves for another window from the field, then comes back.
        champ->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(champ->hasFocus());
        champ->deselect();
        // Shown once the field has the focus, so it takes the activation away; the field then gets
        // its focus back through the window, not through a key or a click.
        QWidget autre;
        autre.show();
        autre.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&autre));
        // Created only now, so that the first entry into the field is not counted.
        QSignalSpy vues(champ, &ChampTexte::entree_focus);
        fenetre.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenetre));
        QTRY_VERIFY(champ->hasFocus());
        QCOMPARE(vues.count(), entrees);
        QCOMPARE(champ->selectedText(), selection);
        return;
    }
    QSignalSpy vues(champ, &ChampTexte::entree_focus);
    if (par == u"program")
        champ->setFocus(Qt::OtherFocusReason);
    else if (par == u"tab")
        QTest::keyClick(avant, Qt::Key_Tab);
    else
        QTest::mouseClick(champ, Qt::LeftButton, {}, QPoint(5, champ->height() / 2));

    QTRY_VERIFY(champ->hasFocus());
    QCOMPARE(vues.count(), entrees);
    QCOMPARE(champ->selectedText(), selection);
    // Typing in it: entered, once.
    QTest::keyClicks(champ, QStringLiteral("xy"));
    // Two characters, still one signal: after Tab, x raises the count from 0 to 1 and y adds none;
    // the other ways in were already at 1.
    QCOMPARE(vues.count(), 1);
}

void TestControles::champ_sans_limite_de_longueur()
{
    ChampTexte champ;
    // QLineEdit stops at 32767 characters unless told otherwise; 100000 shows the limit is lifted
    // both for setText and for insert.
    const QString long_texte(100000, u'a');
    champ.setText(long_texte);
    QCOMPARE(champ.text().size(), long_texte.size());
    champ.clear();
    champ.insert(long_texte);
    QCOMPARE(champ.text().size(), long_texte.size());
}

// Tab enters the group on its selected item and leaves it at the next
// control; the arrows move the selection among the items.
void TestControles::groupe_radio_un_arret_de_tabulation()
{
    QWidget fenetre;
    auto* avant = new QPushButton(QStringLiteral("avant"), &fenetre);
    auto* g = new GroupeRadio(&fenetre);
    auto* apres = new QPushButton(QStringLiteral("apres"), &fenetre);
    auto* mise_en_page = new QVBoxLayout(&fenetre);
    mise_en_page->addWidget(avant);
    mise_en_page->addWidget(g);
    mise_en_page->addWidget(apres);
    g->setItems({QStringLiteral("5 vies"), QStringLiteral("7 vies"), QStringLiteral("sans limite")});
    g->setItemIndex(1);
    // setTabOrder places its second widget just after its first, so the chain is built in order:
    // avant, item 0, item 1, item 2, apres. It must follow setItems, as it needs the buttons to
    // exist.
    QWidget::setTabOrder(avant, g->items().first());
    for (qsizetype i = 1; i < g->items().size(); ++i)
        QWidget::setTabOrder(g->items().at(i - 1), g->items().at(i));
    QWidget::setTabOrder(g->items().last(), apres);
    fenetre.show();
    fenetre.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fenetre));
    avant->setFocus();
    QTRY_VERIFY(avant->hasFocus());

    // The focus skips item 0 and lands on the selected item 1. Each later key goes to whatever
    // holds the focus by then, as from a real keyboard.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), g->items().at(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(g->itemIndex(), 2);
    QCOMPARE(QApplication::focusWidget(), g->items().at(2));
    // Down has moved both selection and focus to item 2; Tab now leaves the group, and Backtab
    // comes back to that item.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(apres));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), g->items().at(2));
}

QTEST_MAIN(TestControles)
#include "tst_controles.moc"
