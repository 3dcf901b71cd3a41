// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Paths: folder, file name, settings file and joined paths, under the rules
// of both systems, and the system's bytes of a path carried whole.

#include "persist/chemins.h"

#include <QRandomGenerator>
#include <QTest>

// Checks how paths are cut and joined under Windows and POSIX rules, then how a path's bytes are
// carried in a QString. The platform is passed as an argument in the table tests, so both sets of
// rules run on either system; plateforme_de_construction() covers the calls that leave it out. A
// byte outside well-formed UTF-8 is expected as the single unit DC00 plus its value, and has to
// become that byte again on the way back. The last test joins the two subjects by cutting paths
// that contain such bytes.
Q_DECLARE_METATYPE(Plateforme)

class TestChemins : public QObject {
    Q_OBJECT

private slots:
    void dossier_data();
    void dossier();
    void nom_data();
    void nom();
    void parametres_data();
    void parametres();
    void joindre_data();
    void joindre();
    void plateforme_de_construction();
    void octets_du_systeme_data();
    void octets_du_systeme();
    void octets_quelconques_rendus_tels_quels();
    void regles_sur_un_nom_hors_utf8();
};

// The folder is what precedes the last separator, and that separator is dropped except after a
// root or another separator. Under Windows rules the colon of a drive also ends the folder, and is
// kept.
void TestChemins::dossier_data()
{
    QTest::addColumn<Plateforme>("plateforme");
    QTest::addColumn<QByteArray>("chemin");
    QTest::addColumn<QByteArray>("attendu");
    const auto w = Plateforme::windows;
    const auto u = Plateforme::posix;
    QTest::newRow("windows: separator dropped") << w << QByteArray("D:\\Talvoreen\\talvoreen.exe") << QByteArray("D:\\Talvoreen");
    // Without its separator this would be "D:", which on Windows means the current folder of the
    // drive and not its root.
    QTest::newRow("windows: drive root keeps it") << w << QByteArray("D:\\talvoreen.exe") << QByteArray("D:\\");
    QTest::newRow("windows: drive without separator") << w << QByteArray("D:talvoreen.exe") << QByteArray("D:");
    // Only the name is removed here: the character before the last separator is a separator too,
    // so both stay.
    QTest::newRow("windows: doubled separator kept") << w << QByteArray("D:\\jeux\\\\jeu.exe") << QByteArray("D:\\jeux\\\\");
    QTest::newRow("windows: network share") << w << QByteArray("\\\\serveur\\partage\\jeu.exe") << QByteArray("\\\\serveur\\partage");
    QTest::newRow("windows: root of the current drive") << w << QByteArray("\\jeu.exe") << QByteArray("\\");
    QTest::newRow("windows: trailing separator") << w << QByteArray("D:\\Talvoreen\\") << QByteArray("D:\\Talvoreen");
    // With '/' an ordinary character, the last place to cut is the colon, so everything after "D:"
    // counts as the name.
    QTest::newRow("windows: slash is a character") << w << QByteArray("D:/jeux/jeu.exe") << QByteArray("D:");
    QTest::newRow("windows: no folder") << w << QByteArray("jeu.exe") << QByteArray("");
    QTest::newRow("unix: separator dropped") << u << QByteArray("/opt/talvoreen/talvoreen") << QByteArray("/opt/talvoreen");
    QTest::newRow("unix: root keeps it") << u << QByteArray("/talvoreen") << QByteArray("/");
    QTest::newRow("unix: doubled separator kept") << u << QByteArray("/opt//talvoreen") << QByteArray("/opt//");
    QTest::newRow("unix: backslash and colon are characters") << u << QByteArray("/a:b\\c/jeu") << QByteArray("/a:b\\c");
    QTest::newRow("unix: relative") << u << QByteArray("jeux/talvoreen") << QByteArray("jeux");
    QTest::newRow("unix: no folder") << u << QByteArray("talvoreen") << QByteArray("");
    QTest::newRow("unix: empty path") << u << QByteArray("") << QByteArray("");
    // E9 and E8 are not valid UTF-8 in these places; the rules work on bytes and must not decode
    // them.
    QTest::newRow("unix: accented bytes") << u << QByteArray("/home/h\xE9l\xE8ne/jeu") << QByteArray("/home/h\xE9l\xE8ne");
}

