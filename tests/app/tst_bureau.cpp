// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game as the desktop shows it, on a real X server with a window
// manager (or as Windows shows it, under Wine): titles and icon as the
// desktop reads them, a whole game won by clicks and the files a real run
// leaves, the Tab chain under real key presses, a key held down through the
// end of a game, and the places that depend on the frame the window manager
// draws.
#include "banc_fenetre.h"
#include "bureau.h"

#include "app/clavier_lettres.h"
#include "play/dialogue_fin_partie.h"
#include "platform/widgets/controles.h"

#include "commun/anneau_focus.h"

#include <QDirIterator>
#include <QEventLoop>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

#ifdef Q_OS_LINUX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const std::string liste_simple = "chat;f\xE9lin domestique\r\nchien;ami fid\xE8le\r\n";

// The control holding the focus, by its layout name; a radio item as
// "group/item".
QString nom_du_focus()
{
    QWidget* w = QApplication::focusWidget();
    if (auto* radio = qobject_cast<QRadioButton*>(w))
        return radio->parentWidget()->objectName() + u'/' + radio->text();
    while (w && w->objectName().isEmpty())
        w = w->parentWidget();
    return w ? w->objectName() : QString();
}

// Every file under a folder with its bytes.
QMap<QString, QByteArray> contenu_sous(const QString& dossier)
{
    QMap<QString, QByteArray> c;
    QDirIterator it(dossier, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        c.insert(QDir(dossier).relativeFilePath(f.fileName()), f.open(QIODevice::ReadOnly) ? f.readAll() : "?");
    }
    return c;
}

QByteArray lire(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

QStringList fichiers_sous(const QString& dossier)
{
    QStringList f;
    QDirIterator it(dossier, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        f.append(QDir(dossier).relativeFilePath(it.next()));
    f.sort();
    return f;
}

} // namespace

class TestBureau : public QObject {
    Q_OBJECT
private slots:
    void programme_sur_le_bureau();
    void partie_gagnee_aux_clics();
    void titres_des_boites_data();
    void titres_des_boites();
    void tabulation_data();
    void tabulation();
    void entree_sur_le_bouton_focalise_data();
    void entree_sur_le_bouton_focalise();
    void selecteur_ferme_pendant_la_completion();
    void colonnes_du_journal();
    void touche_tenue_en_fin_de_partie_data();
    void touche_tenue_en_fin_de_partie();
    void focus_vu_au_clavier();
    void places_selon_le_cadre();
    void un_seul_jeu_par_fichiers_data();
    void un_seul_jeu_par_fichiers();
    void refus_dans_une_boite_affichee();
};

// The real executable, run from a folder of its own by a player with an
// empty home: its window's title, icon and place as the window manager
// sees them, and, once closed by its close box, the only files it wrote.
void TestBureau::programme_sur_le_bureau()
{
    QTemporaryDir jeu, maison;
    const QString executable =
        bureau::installer_jeu(QStringLiteral(TALVOREEN_EXECUTABLE), jeu.path(), liste_simple);
    QVERIFY(!executable.isEmpty());

    QProcess p;
    const bureau::Fenetre f = bureau::lancer_jeu(p, executable, maison.path(), 20000);
    QVERIFY(f);

    QCOMPARE(bureau::nom(f), QStringLiteral("Talvoreen  v1.33"));

    QImage attendue(QStringLiteral(TALVOREEN_ICONE));
    attendue = attendue.convertToFormat(QImage::Format_ARGB32);
    bool trouvee = false;
    for (const QImage& i : bureau::icones(f))
        trouvee = trouvee || i == attendue;
    QVERIFY2(trouvee, "the 32-pixel icon is not the window's");

    // Centred by its outer size, 100 pixels higher than centred.
    const QSize ecran = bureau::ecran();
    QVERIFY(bureau::attendre([&] {
        const QRect r = bureau::exterieur(f);
        return r.topLeft() == QPoint((ecran.width() - r.width()) / 2, (ecran.height() - r.height()) / 2 - 100);
    }));

    bureau::fermer(f);
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(fichiers_sous(jeu.path()),
             (QStringList{QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), QStringLiteral("mem_1.txt"),
                          QFileInfo(executable).fileName(), QStringLiteral("talvoreen.ini")}));
    QCOMPARE(fichiers_sous(maison.path()), QStringList());
}

