// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The saved list read ahead at start-up: which list the settings name, and
// when the lists read ahead may stand for a read done now.

#include "outils_fichiers.h"
#include "commun/fichier_illisible.h"
#include "persist/chemins.h"
#include "persist/lecture_anticipee.h"
#include "persist/parametres.h"

#include <QDateTime>
#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <future>
#include <new>

// Checks that a list read in the background at start-up is used only when it equals a read done
// now. The settings give a request, a path and a minimum length; lire_en_avance starts on it, and
// prendre_lecture_en_avance hands the result over once, or nothing if the request differs, the
// file has changed or the read failed. What is read ahead is held outside the test object, so
// cleanup must drop it between tests. LecteurSignale lets a test wait for the read to end before
// it alters the file.
Q_DECLARE_METATYPE(std::string)

namespace {

// Mixes what a list may hold: UTF-8 accents, both separators, CRLF ends, a line of spaces and a
// four-letter word that a minimum of 5 leaves out.
const std::string liste_accents = "\xC3\xA9tag\xC3\xA8re;meuble\r\nabricot,fruit\r\n  \r\nchat\r\n";

// A reader that tells when it has finished.
struct LecteurSignale {
    // Shared because a promise cannot be copied, while the reader that holds it may be; it also
    // stays alive if the reader outlasts this object.
    std::shared_ptr<std::promise<void>> fini = std::make_shared<std::promise<void>>();
    // Must stay declared after fini: members are initialised in declaration order, and this one is
    // taken from it.
    std::future<void> attente = fini->get_future();

    LecteurListe lecteur()
    {
        // Captures the shared pointer and not this, so the reader does not depend on the object's
        // lifetime.
        return [fini = fini](const std::string& chemin, int longueur_min) {
            ResultatLecture r = lire_fichier_liste(chemin, longueur_min);
            // Signals only once the file has been read. A promise can be set a single time, so one
            // LecteurSignale serves one read.
            fini->set_value();
            return r;
        };
    }
    // The time limit turns a reader that never finishes into a failed test instead of a hung one.
    bool attendre() { return attente.wait_for(std::chrono::seconds(60)) == std::future_status::ready; }
};

// A failed QCOMPARE returns from this helper only: the failure is recorded, but the calling test
// goes on.
void comparer(const ListeChaines& a, const ListeChaines& b)
{
    QCOMPARE(a.en_vecteur(), b.en_vecteur());
}

}  // namespace

class TestLectureAnticipee : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void liste_lue_au_demarrage_data();
    void liste_lue_au_demarrage();
    void servie_une_fois_comme_une_lecture_directe();
    void dossier_hors_utf8_lu_en_avance();
    void autre_demande_non_servie_data();
    void autre_demande_non_servie();
    void fichier_change_depuis_relu_data();
    void fichier_change_depuis_relu();
    void echec_jamais_servi_data();
    void echec_jamais_servi();
};

void TestLectureAnticipee::cleanup()
{
    // Runs after each data row as well, so a read started by one row cannot be handed to the next.
    oublier_lecture_en_avance();
}

