// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Message boxes, the information dialog and the file and colour choosers,
// all answered through the dialog runner.

#include "platform/widgets/dialogues.h"
#include "platform/widgets/repetition_touches.h"

#include "commun/touches_envoyees.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QListView>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using dialogues::Bouton;
using dialogues::Icone;

namespace {

// The match is on the exact text, mnemonic mark included: "&Oui" finds the button and "Oui" does
// not. The result is null when no button matches, so callers test it before use.
QAbstractButton* bouton(QDialog& d, const QString& texte)
{
    const QList<QAbstractButton*> boutons = d.findChildren<QAbstractButton*>();
    for (QAbstractButton* b : boutons)
        if (b->text() == texte)
            return b;
    return nullptr;
}

// What the runner saw of a message box.
struct Vu {
    QString titre;
    QString texte;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    QStringList boutons;
    // Empty when the box has no default button.
    QString par_defaut;
    // Set only by the scripts that really show the box; "click" and "return" leave it false.
    bool centree = false;
};

// Runs message boxes by a script: "click <text>", "escape", "close",
// "enter on <text>" (the button focused, Enter pressed), "held enter on
// <text>" (the same with a repeat of Enter, then Escape) or "return <n>";
// keeps what it saw.
void repondre(const QString& action, Vu& vu)
{
    // The script is copied because the runner is called after repondre() has returned. vu is held
    // by reference, so the caller's Vu must live until its last box has run; cleanup() removes the
    // runner before the next row.
    dialogues::remplacer_executeur([action, &vu](QDialog& d) -> int {
        // A cast to a reference throws when the dialog is not a message box, so a wrong kind of
        // dialog cannot pass for an unanswered one.
        auto& boite = dynamic_cast<QMessageBox&>(d);
        vu.titre = boite.windowTitle();
        vu.texte = boite.text();
        vu.format = boite.textFormat();
        vu.icone = boite.icon();
        vu.boutons.clear();
        for (QAbstractButton* b : boite.buttons())
            vu.boutons.append(b->text());
        // The order of buttons() is not what the tests are about, so the texts are sorted to give
        // one expected list. "&" comes before letters, hence "&Non", "&Oui", "OK".
        std::sort(vu.boutons.begin(), vu.boutons.end());
        vu.par_defaut = boite.defaultButton() ? boite.defaultButton()->text() : QString();

        // The box is neither shown nor clicked here: the number after the seven characters of
        // "return " goes straight back, as in "return 2" giving 2. This tries how boite_message()
        // reads a bare result.
        if (action.startsWith(u"return "))
            return action.mid(7).toInt();
        if (action.startsWith(u"click ")) {
            QAbstractButton* b = bouton(boite, action.mid(6));
            if (!b)
                return -1;
            // A click from code works on a box that was never shown, so this script needs no
            // window.
            b->click();
            return boite.result();
        }
        // The other scripts need a real window, for its place on the screen and for its keys.
        // show() does not block, unlike exec(), so the script can go on and act on the box itself.
        boite.show();
        if (!QTest::qWaitForWindowExposed(&boite))
            return -1;
        const QPoint centre_ecran = QGuiApplication::primaryScreen()->geometry().center();
        const QPoint ecart = boite.frameGeometry().center() - centre_ecran;
        // One pixel of slack on each axis, because QRect::center() rounds to whole pixels: a
        // screen 1920 wide from x = 0 has its centre at 959, not 959.5.
        vu.centree = std::abs(ecart.x()) <= 1 && std::abs(ecart.y()) <= 1;
        if (action.contains(u"enter on ")) {
            // The same search serves both forms. In "held enter on &Oui" the phrase starts at 5
            // and is 9 long, so the button's text is taken from 14.
            QAbstractButton* b = bouton(boite, action.mid(action.indexOf(u"enter on ") + 9));
            if (!b)
                return -1;
            b->setFocus(Qt::TabFocusReason);
            // Built by hand because QTest::keyClick() has no way to mark a press as a repeat. The
            // last argument is that mark, true for the "held" form alone.
            QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                             action.startsWith(u"held "));
            QApplication::sendEvent(b, &entree);
            // A repeat that was ignored leaves the box open, and Escape then ends it. Had the
            // repeat pressed the button, the box would be hidden and its own result would be kept,
            // so the two cases give different answers.
            if (action.startsWith(u"held ") && boite.isVisible())
                QTest::keyClick(b, Qt::Key_Escape);
        } else if (action == u"escape") {
            QTest::keyClick(&boite, Qt::Key_Escape);
        } else {
            boite.close();
        }
        return boite.result();
    });
}

} // namespace

