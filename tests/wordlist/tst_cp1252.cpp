// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The crossing between Windows-1252 bytes and Qt's text.

#include "commun/octets.h"
#include "wordlist/cp1252.h"

#include <QtTest>

// Converts bytes to QString with vers_qstring and back with depuis_qstring, and checks both
// crossings. One test sends the 256 byte values through in a single text, one table pins down
// single bytes, and another takes texts that Windows-1252 cannot hold, which come back with '?'
// and the flag set to false. Byte strings pass through octets() before they are compared. Qt Test
// runs a slot once for each row filled in by the slot of the same name ending in _data.
class TestCp1252 : public QObject {
    Q_OBJECT

private slots:
    void les_256_octets_reviennent();
    void caractere_d_un_octet_data();
    void caractere_d_un_octet();
    void caractere_hors_cp1252_data();
    void caractere_hors_cp1252();
};

void TestCp1252::les_256_octets_reviennent()
{
    std::string tous(256, '\0');
    for (int o = 0; o < 256; ++o)
        tous[static_cast<std::size_t>(o)] = static_cast<char>(o);
    const QString texte = vers_qstring(tous);
    QCOMPARE(texte.size(), 256);
    // Starts at the opposite of the expected value, so a flag left untouched fails the test.
    bool complet = false;
    QCOMPARE(octets(depuis_qstring(texte, &complet)), octets(tous));
    QVERIFY(complet);
}

void TestCp1252::caractere_d_un_octet_data()
{
    QTest::addColumn<int>("octet");
    QTest::addColumn<int>("caractere");

    QTest::newRow("ASCII letter") << 0x41 << 0x41;
    QTest::newRow("NUL") << 0x00 << 0x00;
    QTest::newRow("euro") << 0x80 << 0x20AC;
    // Windows-1252 gives no character to this byte nor to the four below. Each crosses as the code
    // point of the same number: 0x81 becomes U+0081 and comes back as 0x81.
    QTest::newRow("undefined 81") << 0x81 << 0x81;
    QTest::newRow("undefined 8D") << 0x8D << 0x8D;
    QTest::newRow("undefined 8F") << 0x8F << 0x8F;
    QTest::newRow("undefined 90") << 0x90 << 0x90;
    QTest::newRow("undefined 9D") << 0x9D << 0x9D;
    QTest::newRow("low-9 quote") << 0x82 << 0x201A;
    QTest::newRow("en dash") << 0x96 << 0x2013;
    QTest::newRow("oe") << 0x9C << 0x0153;
    QTest::newRow("Y diaeresis") << 0x9F << 0x0178;
    QTest::newRow("no-break space") << 0xA0 << 0xA0;
    QTest::newRow("e acute") << 0xE9 << 0xE9;
    QTest::newRow("y diaeresis") << 0xFF << 0xFF;
}

void TestCp1252::caractere_d_un_octet()
{
    QFETCH(int, octet);
    QFETCH(int, caractere);
    const std::string un(1, static_cast<char>(octet));
    const QString texte = vers_qstring(un);
    QCOMPARE(texte.size(), 1);
    QCOMPARE(static_cast<int>(texte.at(0).unicode()), caractere);
    bool complet = false;
    QCOMPARE(octets(depuis_qstring(texte, &complet)), octets(un));
    QVERIFY(complet);
}

void TestCp1252::caractere_hors_cp1252_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QByteArray>("attendu");

    // The literal is cut before b because a hexadecimal escape takes in the hex digits that follow
    // it.
    QTest::newRow("A macron") << QString::fromUtf8("a\xC4\x80" "b") << octets("a?b");
    QTest::newRow("control U+0080, whose byte is the euro") << QString(QChar(0x80)) << octets("?");
    QTest::newRow("Cyrillic") << QString::fromUtf8("\xD0\x96") << octets("?");
    // QString holds this character as two surrogates, which must give one '?' and not two.
    QTest::newRow("beyond the BMP: one character, one ?") << QString::fromUtf8("x\xF0\x9F\x98\x80y") << octets("x?y");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + QLatin1String("z") << octets("?z");
}

void TestCp1252::caractere_hors_cp1252()
{
    QFETCH(QString, texte);
    QFETCH(QByteArray, attendu);
    bool complet = true;
    QCOMPARE(octets(depuis_qstring(texte, &complet)), attendu);
    QVERIFY(!complet);
    // Leaving out the flag must not change the bytes.
    QCOMPARE(octets(depuis_qstring(texte)), attendu);
}

QTEST_GUILESS_MAIN(TestCp1252)
#include "tst_cp1252.moc"
