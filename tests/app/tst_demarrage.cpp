// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A start that may not open its window tells the player why in an error
// box, not only on an error output nobody reads when the game was started
// from a menu. Another account of the machine, played by root through
// setpriv, takes first what the start needs.
#include "app/demarrage.h"
#include "persist/emplacements.h"
#include "platform/system/instance_unique.h"
#include "platform/widgets/dialogues.h"

#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

class TestDemarrage : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void refus_dans_une_boite_data();
    void refus_dans_une_boite();
};

namespace {

bool demarrer_comme_un_autre(QProcess& p, const QStringList& commande)
{
    p.start(QStringLiteral("setpriv"),
            QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                        QStringLiteral("--clear-groups")} +
                commande);
    return p.waitForStarted();
}

}  // namespace

void TestDemarrage::cleanup()
{
    instance_unique::liberer();
    dialogues::remplacer_executeur({});
}

// What the other account took first: the private folder the start makes in
// the shared temporary folder when the session has no runtime folder, or the
// folder every account writes where the copy keeps its files, which its own
// game holds. The box names the folder at fault.
void TestDemarrage::refus_dans_une_boite_data()
{
    QTest::addColumn<bool>("dossier_prive_plante");
    QTest::addColumn<QString>("raison");
    QTest::newRow("no runtime folder, the shared one planted by another account")
        << true << QStringLiteral("n'est pas r\u00e9serv\u00e9 \u00e0 ce compte");
    QTest::newRow("a shared copy another account has open") << false << QStringLiteral("un autre compte");
}

void TestDemarrage::refus_dans_une_boite()
{
    QFETCH(bool, dossier_prive_plante);
    QFETCH(QString, raison);
    if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("another account is played by root through setpriv");
    QTemporaryDir partage, execution, jeu;
    QCOMPARE(::chmod(QFile::encodeName(partage.path()).constData(), 01777), 0);
    QCOMPARE(::chmod(QFile::encodeName(jeu.path()).constData(), 0777), 0);
    qputenv("TMPDIR", QFile::encodeName(partage.path()));
    const QString repli = partage.filePath(QStringLiteral("talvoreen-") + QString::number(::getuid()));
    QProcess autre;
    QString fautif;
    if (dossier_prive_plante) {
        qunsetenv("XDG_RUNTIME_DIR");
        QVERIFY(demarrer_comme_un_autre(autre, {QStringLiteral("mkdir"), QStringLiteral("-m"), QStringLiteral("0700"), repli}));
        QVERIFY(autre.waitForFinished());
        QCOMPARE(autre.exitCode(), 0);
        fautif = repli;
    } else {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(execution.path()));
        QVERIFY(demarrer_comme_un_autre(autre, {QStringLiteral("flock"), QStringLiteral("-n"), jeu.path(),
                                                QStringLiteral("sh"), QStringLiteral("-c"),
                                                QStringLiteral("echo pret; exec cat")}));
        QVERIFY(autre.waitForReadyRead(5000));
        QCOMPARE(autre.readLine(), QByteArray("pret\n"));
        fautif = jeu.path();
    }

    QStringList boites;
    dialogues::remplacer_executeur([&](QDialog& d) {
        const auto* boite = qobject_cast<QMessageBox*>(&d);
        boites.append(boite ? QStringLiteral("%1|%2|%3").arg(boite->windowTitle()).arg(int(boite->icon())).arg(boite->text())
                            : d.metaObject()->className());
        return int(dialogues::OK);
    });
    QCOMPARE(reclamer_les_fichiers(emplacements_de(jeu.filePath(QStringLiteral("talvoreen"))), {}), std::optional(1));
    montrer_refus();
    autre.closeWriteChannel();
    autre.waitForFinished();

    QCOMPARE(boites.size(), 1);
    const QString prefixe = QStringLiteral("Erreur|%1|Le jeu ne s'ouvre pas : ").arg(int(QMessageBox::Critical));
    QVERIFY2(boites.first().startsWith(prefixe) && boites.first().contains(raison) && boites.first().contains(fautif),
             qPrintable(boites.first()));
}

QTEST_MAIN(TestDemarrage)
#include "tst_demarrage.moc"