void TestChemins::dossier()
{
    QFETCH(Plateforme, plateforme);
    QFETCH(QByteArray, chemin);
    QFETCH(QByteArray, attendu);
    QCOMPARE(QByteArray::fromStdString(dossier_de(chemin.toStdString(), plateforme)), attendu);
}

// The name is the counterpart of the folder: what follows the last separator or the drive's colon.
// It is empty when the path ends with a separator, and the whole path when there is nothing to cut
// at.
void TestChemins::nom_data()
{
    QTest::addColumn<Plateforme>("plateforme");
    QTest::addColumn<QByteArray>("chemin");
    QTest::addColumn<QByteArray>("attendu");
    const auto w = Plateforme::windows;
    const auto u = Plateforme::posix;
    QTest::newRow("windows: after the last separator") << w << QByteArray("D:\\Talvoreen\\talvoreen.exe") << QByteArray("talvoreen.exe");
    QTest::newRow("windows: after the drive") << w << QByteArray("D:jeu.exe") << QByteArray("jeu.exe");
    QTest::newRow("windows: ends with separator") << w << QByteArray("D:\\Talvoreen\\") << QByteArray("");
    QTest::newRow("unix: after the last separator") << u << QByteArray("/opt/talvoreen/talvoreen") << QByteArray("talvoreen");
    QTest::newRow("unix: backslash is a character") << u << QByteArray("/opt/a\\b") << QByteArray("a\\b");
    QTest::newRow("unix: no separator") << u << QByteArray("talvoreen") << QByteArray("talvoreen");
}

void TestChemins::nom()
{
    QFETCH(Plateforme, plateforme);
    QFETCH(QByteArray, chemin);
    QFETCH(QByteArray, attendu);
    QCOMPARE(QByteArray::fromStdString(nom_de(chemin.toStdString(), plateforme)), attendu);
}

// The extension is looked for in the name only, from its last dot. Without one, ".ini" is added at
// the end.
void TestChemins::parametres_data()
{
    QTest::addColumn<Plateforme>("plateforme");
    QTest::addColumn<QByteArray>("executable");
    QTest::addColumn<QByteArray>("attendu");
    const auto w = Plateforme::windows;
    const auto u = Plateforme::posix;
    QTest::newRow("windows: extension replaced") << w << QByteArray("D:\\Talvoreen\\talvoreen.exe") << QByteArray("D:\\Talvoreen\\talvoreen.ini");
    QTest::newRow("windows: last extension only") << w << QByteArray("D:\\jeu.v2.exe") << QByteArray("D:\\jeu.v2.ini");
    // The last dot of the whole path belongs to the folder; cutting there would give "D:\v1.ini",
    // a file in another place.
    QTest::newRow("windows: dot in a folder") << w << QByteArray("D:\\v1.2\\jeu") << QByteArray("D:\\v1.2\\jeu.ini");
    QTest::newRow("windows: dot after the drive") << w << QByteArray("D:jeu.exe") << QByteArray("D:jeu.ini");
    QTest::newRow("unix: no extension") << u << QByteArray("/opt/talvoreen/talvoreen") << QByteArray("/opt/talvoreen/talvoreen.ini");
    QTest::newRow("unix: dot in a folder") << u << QByteArray("/opt/v1.2/talvoreen") << QByteArray("/opt/v1.2/talvoreen.ini");
    QTest::newRow("unix: extension replaced") << u << QByteArray("/opt/jeu.bin") << QByteArray("/opt/jeu.ini");
    // The dot counts as an empty extension and is replaced with it, which avoids "jeu..ini".
    QTest::newRow("unix: name ending in a dot") << u << QByteArray("/opt/jeu.") << QByteArray("/opt/jeu.ini");
}

void TestChemins::parametres()
{
    QFETCH(Plateforme, plateforme);
    QFETCH(QByteArray, executable);
    QFETCH(QByteArray, attendu);
    QCOMPARE(QByteArray::fromStdString(fichier_parametres_de(executable.toStdString(), plateforme)), attendu);
}