// Qt Test runs the slots in the order declared. A slot ending in _data fills the table for the
// slot of the same name, which then runs once for each row; initTestCase() comes once before them
// all and cleanup() after each row.
class TestDialogues : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void boite_message_reponse_data();
    void boite_message_reponse();
    void boite_message_aspect_data();
    void boite_message_aspect();
    void boites_du_programme_data();
    void boites_du_programme();

    void information_taille_selon_message_data();
    void information_taille_selon_message();
    void information_tailles_imposees();
    void information_repond_a_une_touche_pressee_pendant_data();
    void information_repond_a_une_touche_pressee_pendant();

    void choix_fichier_accepte_un_nom_absent();
    void choix_fichier_annule();
    void choix_fichier_filtres_data();
    void choix_fichier_filtres();
    void choix_couleur();
};

void TestDialogues::initTestCase()
{
    // The "plain box" row expects this same text as its title.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Talvoreen"));
    // As the game's window does, before any key reaches a dialog.
    repetition_touches::suivre();
}

void TestDialogues::cleanup()
{
    // The runner just used may hold references to locals of the test function that has ended, so
    // it must not stay installed.
    dialogues::remplacer_executeur({});
    QWindow fenetre;
    // Key tracking lasts for the whole program, and some rows end with a key still down, such as
    // "P100" then "P1300". A release of each key used keeps that press from counting as held in
    // the next row.
    for (int k : {int(Qt::Key_Return), int(Qt::Key_Space)})
        touches_envoyees::envoyer(&fenetre, k, {}, QStringLiteral("R0"));
}

void TestDialogues::boite_message_reponse_data()
{
    // A set of Bouton flags joined by |, held as an int. A single Bouton is cast in the rows
    // because << checks the value's type against the column's.
    QTest::addColumn<int>("boutons");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("attendu");
    QTest::newRow("Oui clicked") << (Bouton::Oui | Bouton::Non) << "click &Oui" << int(Bouton::Oui);
    QTest::newRow("Non clicked") << (Bouton::Oui | Bouton::Non) << "click &Non" << int(Bouton::Non);
    QTest::newRow("Escape answers Non") << (Bouton::Oui | Bouton::Non) << "escape" << int(Bouton::Non);
    // With two buttons, Escape and the close box must stay distinct: Non for the first, Aucun for
    // the second. With OK alone, both give OK, as the rows below say.
    QTest::newRow("close box is no answer") << (Bouton::Oui | Bouton::Non) << "close" << int(Bouton::Aucun);
    QTest::newRow("OK clicked") << int(Bouton::OK) << "click OK" << int(Bouton::OK);
    QTest::newRow("Escape on OK alone answers OK") << int(Bouton::OK) << "escape" << int(Bouton::OK);
    QTest::newRow("close box on OK alone answers OK") << int(Bouton::OK) << "close" << int(Bouton::OK);
    QTest::newRow("runner returns Oui") << (Bouton::Oui | Bouton::Non) << "return 1" << int(Bouton::Oui);
    QTest::newRow("runner returns Non") << (Bouton::Oui | Bouton::Non) << "return 2" << int(Bouton::Non);
    // 1 stands for Oui, which this box does not offer, so the number must not come back as it is.
    QTest::newRow("runner returns a button not shown") << int(Bouton::OK) << "return 1" << int(Bouton::OK);
    QTest::newRow("runner returns no button") << (Bouton::Oui | Bouton::Non) << "return 0" << int(Bouton::Non);
    QTest::newRow("no button asked gives OK") << 0 << "click OK" << int(Bouton::OK);
    // Oui is the default button of this pair, so an answer of Non shows that the focused button
    // wins over the default one.
    QTest::newRow("Enter on the focused Non answers Non") << (Bouton::Oui | Bouton::Non) << "enter on &Non"
                                                          << int(Bouton::Non);
    QTest::newRow("Enter on the focused Oui answers Oui") << (Bouton::Oui | Bouton::Non) << "enter on &Oui"
                                                          << int(Bouton::Oui);
    // The Non expected here comes from the Escape that the script sends once the repeat has been
    // ignored. An answer of Oui would mean that the repeat had pressed the button.
    QTest::newRow("Enter held from before answers nothing") << (Bouton::Oui | Bouton::Non) << "held enter on &Oui"
                                                            << int(Bouton::Non);
}

