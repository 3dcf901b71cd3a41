// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up with the saved list read ahead: the window's first load takes
// those lists only when they are what it would read itself, and every other
// start-up runs as without them.
#include "banc_fenetre.h"
#include "commun/fichier_illisible.h"

#include "persist/chemins.h"

#include "persist/lecture_anticipee.h"
#include "platform/widgets/controles.h"
#include "wordlist/cp1252.h"

#include <QFileDialog>
#include <QTest>

#include <future>
#include <mutex>

namespace {

const std::string liste_fichier = "chat;f\xE9lin\r\nchien;ami\r\nhippopotame;gros\r\n";

// Stands for the reader: a list that no file holds, so that the window
// shows where its lists came from.
ResultatLecture lecture_marquee(const std::string&, int longueur_min)
{
    ResultatLecture r;
    r.liste = lire_liste("marque;lue en avance\r\n", longueur_min);
    return r;
}

// The real reader, telling what it was asked for.
struct LecteurTemoin {
    std::shared_ptr<std::promise<DemandeLecture>> demande = std::make_shared<std::promise<DemandeLecture>>();
    std::future<DemandeLecture> vue = demande->get_future();

    LecteurListe lecteur()
    {
        return [demande = demande](const std::string& chemin, int longueur_min) {
            demande->set_value({chemin_de_octets(QByteArray::fromStdString(chemin)), longueur_min});
            return lire_fichier_liste(chemin, longueur_min);
        };
    }
};

struct Issue {
    QList<DialogueVu> vus;
    std::string mot;
    QString compte;
    QString liste;
};

}  // namespace

class TestLectureAnticipeeFenetre : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void premiere_charge_data();
    void premiere_charge();
    void liste_du_demarrage_lue_en_avance_data();
    void liste_du_demarrage_lue_en_avance();
    void liste_sauvee_absente_ou_illisible_data();
    void liste_sauvee_absente_ou_illisible();
};

void TestLectureAnticipeeFenetre::initTestCase()
{
    // As the program names itself: an installed game's settings go to ".../Talvoreen".
    QCoreApplication::setApplicationName(QStringLiteral("Talvoreen"));
}

void TestLectureAnticipeeFenetre::cleanup()
{
    oublier_lecture_en_avance();
}

void TestLectureAnticipeeFenetre::premiere_charge_data()
{
    QTest::addColumn<QString>("nom");        // the list read ahead, in the lists' folder
    QTest::addColumn<int>("longueur_min");
    QTest::addColumn<QString>("l4");
    QTest::addColumn<int>("servie");         // 1: the lists read ahead, 0: the file's, -1: none loaded
    QTest::newRow("the saved list at its length: taken") << QStringLiteral("liste.txt") << 1 << "3" << 1;
    QTest::newRow("another list: read from the file") << QStringLiteral("autre.txt") << 1 << "3" << 0;
    QTest::newRow("another minimum length: read from the file") << QStringLiteral("liste.txt") << 5 << "3" << 0;
    QTest::newRow("start-up stopped before its load: forgotten") << QStringLiteral("liste.txt") << 1 << "abc" << -1;
}

void TestLectureAnticipeeFenetre::premiere_charge()
{
    QFETCH(QString, nom);
    QFETCH(int, longueur_min);
    QFETCH(QString, l4);
    QFETCH(int, servie);
    BancFenetre banc;
    const QString chemin = banc.ecrire(QStringLiteral("listes/liste.txt"), liste_fichier);
    banc.ecrire(QStringLiteral("listes/autre.txt"), "autre\r\n");
    banc.ecrire_ini(banc.dossier_octets("listes"), "liste.txt", "0", l4.toStdString(), "11597567");

    lire_en_avance({QDir::toNativeSeparators(banc.dossier() + QStringLiteral("/listes/") + nom), longueur_min},
                   lecture_marquee);
    TForm1& f = banc.demarrer();
    const std::vector<std::string> du_fichier{"chat", "chien", "hippopotame"};
    if (servie == 1) {
        QCOMPARE(f.etat.liste_mots.en_vecteur(), std::vector<std::string>{"marque"});
        QCOMPARE(f.etat.mot_tire, std::string("marque"));
        QCOMPARE(f.Label14->text(), QStringLiteral(" 1 mots ou expressions"));
    } else if (servie == 0) {
        QCOMPARE(f.etat.liste_mots.en_vecteur(), du_fichier);
        QCOMPARE(f.Label14->text(), QStringLiteral(" 3 mots ou expressions"));
    } else {
        QVERIFY(f.etat.liste_mots.empty());
    }
    QCOMPARE(banc.vus.size(), servie < 0 ? 1 : 0);

    // Serves the start-up's load only: loading the same list later reads the file.
    f.ChargerListe(chemin);
    QCOMPARE(f.etat.liste_mots.en_vecteur(), du_fichier);
}

void TestLectureAnticipeeFenetre::liste_du_demarrage_lue_en_avance_data()
{
    QTest::addColumn<bool>("installe");
    QTest::addColumn<QString>("l3");
    QTest::newRow("first length item") << false << "0";
    QTest::newRow("item 2") << false << "2";
    QTest::newRow("index above the items") << false << "9";
    QTest::newRow("installed game, settings in the player's folder") << true << "1";
}