// A player wins a game with the mouse, goes on, and closes the window by its
// close box: the results log and the settings beside the executable hold,
// byte for byte, what the player did.
void TestBureau::partie_gagnee_aux_clics()
{
    QTemporaryDir jeu, maison;
    const QString executable = bureau::installer_jeu(QStringLiteral(TALVOREEN_EXECUTABLE), jeu.path(),
                                                     "chat;f\xE9lin domestique\r\n");
    QVERIFY(!executable.isEmpty());
    QProcess p;
    const bureau::Fenetre f = bureau::lancer_jeu(p, executable, maison.path(), 20000);
    QVERIFY(f);

    for (char lettre : std::string("chat")) {
        QVERIFY(bureau::cliquer(f, centre_lettre(lettre)));
        QTest::qWait(100);
    }
    bureau::Fenetre fin = 0;
    QVERIFY2(bureau::attendre([&] {
        for (bureau::Fenetre x : bureau::fenetres_du_processus(p.processId()))
            if (x != f && bureau::nom(x) == QStringLiteral("Talvoreen "))
                fin = x;
        return fin != 0;
    }, 20000), "no end-of-game dialog");
    // "Continuer", the first of its three buttons, 50 above its client area's bottom.
    QVERIFY(bureau::attendre([&] { return !bureau::cadre(fin).isNull(); }));
    QVERIFY(bureau::cliquer(fin, QPoint(20 + 70, bureau::client(fin).height() - 50 + 12)));
    QVERIFY2(bureau::attendre([&] { return !bureau::fenetres_du_processus(p.processId()).contains(fin); }, 20000),
             "the end-of-game dialog stays");

    bureau::fermer(f);
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(lire(jeu.filePath(QStringLiteral("mem_1.txt"))),
             QByteArray("<chat>=4        \tgagn\xE9\t4 ok\t0 faux\r\n"));
    const QString dossier = QDir::toNativeSeparators(QFileInfo(jeu.path()).canonicalFilePath());
    const QString listes = dossier + QDir::toNativeSeparators(QStringLiteral("/dictionnaires"));
    QByteArray ini;
    for (const QByteArray& ligne : {listes.toLatin1(), QByteArray("mini liste 1461 mots.txt"), QByteArray("0"),
                                    QByteArray("3"), QByteArray("11597567"), QByteArray(), QByteArray(), QByteArray(),
                                    QByteArray(), QByteArray()})
        ini += ligne + "\r\n";
    QCOMPARE(lire(jeu.filePath(QStringLiteral("talvoreen.ini"))), ini);
}

// Each box's title as the window manager shows it, and its place.
void TestBureau::titres_des_boites_data()
{
    QTest::addColumn<int>("boite");
    QTest::addColumn<QString>("titre");
    QTest::newRow("end-of-game dialog") << 0 << QStringLiteral("Talvoreen ");
    QTest::newRow("error box") << 1 << QStringLiteral("Erreur");
    QTest::newRow("confirmation box") << 2 << QStringLiteral("Confirmation");
}

void TestBureau::titres_des_boites()
{
    QFETCH(int, boite);
    QFETCH(QString, titre);
    QString vu;
    bool centree = false;
    QRect place;
    dialogues::remplacer_executeur([&](QDialog& d) {
        d.show();
        const bureau::Fenetre x = bureau::fenetre_de(&d);
        bureau::attendre([&] { return !bureau::nom(x).isEmpty(); });
        vu = bureau::nom(x);
        // Centred on the screen by its outer size, frame included.
        const QPoint centre_ecran(bureau::ecran().width() / 2, bureau::ecran().height() / 2);
        centree = bureau::attendre([&] {
            place = bureau::exterieur(x);
            const QPoint ecart = place.center() - centre_ecran;
            return !bureau::cadre(x).isNull() && std::abs(ecart.x()) <= 1 && std::abs(ecart.y()) <= 1;
        });
        d.done(0);
        return 0;
    });
    switch (boite) {
    case 0: DialogueFinPartie(QStringLiteral("\nPERDU\n<chat>\nf\u00e9lin"), nullptr); break;
    case 1: dialogues::message_erreur(QStringLiteral("texte")); break;
    default: dialogues::confirmer(QStringLiteral("texte")); break;
    }
    dialogues::remplacer_executeur({});
    QCOMPARE(vu, titre);
    QVERIFY2(centree, qPrintable(QStringLiteral("outer rectangle at %1,%2, %3x%4")
                                     .arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())));
}