void TestChemins::joindre_data()
{
    QTest::addColumn<Plateforme>("plateforme");
    QTest::addColumn<QByteArray>("executable");
    QTest::addColumn<QByteArray>("attendu");
    const auto w = Plateforme::windows;
    const auto u = Plateforme::posix;
    // The word-list folder of a first start: the executable's folder joined
    // with "dictionnaires".
    QTest::newRow("windows: folder") << w << QByteArray("D:\\Talvoreen\\talvoreen.exe") << QByteArray("D:\\Talvoreen\\dictionnaires");
    // dossier_de keeps the separator of a root, "D:\", and joindre_chemin adds its own without
    // looking at the end of the folder, hence two. The row fixes this result, so a change to
    // either function shows here.
    QTest::newRow("windows: drive root doubles the separator") << w << QByteArray("D:\\talvoreen.exe") << QByteArray("D:\\\\dictionnaires");
    QTest::newRow("unix: folder") << u << QByteArray("/opt/talvoreen/talvoreen") << QByteArray("/opt/talvoreen/dictionnaires");
    QTest::newRow("unix: root doubles the separator") << u << QByteArray("/talvoreen") << QByteArray("//dictionnaires");
}

// Runs the two functions in sequence, the folder coming from dossier_de and not from the table, so
// that the case of a root is met as it arises in use.
void TestChemins::joindre()
{
    QFETCH(Plateforme, plateforme);
    QFETCH(QByteArray, executable);
    QFETCH(QByteArray, attendu);
    const auto dossier = dossier_de(executable.toStdString(), plateforme);
    QCOMPARE(QByteArray::fromStdString(joindre_chemin(dossier, "dictionnaires", plateforme)), attendu);
}

// Here the platform argument is left out, and the rules must be those of the system the test was
// built for.
void TestChemins::plateforme_de_construction()
{
#ifdef _WIN32
    QCOMPARE(plateforme_courante(), Plateforme::windows);
    QCOMPARE(separateur_chemin(), '\\');
    QCOMPARE(QByteArray::fromStdString(dossier_de(std::string("C:\\jeu.exe"))), QByteArray("C:\\"));
#else
    QCOMPARE(plateforme_courante(), Plateforme::posix);
    QCOMPARE(separateur_chemin(), '/');
    // This path tells the two sets of rules apart: under Windows rules the cut would fall at the
    // backslash and give "/opt/a".
    QCOMPARE(QByteArray::fromStdString(dossier_de(std::string("/opt/a\\b/jeu"))), QByteArray("/opt/a\\b"));
    QCOMPARE(QByteArray::fromStdString(fichier_parametres_de(std::string("/opt/v1.2/jeu"))), QByteArray("/opt/v1.2/jeu.ini"));
    QCOMPARE(QByteArray::fromStdString(joindre_chemin(std::string("/"), "mem_1.txt")), QByteArray("//mem_1.txt"));
#endif
}

void TestChemins::octets_du_systeme_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QString>("chemin");
    // The unit that stands for a byte: e(0xFF) is DCFF. It is a low surrogate, which well-formed
    // text never holds without a high one before it, so it cannot be mistaken for a decoded
    // character.
    const auto e = [](char16_t octet) { return QChar(char16_t(0xDC00 + octet)); };
    QTest::newRow("ASCII") << QByteArray("/opt/jeu") << QStringLiteral("/opt/jeu");
    QTest::newRow("UTF-8 accents and Cyrillic") << QByteArray("/\xC3\xA9t\xC3\xA9/\xD0\x98")
                                                << QStringLiteral("/\u00e9t\u00e9/\u0418");
    // The four bytes make one character, held in the QString as the pair D83D DE00.
    QTest::newRow("UTF-8 beyond U+FFFF") << QByteArray("/\xF0\x9F\x98\x80") << QStringLiteral("/\U0001F600");
    // Its second UTF-16 unit, DC80, is also the escape of the byte 80.
    QTest::newRow("UTF-8 beyond U+FFFF ending like an escape") << QByteArray("/\xF0\x9F\x92\x80")
                                                               << QStringLiteral("/\U0001F480");
    // The literal is cut after \xFF because the 'd' of "dir" is a hex digit and would be taken
    // into the escape.
    QTest::newRow("byte FF") << QByteArray("/bad\xFF" "dir") << QStringLiteral("/bad") + e(0xFF) + QStringLiteral("dir");
    QTest::newRow("Latin-1 byte alone") << QByteArray("caf\xE9") << QStringLiteral("caf") + e(0xE9);
    // E2 announces three bytes and only two are there. Each is escaped by itself; a single
    // replacement character for both would lose them.
    QTest::newRow("sequence cut by the end") << QByteArray("a\xE2\x82") << QStringLiteral("a") + e(0xE2) + e(0x82);
    // The slash that interrupts the sequence must remain a slash, or the path would lose a
    // separator.
    QTest::newRow("sequence cut by ASCII") << QByteArray("\xE2\x82/") << QString(e(0xE2)) + e(0x82) + QStringLiteral("/");
    QTest::newRow("continuation byte alone") << QByteArray("\x80") << QString(e(0x80));
    // C0 AF is a two-byte spelling of '/', which UTF-8 forbids. Decoded, it would add a separator
    // to the path and come back as the single byte 2F.
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << QString(e(0xC0)) + e(0xAF);
    // Decoded, it would be the very character that stands for the byte FF.
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xB3\xBF") << QString(e(0xED)) + e(0xB3) + e(0xBF);
    // By its bits this sequence would be U+110000, one past the last character there is.
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80")
                                     << QString(e(0xF4)) + e(0x90) + e(0x80) + e(0x80);
    // The string is D83D DE00 DCFF. On the way back the first two units must be taken together as
    // one character before DCFF is read as a byte.
    QTest::newRow("escape after a character beyond U+FFFF") << QByteArray("\xF0\x9F\x98\x80\xFF")
                                                             << QStringLiteral("\U0001F600") + e(0xFF);
}

