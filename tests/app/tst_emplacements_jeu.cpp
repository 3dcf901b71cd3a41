// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's files in use: two players on one installed game keep their own
// settings and results, and a game in a folder whose name Windows-1252
// cannot hold, or that is not even UTF-8, starts, saves, and finds
// everything again at the next start.
#include "banc_fenetre.h"

#include "platform/widgets/controles.h"
#include "wordlist/cp1252.h"

#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <optional>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

const std::string liste_chat = "chat;f\xE9lin domestique\r\n";

// Plays the one word of `liste_chat` to a win.
void gagner_chat(BancFenetre& banc)
{
    for (char c : std::string("chat"))
        banc.cliquer_lettre(c);
}

}  // namespace

class TestEmplacementsJeu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void deux_joueurs_sur_une_installation();
    void dossier_cyrillique_puis_redemarrage();
    void dossier_de_tout_nom_data();
    void dossier_de_tout_nom();

private:
    // Gives the folder `preparation` the name `jeu` (bytes), plays one game
    // there through `lien`, then gives the folder its name back.
    void jouer_sous_son_nom(const QByteArray& preparation, const QByteArray& jeu, const QString& lien,
                            const QString& maison);

    std::optional<QByteArray> donnees_au_depart;  // XDG_DATA_HOME as the tests found it
};

void TestEmplacementsJeu::initTestCase()
{
    // As the program names itself: the player's data folder is ".../Talvoreen".
    QCoreApplication::setApplicationName(QStringLiteral("Talvoreen"));
    if (qEnvironmentVariableIsSet("XDG_DATA_HOME"))
        donnees_au_depart = qgetenv("XDG_DATA_HOME");
}

// A test that stops half way leaves the player's data folder as it was.
void TestEmplacementsJeu::cleanup()
{
    if (donnees_au_depart)
        qputenv("XDG_DATA_HOME", *donnees_au_depart);
    else
        qunsetenv("XDG_DATA_HOME");
}

void TestEmplacementsJeu::deux_joueurs_sur_une_installation()
{
    BancFenetre banc;
    const QString listes = banc.installer_pour_tous(liste_chat);
    const QString installe = QFileInfo(banc.executable()).path();
    const QString donnees_a = banc.dossier() + QStringLiteral("/alice/donnees");
    const QString donnees_b = banc.dossier() + QStringLiteral("/bruno/donnees");
    const QString ini_a = donnees_a + QStringLiteral("/Talvoreen/talvoreen.ini");
    const QString mem_a = donnees_a + QStringLiteral("/Talvoreen/mem_1.txt");
    const QString mem_b = donnees_b + QStringLiteral("/Talvoreen/mem_1.txt");
    const QStringList dans_l_installation = QDir(installe).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);

    banc.changer_de_joueur(donnees_a);
    {
        TForm1& f = banc.demarrer();
        QCOMPARE(f.etat_du_jeu().mot_tire, std::string("chat"));  // the installed default list
        gagner_chat(banc);
        QCOMPARE(f.findChild<Memo*>("Memo1")->nombre_lignes(), 1);
        f.findChild<GroupeRadio*>("RadioGroup_nb_essais")->setItemIndex(1);
        banc.arreter();
    }
    const QByteArray ligne_a = lire_octets(mem_a);
    QVERIFY2(ligne_a.startsWith("<chat>=4") && ligne_a.contains("gagn\xE9"), ligne_a.constData());
    QCOMPARE(lire_octets(ini_a), dix_lignes({depuis_qstring(QDir::toNativeSeparators(listes)).c_str(),
                                      "mini liste 1461 mots.txt", "0", "1", "11597567"}));

    banc.changer_de_joueur(donnees_b);
    {
        TForm1& f = banc.demarrer();
        QCOMPARE(f.findChild<Memo*>("Memo1")->nombre_lignes(), 0);
        QCOMPARE(f.findChild<GroupeRadio*>("RadioGroup_nb_essais")->itemIndex(), 3);  // a first start of its own
        banc.arreter();
    }
    QCOMPARE(lire_octets(mem_b), QByteArray());
    QCOMPARE(lire_octets(mem_a), ligne_a);

    banc.changer_de_joueur(donnees_a);
    {
        TForm1& f = banc.demarrer();
        QCOMPARE(f.findChild<Memo*>("Memo1")->nombre_lignes(), 1);
        QCOMPARE(f.findChild<GroupeRadio*>("RadioGroup_nb_essais")->itemIndex(), 1);
        banc.arreter();
    }

    // Nothing was written inside the installed tree.
    QCOMPARE(QDir(installe).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), dans_l_installation);
    QCOMPARE(QDir(listes).entryList(QDir::Files), QStringList{QStringLiteral("mini liste 1461 mots.txt")});
}