void TestBureau::tabulation_data()
{
    QTest::addColumn<std::string>("ligne3");
    QTest::addColumn<bool>("extraits_ouverts");
    QTest::addColumn<QString>("touche");
    QTest::addColumn<QStringList>("chaine");
    // Each radio group is entered on its selected item.
    const QStringList fenetre{QStringLiteral("RadioGroup_longueur_mot/>= 7 lettres"),
                              QStringLiteral("RadioGroup_nb_essais/nombres de lettres x 1,5"),
                              QStringLiteral("Button1"), QStringLiteral("Button2"),
                              QStringLiteral("Button_quitter"), QStringLiteral("Button3")};
    const QStringList extraits{QStringLiteral("Edit_commencant_par"), QStringLiteral("Edit_contenant"),
                               QStringLiteral("Panel3"), QStringLiteral("Button_extrait"), QStringLiteral("Memo2"),
                               QStringLiteral("Button_jouer_avec_extrait"), QStringLiteral("Button_annuler")};
    // "Sélectionner une liste de mots", "changer de mot" and the letters,
    // the stops of a player without a mouse, close the cycle before the
    // results.
    const QStringList jeu{QStringLiteral("SpeedButton1"), QStringLiteral("Panel_tirage_new_mot"),
                          QStringLiteral("PanelAlphabet")};
    const QString tab = QStringLiteral("Tab");
    QTest::newRow("extract panel closed") << std::string("2") << false << tab
                                          << fenetre + jeu + QStringList{QStringLiteral("Memo1")};
    QTest::newRow("extract panel open, then back to the window")
        << std::string("2") << true << tab << fenetre + extraits + jeu + QStringList{QStringLiteral("Memo1")} + fenetre;
    QTest::newRow("backwards from the results: the letters first")
        << std::string("2") << false << QStringLiteral("shift+Tab")
        << QStringList{QStringLiteral("PanelAlphabet"), QStringLiteral("Panel_tirage_new_mot"),
                       QStringLiteral("SpeedButton1"), QStringLiteral("Button3")};
}

void TestBureau::tabulation()
{
    QFETCH(std::string, ligne3);
    QFETCH(bool, extraits_ouverts);
    QFETCH(QString, touche);
    QFETCH(QStringList, chaine);
    BancFenetre banc;
    banc.ecrire(QStringLiteral("dictionnaires/liste.txt"), liste_simple);
    banc.ecrire_ini(banc.dossier_octets("dictionnaires"), "liste.txt", ligne3, "3", "");
    TForm1& f = banc.demarrer();
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    if (extraits_ouverts)
        f.Button3Click();
    QCOMPARE(nom_du_focus(), QStringLiteral("Memo1"));
    for (const QString& suivant : chaine) {
        QVERIFY(bureau::touche(touche));
        bureau::attendre([&] { return nom_du_focus() == suivant; });
        QCOMPARE(nom_du_focus(), suivant);
    }
}

// Enter presses the focused button, as Space does; Escape there does
// nothing. "Sélectionner une liste de mots" is reached by Shift+Tab from the
// results, after the letters and "changer de mot".
void TestBureau::entree_sur_le_bouton_focalise_data()
{
    QTest::addColumn<QStringList>("touches");
    QTest::addColumn<QString>("dialogue");  // class, and the text of a message box; empty: none
    const QStringList cinq_tab(5, QStringLiteral("Tab"));
    const QStringList vers_la_liste(3, QStringLiteral("shift+Tab"));
    const QString quitter = QStringLiteral("QMessageBox:  Quitter ?\n");
    QTest::newRow("Enter on Quitter asks to quit") << cinq_tab + QStringList{QStringLiteral("Return")} << quitter;
    QTest::newRow("Space on Quitter asks to quit") << cinq_tab + QStringList{QStringLiteral("space")} << quitter;
    QTest::newRow("Escape on Quitter does nothing") << cinq_tab + QStringList{QStringLiteral("Escape")} << QString();
    QTest::newRow("Enter on effacer les résultats asks to clear")
        << QStringList{QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Return")}
        << QString::fromUtf8("QMessageBox:  Effacer le contenu du mémo ?\n");
    QTest::newRow("Enter on Sélectionner une liste de mots opens the chooser")
        << vers_la_liste + QStringList{QStringLiteral("Return")} << QStringLiteral("QFileDialog:");
    QTest::newRow("Space on Sélectionner une liste de mots opens the chooser")
        << vers_la_liste + QStringList{QStringLiteral("space")} << QStringLiteral("QFileDialog:");
}

void TestBureau::entree_sur_le_bouton_focalise()
{
    QFETCH(QStringList, touches);
    QFETCH(QString, dialogue);
    BancFenetre banc;
    banc.ecrire(QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), liste_simple);
    TForm1& f = banc.demarrer();
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QCOMPARE(nom_du_focus(), QStringLiteral("Memo1"));
    for (const QString& t : touches)
        QVERIFY(bureau::touche(t));
    bureau::attendre([&] { return !banc.vus.isEmpty(); }, dialogue.isEmpty() ? 1000 : 5000);
    QStringList vus;
    for (const DialogueVu& vu : std::as_const(banc.vus))
        vus.append(vu.classe + u':' + vu.texte);
    QCOMPARE(vus, dialogue.isEmpty() ? QStringList() : QStringList{dialogue});
    QVERIFY(!f.fermee());
}

