// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's files in use: two players on one installed game keep their own
// settings and results, and a game in a folder whose name Windows-1252
// cannot hold starts, saves, and finds everything again at the next start.
#include "banc_fenetre.h"

#include "platform/controles.h"
#include "wordlist/cp1252.h"

#include <QPushButton>
#include <QTest>

namespace {

const std::string liste_chat = "chat;f\xE9lin domestique\r\n";
const QString listes_installees = QStringLiteral("usr/share/games/talvoreen/dictionnaires");

// Plays the one word of `liste_chat` to a win.
void gagner_chat(BancFenetre& banc)
{
    for (char c : std::string("chat"))
        banc.cliquer_lettre(c);
}

QByteArray lire(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

QByteArray dix_lignes(const QList<QByteArray>& debut)
{
    QByteArray t;
    for (int i = 0; i < 10; ++i)
        t += (i < debut.size() ? debut[i] : QByteArray()) + "\r\n";
    return t;
}

}  // namespace

class TestEmplacementsJeu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void deux_joueurs_sur_une_installation();
    void dossier_cyrillique_puis_redemarrage();
};

void TestEmplacementsJeu::initTestCase()
{
    // As the program names itself: the player's data folder is ".../Talvoreen".
    QCoreApplication::setApplicationName(QStringLiteral("Talvoreen"));
}

void TestEmplacementsJeu::deux_joueurs_sur_une_installation()
{
    BancFenetre banc;
    banc.ecrire(listes_installees + QStringLiteral("/mini liste 1461 mots.txt"), liste_chat);
    QVERIFY(QDir(banc.dossier()).mkpath(QStringLiteral("usr/games")));
    banc.placer_executable(QStringLiteral("usr/games/talvoreen"));
    const QString donnees_a = banc.dossier() + QStringLiteral("/alice/.local/share");
    const QString donnees_b = banc.dossier() + QStringLiteral("/bruno/.local/share");
    const QString ini_a = donnees_a + QStringLiteral("/Talvoreen/talvoreen.ini");
    const QString mem_a = donnees_a + QStringLiteral("/Talvoreen/mem_1.txt");
    const QString mem_b = donnees_b + QStringLiteral("/Talvoreen/mem_1.txt");

    qputenv("XDG_DATA_HOME", donnees_a.toLocal8Bit());
    {
        TForm1& f = banc.demarrer();
        QCOMPARE(f.etat.mot_tire, std::string("chat"));  // the installed default list
        gagner_chat(banc);
        QCOMPARE(f.Memo1->nombre_lignes(), 1);
        f.RadioGroup_nb_essais->setItemIndex(1);
        banc.arreter();
    }
    const QByteArray ligne_a = lire(mem_a);
    QVERIFY2(ligne_a.startsWith("<chat>=4") && ligne_a.contains("gagn\xE9"), ligne_a.constData());
    QCOMPARE(lire(ini_a), dix_lignes({depuis_qstring(banc.dossier() + '/' + listes_installees).c_str(),
                                      "mini liste 1461 mots.txt", "0", "1", "11597567"}));

    qputenv("XDG_DATA_HOME", donnees_b.toLocal8Bit());
    {
        TForm1& f = banc.demarrer();
        QCOMPARE(f.Memo1->nombre_lignes(), 0);
        QCOMPARE(f.RadioGroup_nb_essais->itemIndex(), 3);  // a first start of its own
        banc.arreter();
    }
    QCOMPARE(lire(mem_b), QByteArray());
    QCOMPARE(lire(mem_a), ligne_a);

    qputenv("XDG_DATA_HOME", donnees_a.toLocal8Bit());
    {
        TForm1& f = banc.demarrer();
        QCOMPARE(f.Memo1->nombre_lignes(), 1);
        QCOMPARE(f.RadioGroup_nb_essais->itemIndex(), 1);
        banc.arreter();
    }
    qunsetenv("XDG_DATA_HOME");

    // Nothing was written inside the installed tree.
    QCOMPARE(QDir(banc.dossier() + QStringLiteral("/usr/games")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList());
    QCOMPARE(QDir(banc.dossier() + '/' + listes_installees).entryList(QDir::Files),
             QStringList{QStringLiteral("mini liste 1461 mots.txt")});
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
        QCOMPARE(f.etat.mot_tire, std::string("chat"));
        QCOMPARE(lire(dossier_jeu + QStringLiteral("/talvoreen.ini")),
                 dix_lignes({marque + (dossier_jeu + QStringLiteral("/dictionnaires")).toUtf8(),
                             "mini liste 1461 mots.txt", "0", "3", "11597567"}));
        gagner_chat(banc);
        banc.arreter();
    }
    QVERIFY(banc.vus.size() == 1);  // the end-of-game dialog, no error
    QVERIFY(lire(dossier_jeu + QStringLiteral("/mem_1.txt")).startsWith("<chat>=4"));

    // A list chosen in another folder of that kind is kept too.
    const QString autre = banc.ecrire(listes + '/' + nom_liste, "pomme;fruit\r\n");
    {
        TForm1& f = banc.demarrer();
        QCOMPARE(f.Memo1->nombre_lignes(), 1);
        banc.choisir_fichier(autre);
        f.SpeedButton1Click(f.SpeedButton1);
        QCOMPARE(f.etat.mot_tire, std::string("pomme"));
        banc.arreter();
    }
    const QByteArray ini = lire(dossier_jeu + QStringLiteral("/talvoreen.ini"));
    QVERIFY(ini.startsWith(marque + QFileInfo(autre).absolutePath().toUtf8() + "\r\n" + marque + nom_liste.toUtf8()
                           + "\r\n"));

    banc.vus.clear();
    TForm1& f = banc.demarrer();
    QVERIFY2(banc.vus.isEmpty(), "no file chooser, no error at the restart");
    QCOMPARE(f.etat.mot_tire, std::string("pomme"));
    QCOMPARE(f.Label15->text(), nom_liste);
    QCOMPARE(f.Memo1->nombre_lignes(), 1);
}

QTEST_MAIN(TestEmplacementsJeu)
#include "tst_emplacements_jeu.moc"
