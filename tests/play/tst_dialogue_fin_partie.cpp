// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The end-of-game dialog: its three answers, its keys and its geometry.

#include "platform/widgets/dialogues.h"
#include "play/dialogue_fin_partie.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

namespace {

// The captions from left to right; geometrie() relies on this order when it compares each button
// with its place.
const QStringList libelles{"Continuer", "Recherche WEB du mot", "Quitter"};

QPushButton* bouton(QDialog& d, const QString& texte)
{
    for (QPushButton* b : d.findChildren<QPushButton*>())
        if (b->text() == texte)
            return b;
    return nullptr;
}

QString message_court()
{
    return QStringLiteral("\n   GAGNÉ  ______\n<chat>\n");
}

QString message_long()
{
    QString m = QStringLiteral("\n   PERDU  ______\n<anticonstitutionnellement>\n");
    for (int i = 0; i < 30; ++i)
        m += QStringLiteral("une définition bien trop longue pour une seule ligne ");
    return m;
}

} // namespace

// DialogueFinPartie() builds the dialog, hands it to the function set by remplacer_executeur() and
// returns that function's answer. Each test sets a function that acts as the player or measures
// the dialog while it exists, keeps what it saw in local variables, and checks them after the
// call. QCOMPARE returns without a value, so it cannot stand in a function that must give an int;
// a window that never shows gives -1 instead.
class TestDialogueFinPartie : public QObject {
    Q_OBJECT

private slots:
    // Run after each row. The functions set by the tests hold references to local variables that
    // are gone once the slot returns, so none may stay in place.
    void cleanup() { dialogues::remplacer_executeur({}); }

    void reponses_data();
    void reponses();
    void echap_et_entree_tenue_ne_font_rien();
    void geometrie_data();
    void geometrie();
    void detruit_apres_usage();
    void couleurs_et_police_du_jeu();
    void message_entendu_une_fois_data();
    void message_entendu_une_fois();
};

void TestDialogueFinPartie::reponses_data()
{
    QTest::addColumn<QString>("geste");
    QTest::addColumn<int>("resultat");
    QTest::newRow("Continuer gives 1") << "click Continuer" << 1;
    QTest::newRow("web search gives 2") << "click Recherche WEB du mot" << 2;
    QTest::newRow("Quitter gives 3") << "click Quitter" << 3;
    QTest::newRow("close box gives 2") << "close" << 2;
    QTest::newRow("Enter presses Continuer, focused first") << "enter" << 1;
    QTest::newRow("Tab then Enter presses the second") << "tab enter" << 2;
    QTest::newRow("Tab twice then Enter presses Quitter") << "tab tab enter" << 3;
    QTest::newRow("Space presses the focused button") << "tab space" << 2;
}

void TestDialogueFinPartie::reponses()
{
    QFETCH(QString, geste);
    QFETCH(int, resultat);

    QString titre;
    QString focus_au_depart;
    dialogues::remplacer_executeur([&](QDialog& d) -> int {
        titre = d.windowTitle();
        d.show();
        d.activateWindow();
        if (!QTest::qWaitForWindowActive(&d))
            return -1;
        // Reading the text property avoids a cast: a focused widget that has no such property
        // gives an empty string, and the comparison at the end fails.
        focus_au_depart = d.focusWidget() ? d.focusWidget()->property("text").toString() : QString();
        if (geste.startsWith(u"click ")) {
            bouton(d, geste.mid(6))->click();
        } else if (geste == u"close") {
            d.close();
        } else {
            for (const QString& touche : geste.split(u' ')) {
                // Looked up again for each key, since the Tab before may have moved the focus.
                QWidget* cible = d.focusWidget() ? d.focusWidget() : &d;
                if (touche == u"tab")
                    QTest::keyClick(cible, Qt::Key_Tab);
                else if (touche == u"enter")
                    QTest::keyClick(cible, Qt::Key_Return);
                else if (touche == u"space")
                    QTest::keyClick(cible, Qt::Key_Space);
            }
        }
        // The dialog is shown here but not run with exec(), so its answer is read from result().
        return d.result();
    });

    QCOMPARE(DialogueFinPartie(message_court()), resultat);
    QCOMPARE(titre, QStringLiteral("Talvoreen "));
    QCOMPARE(focus_au_depart, QStringLiteral("Continuer"));
}