void TestLectureAnticipeeFenetre::liste_du_demarrage_lue_en_avance()
{
    QFETCH(bool, installe);
    QFETCH(QString, l3);
    BancFenetre banc;
    banc.ecrire(QStringLiteral("listes/ma liste.txt"), liste_fichier);
    const std::string ini = banc.dossier_octets("listes") + "\r\nma liste.txt\r\n" + l3.toStdString()
                            + "\r\n3\r\n11597567\r\n\r\n\r\n\r\n\r\n\r\n";
    if (installe) {
        banc.installer_pour_tous("loup\r\n");
        banc.changer_de_joueur(banc.dossier() + QStringLiteral("/joueur"));
        banc.ecrire(QStringLiteral("joueur/Talvoreen/talvoreen.ini"), ini);
    } else {
        banc.ecrire(QStringLiteral("talvoreen.ini"), ini);
    }

    LecteurTemoin temoin;
    lancer_lecture_du_demarrage(banc.executable(), temoin.lecteur());
    TForm1& f = banc.demarrer();
    QCOMPARE(temoin.vue.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    const DemandeLecture d = temoin.vue.get();
    // Read ahead: the very list and length the window loaded.
    QCOMPARE(d.chemin, f.etat.chemin_liste);
    QCOMPARE(d.longueur_min, longueur_min_pour_choix(f.RadioGroup_longueur_mot->itemIndex()));
    const ResultatLecture direct = lire_fichier_liste(octets_de_chemin(d.chemin).toStdString(), d.longueur_min);
    QCOMPARE(f.etat.liste_mots.en_vecteur(), direct.liste.mots.en_vecteur());
    QCOMPARE(f.etat.liste_definitions.en_vecteur(), direct.liste.definitions.en_vecteur());
    QCOMPARE(f.etat.liste_extrait.en_vecteur(), direct.liste.lignes.en_vecteur());
    QVERIFY(banc.vus.isEmpty());
}

void TestLectureAnticipeeFenetre::liste_sauvee_absente_ou_illisible_data()
{
    QTest::addColumn<bool>("illisible");  // lines 1 and 2 name a file that exists but fails when read
    QTest::addColumn<QString>("nom");     // else the list, in the bench's folder; a sparse file of 4 GiB for "tr..."
    QTest::newRow("missing list: the chooser") << false << QStringLiteral("absente.txt");
    QTest::newRow("read fails: its message") << true << QString();
    QTest::newRow("too large: its message") << false << QStringLiteral("tr\u00e8s grande.txt");
}

void TestLectureAnticipeeFenetre::liste_sauvee_absente_ou_illisible()
{
    QFETCH(bool, illisible);
    QFETCH(QString, nom);
    FichierIllisible fichier_illisible;
    if (illisible && fichier_illisible.chemin().isEmpty())
        QSKIP("no file that exists but cannot be read on this system");
    const QString dossier = illisible ? fichier_illisible.dossier() : QString();
    if (illisible)
        nom = fichier_illisible.nom();

    // The same start-up without and with the list read ahead.
    Issue issues[2];
    for (int en_avance = 0; en_avance < 2; ++en_avance) {
        BancFenetre banc;
        banc.ecrire(QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), "loup\r\n");
        const QString rep = dossier.isEmpty() ? banc.dossier() + QStringLiteral("/listes") : dossier;
        if (nom.startsWith(QStringLiteral("tr"))) {
            QFile f(banc.ecrire(QStringLiteral("listes/") + nom, "chat\r\n"));
            if (!f.resize(qint64(1) << 32))
                QSKIP("this file system cannot hold a sparse file of 4 GiB");
        }
        banc.ecrire_ini(depuis_qstring(rep), depuis_qstring(nom), "0", "3", "11597567");
        if (en_avance)
            lancer_lecture_du_demarrage(banc.executable());
        TForm1& f = banc.demarrer();
        issues[en_avance] = {banc.vus, f.etat.mot_tire, f.Label14->text(), f.Label15->text()};
        // The two benches' folders differ: messages are compared without them.
        for (DialogueVu& vu : issues[en_avance].vus)
            vu.texte.replace(banc.dossier(), QStringLiteral("<dossier>"));
    }
    const Issue& sans = issues[0];
    const Issue& avec = issues[1];
    QVERIFY(!sans.vus.isEmpty());
    QCOMPARE(avec.vus.size(), sans.vus.size());
    for (qsizetype i = 0; i < sans.vus.size(); ++i) {
        QCOMPARE(avec.vus[i].classe, sans.vus[i].classe);
        QCOMPARE(avec.vus[i].titre, sans.vus[i].titre);
        QCOMPARE(avec.vus[i].texte, sans.vus[i].texte);
    }
    QCOMPARE(avec.mot, sans.mot);
    QCOMPARE(avec.compte, sans.compte);
    QCOMPARE(avec.liste, sans.liste);
}

QTEST_MAIN(TestLectureAnticipeeFenetre)
#include "tst_lecture_anticipee_fenetre.moc"