void TestEmplacementsJeu::dossier_cyrillique_puis_redemarrage()
{
    const QString jeu = QStringLiteral("\u0418\u0433\u0440\u0430");  // "Игра"
    const QString listes = QStringLiteral("\u0421\u043B\u043E\u0432\u0430");  // "Слова"
    const QString nom_liste = QStringLiteral("liste \u0436.txt");
    BancFenetre banc;
    banc.ecrire(jeu + QStringLiteral("/dictionnaires/mini liste 1461 mots.txt"), liste_chat);
    banc.placer_executable(jeu + QStringLiteral("/talvoreen"));
    const QString dossier_jeu = banc.dossier() + '/' + jeu;
    const QByteArray marque("\xEF\xBB\xBF");
    {
        TForm1& f = banc.demarrer();
        QCOMPARE(f.etat_du_jeu().mot_tire, std::string("chat"));
        QCOMPARE(lire_octets(dossier_jeu + QStringLiteral("/talvoreen.ini")),
                 dix_lignes({marque + QDir::toNativeSeparators(dossier_jeu + QStringLiteral("/dictionnaires")).toUtf8(),
                             "mini liste 1461 mots.txt", "0", "3", "11597567"}));
        gagner_chat(banc);
        banc.arreter();
    }
    QVERIFY(banc.vus.size() == 1);  // the end-of-game dialog, no error
    QVERIFY(lire_octets(dossier_jeu + QStringLiteral("/mem_1.txt")).startsWith("<chat>=4"));

    // A list chosen in another folder of that kind is kept too.
    const QString autre = banc.ecrire(listes + '/' + nom_liste, "pomme;fruit\r\n");
    {
        TForm1& f = banc.demarrer();
        QCOMPARE(f.findChild<Memo*>("Memo1")->nombre_lignes(), 1);
        banc.choisir_fichier(autre);
        f.SpeedButton1Click(f.findChild<QPushButton*>("SpeedButton1"));
        QCOMPARE(f.etat_du_jeu().mot_tire, std::string("pomme"));
        banc.arreter();
    }
    const QByteArray ini = lire_octets(dossier_jeu + QStringLiteral("/talvoreen.ini"));
    QVERIFY(ini.startsWith(marque + QDir::toNativeSeparators(QFileInfo(autre).absolutePath()).toUtf8() + "\r\n" + marque
                           + nom_liste.toUtf8()
                           + "\r\n"));

    banc.vus.clear();
    TForm1& f = banc.demarrer();
    QVERIFY2(banc.vus.isEmpty(), "no file chooser, no error at the restart");
    QCOMPARE(f.etat_du_jeu().mot_tire, std::string("pomme"));
    QCOMPARE(f.findChild<Etiquette*>("Label15")->text(), nom_liste);
    QCOMPARE(f.findChild<Memo*>("Memo1")->nombre_lignes(), 1);
}

void TestEmplacementsJeu::dossier_de_tout_nom_data()
{
    QTest::addColumn<QByteArray>("nom");         // the folder's name, bytes on the disk
    QTest::addColumn<QByteArray>("en_ligne_1");  // the name in settings line 1
    QTest::addColumn<bool>("marque");            // line 1 after the UTF-8 mark
    QTest::newRow("byte FF, not UTF-8") << QByteArray("bad\xFF" "dir") << QByteArray("bad\xFF" "dir") << true;
    QTest::newRow("Latin-1 byte, not UTF-8") << QByteArray("caf\xE9") << QByteArray("caf\xE9") << true;
    const QByteArray igra("\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0");  // "Игра"
    QTest::newRow("Cyrillic, UTF-8") << igra << igra << true;
    QTest::newRow("Windows-1252 accent") << QByteArray("\xC3\xA9t\xC3\xA9") << QByteArray("\xE9t\xE9") << false;
}