void TestDialogues::boite_message_reponse()
{
    QFETCH(int, boutons);
    QFETCH(QString, action);
    QFETCH(int, attendu);
    Vu vu;
    repondre(action, vu);
    QCOMPARE(dialogues::boite_message(QStringLiteral("  Quitter ?\n"), QStringLiteral("Confirmation"),
                                      Icone::question, boutons),
             attendu);
    // Only a box that was shown has a position to check.
    if (!action.startsWith(u"click ") && !action.startsWith(u"return "))
        QVERIFY(vu.centree);
}

void TestDialogues::boite_message_aspect_data()
{
    QTest::addColumn<int>("icone");
    QTest::addColumn<int>("boutons");
    QTest::addColumn<int>("icone_qt");
    // In the sorted order that repondre() gives, not the order on screen.
    QTest::addColumn<QStringList>("textes");
    QTest::addColumn<QString>("par_defaut");
    QTest::newRow("question with Oui and Non")
        << int(Icone::question) << (Bouton::Oui | Bouton::Non) << int(QMessageBox::Question)
        << QStringList{"&Non", "&Oui"} << "&Oui";
    QTest::newRow("error with OK") << int(Icone::erreur) << int(Bouton::OK) << int(QMessageBox::Critical)
                                   << QStringList{"OK"} << "OK";
    QTest::newRow("information with OK") << int(Icone::information) << int(Bouton::OK)
                                         << int(QMessageBox::Information) << QStringList{"OK"} << "OK";
    QTest::newRow("no icon with all three") << int(Icone::aucune) << (Bouton::Oui | Bouton::Non | Bouton::OK)
                                            << int(QMessageBox::NoIcon) << QStringList{"&Non", "&Oui", "OK"}
                                            << "&Oui";
}

void TestDialogues::boite_message_aspect()
{
    QFETCH(int, icone);
    QFETCH(int, boutons);
    QFETCH(int, icone_qt);
    QFETCH(QStringList, textes);
    QFETCH(QString, par_defaut);
    Vu vu;
    // The answer does not matter here: the runner has noted the look of the box before it returns,
    // and no window is needed.
    repondre(QStringLiteral("return 0"), vu);
    // The leading blanks here and the trailing one in the title check that both texts arrive
    // untrimmed.
    const QString texte = QStringLiteral("  recherche web : définition de <chat>");
    dialogues::boite_message(texte, QStringLiteral("Titre "), static_cast<Icone>(icone), boutons);
    QCOMPARE(vu.titre, QStringLiteral("Titre "));
    QCOMPARE(vu.texte, texte);
    QCOMPARE(vu.format, Qt::PlainText);  // "<chat>" must show, not vanish as a tag
    QCOMPARE(int(vu.icone), icone_qt);
    QCOMPARE(vu.boutons, textes);
    QCOMPARE(vu.par_defaut, par_defaut);
}

void TestDialogues::boites_du_programme_data()
{
    QTest::addColumn<QString>("boite");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<int>("icone_qt");
    QTest::addColumn<QStringList>("textes");
    // Only "confirmer" gives an answer; the other boxes expect false, the starting value of
    // reponse.
    QTest::addColumn<bool>("oui");
    QTest::newRow("error box") << "erreur" << "click OK" << "Erreur" << int(QMessageBox::Critical)
                               << QStringList{"OK"} << false;
    QTest::newRow("confirmation answered Oui") << "confirmer" << "click &Oui" << "Confirmation"
                                               << int(QMessageBox::Question) << QStringList{"&Non", "&Oui"}
                                               << true;
    QTest::newRow("confirmation escaped") << "confirmer" << "escape" << "Confirmation"
                                          << int(QMessageBox::Question) << QStringList{"&Non", "&Oui"} << false;
    // Closing the box gives Aucun, which must count as a refusal just as Non does.
    QTest::newRow("confirmation closed") << "confirmer" << "close" << "Confirmation"
                                         << int(QMessageBox::Question) << QStringList{"&Non", "&Oui"} << false;
    QTest::newRow("plain box") << "simple" << "click OK" << "Talvoreen" << int(QMessageBox::NoIcon)
                               << QStringList{"OK"} << false;
}