// Every byte string is carried in a QString and given back the same.
void TestChemins::octets_du_systeme()
{
    QFETCH(QByteArray, octets);
    QFETCH(QString, chemin);
    // Both directions are compared with the table, so an error made in one and undone in the other
    // still shows.
    QCOMPARE(chemin_de_octets(octets), chemin);
    QCOMPARE(octets_de_chemin(chemin), octets);
}

// Random byte strings, half of their pieces well-formed UTF-8 (of every
// length) and half single bytes of any value, cut or joined as it happens.
void TestChemins::octets_quelconques_rendus_tels_quels()
{
    // A fixed seed gives the same strings at each run, so a failure can be reproduced.
    QRandomGenerator hasard(1461);
    for (int essai = 0; essai < 20000; ++essai) {
        QByteArray octets;
        // The upper bound is excluded: each string has one to five pieces. The draw is made once,
        // when the loop starts.
        for (int morceau = hasard.bounded(1, 6); morceau > 0; --morceau) {
            if (hasard.bounded(2)) {
                // Zero is among the values drawn, so the conversions must go by the length of the
                // array and not stop at a null byte.
                octets += char(hasard.bounded(256));
            } else {
                // Covers U+0000 to U+10FFFF, the bound itself being excluded.
                char32_t c = hasard.bounded(0x110000);
                // Surrogates are not characters and have no UTF-8 form, so they are replaced to
                // keep this half of the pieces well-formed.
                if (c >= 0xD800 && c <= 0xDFFF)
                    c = 0xFFFD;
                octets += QString::fromUcs4(&c, 1).toUtf8();
            }
        }
        const QString chemin = chemin_de_octets(octets);
        // Compared by hand so that the failure message can show the bytes in hexadecimal, as they
        // may not be readable text.
        if (octets_de_chemin(chemin) != octets || chemin_de_octets(octets_de_chemin(chemin)) != chemin)
            QFAIL(("not given back: " + octets.toHex(' ')).constData());
    }
}

// The rules on the system's paths keep the bytes of the names they cut.
void TestChemins::regles_sur_un_nom_hors_utf8()
{
    if (plateforme_courante() == Plateforme::windows)
        QSKIP("Windows paths are UTF-16: Qt's strings hold them whole");
    // The byte FF becomes the unit DCFF in this string, and the path functions below must carry it
    // along like any other character.
    const QString executable = chemin_de_octets("/tmp/bad\xFF" "dir/talvoreen");
    QCOMPARE(octets_de_chemin(dossier_de(executable)), QByteArray("/tmp/bad\xFF" "dir"));
    QCOMPARE(octets_de_chemin(nom_de(chemin_de_octets("/tmp/caf\xE9"))), QByteArray("caf\xE9"));
    QCOMPARE(octets_de_chemin(fichier_parametres_de(executable)), QByteArray("/tmp/bad\xFF" "dir/talvoreen.ini"));
    // The whole chain: bytes to string, cut, join, and back to bytes, with FF still in the middle.
    QCOMPARE(octets_de_chemin(joindre_chemin(dossier_de(executable), QStringLiteral("mem_1.txt"))),
             QByteArray("/tmp/bad\xFF" "dir/mem_1.txt"));
}

// Runs without a graphical application, so the tests need no display.
QTEST_GUILESS_MAIN(TestChemins)
#include "tst_chemins.moc"