// The list chooser closed by Enter while its name completion shows its
// list: nothing of the chooser stays on screen, and the keys come back to
// the window (Ctrl+F12 shows the word of the list chosen).
void TestBureau::selecteur_ferme_pendant_la_completion()
{
    BancFenetre banc;
    banc.ecrire(QStringLiteral("dictionnaires/liste"), "chat;f\xE9lin domestique\r\n");
    banc.ecrire(QStringLiteral("dictionnaires/liste bis.txt"), "chien;ami fid\xE8le\r\n");
    banc.ecrire_ini(banc.dossier_octets("dictionnaires"), "liste bis.txt", "0", "3", "");
    TForm1& f = banc.demarrer();
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    bool completion_vue = false;
    // Stands for exec(): the chooser shown modal and the events handled
    // until it is closed.
    banc.repondre([&](QDialog& d) {
        d.setWindowModality(Qt::ApplicationModal);
        d.show();
        bureau::attendre([&] { return QApplication::activeWindow() == &d; });
        for (const char* lettre : {"l", "i", "s", "t", "e"})
            bureau::touche(QString::fromLatin1(lettre));
        completion_vue = bureau::attendre([] {
            const QWidget* liste = QApplication::activePopupWidget();
            return liste && liste->isVisible();
        });
        bureau::touche(QStringLiteral("Return"));
        bureau::attendre([&] { return !d.isVisible(); });
        if (d.isVisible())
            d.done(0);
        return d.result();
    });
    f.findChild<QPushButton*>(QStringLiteral("SpeedButton1"))->click();
    QVERIFY2(completion_vue, "the name completion never showed");
    auto* mot = f.findChild<Etiquette*>(QStringLiteral("Label_mot_a_deviner"));
    QCOMPARE(mot->text(), QStringLiteral("chat"));

    const qint64 pid = QCoreApplication::applicationPid();
    const bureau::Fenetre fenetre = bureau::fenetre_de(&f);
    QList<bureau::Fenetre> affichees;
    bureau::attendre([&] { return (affichees = bureau::fenetres_affichees(pid)) == QList{fenetre}; });
    QStringList restes;
    for (bureau::Fenetre x : std::as_const(affichees))
        if (x != fenetre)
            restes.append(QStringLiteral("0x%1 \"%2\"").arg(x, 0, 16).arg(bureau::nom(x)));
    QVERIFY2(restes.isEmpty(), qPrintable(QStringLiteral("still shown: ") + restes.join(QStringLiteral(", "))));

    bool montre = false;
    struct Temoin : QObject {
        bool* vu;
        explicit Temoin(bool* v) : vu(v) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            *vu = *vu || e->type() == QEvent::Show;
            return false;
        }
    } temoin(&montre);
    mot->installEventFilter(&temoin);
#ifdef _WIN32
    // Wine on a bare X server gives the activation back to no window once
    // the chooser is gone, so no key reaches the game there: what a key
    // reaches is read on X11 alone.
    Q_UNUSED(montre);
#else
    QVERIFY(bureau::attendre([&] { return QApplication::activeWindow() == &f; }));
    QVERIFY(bureau::touche(QStringLiteral("ctrl+F12")));
    QVERIFY2(bureau::attendre([&] { return montre; }), "Ctrl+F12 did not reach the window");
#endif
}

// The results log's columns as the desktop shows them: the outcomes of
// fields padded to 16 characters stand at one place, and no line needs the
// scroll bar.
void TestBureau::colonnes_du_journal()
{
    BancFenetre banc;
    banc.ecrire(QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), liste_simple);
    banc.ecrire(QStringLiteral("mem_1.txt"), lignes_a_colonnes());
    TForm1& f = banc.demarrer();
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    // A click on the window's background: the keys of the tests before
    // leave the program in keyboard use, and the focused memo's ring would
    // stand where its lines start.
    QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(700, 740));
    QVERIFY(bureau::attendre([&] { return !f.testAttribute(Qt::WA_KeyboardFocusChange); }));
    const auto* memo = f.findChild<Memo*>(QStringLiteral("Memo1"));
    const QString erreur = erreur_de_colonnes(colonnes_du_memo(*memo), memo->font());
    QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
    QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);
}

// The key that guesses the last letter is held down for 4 s, and the X
// server repeats it as a player's desktop does: a release and a press at
// each repeat, the first one 1.2 s after the press (when the dialog is
// surely up), then 25 a second, most of which Qt reads unmarked. Or it is
// pressed briefly, its release often reaching the window behind the dialog,
// where Qt drops it. Either way: one guess, the end-of-game dialog stays up
// until a fresh press answers it, and the next game starts with nothing
// played.
void TestBureau::touche_tenue_en_fin_de_partie_data()
{
    QTest::addColumn<QString>("touche");  // xdotool's name
    QTest::addColumn<int>("tenue");       // seconds held, 0: pressed briefly
    QTest::newRow("Enter held") << QStringLiteral("Return") << 4;
    QTest::newRow("Space held") << QStringLiteral("space") << 4;
    QTest::newRow("Enter pressed briefly") << QStringLiteral("Return") << 0;
    QTest::newRow("Space pressed briefly") << QStringLiteral("space") << 0;
}

