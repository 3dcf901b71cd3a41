// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Launches of outside programs: the replaceable runner, web addresses only
// for the browser, and programs started with an argument vector.

#include "platform/lanceur.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using lanceur::Lancement;

class TestLanceur : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { lanceur::remplacer_executeur({}); }

    void executeur_remplace_voit_le_lancement();
    void adresse_non_web_refusee_data();
    void adresse_non_web_refusee();
    void programme_recoit_ses_arguments_sans_shell();
    void programme_absent_echoue();
};

void TestLanceur::executeur_remplace_voit_le_lancement()
{
    QList<Lancement> vus;
    lanceur::remplacer_executeur([&](const Lancement& l) {
        vus.append(l);
        return false;
    });
    const Lancement l{Lancement::Genre::programme, QStringLiteral("notepad.exe"),
                      {QStringLiteral("C:\\listes\\mini liste 1461 mots.txt")}};
    QVERIFY(!lanceur::lancer(l));
    QCOMPARE(vus.size(), 1);
    QCOMPARE(vus.first().genre, Lancement::Genre::programme);
    QCOMPARE(vus.first().cible, l.cible);
    QCOMPARE(vus.first().arguments, l.arguments);
}

void TestLanceur::adresse_non_web_refusee_data()
{
    QTest::addColumn<QString>("adresse");
    QTest::newRow("local file") << "file:///etc/passwd";
    QTest::newRow("mail") << "mailto:quelqu.un@example.org";
    QTest::newRow("script") << "javascript:alert(1)";
    QTest::newRow("ftp") << "ftp://example.org/search?q=définition+chat";
    QTest::newRow("windows path") << "C:\\Windows\\notepad.exe";
    QTest::newRow("no scheme") << "www.example.org/search?q=définition+chat";
    QTest::newRow("empty") << "";
}

void TestLanceur::adresse_non_web_refusee()
{
    QFETCH(QString, adresse);
    QVERIFY(!lanceur::lancer({Lancement::Genre::adresse, adresse, {}}));
}

void TestLanceur::programme_recoit_ses_arguments_sans_shell()
{
    const QString touch = QStandardPaths::findExecutable(QStringLiteral("touch"));
    if (touch.isEmpty())
        QSKIP("no touch program on this system");
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    // A shell would split this name, run the substitution and the second command.
    const QString nom = QStringLiteral("liste de mots; touch pris $(echo oui) \"q\" é.txt");
    const QString chemin = dossier.filePath(nom);

    QVERIFY(lanceur::lancer({Lancement::Genre::programme, touch, {chemin}}));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(chemin), 10000);
    QCOMPARE(QDir(dossier.path()).entryList(QDir::Files), QStringList{nom});
}

void TestLanceur::programme_absent_echoue()
{
    QTemporaryDir dossier;
    QVERIFY(!lanceur::lancer({Lancement::Genre::programme, dossier.filePath(QStringLiteral("absent")), {}}));
    QVERIFY(!lanceur::lancer({Lancement::Genre::programme, QString(), {}}));
}

QTEST_GUILESS_MAIN(TestLanceur)
#include "test_lanceur.moc"