void TestDialogueFinPartie::echap_et_entree_tenue_ne_font_rien()
{
    bool encore_ouvert = false;
    dialogues::remplacer_executeur([&](QDialog& d) -> int {
        d.show();
        d.activateWindow();
        if (!QTest::qWaitForWindowActive(&d))
            return -1;
        QTest::keyClick(d.focusWidget(), Qt::Key_Escape);
        QTest::keyClick(&d, Qt::Key_Escape);
        // Enter still held from the letter that ended the game: its repeats
        // must not answer a dialog the player has not read.
        QKeyEvent repetee(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
        QCoreApplication::sendEvent(d.focusWidget(), &repetee);
        // Read before Quitter is clicked, since that click closes the dialog. An answer of 3 then
        // shows that nothing earlier was taken as the answer.
        encore_ouvert = d.isVisible();
        bouton(d, QStringLiteral("Quitter"))->click();
        return d.result();
    });
    QCOMPARE(DialogueFinPartie(message_court()), 3);
    QVERIFY(encore_ouvert);
}

void TestDialogueFinPartie::geometrie_data()
{
    QTest::addColumn<QString>("message");
    QTest::newRow("short message") << message_court();
    QTest::newRow("long definition") << message_long();
    QTest::newRow("no definition, empty last line") << QStringLiteral("\n   PERDU  ______\n<chat>\n");
}

void TestDialogueFinPartie::geometrie()
{
    QFETCH(QString, message);

    QList<QRect> places;
    QList<bool> par_defaut;
    QSize taille;
    int client = 0;
    int bas_message = 0;
    int cadre = 0;
    dialogues::remplacer_executeur([&](QDialog& d) -> int {
        // The cast to a reference throws if the dialog is not an information dialog, so the
        // measures below cannot come from another kind.
        auto& info = dynamic_cast<dialogues::DialogueInformation&>(d);
        for (const QString& l : libelles) {
            QPushButton* b = bouton(d, l);
            places.append(b->geometry());
            // Either property lets QDialog turn Enter into a click, so both must be off on each
            // button.
            par_defaut.append(b->isDefault() || b->autoDefault());
        }
        taille = d.size();
        client = info.hauteur_client();
        // QRect::bottom() is the last row inside: a label at 10 that is 20 high gives 29, and 1
        // more gives 30, the first free row.
        bas_message = info.etiquette_message()->geometry().bottom() + 1;
        cadre = info.hauteur_cadre();
        return 1;
    });
    QCOMPARE(DialogueFinPartie(message), 1);

    // Measured from the client area as the information dialog built it.
    QCOMPARE(places.size(), 3);
    // Buttons of 140 stand 10 apart from 20 on: 20, then 20 + 150 = 170, then 320. The last ends
    // at 460, which leaves 30 in the width of 490.
    QCOMPARE(places.at(0), QRect(20, client - 50, 140, 25));
    QCOMPARE(places.at(1), QRect(170, client - 50, 140, 25));
    QCOMPARE(places.at(2), QRect(320, client - 50, 140, 25));
    QVERIFY2(bas_message <= client - 50,
             qPrintable(QStringLiteral("the message ends at %1, the buttons start at %2").arg(bas_message).arg(client - 50)));
    QCOMPARE(par_defaut, (QList<bool>{false, false, false}));
    QCOMPARE(taille.width(), 490);
    // The size leaves out the window frame, so the frame is added back: with a client height of
    // 200 and a frame of 30, the dialog is 190 high.
    QCOMPARE(taille.height() + cadre, client + 20);
}

void TestDialogueFinPartie::detruit_apres_usage()
{
    QWidget fenetre;
    QPointer<QDialog> vu;
    dialogues::remplacer_executeur([&](QDialog& d) {
        vu = &d;
        return 3;
    });
    // The parent outlives the call, so a dialog left to it would still be there; the QPointer is
    // null only if the call itself destroyed the dialog.
    QCOMPARE(DialogueFinPartie(message_court(), &fenetre), 3);
    QVERIFY(vu.isNull());

    dialogues::remplacer_executeur([&](QDialog& d) -> int {
        vu = &d;
        // Thrown while the dialog exists: the exception has to pass through to the caller, and the
        // dialog still has to go.
        throw std::runtime_error("showing failed");
    });
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, DialogueFinPartie(message_court(), &fenetre));
    QVERIFY(vu.isNull());
    QVERIFY(fenetre.findChildren<QDialog*>().isEmpty());
}