void TestBureau::touche_tenue_en_fin_de_partie()
{
#ifdef _WIN32
    QSKIP("the X server's own key repeat");
#else
    QFETCH(QString, touche);
    QFETCH(int, tenue);
    QCOMPARE(QProcess::execute(QStringLiteral("xset"), {QStringLiteral("r"), QStringLiteral("rate"),
                                                        QStringLiteral("1200"), QStringLiteral("25")}),
             0);
    const auto repetition_par_defaut = qScopeGuard(
        [] { QProcess::execute(QStringLiteral("xset"), {QStringLiteral("r"), QStringLiteral("rate")}); });

    BancFenetre banc;
    banc.ecrire(QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), "chat;f\xE9lin domestique\r\n");
    TForm1& f = banc.demarrer();
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.PanelAlphabet->setFocus(Qt::TabFocusReason);
    for (const char* lettre : {"c", "h", "a"})
        QVERIFY(bureau::touche(QString::fromLatin1(lettre)));
    QVERIFY(bureau::attendre([&] { return f.etat.nb_reussis == 3; }));
    f.PanelAlphabet->setCourante(f.panneaux_lettres().at('t' - 'a'));

    QProcess appui;
    // While the key is held, events are handled by a loop that wakes at
    // each of them, as exec() and the program's own loop do: the X server's
    // repeats are then read one by one, as a player's game reads them.
    const auto tant_que_la_touche_est_tenue = [&appui](QDialog* dialogue) {
        QEventLoop boucle;
        QObject::connect(&appui, &QProcess::finished, &boucle, &QEventLoop::quit);
        if (dialogue)
            QObject::connect(dialogue, &QDialog::finished, &boucle, &QEventLoop::quit);
        if (appui.state() != QProcess::NotRunning)
            boucle.exec();
    };
    bool montre = false, reste_apres_la_touche = false;
    int reponse = -1;
    // Stands for exec(): the dialog shown modal, the events handled while it
    // is up, and back as soon as it is closed.
    banc.repondre([&](QDialog& d) {
        d.setWindowModality(Qt::ApplicationModal);
        d.show();
        montre = bureau::attendre([&] { return QApplication::activeWindow() == &d; });
        tant_que_la_touche_est_tenue(&d);
        // The key's last release comes to the dialog too.
        bureau::attendre([&] { return !d.isVisible(); }, 500);
        reste_apres_la_touche = d.isVisible();
        if (reste_apres_la_touche) {
            if (const QString dossier = qEnvironmentVariable("TALVOREEN_CAPTURES"); !dossier.isEmpty())
                bureau::capture(QRect(QPoint(0, 0), bureau::ecran()))
                    .save(QStringLiteral("%1/%2 %3 s - dialogue.png").arg(dossier, touche).arg(tenue));
            bureau::touche(touche);
            bureau::attendre([&] { return !d.isVisible(); });
        }
        reponse = d.result();
        if (d.isVisible())
            d.done(1);
        return reponse;
    });
    appui.start(QStringLiteral("xdotool"),
                tenue > 0 ? QStringList{QStringLiteral("keydown"), touche, QStringLiteral("sleep"),
                                        QString::number(tenue), QStringLiteral("keyup"), touche}
                          : QStringList{QStringLiteral("key"), touche});
    QVERIFY(appui.waitForStarted());
    tant_que_la_touche_est_tenue(nullptr);
    QCOMPARE(appui.exitCode(), 0);
    QVERIFY2(bureau::attendre([&] { return reponse != -1; }, 20000), "no end-of-game dialog");
    // What the key still sent once the dialog was answered reaches the next game.
    bureau::attendre([] { return false; }, 500);

    QVERIFY(montre);
    QVERIFY2(reste_apres_la_touche, "the held key answered the dialog");
    QCOMPARE(reponse, 1);
    int fins = 0;
    for (const DialogueVu& vu : std::as_const(banc.vus))
        fins += vu.classe == QStringLiteral("dialogues::DialogueInformation");
    QCOMPARE(fins, 1);
    QString jouees;
    for (Panneau* p : f.panneaux_lettres())
        if (!p->isEnabled())
            jouees += p->caption();
    QCOMPARE(jouees, QString());
    QCOMPARE(f.etat.lettres_restantes, 26);
    banc.arreter();
    QCOMPARE(banc.lire(banc.fichier_mem()), std::string("<chat>=4        \tgagn\xE9\t4 ok\t0 faux\r\n"));
#endif
}

#ifndef _WIN32
namespace {

// What the screen shows of the window's client area, once what the last key
// changed is drawn.
QImage ecran_de(QWidget& fenetre)
{
    QTest::qWait(250);
    return bureau::capture(QRect(fenetre.mapToGlobal(QPoint(0, 0)), fenetre.size()));
}

// The place of a control in a picture of its window, with room around it.
QRect place_dans(QWidget* controle, QWidget& fenetre)
{
    return QRect(controle->mapTo(&fenetre, QPoint(0, 0)), controle->size()).adjusted(-4, -4, 4, 4);
}

} // namespace
#endif