void TestDialogues::boites_du_programme()
{
    QFETCH(QString, boite);
    QFETCH(QString, action);
    QFETCH(QString, titre);
    QFETCH(int, icone_qt);
    QFETCH(QStringList, textes);
    QFETCH(bool, oui);
    Vu vu;
    repondre(action, vu);
    const QString texte = QStringLiteral("Ligne 3 : \"x\" n'est pas un entier.");
    bool reponse = false;
    if (boite == u"erreur")
        dialogues::message_erreur(texte);
    else if (boite == u"confirmer")
        reponse = dialogues::confirmer(texte);
    else
        dialogues::message_simple(texte);
    QCOMPARE(vu.titre, titre);
    QCOMPARE(vu.texte, texte);
    QCOMPARE(int(vu.icone), icone_qt);
    QCOMPARE(vu.boutons, textes);
    QCOMPARE(reponse, oui);
}

void TestDialogues::information_taille_selon_message_data()
{
    QTest::addColumn<QString>("message");
    // A lower bound on the lines of text, not an exact count, since wrapping depends on the font
    // and the screen.
    QTest::addColumn<int>("lignes_min");
    QTest::newRow("one word") << "chat" << 1;
    // The empty first line, the GAGNÉ line and <chat> make 3; the empty line after the last
    // newline is not required.
    QTest::newRow("blank first line, empty last")
        << "\n   GAGNÉ  avec 3 erreurs  ____\n<chat>\n" << 3;
    QString longue = QStringLiteral("\nPERDU\n<anticonstitutionnellement>\n");
    // 40 times 58 characters, far more than half a screen can hold on one line. The empty line,
    // PERDU and the long word make 3, so a minimum of 5 asks that the definition take at least
    // two.
    for (int i = 0; i < 40; ++i)
        longue += QStringLiteral("une définition fort longue qui ne tient pas sur une ligne ");
    QTest::newRow("long definition wraps") << longue << 5;
}

void TestDialogues::information_taille_selon_message()
{
    QFETCH(QString, message);
    QFETCH(int, lignes_min);

    QFont police;
    // A size in pixels does not vary with the screen's resolution in dots per inch, as one in
    // points would.
    police.setPixelSize(15);
    dialogues::DialogueInformation d(message, police);
    QLabel* texte = d.etiquette_message();
    constexpr int marge = dialogues::DialogueInformation::marge;
    const int demi_ecran = QGuiApplication::primaryScreen()->geometry().width() / 2;
    const int hauteur_ligne = QFontMetrics(texte->font()).height();

    QCOMPARE(texte->text(), message);
    QCOMPARE(texte->textFormat(), Qt::PlainText);
    QCOMPARE(texte->font(), police);
    // This limit on the width is what forces the long definition to wrap.
    QVERIFY(texte->width() <= demi_ecran);
    QVERIFY(texte->height() >= lignes_min * hauteur_ligne);
    // The label is tall enough for its text at its width: nothing cut below.
    QVERIFY(texte->heightForWidth(texte->width()) <= texte->height());
    QCOMPARE(texte->y(), marge);
    QCOMPARE(d.height(), d.hauteur_client());
    // A row of buttons fits between the text and the bottom, 50 pixels up.
    QVERIFY(texte->geometry().bottom() + 1 <= d.hauteur_client() - 50);
    // QRect::right() is the last pixel inside, x + width - 1, so 1 is added to get the width
    // needed; bottom() above works the same way.
    QVERIFY(d.width() >= texte->geometry().right() + 1);
}

void TestDialogues::information_tailles_imposees()
{
    dialogues::DialogueInformation d(QStringLiteral("chat"), QFont());
    const int client = d.hauteur_client();
    QCOMPARE(d.hauteur_cadre(), dialogues::DialogueInformation::cadre_nominal);
    d.definir_largeur_client(490);
    // The outer height counts the nominal frame, so the dialog itself gets that much less: with a
    // client height of 200, the outer height is 220 and the dialog ends at 220 minus
    // cadre_nominal.
    d.definir_hauteur_exterieure(client + 20);
    QCOMPARE(d.size(), QSize(490, client + 20 - dialogues::DialogueInformation::cadre_nominal));
    QCOMPARE(d.hauteur_client(), client);  // still the height as built
}