void TestLectureAnticipee::liste_lue_au_demarrage_data()
{
    QTest::addColumn<bool>("avec_ini");
    QTest::addColumn<QString>("dossier");   // under the temporary folder
    QTest::addColumn<QString>("nom");
    QTest::addColumn<std::string>("l3");
    QTest::addColumn<std::string>("l5");
    QTest::addColumn<int>("longueur_min");  // 0: nothing to read ahead

    const QString listes = QStringLiteral("listes");
    const QString nom = QStringLiteral("ma liste.txt");
    QTest::newRow("first length item") << true << listes << nom << std::string("0") << std::string("") << 1;
    QTest::newRow("empty line 3 is the first item") << true << listes << nom << std::string("") << std::string("") << 1;
    QTest::newRow("item 2: seven letters") << true << listes << nom << std::string("2") << std::string("0") << 7;
    // The $ prefix marks hexadecimal: $1 is index 1, hence 5.
    QTest::newRow("hexadecimal item") << true << listes << nom << std::string("$1") << std::string("0") << 5;
    QTest::newRow("index above the items selects the last") << true << listes << nom << std::string("7")
                                                           << std::string("0") << 9;
    // An index below the range is not clamped like one above it: no item is selected, and the
    // minimum length is then 1.
    QTest::newRow("index below the items selects none") << true << listes << nom << std::string("-4")
                                                       << std::string("0") << 1;
    QTest::newRow("folder that Windows-1252 cannot hold")
        << true << QStringLiteral("\u0418\u0433\u0440\u0430") << nom << std::string("0") << std::string("") << 1;
    QTest::newRow("no settings: the shipped list plays") << false << listes << nom << std::string("0")
                                                        << std::string("") << 0;
    // The test only ever writes "ma liste.txt", so this name leads to no file and no request is
    // expected.
    QTest::newRow("missing list: the chooser opens") << true << listes << QStringLiteral("autre.txt")
                                                    << std::string("0") << std::string("") << 0;
    QTest::newRow("line 3 not a number stops the start-up") << true << listes << nom << std::string("abc")
                                                           << std::string("") << 0;
    QTest::newRow("line 5 not a number stops the start-up") << true << listes << nom << std::string("1")
                                                           << std::string("12x") << 0;
}

void TestLectureAnticipee::liste_lue_au_demarrage()
{
    QFETCH(bool, avec_ini);
    QFETCH(QString, dossier);
    QFETCH(QString, nom);
    QFETCH(std::string, l3);
    QFETCH(std::string, l5);
    QFETCH(int, longueur_min);

    QTemporaryDir racine;
    const QString rep = racine.filePath(dossier);
    QVERIFY(QDir().mkpath(rep));
    // The name on disk is fixed, while the settings name the row's nom; that is how a row can ask
    // for a missing list.
    QVERIFY(ecrire_octets(rep + QStringLiteral("/ma liste.txt"), octets(liste_accents)));
    Emplacements e;
    e.fichier_parametres = racine.filePath(QStringLiteral("talvoreen.ini"));
    e.fichier_journal = racine.filePath(QStringLiteral("mem_1.txt"));
    e.dossier_listes = racine.filePath(QStringLiteral("dictionnaires"));
    if (avec_ini)
        QVERIFY(ecrire_octets(e.fichier_parametres,
                              dix_lignes({octets(valeur_de_chemin(rep)), octets(valeur_de_chemin(nom)),
                                          octets(l3), "3", octets(l5)})));

    const std::optional<DemandeLecture> d = ::liste_du_demarrage(e);
    // A minimum length of 0 in the table stands for no request at all.
    QCOMPARE(d.has_value(), longueur_min != 0);
    if (d) {
        QCOMPARE(d->chemin, joindre_chemin(rep, nom));
        QCOMPARE(d->longueur_min, longueur_min);
    }
}

void TestLectureAnticipee::servie_une_fois_comme_une_lecture_directe()
{
    QTemporaryDir racine;
    const QString chemin = racine.filePath(QStringLiteral("liste.txt"));
    QVERIFY(ecrire_octets(chemin, octets(liste_accents)));

    lire_en_avance({chemin, 5});
    // Nothing waits between the two calls, so the result must be handed over even when it is asked
    // for at once.
    std::optional<ResultatLecture> lu = prendre_lecture_en_avance(chemin, 5);
    QVERIFY(lu);
    QVERIFY(lu->etat == ResultatLecture::Etat::lue);
    // A plain read of the same file, with the same minimum, serves as the expected value for all
    // three parts of the list.
    const ResultatLecture direct = lire_fichier_liste(octets_de_chemin(chemin).toStdString(), 5);
    comparer(lu->liste.lignes, direct.liste.lignes);
    comparer(lu->liste.mots, direct.liste.mots);
    comparer(lu->liste.definitions, direct.liste.definitions);
    // The accented word takes nine bytes in the file and comes out as seven, one per letter; chat,
    // with four letters, falls below 5.
    QCOMPARE(lu->liste.mots.en_vecteur(), (std::vector<std::string>{"\xE9tag\xE8re", "abricot"}));

    // A second load of the same list reads it itself.
    QVERIFY(!prendre_lecture_en_avance(chemin, 5));
}