// A player without a mouse sees where the focus is, on the screen itself:
// after each Tab, the control that took the focus is ringed (at 3:1 or more
// against the same control before any key, and against what surrounds the
// ring); the key that ends a game opens the end-of-game dialog with
// "Continuer" ringed, unlike "Quitter"; and the panel of extracts' controls
// are ringed as well. A click takes the rings away.
void TestBureau::focus_vu_au_clavier()
{
#ifdef _WIN32
    QSKIP("the screen's pixels are read from the X server");
#else
    BancFenetre banc;
    banc.ecrire(QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), "chat;f\xE9lin domestique\r\n");
    TForm1& f = banc.demarrer();
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    // A click on the window's background first: the keys of the tests
    // before leave the program in keyboard use. Then the pointer out of the
    // way of the controls, whose look follows it.
    QVERIFY(bureau::pointer(f.mapToGlobal(QPoint(700, 740)), true));
    QVERIFY(bureau::attendre([&] { return !f.testAttribute(Qt::WA_KeyboardFocusChange); }));
    bureau::pointer(QPoint(bureau::ecran().width() - 1, bureau::ecran().height() - 1));
    const QString captures = qEnvironmentVariable("TALVOREEN_CAPTURES");
    QStringList fautes;
    const auto verifier = [&](const QImage& sans, const QImage& avec, const QRect& zone, const QString& quoi) {
        const QString faute = anneau_focus::verifier(sans, avec, zone);
        if (!faute.isEmpty())
            fautes << quoi + QStringLiteral(": ") + faute;
        if (!captures.isEmpty())
            avec.copy(zone.adjusted(-20, -20, 20, 20))
                .save(QStringLiteral("%1/focus %2.png").arg(captures, QString(quoi).replace(u'/', u' ')));
    };
    const auto tabulations = [&](const QStringList& chaine, const QStringList& a_voir) {
        const QImage sans = ecran_de(f);
        for (const QString& suivant : chaine) {
            QVERIFY(bureau::touche(QStringLiteral("Tab")));
            QVERIFY2(bureau::attendre([&] { return nom_du_focus() == suivant; }), qPrintable(suivant));
            if (a_voir.contains(suivant))
                verifier(sans, ecran_de(f), place_dans(QApplication::focusWidget(), f), suivant);
        }
    };

    QCOMPARE(nom_du_focus(), QStringLiteral("Memo1"));
    const QStringList fenetre{QStringLiteral("RadioGroup_longueur_mot/tous"),
                              QStringLiteral("RadioGroup_nb_essais/nombres de lettres x 1,5"),
                              QStringLiteral("Button1"), QStringLiteral("Button2"),
                              QStringLiteral("Button_quitter"), QStringLiteral("Button3"),
                              QStringLiteral("SpeedButton1"), QStringLiteral("Panel_tirage_new_mot"),
                              QStringLiteral("PanelAlphabet"),
                              QStringLiteral("Memo1")};
    tabulations(fenetre, fenetre);

    // The game ended by keys: the dialog opens with its focus seen.
    QVERIFY(bureau::touche(QStringLiteral("shift+Tab")));
    QVERIFY(bureau::attendre([&] { return nom_du_focus() == QStringLiteral("PanelAlphabet"); }));
    bool vu = false;
    banc.repondre([&](QDialog& d) {
        d.setWindowModality(Qt::ApplicationModal);
        d.show();
        if (!bureau::attendre([&] { return QApplication::activeWindow() == &d; }))
            return -1;
        const QImage image = ecran_de(d);
        QPushButton* continuer = nullptr;
        QPushButton* quitter = nullptr;
        for (QPushButton* b : d.findChildren<QPushButton*>()) {
            if (b->text() == QStringLiteral("Continuer"))
                continuer = b;
            else if (b->text() == QStringLiteral("Quitter"))
                quitter = b;
        }
        if (!continuer || !quitter || !continuer->hasFocus())
            return -1;
        // "Quitter", unfocused, moved over "Continuer": the same face and size.
        const QRect c = place_dans(continuer, d), q = place_dans(quitter, d);
        QImage sans = image;
        QPainter(&sans).drawImage(c.topLeft(), image.copy(q));
        verifier(sans, image, c, QStringLiteral("Continuer against Quitter"));
        if (!captures.isEmpty())
            image.save(captures + QStringLiteral("/focus dialogue.png"));
        vu = true;
        d.done(1);
        return 1;
    });
    for (const char* lettre : {"c", "h", "a", "t"})
        QVERIFY(bureau::touche(QString::fromLatin1(lettre)));
    QVERIFY2(bureau::attendre([&] { return vu; }, 20000), "no end-of-game dialog seen");

    // A click on the window's background takes the ring away; then the
    // panel of extracts' controls, from Memo1 on.
    f.findChild<QPushButton*>(QStringLiteral("Button3"))->click();
    f.findChild<QWidget*>(QStringLiteral("Memo1"))->setFocus();
    QVERIFY(bureau::pointer(f.mapToGlobal(QPoint(700, 740)), true));
    QVERIFY(bureau::attendre([&] { return !f.testAttribute(Qt::WA_KeyboardFocusChange); }));
    const QStringList extraits{QStringLiteral("Edit_commencant_par"), QStringLiteral("Edit_contenant"),
                               QStringLiteral("Panel3"), QStringLiteral("Button_extrait"), QStringLiteral("Memo2"),
                               QStringLiteral("Button_jouer_avec_extrait"), QStringLiteral("Button_annuler")};
    tabulations(fenetre.mid(0, 6) + extraits, extraits);
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(u'\n')));
#endif
}