// The key that ended the game may still be held when the dialog opens, and
// the X server repeats it by a release and a press at one instant: only a
// key pressed afresh answers it.
void TestDialogues::information_repond_a_une_touche_pressee_pendant_data()
{
    QTest::addColumn<int>("touche");
    QTest::addColumn<QString>("texte");
    // In these scripts P is a press and R a release, each followed by its time. A release and a
    // press with the same time are one repeat of a held key.
    QTest::addColumn<QString>("avant");    // to the window behind, before it opens (touches_envoyees.h)
    QTest::addColumn<QString>("pendant");  // to the dialog
    QTest::addColumn<bool>("repond");

    const int entree = Qt::Key_Return, espace = Qt::Key_Space;
    QTest::newRow("Enter held from before: its repeats")
        << entree << "\r" << "P100" << "R1300 P1300 R1340 P1340" << false;
    // No press comes with the release at 2000, so it is a real one, and the press at 2500 is a
    // fresh one that must answer.
    QTest::newRow("Enter held from before, released, pressed afresh")
        << entree << "\r" << "P100" << "R1300 P1300 R2000 P2500" << true;
    // Qt drops the release that reaches the window behind while the dialog
    // is up: the next press is the player's.
    QTest::newRow("Enter pressed before, released unseen, pressed afresh")
        << entree << "\r" << "P100" << "P1300" << true;
    QTest::newRow("Enter pressed while it is shown") << entree << "\r" << "" << "P500" << true;
    // A push button answers Space on the release, not the press. The last release here ends a
    // press made before the dialog opened, so it must not click.
    QTest::newRow("Space held from before: its repeats, then its release")
        << espace << " " << "P100" << "R1300 P1300 R1340 P1340 R2000" << false;
    // The release at 2600 is needed to complete the click that the fresh press at 2500 began.
    QTest::newRow("Space held from before, released, pressed afresh")
        << espace << " " << "P100" << "R1300 P1300 R2000 P2500 R2600" << true;
}

void TestDialogues::information_repond_a_une_touche_pressee_pendant()
{
    QFETCH(int, touche);
    QFETCH(QString, texte);
    QFETCH(QString, avant);
    QFETCH(QString, pendant);
    QFETCH(bool, repond);

    QWindow derriere;
    // Sent before the dialog is built, so that the key is already down when it opens.
    touches_envoyees::envoyer(&derriere, touche, texte, avant);
    dialogues::DialogueInformation d(QStringLiteral("chat"), QFont());
    auto* continuer = new QPushButton(QStringLiteral("Continuer"), &d);
    // A push button inside a QDialog is auto-default, and Qt itself clicks such a button on Enter.
    // Turning that off keeps Enter from being answered that way.
    continuer->setAutoDefault(false);
    // done(1) hides the dialog and sets its result, so the two checks at the end tell an answer
    // from none: hidden with 1, or still visible with 0.
    connect(continuer, &QPushButton::clicked, &d, [&d] { d.done(1); });
    continuer->setFocus();
    d.show();
    // The keys go to the window and reach the button through the focus, which needs the dialog to
    // be active.
    QVERIFY(QTest::qWaitForWindowActive(&d));
    touches_envoyees::envoyer(d.windowHandle(), touche, texte, pendant);
    QCOMPARE(d.isVisible(), !repond);
    QCOMPARE(d.result(), repond ? 1 : 0);
}

void TestDialogues::choix_fichier_accepte_un_nom_absent()
{
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString absent = dossier.filePath(QStringLiteral("liste à venir.txt"));
    const QStringList filtres{QStringLiteral("Fichiers texte (*.txt)"), QStringLiteral("Tous (*)")};

    QFileDialog d;
    dialogues::preparer_choix_fichier(d, QStringLiteral("Sélectionner une liste de mots"), dossier.path(),
                                      filtres);
    QString titre, repertoire, filtre;
    QStringList vus;
    dialogues::remplacer_executeur([&](QDialog& dlg) {
        auto& f = dynamic_cast<QFileDialog&>(dlg);
        titre = f.windowTitle();
        repertoire = f.directory().absolutePath();
        vus = f.nameFilters();
        filtre = f.selectedNameFilter();
        f.selectFile(absent);
        // accept() is protected in QFileDialog but public in QDialog. As it is virtual, the call
        // through the base still reaches the file dialog's version.
        static_cast<QDialog&>(f).accept();  // the file dialog's own checks run
        return f.result();
    });
    QCOMPARE(dialogues::choisir_fichier(d), absent);
    QCOMPARE(titre, QStringLiteral("Sélectionner une liste de mots"));
    QCOMPARE(repertoire, QDir(dossier.path()).absolutePath());
    QCOMPARE(vus, filtres);
    // The first filter of the list is the one selected at the start.
    QCOMPARE(filtre, filtres.first());
    QVERIFY(d.testOption(QFileDialog::DontUseNativeDialog));
    // Accepting a name must not create the file.
    QVERIFY(!QFileInfo::exists(absent));
}