// A game in a folder named with the byte FF: the start-up finds its
// settings, reads the list they name and hands it over.
void TestLectureAnticipee::dossier_hors_utf8_lu_en_avance()
{
    if (plateforme_courante() == Plateforme::windows)
        QSKIP("Windows names are UTF-16: no folder is named by bytes that are not UTF-8");
    QTemporaryDir racine;
    // The tree is filled under a plain name first, because Qt could not write into it under its
    // final one.
    const QString preparation = racine.filePath(QStringLiteral("preparation"));
    const QByteArray jeu = QFile::encodeName(racine.path()) + "/bad\xFF" "dir";
    // Already the final path: the settings must name the folder as it will be after the rename.
    const QString listes = chemin_de_octets(jeu + "/dictionnaires");
    QVERIFY(QDir().mkpath(preparation + QStringLiteral("/dictionnaires")));
    QVERIFY(ecrire_octets(preparation + QStringLiteral("/dictionnaires/ma liste.txt"), octets(liste_accents)));
    QVERIFY(ecrire_octets(preparation + QStringLiteral("/talvoreen.ini"),
                          dix_lignes({octets(valeur_de_chemin(listes)), "ma liste.txt", "1", "3", "0"})));
    // Qt's own file classes cannot reach the folder once it bears that name.
    QVERIFY(std::rename(QFile::encodeName(preparation).constData(), jeu.constData()) == 0);
    // Gives the folder back a name Qt can handle. Declared after racine, the guard runs first, so
    // the temporary folder can then be removed.
    const auto rendre_le_nom = qScopeGuard(
        [&] { std::rename(jeu.constData(), QFile::encodeName(preparation).constData()); });

    // Only the executable's path is given: the settings beside it, the list's name and its length
    // all have to be found from there.
    lancer_lecture_du_demarrage(chemin_de_octets(jeu + "/talvoreen"));
    const std::optional<ResultatLecture> lu =
        prendre_lecture_en_avance(joindre_chemin(listes, QStringLiteral("ma liste.txt")), 5);
    QVERIFY(lu);
    QCOMPARE(lu->liste.mots.en_vecteur(), (std::vector<std::string>{"\xE9tag\xE8re", "abricot"}));
}

void TestLectureAnticipee::autre_demande_non_servie_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("longueur_min");
    // Each row differs from the request made below, liste.txt with 1, in a single part, so each
    // part is shown to matter alone.
    QTest::newRow("another list") << QStringLiteral("autre.txt") << 1;
    QTest::newRow("another minimum length") << QStringLiteral("liste.txt") << 7;
}

void TestLectureAnticipee::autre_demande_non_servie()
{
    QFETCH(QString, nom);
    QFETCH(int, longueur_min);
    QTemporaryDir racine;
    const QString chemin = racine.filePath(QStringLiteral("liste.txt"));
    QVERIFY(ecrire_octets(chemin, octets(liste_accents)));
    // The other list really exists, so a refusal comes from the mismatch and not from a missing
    // file.
    QVERIFY(ecrire_octets(racine.filePath(QStringLiteral("autre.txt")), "autre\r\n"));

    lire_en_avance({chemin, 1});
    QVERIFY(!prendre_lecture_en_avance(racine.filePath(nom), longueur_min));
    // The first load decides: the lists read ahead are gone.
    QVERIFY(!prendre_lecture_en_avance(chemin, 1));
}

void TestLectureAnticipee::fichier_change_depuis_relu_data()
{
    // The number selects a case of the switch in the test; 4 has none, as that change is made
    // inside the reader.
    QTest::addColumn<int>("changement");
    QTest::newRow("rewritten in place, same size") << 0;
    // The new file holds the same bytes, so equal content does not make it the file that was read.
    QTest::newRow("replaced by another file") << 1;
    QTest::newRow("removed") << 2;
    QTest::newRow("times set back after a rewrite") << 3;
    QTest::newRow("written to while it was read") << 4;
}