#ifndef _WIN32
void TestEmplacementsJeu::jouer_sous_son_nom(const QByteArray& preparation, const QByteArray& jeu,
                                             const QString& lien, const QString& maison)
{
    QVERIFY(std::rename(preparation.constData(), jeu.constData()) == 0);
    const PartiePilotee p = jouer_partie_pilotee(lien, {QStringLiteral("-"), QStringLiteral("chat")}, maison);
    QVERIFY(std::rename(jeu.constData(), preparation.constData()) == 0);
    QVERIFY2(p.finie, "the program did not end");
    QCOMPARE(p.code, 0);
    QCOMPARE(p.sortie, QByteArray("1"));
}
#endif

// The driven game, copied into the folder as "talvoreen", finds its own path
// as the program does. The folder is filled and read under an ASCII name,
// through Qt's own file classes, and bears its real name only while the
// game runs.
void TestEmplacementsJeu::dossier_de_tout_nom()
{
#ifdef _WIN32
    QSKIP("Windows names are UTF-16: no folder is named by bytes that are not UTF-8");
#else
    QFETCH(QByteArray, nom);
    QFETCH(QByteArray, en_ligne_1);
    QFETCH(bool, marque);

    QTemporaryDir racine, maison;
    QVERIFY(racine.isValid() && maison.isValid());
    const QString preparation = racine.filePath(QStringLiteral("preparation"));
    QVERIFY(QDir().mkpath(preparation + QStringLiteral("/dictionnaires")));
    {
        QFile liste(preparation + QStringLiteral("/dictionnaires/mini liste 1461 mots.txt"));
        QVERIFY(liste.open(QIODevice::WriteOnly));
        liste.write("chat;animal\r\nchien;ami\r\n");
    }
    QVERIFY(QFile::copy(QStringLiteral(TALVOREEN_PARTIE_PILOTEE), preparation + QStringLiteral("/talvoreen")));
    const QByteArray jeu = QFile::encodeName(racine.path()) + '/' + nom;
    const QString lien = racine.filePath(QStringLiteral("lien"));
    QVERIFY(::symlink((jeu + "/talvoreen").constData(), QFile::encodeName(lien).constData()) == 0);

    const QByteArray ligne_1 = (marque ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + QFile::encodeName(racine.path())
                               + '/' + en_ligne_1 + "/dictionnaires";
    const QByteArray partie("<chat>=4        \tgagn\xE9\t4 ok\t0 faux\r\n");
    const QString ini = preparation + QStringLiteral("/talvoreen.ini");
    const QString mem = preparation + QStringLiteral("/mem_1.txt");

    jouer_sous_son_nom(QFile::encodeName(preparation), jeu, lien, maison.path());
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(lire_octets(ini), dix_lignes({ligne_1, "mini liste 1461 mots.txt", "0", "3", "11597567"}));
    QCOMPARE(lire_octets(mem), partie);

    // Another tries setting: kept only if the restart reads this very file.
    const QByteArray autres_essais = dix_lignes({ligne_1, "mini liste 1461 mots.txt", "0", "1", "11597567"});
    {
        QFile f(ini);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(autres_essais);
    }
    jouer_sous_son_nom(QFile::encodeName(preparation), jeu, lien, maison.path());
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(lire_octets(ini), autres_essais);
    QCOMPARE(lire_octets(mem), partie + partie);
    // Nothing was written anywhere else.
    QCOMPARE(QDir(racine.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
             (QStringList{QStringLiteral("lien"), QStringLiteral("preparation")}));
#endif
}

QTEST_MAIN(TestEmplacementsJeu)
#include "tst_emplacements_jeu.moc"