// The window's outer width places the extract panel; the end-of-game
// dialog's outer height is its client height as built + 20, with the frame
// the window manager really drew.
void TestBureau::places_selon_le_cadre()
{
    BancFenetre banc;
    banc.ecrire(QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), liste_simple);
    TForm1& f = banc.demarrer();
    f.show();
    // Once framed, and once the window knows the frame the desktop reads.
    QVERIFY(bureau::attendre([&] {
        const bureau::Fenetre x = bureau::fenetre_de(&f);
        return !bureau::cadre(x).isNull() && f.frameGeometry() == bureau::exterieur(x);
    }));
    f.Button3Click();
    const int exterieure = bureau::exterieur(bureau::fenetre_de(&f)).width();
#ifndef _WIN32
    // (Windows 10 and later show no side borders: there the outer width is the window's.)
    QVERIFY(exterieure > f.width());
#endif
    QCOMPARE(f.Panel2->x(), (exterieure - f.Panel2->width()) / 2);

    int construite = -1, vue = -1;
    dialogues::remplacer_executeur([&](QDialog& d) {
        auto& info = static_cast<dialogues::DialogueInformation&>(d);
        construite = info.hauteur_client();
        d.show();
        const bureau::Fenetre x = bureau::fenetre_de(&d);
        bureau::attendre([&] {
            return !bureau::cadre(x).isNull() && bureau::exterieur(x).height() == construite + 20;
        });
        vue = bureau::exterieur(x).height();
        d.done(1);
        return 1;
    });
    QCOMPARE(DialogueFinPartie(QStringLiteral("\nGAGN\u00c9\n<chat>\nf\u00e9lin"), &f), 1);
    dialogues::remplacer_executeur({});
    QCOMPARE(vue, construite + 20);
}

// Two windows on one results log would each save what they loaded plus
// their own games, and the last closed would drop the other's. A second start
// on the same player's files opens no window: the running game comes to the
// front, and the files stay as they were. Starts on other files open their
// own window.
void TestBureau::un_seul_jeu_par_fichiers_data()
{
    QTest::addColumn<bool>("installe");
    QTest::addColumn<bool>("meme_copie");
    QTest::addColumn<bool>("meme_maison");
    QTest::addColumn<QStringList>("environnement");
    QTest::addColumn<bool>("premier_tue");
    QTest::addColumn<bool>("un_seul");
    QTest::newRow("a copy started twice") << false << true << true << QStringList() << false << true;
    QTest::newRow("a copy started from two homes: its files are beside it")
        << false << true << false << QStringList() << false << true;
    QTest::newRow("two copies") << false << false << true << QStringList() << false << false;
    QTest::newRow("the installed game started twice by one player")
        << true << true << true << QStringList() << false << true;
    QTest::newRow("the installed game for two players") << true << true << false << QStringList() << false << false;
    QTest::newRow("a copy started twice in a session without a runtime folder")
        << false << true << true << QStringList{QStringLiteral("XDG_RUNTIME_DIR")} << false << true;
    QTest::newRow("a copy started twice after its game was killed")
        << false << true << true << QStringList() << true << true;
}