void TestLectureAnticipee::fichier_change_depuis_relu()
{
    QFETCH(int, changement);
    QTemporaryDir racine;
    const QString chemin = racine.filePath(QStringLiteral("liste.txt"));
    QVERIFY(ecrire_octets(chemin, "chat\r\n"));
    // Written long ago, so that a rewrite within the same clock tick still
    // shows in the file's times.
    const QDateTime autrefois = QDateTime::currentDateTime().addSecs(-3600);
    {
        QFile f(chemin);
        // ReadWrite keeps the content, and setFileTime needs an open file. The block closes it
        // before the read starts.
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(autrefois, QFileDevice::FileModificationTime));
    }

    LecteurSignale signal;
    LecteurListe lecteur = signal.lecteur();
    if (changement == 4)
        lecteur = [lecteur, chemin](const std::string& c, int n) {
            // The list is read first and the file rewritten before the reader returns, so the
            // result is out of date as soon as it is delivered.
            ResultatLecture r = lecteur(c, n);
            ecrire_octets(chemin, "chien\n");
            return r;
        };
    lire_en_avance({chemin, 1}, lecteur);
    // The change has to come after the read. Made earlier, it could be what the reader saw, and
    // serving the list would then be right.
    QVERIFY(signal.attendre());
    switch (changement) {
    case 0:
        // Both "chat\r\n" and "chien\n" are six bytes long, so the size does not give the change
        // away.
        QVERIFY(ecrire_octets(chemin, "chien\n"));
        break;
    case 1: {
        const QString autre = racine.filePath(QStringLiteral("autre.txt"));
        QVERIFY(ecrire_octets(autre, "chat\r\n"));
        // QFile::rename does not overwrite an existing file, so the old one has to go first.
        QVERIFY(QFile::remove(chemin));
        QVERIFY(QFile::rename(autre, chemin));
        break;
    }
    case 2:
        QVERIFY(QFile::remove(chemin));
        break;
    case 3: {
        QVERIFY(ecrire_octets(chemin, "chien\n"));
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Size and modification time are now both as they were before the read, so those two alone
        // cannot reveal the rewrite.
        QVERIFY(f.setFileTime(autrefois, QFileDevice::FileModificationTime));
        break;
    }
    }
    QVERIFY(!prendre_lecture_en_avance(chemin, 1));
}

void TestLectureAnticipee::echec_jamais_servi_data()
{
    QTest::addColumn<bool>("lecteur_en_echec");  // else the file cannot be read
    QTest::newRow("read fails") << false;
    QTest::newRow("reader out of memory") << true;
}

void TestLectureAnticipee::echec_jamais_servi()
{
    QFETCH(bool, lecteur_en_echec);
    QTemporaryDir racine;
    // Has to live until the end of the test, as its path is used by the read below.
    FichierIllisible illisible;
    QString chemin = illisible.chemin();
    if (lecteur_en_echec) {
        chemin = racine.filePath(QStringLiteral("liste.txt"));
        QVERIFY(ecrire_octets(chemin, "chat\r\n"));
    }
    // An empty path means that this system offers no such file; the out-of-memory row has its own
    // file and is not skipped.
    if (chemin.isEmpty())
        QSKIP("no file that exists but cannot be read on this system");
    if (lecteur_en_echec)
        lire_en_avance({chemin, 1}, [](const std::string&, int) -> ResultatLecture { throw std::bad_alloc(); });
    else
        lire_en_avance({chemin, 1});
    // After either failure nothing is handed over, and the reader's exception must not come out of
    // this call.
    QVERIFY(!prendre_lecture_en_avance(chemin, 1));
}

QTEST_GUILESS_MAIN(TestLectureAnticipee)
#include "tst_lecture_anticipee.moc"