// Every text a screen reader reads of an interface and of those under it.
QStringList textes_accessibles(QAccessibleInterface* i)
{
    QStringList textes;
    for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
        if (const QString texte = i->text(t); !texte.isEmpty())
            textes.append(texte);
    for (int c = 0; c < i->childCount(); ++c)
        if (QAccessibleInterface* enfant = i->child(c))
            textes += textes_accessibles(enfant);
    return textes;
}

void TestDialogueFinPartie::message_entendu_une_fois_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("issue");  // the outcome line, as it stands in the message
    QTest::newRow("won, no definition") << message_court() << QStringLiteral("GAGNÉ");
    QTest::newRow("lost, long definition") << message_long() << QStringLiteral("PERDU");
}

// A screen reader hears the message once, from one object of the dialog,
// and the focus on "Continuer".
void TestDialogueFinPartie::message_entendu_une_fois()
{
    QFETCH(QString, message);
    QFETCH(QString, issue);
    QStringList porteurs;
    QString focus;
    dialogues::remplacer_executeur([&](QDialog& d) {
        d.show();
        if (!QTest::qWaitForWindowExposed(&d))
            return -1;
        // Each text with the outcome word is kept, so a message told twice, or cut up, differs
        // from the single whole message expected below.
        for (const QString& texte : textes_accessibles(QAccessible::queryAccessibleInterface(&d)))
            if (texte.contains(issue))
                porteurs.append(texte);
        focus = d.focusWidget() ? d.focusWidget()->property("text").toString() : QString();
        return 1;
    });
    DialogueFinPartie(message);
    QCOMPARE(porteurs, QStringList{message});
    QCOMPARE(focus, QStringLiteral("Continuer"));
}

// The dialog shows the game's colours and face whatever the desktop's
// palette and font, and its widest caption keeps clear of its button's edges.
void TestDialogueFinPartie::couleurs_et_police_du_jeu()
{
    int marge_gauche = -1, marge_droite = -1;
    const auto image = [&] {
        QImage vue;
        dialogues::remplacer_executeur([&](QDialog& d) {
            d.show();
            if (!QTest::qWaitForWindowExposed(&d))
                return -1;
            vue = d.grab().toImage();
            const QImage b = bouton(d, QStringLiteral("Recherche WEB du mot"))->grab().toImage();
            // A point 3 pixels in at mid height is taken as the plain face. Pixels that differ
            // from it by more than 128 in lightness count as caption; the scan leaves out the
            // border, 3 columns at the sides and 4 rows above and below.
            const QColor face = b.pixelColor(3, b.height() / 2);
            int gauche = -1, droite = -1;
            for (int x = 3; x < b.width() - 3; ++x)
                for (int y = 4; y < b.height() - 4; ++y)
                    if (qAbs(b.pixelColor(x, y).lightness() - face.lightness()) > 128) {
                        if (gauche < 0)
                            gauche = x;
                        droite = x;
                    }
            marge_gauche = gauche;
            // Counts the free columns on the right: with a width of 140 and a last caption column
            // of 129, 10.
            marge_droite = b.width() - 1 - droite;
            return 1;
        });
        DialogueFinPartie(message_court());
        return vue;
    };
    const QImage clair = image();
    QVERIFY(!clair.isNull());
    // Checked before the second image(), which sets both margins again.
    QVERIFY2(marge_gauche >= 6 && marge_droite >= 6,
             qPrintable(QStringLiteral("%1 and %2 pixels").arg(marge_gauche).arg(marge_droite)));

    const QPalette palette = QApplication::palette();
    const QFont police = QApplication::font();
    QPalette sombre(QColor(53, 53, 53), QColor(35, 35, 35));
    sombre.setColor(QPalette::WindowText, QColor(254, 252, 235));
    sombre.setColor(QPalette::ButtonText, QColor(254, 252, 235));
    QApplication::setPalette(sombre);
    QFont grande = police;
    grande.setPointSize(16);
    QApplication::setFont(grande);
    const QImage sous_le_sombre = image();
    // Both are application-wide, and a failing QCOMPARE leaves the slot at once, so they are put
    // back before the comparison.
    QApplication::setPalette(palette);
    QApplication::setFont(police);
    QCOMPARE(sous_le_sombre, clair);
}

QTEST_MAIN(TestDialogueFinPartie)
#include "tst_dialogue_fin_partie.moc"
