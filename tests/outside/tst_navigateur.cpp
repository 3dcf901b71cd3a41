// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The definition search as the browser receives it: the real launch, with a
// stand-in for the desktop's opener (on Windows, for the program the user's
// classes name for https addresses) that records the address it is given,
// read back the way a search engine reads its query.

#include "outside/programmes.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// The value of the query's parameter `nom`, decoded as a search engine
// decodes a form's field ('+' is a blank); every value found, in order.
QStringList valeurs(const QUrl& adresse, const QString& nom)
{
    QStringList trouvees;
    for (const QString& paire : adresse.query(QUrl::FullyEncoded).split(u'&')) {
        const qsizetype egal = paire.indexOf(u'=');
        if (egal >= 0 && paire.left(egal) == nom)
            trouvees.append(QUrl::fromPercentEncoding(paire.mid(egal + 1).replace(u'+', u' ').toLatin1()));
    }
    return trouvees;
}

#ifdef _WIN32
// The command the shell runs for an https address. Wine reads it from the
// machine's classes only (not the user's), so the test sets it there for
// its own run and gives the previous one back.
const char* const commande_https = "HKEY_CLASSES_ROOT\\https\\shell\\open\\command";
#endif

}  // namespace

class TestNavigateur : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void mot_entier_jusqu_au_moteur_data();
    void mot_entier_jusqu_au_moteur();
    void cleanupTestCase();

private:
    QTemporaryDir outils_;
    QString recu_;
#ifdef _WIN32
    QVariant commande_avant_;
#endif
};

void TestNavigateur::initTestCase()
{
    QVERIFY(outils_.isValid());
    // The desktop's opener is looked for on the search path, before any
    // desktop-specific browser.
    recu_ = outils_.filePath(QStringLiteral("adresse"));
#ifdef _WIN32
    // The shell opens an address with the command of its scheme's class.
    QSettings commande(QString::fromLatin1(commande_https), QSettings::NativeFormat);
    commande_avant_ = commande.value(QStringLiteral("Default"));
    commande.setValue(QStringLiteral("Default"),
                      QStringLiteral("\"%1\" \"%2\" \"%3\"")
                          .arg(QDir::toNativeSeparators(QStringLiteral(TALVOREEN_ECRIRE_ARGUMENTS)),
                               QDir::toNativeSeparators(recu_), QStringLiteral("%1")));
#else
    QFile ouvreur(outils_.filePath(QStringLiteral("xdg-open")));
    QVERIFY(ouvreur.open(QIODevice::WriteOnly));
    ouvreur.write("#!/bin/sh\nprintf '%s' \"$1\" > \"$0.tmp\" && mv \"$0.tmp\" \"" + QFile::encodeName(recu_) + "\"\n");
    ouvreur.close();
    QVERIFY(ouvreur.setPermissions(ouvreur.permissions() | QFile::ExeOwner));
    qputenv("PATH", QFile::encodeName(outils_.path()) + ':' + qgetenv("PATH"));
#endif
}

void TestNavigateur::cleanupTestCase()
{
#ifdef _WIN32
    QSettings commande(QString::fromLatin1(commande_https), QSettings::NativeFormat);
    if (commande_avant_.isValid())
        commande.setValue(QStringLiteral("Default"), commande_avant_);
    else
        commande.remove(QStringLiteral("Default"));
#endif
}

void TestNavigateur::mot_entier_jusqu_au_moteur_data()
{
    QTest::addColumn<QByteArray>("mot");  // Windows-1252
    QTest::addColumn<QString>("cherche");
    QTest::newRow("a plain word") << QByteArray("chat") << QStringLiteral("chat");
    QTest::newRow("a fragment mark") << QByteArray("C#") << QStringLiteral("C#");
    QTest::newRow("a parameter separator") << QByteArray("pommes & poires") << QStringLiteral("pommes & poires");
    QTest::newRow("plus signs") << QByteArray("C++") << QStringLiteral("C++");
    QTest::newRow("a percent sign before hex digits") << QByteArray("100%25") << QStringLiteral("100%25");
    QTest::newRow("blanks and accents") << QByteArray("pomme de terre \xE9t\xE9")
                                        << QStringLiteral("pomme de terre \u00e9t\u00e9");
}

void TestNavigateur::mot_entier_jusqu_au_moteur()
{
    QFETCH(QByteArray, mot);
    QFETCH(QString, cherche);
    QFile::remove(recu_);

    QVERIFY(rechercher_definition("https://moteur.test", mot.toStdString()));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(recu_), 10000);
    QFile f(recu_);
    QVERIFY(f.open(QIODevice::ReadOnly));
#ifdef _WIN32
    // The shell hands the browser the address as written, which escapes
    // what an address cannot hold itself; the stand-in ends it with a line feed.
    const QUrl adresse(QString::fromUtf8(f.readAll()).chopped(1), QUrl::TolerantMode);
#else
    const QUrl adresse = QUrl::fromEncoded(f.readAll(), QUrl::StrictMode);
#endif
    QVERIFY2(adresse.isValid(), qPrintable(adresse.errorString()));
    QCOMPARE(adresse.host(), QStringLiteral("moteur.test"));
    QCOMPARE(adresse.path(), QStringLiteral("/search"));
    QVERIFY(!adresse.hasFragment());
    QCOMPARE(valeurs(adresse, QStringLiteral("q")), QStringList{QStringLiteral("d\u00e9finition ") + cherche});
    QCOMPARE(adresse.query(QUrl::FullyEncoded).count(u'&'), 0);
}

QTEST_MAIN(TestNavigateur)
#include "tst_navigateur.moc"
