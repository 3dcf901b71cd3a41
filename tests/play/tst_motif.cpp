// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An extract's pattern pressed for the game being played: what a pass
// presses and where it stops, and the first word's second pass.

#include "play/motif.h"

#include "commun/octets.h"

#include <QByteArray>
#include <QTest>

#include <string>

namespace {

// What the press of one character does besides being pressed.
enum class Effet { aucun, rien_presse, extrait_quitte, partie_finie };

} // namespace

Q_DECLARE_METATYPE(Effet)

class TestMotif : public QObject {
    Q_OBJECT

private slots:
    void une_passe_data();
    void une_passe();
    void seconde_passe_data();
    void seconde_passe();
};

void TestMotif::une_passe_data()
{
    QTest::addColumn<QByteArray>("motif");
    QTest::addColumn<int>("rang");         // the press that has the effect
    QTest::addColumn<Effet>("effet");
    QTest::addColumn<QByteArray>("demandes");  // the characters handed to the press

    QTest::newRow("every character, in order") << QByteArray("ch\xE9") << 0 << Effet::aucun << QByteArray("ch\xE9");
    QTest::newRow("empty pattern presses nothing") << QByteArray() << 0 << Effet::aucun << QByteArray();
    QTest::newRow("window closed stops the pass") << QByteArray("abc") << 1 << Effet::rien_presse << QByteArray("ab");
    QTest::newRow("extract left stops the pass") << QByteArray("abc") << 0 << Effet::extrait_quitte << QByteArray("a");
    QTest::newRow("game decided stops the pass") << QByteArray("abcd") << 2 << Effet::partie_finie << QByteArray("abc");
}

void TestMotif::une_passe()
{
    QFETCH(QByteArray, motif);
    QFETCH(int, rang);
    QFETCH(Effet, effet);
    QFETCH(QByteArray, demandes);
    EtatJeu etat;
    etat.mode_extrait = true;
    etat.motif_extrait = chaine(motif);
    etat.numero_partie = 3;

    std::string vus;
    bool toutes_du_motif = true;
    passer_le_motif(etat, [&](char c) {
        toutes_du_motif = toutes_du_motif && etat.pressions_du_motif == 1;
        const bool a_l_effet = int(vus.size()) == rang;
        vus += c;
        if (a_l_effet && effet == Effet::extrait_quitte)
            etat.mode_extrait = false;
        if (a_l_effet && effet == Effet::partie_finie)
            ++etat.numero_partie;
        return !(a_l_effet && effet == Effet::rien_presse);
    });
    QCOMPARE(octets(vus), demandes);
    QVERIFY(toutes_du_motif);
    QCOMPARE(etat.pressions_du_motif, 0);
}

void TestMotif::seconde_passe_data()
{
    QTest::addColumn<bool>("extrait");
    QTest::addColumn<int>("parties_depuis");  // games set up since play with the extract started
    QTest::addColumn<bool>("seconde");

    QTest::newRow("first word still played") << true << 1 << true;
    QTest::newRow("first pass decided the first word") << true << 2 << false;
    QTest::newRow("first pass decided two words") << true << 3 << false;
    QTest::newRow("extract left meanwhile") << false << 1 << false;
}

void TestMotif::seconde_passe()
{
    QFETCH(bool, extrait);
    QFETCH(int, parties_depuis);
    QFETCH(bool, seconde);
    EtatJeu etat;
    etat.mode_extrait = extrait;
    etat.numero_partie = 7 + parties_depuis;
    etat.nb_reussis = 4;

    QCOMPARE(seconde_passe_du_motif(etat, 7), seconde);
    // The second pass counts its own hits from zero; otherwise the count stands.
    QCOMPARE(etat.nb_reussis, seconde ? 0 : 4);
}

QTEST_GUILESS_MAIN(TestMotif)
#include "tst_motif.moc"