void TestBureau::un_seul_jeu_par_fichiers()
{
    QFETCH(bool, installe);
    QFETCH(bool, meme_copie);
    QFETCH(bool, meme_maison);
    QFETCH(QStringList, environnement);
    QFETCH(bool, premier_tue);
    QFETCH(bool, un_seul);

    QTemporaryDir jeu1, jeu2, maison1, maison2;
    const auto installer = [&](const QTemporaryDir& d) {
        return installe ? bureau::installer_jeu_pour_tous(QStringLiteral(TALVOREEN_EXECUTABLE), d.path(), liste_simple)
                        : bureau::installer_jeu(QStringLiteral(TALVOREEN_EXECUTABLE), d.path(), liste_simple);
    };
    const QString exe1 = installer(jeu1);
    const QString exe2 = meme_copie ? exe1 : installer(jeu2);
    QVERIFY(!exe1.isEmpty() && !exe2.isEmpty());
    const QString m2 = meme_maison ? maison1.path() : maison2.path();

    QProcess a, b;
    bureau::Fenetre fa = bureau::lancer_jeu(a, exe1, maison1.path(), 20000, environnement);
    QVERIFY(fa);
    if (premier_tue) {
        // Ended by the system, with no chance to give its claim up: the next
        // start gets its window, and the calls of later starts.
        a.kill();
        QVERIFY(a.waitForFinished(20000));
        QCOMPARE(a.exitStatus(), QProcess::CrashExit);
        fa = bureau::lancer_jeu(a, exe1, maison1.path(), 20000, environnement);
        QVERIFY2(fa, "the start after a killed game opened no window");
    }
    if (!un_seul) {
        const bureau::Fenetre fb = bureau::lancer_jeu(b, exe2, m2, 20000, environnement);
        QVERIFY2(fb && fb != fa, "the second game opened no window of its own");
        for (auto [p, f] : {std::pair{&a, fa}, std::pair{&b, fb}}) {
            bureau::fermer(f);
            QVERIFY(p->waitForFinished(20000));
            QCOMPARE(p->exitCode(), 0);
        }
        return;
    }

    bureau::minimiser(fa);
    QVERIFY(bureau::attendre([&] { return bureau::minimisee(fa); }));
    const auto tout = [&] { return QList{contenu_sous(jeu1.path()), contenu_sous(maison1.path()), contenu_sous(m2)}; };
    const auto avant = tout();

    bureau::demarrer_jeu(b, exe2, m2, environnement);
    QVERIFY(b.waitForFinished(20000));
    QCOMPARE(b.exitStatus(), QProcess::NormalExit);
    QCOMPARE(b.exitCode(), 0);
    QVERIFY(bureau::fenetres_du_processus(b.processId()).isEmpty());
    QVERIFY2(bureau::attendre([&] { return !bureau::minimisee(fa) && bureau::fenetre_active() == fa; }),
             "the running game did not come to the front");
    QCOMPARE(tout(), avant);

    bureau::fermer(fa);
    QVERIFY(a.waitForFinished(20000));
    QCOMPARE(a.exitCode(), 0);
}

// A start refused, from a session without a runtime folder whose private
// folder in the shared temporary one another account made first (played by
// root through setpriv): the game, started as from a menu, shows why in an
// error box on the screen, then ends with status 1 once it is answered.
void TestBureau::refus_dans_une_boite_affichee()
{
#ifndef Q_OS_LINUX
    QSKIP("another account is played through setpriv, on Linux");
#else
    if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("another account is played by root through setpriv");
    QTemporaryDir jeu, maison, partage;
    const QString executable = bureau::installer_jeu(QStringLiteral(TALVOREEN_EXECUTABLE), jeu.path(), liste_simple);
    QVERIFY(!executable.isEmpty());
    QCOMPARE(::chmod(QFile::encodeName(partage.path()).constData(), 01777), 0);
    const QString repli = partage.filePath(QStringLiteral("talvoreen-") + QString::number(::getuid()));
    QCOMPARE(QProcess::execute(QStringLiteral("setpriv"),
                               {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                QStringLiteral("--clear-groups"), QStringLiteral("mkdir"), QStringLiteral("-m"),
                                QStringLiteral("0700"), repli}),
             0);

    QProcess p;
    QVERIFY(bureau::demarrer_jeu(p, executable, maison.path(),
                                 {QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("TMPDIR=") + partage.path()}));
    const bureau::Fenetre boite = bureau::premiere_fenetre_affichee(p.processId(), 20000);
    QVERIFY2(boite, "no box shown");
    QCOMPARE(bureau::nom(boite), QStringLiteral("Erreur"));
    QCOMPARE(bureau::fenetres_du_processus(p.processId()), QList<bureau::Fenetre>{boite});
    QVERIFY(bureau::attendre([&] { return bureau::fenetre_active() == boite; }));
    QVERIFY(bureau::touche(QStringLiteral("Return")));
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    const QString erreurs = QString::fromLocal8Bit(p.readAllStandardError());
    QVERIFY2(erreurs.startsWith(QStringLiteral("talvoreen : le jeu ne s'ouvre pas : le dossier ") + repli),
             qPrintable(erreurs));
    QCOMPARE(fichiers_sous(jeu.path()), (QStringList{QStringLiteral("dictionnaires/mini liste 1461 mots.txt"),
                                                     QFileInfo(executable).fileName()}));
#endif
}

QTEST_MAIN(TestBureau)
#include "tst_bureau.moc"
