// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One game per player's files: the claim, the call a second start sends to
// the running game, and the claim's end with the process that held it.

#include "platform/system/instance_unique.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

using instance_unique::Reclamation;

class TestInstanceUnique : public QObject {
    Q_OBJECT
private slots:
    // On Linux the claims lie in the user's runtime folder: these tests'
    // go to one of their own, which goes with them.
    void initTestCase() { qputenv("XDG_RUNTIME_DIR", QFile::encodeName(execution.path())); }
    void cleanup() { instance_unique::liberer(); }
    void seconde_reclamation_appelle_la_premiere_data();
    void seconde_reclamation_appelle_la_premiere();
    void programme_lance_ne_garde_pas_la_reclamation();
    void reclamation_entre_comptes();

private:
    QTemporaryDir execution;
};

namespace {

QByteArray cle_neuve()
{
    return "/tmp/jeu-" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
}

// A folder of the player's files that the machine's other accounts may
// write too: on Windows the claim does not ask, on Linux it takes such a
// folder only.
bool partager(const QTemporaryDir& dossier)
{
    return QFile::setPermissions(dossier.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                     QFileDevice::WriteOther | QFileDevice::ExeOther);
}

}  // namespace

void TestInstanceUnique::seconde_reclamation_appelle_la_premiere_data()
{
    QTest::addColumn<QByteArray>("jeton");
    QTest::newRow("no token") << QByteArray();
    QTest::newRow("a Wayland activation token") << QByteArray("kwin-1234_TIME5678");
    QTest::newRow("a token longer than a read") << QByteArray(3000, 'j');
}

void TestInstanceUnique::seconde_reclamation_appelle_la_premiere()
{
    QFETCH(QByteArray, jeton);
    const QByteArray cle = cle_neuve();
    QCOMPARE(instance_unique::reclamer(cle), Reclamation::obtenue);
    QList<QByteArray> appels;
    instance_unique::sur_appel([&](const QByteArray& j) { appels.append(j); });

    QCOMPARE(instance_unique::reclamer(cle, jeton), Reclamation::deja_ouverte);
    QTRY_COMPARE(appels.size(), 1);
    QCOMPARE(appels.first(), jeton);
    QCOMPARE(instance_unique::reclamer(cle), Reclamation::deja_ouverte);
    QTRY_COMPARE(appels.size(), 2);

    // Given up, the files can be claimed anew.
    instance_unique::liberer();
    QCOMPARE(instance_unique::reclamer(cle), Reclamation::obtenue);
}

// A browser or an editor the game starts outlives it: it must not hold the
// game's files after the game has ended.
void TestInstanceUnique::programme_lance_ne_garde_pas_la_reclamation()
{
    const QByteArray cle = cle_neuve();
    QTemporaryDir jeu;
    QVERIFY(partager(jeu));
    QCOMPARE(instance_unique::reclamer(cle), Reclamation::obtenue);
    QCOMPARE(instance_unique::reclamer_entre_comptes(jeu.path()), Reclamation::obtenue);
    QProcess enfant;
#ifdef _WIN32
    // The command interpreter waits for its commands on its input.
    enfant.start(QStringLiteral("cmd.exe"), {});
#else
    enfant.start(QStringLiteral("sleep"), {QStringLiteral("30")});
#endif
    QVERIFY(enfant.waitForStarted());
    instance_unique::liberer();
    QCOMPARE(instance_unique::reclamer(cle), Reclamation::obtenue);
    QCOMPARE(instance_unique::reclamer_entre_comptes(jeu.path()), Reclamation::obtenue);
    enfant.kill();
    enfant.waitForFinished();
}

// The claim that covers every account, met by a second claim on the same
// folder (which another account's game makes the same way): refused while
// it is held, saying which folder; free again once given up, and nothing of
// it left beside the files.
void TestInstanceUnique::reclamation_entre_comptes()
{
    QTemporaryDir jeu;
    QVERIFY(partager(jeu));
    QCOMPARE(instance_unique::reclamer_entre_comptes(jeu.path()), Reclamation::obtenue);
    QCOMPARE(instance_unique::motif_du_refus(), QString());
    QCOMPARE(instance_unique::reclamer_entre_comptes(jeu.path()), Reclamation::refusee);
    QVERIFY2(instance_unique::motif_du_refus().contains(QDir::toNativeSeparators(jeu.path())),
             qPrintable(instance_unique::motif_du_refus()));
    instance_unique::liberer();
    QCOMPARE(QDir(jeu.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList());
    QCOMPARE(instance_unique::reclamer_entre_comptes(jeu.path()), Reclamation::obtenue);
}

QTEST_GUILESS_MAIN(TestInstanceUnique)
#include "tst_instance_unique.moc"