void TestDialogues::choix_fichier_annule()
{
    QTemporaryDir dossier;
    QFileDialog d;
    dialogues::preparer_choix_fichier(d, QStringLiteral("t"), dossier.path(), {});
    dialogues::remplacer_executeur([&](QDialog& dlg) {
        // A file is selected before the refusal, so the empty answer comes from the cancel and not
        // from a lack of selection.
        dynamic_cast<QFileDialog&>(dlg).selectFile(dossier.filePath(QStringLiteral("a.txt")));
        dlg.reject();
        return dlg.result();
    });
    QCOMPARE(dialogues::choisir_fichier(d), QString());
}

void TestDialogues::choix_fichier_filtres_data()
{
    // Position of the filter in the list given to preparer_choix_fichier().
    QTest::addColumn<int>("filtre");
    QTest::addColumn<QStringList>("montres");
    // The filter is "*liste*.*", yet "liste" has no dot and must show, so the final ".*" must not
    // demand one. "lisez-moi" and "mots.txt" do not hold "liste" and stay hidden.
    QTest::newRow("word lists: every name holding liste, dot or not")
        << 0 << QStringList{QStringLiteral("liste"), QStringLiteral("ma liste.txt")};
    QTest::newRow("all: every name, dot or not")
        << 1 << QStringList{QStringLiteral("lisez-moi"), QStringLiteral("liste"), QStringLiteral("ma liste.txt"),
                            QStringLiteral("mots.txt")};
}

void TestDialogues::choix_fichier_filtres()
{
    QFETCH(int, filtre);
    QFETCH(QStringList, montres);
    QTemporaryDir dossier;
    // Empty files are enough, since only their names are filtered. Each is closed when f goes out
    // of scope.
    for (const char* nom : {"liste", "lisez-moi", "ma liste.txt", "mots.txt"}) {
        QFile f(dossier.filePath(QString::fromLatin1(nom)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QFileDialog d;
    dialogues::preparer_choix_fichier(d, QStringLiteral("fichier source des mots"), dossier.path(),
                                      {QStringLiteral("Listes de mots (*liste*.*)"), QStringLiteral(" tous (*.*)")});
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // "fileTypeCombo" and "listView" are the object names inside Qt's own file dialog; a native
    // dialog would have no such children to find.
    auto* types = d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    QVERIFY(types);
    // Shown as written, leading blank included.
    QCOMPARE(types->itemText(1), QStringLiteral(" tous (*.*)"));
    // The player picks the filter in its list.
    for (int i = 0; i < filtre; ++i)
        QTest::keyClick(types, Qt::Key_Down);
    // The box starts on filter 0 and each Down moves one further, so the loop ends on the filter
    // of this row.
    QCOMPARE(d.selectedNameFilter(), types->itemText(filtre));

    auto* vue = d.findChild<QListView*>(QStringLiteral("listView"));
    QVERIFY(vue);
    // Reads the rows under the view's root, the folder shown, and sorts them so that the view's
    // own order does not matter.
    const auto noms = [vue] {
        QStringList n;
        for (int i = 0; i < vue->model()->rowCount(vue->rootIndex()); ++i)
            n.append(vue->model()->index(i, 0, vue->rootIndex()).data().toString());
        n.sort();
        return n;
    };
    // The file model fills and filters in the background, so the names are read again until they
    // match or the wait runs out.
    QTRY_COMPARE(noms(), montres);
}

void TestDialogues::choix_couleur()
{
    QColorDialog d;
    dialogues::remplacer_executeur([](QDialog& dlg) {
        auto& c = dynamic_cast<QColorDialog&>(dlg);
        c.setCurrentColor(QColor(215, 255, 215));
        c.accept();
        return c.result();
    });
    QVERIFY(dialogues::choisir_couleur(d));
    QCOMPARE(d.currentColor(), QColor(215, 255, 215));

    // The same dialog is run again after an acceptance, so this also checks that the earlier
    // result does not carry over to a refusal.
    dialogues::remplacer_executeur([](QDialog& dlg) {
        dlg.reject();
        return dlg.result();
    });
    QVERIFY(!dialogues::choisir_couleur(d));
}

// Makes a main() with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(TestDialogues)
#include "tst_dialogues.moc"
