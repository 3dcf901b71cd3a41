// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Disk faults: whatever makes a write fail, the settings file and the
// results log that were there before stay byte for byte, and a file that
// cannot be read is reported as such, never replaced.
//
// Permissions stop nothing when the tests run as root, so every fault has a
// form that holds for root too: a read-only or full tmpfs mounted for the
// test (when the machine lets the test mount one), or a path whose folder is
// a file or whose file is a folder. On Windows, files that another program
// holds open without sharing them stop even an administrator.

#include "persist/parametres.h"
#include "persist/resultats.h"

#include "commun/fichiers.h"
#include "commun/octets.h"

#include <QDir>
#include <QScopeGuard>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <memory>
#ifdef __linux__
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>
#endif
#ifdef _WIN32
#include <windows.h>
#endif

namespace {

const QByteArray ini_avant = dix_lignes({"/opt/listes", "mini liste 1461 mots.txt", "2", "4", "255", "six"});
const QByteArray journal_avant("<chat>=4        \tgagn\xE9\t4 ok\t1 faux\r\nnote du joueur\r\n");

// Whether this process can still create a file in the folder.
bool creation_possible(const QString& dossier)
{
    const QString essai = dossier + "/essai";
    QFile f(essai);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.close();
    QFile::remove(essai);
    return true;
}

#ifdef __linux__

// A small tmpfs mounted on a folder for the life of the object.
class Tmpfs {
public:
    Tmpfs(const QString& dossier, const char* options) : dossier_(dossier.toLocal8Bit())
    {
        if (::mount("tmpfs", dossier_.constData(), "tmpfs", 0, options) == 0)
            monte_ = true;
        else
            erreur_ = std::strerror(errno);
    }
    ~Tmpfs()
    {
        if (monte_)
            ::umount2(dossier_.constData(), MNT_DETACH);
    }
    Tmpfs(const Tmpfs&) = delete;
    Tmpfs& operator=(const Tmpfs&) = delete;

    bool monte() const { return monte_; }
    QString dossier() const { return QString::fromLocal8Bit(dossier_); }
    QByteArray raison() const { return "cannot mount a tmpfs here (" + erreur_ + ")"; }
    bool lecture_seule()
    {
        return ::mount("tmpfs", dossier_.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    QByteArray dossier_;
    QByteArray erreur_;
    bool monte_ = false;
};

// Fills the file system of `dossier` until it refuses a byte more.
bool remplir(const QString& dossier)
{
    const int fd = ::open(QFile::encodeName(dossier + "/remplissage").constData(), O_WRONLY | O_CREAT, 0644);
    if (fd < 0)
        return false;
    const QByteArray bloc(4096, 'r');
    // Whole blocks while they fit, then single bytes for what is left; the
    // file system is full when a single byte is refused.
    int ecrits = 0;
    for (int i = 0; i < 100000; ++i)
        if (::write(fd, bloc.constData(), bloc.size()) < bloc.size())
            break;
    for (int i = 0; i < 8192; ++i) {
        ecrits = int(::write(fd, "r", 1));
        if (ecrits != 1)
            break;
    }
    const int erreur = errno;
    ::close(fd);
    return ecrits != 1 && erreur == ENOSPC;
}

#else

class Tmpfs {
public:
    Tmpfs(const QString& dossier, const char*) : dossier_(dossier) {}
    bool monte() const { return false; }
    QString dossier() const { return dossier_; }
    QByteArray raison() const { return "no tmpfs on this system"; }
    bool lecture_seule() { return false; }

private:
    QString dossier_;
};

bool remplir(const QString&)
{
    return false;
}

#endif

}  // namespace

class TestPannesDisque : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void dossier_en_lecture_seule();
    void systeme_de_fichiers_en_lecture_seule();
    void disque_plein();
    void fichiers_sans_droit_de_lecture();
    void fichiers_en_lecture_seule();
    void fichiers_tenus_par_un_autre_programme();
    void chemins_d_une_autre_nature_data();
    void chemins_d_une_autre_nature();

private:
    // Puts a settings file and a results log in `dossier`.
    void poser_fichiers(const QString& dossier);
    // A small tmpfs mounted on a new folder, holding both files once mounted;
    // none when the folder cannot be made.
    std::unique_ptr<Tmpfs> monter_tmpfs();
    // Every write fails and leaves both files as they were; both still read.
    void verifier_ecritures_refusees(const QString& dossier);

    std::unique_ptr<QTemporaryDir> temporaire;
    QStringList a_rendre_accessibles;
};

void TestPannesDisque::init()
{
    temporaire = std::make_unique<QTemporaryDir>();
    QVERIFY(temporaire->isValid());
}

void TestPannesDisque::cleanup()
{
    for (const auto& chemin : std::as_const(a_rendre_accessibles))
        QFile::setPermissions(chemin, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    a_rendre_accessibles.clear();
    temporaire.reset();
}

void TestPannesDisque::poser_fichiers(const QString& dossier)
{
    QVERIFY(ecrire_octets(dossier + "/talvoreen.ini", ini_avant));
    QVERIFY(ecrire_octets(dossier + "/mem_1.txt", journal_avant));
}

std::unique_ptr<Tmpfs> TestPannesDisque::monter_tmpfs()
{
    const QString dossier = temporaire->filePath("montage");
    if (!QDir().mkpath(dossier))
        return nullptr;
    auto tmpfs = std::make_unique<Tmpfs>(dossier, "size=64k");
    if (tmpfs->monte())
        poser_fichiers(dossier);
    return tmpfs;
}

void TestPannesDisque::verifier_ecritures_refusees(const QString& dossier)
{
    const QString ini = dossier + "/talvoreen.ini";
    const QString mem = dossier + "/mem_1.txt";
    const QStringList avant = QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    QCOMPARE(EcrireParametre("/ailleurs", ini, 1), Ecriture::echec);
    SauverParametres(ini, Parametres{"/ailleurs", "autre.txt", 1, 1, 0});
    QCOMPARE(lire_octets(ini), ini_avant);

    const std::string nouveau = chaine(QByteArray(journal_avant).replace("\r\n", "\n"))
                                + ligne_resultat("chien", "perdu", 2, 5) + "\n";
    QVERIFY(!sauver_journal(mem, nouveau));
    QCOMPARE(lire_octets(mem), journal_avant);

    // No temporary file is left behind.
    QCOMPARE(QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), avant);

    QCOMPARE(octets(LireParametre(ini, 2)), QByteArray("mini liste 1461 mots.txt"));
    std::string texte;
    QCOMPARE(charger_journal(mem, texte), Lecture::lu);
    QCOMPARE(octets(texte), QByteArray(journal_avant).replace("\r\n", "\n"));
}

void TestPannesDisque::dossier_en_lecture_seule()
{
    const QString dossier = temporaire->path();
    poser_fichiers(dossier);
    QVERIFY(QFile::setPermissions(dossier, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                               | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    a_rendre_accessibles << dossier;
    if (creation_possible(dossier))
        QSKIP("a read-only folder does not stop this user (root): see systeme_de_fichiers_en_lecture_seule");
    verifier_ecritures_refusees(dossier);
}

void TestPannesDisque::systeme_de_fichiers_en_lecture_seule()
{
    const auto tmpfs = monter_tmpfs();
    QVERIFY(tmpfs);
    if (!tmpfs->monte())
        QSKIP(tmpfs->raison().constData());
    const QString dossier = tmpfs->dossier();
    QVERIFY(tmpfs->lecture_seule());
    QVERIFY(!creation_possible(dossier));
    verifier_ecritures_refusees(dossier);
}

void TestPannesDisque::disque_plein()
{
    const auto tmpfs = monter_tmpfs();
    QVERIFY(tmpfs);
    if (!tmpfs->monte())
        QSKIP(tmpfs->raison().constData());
    const QString dossier = tmpfs->dossier();
    QVERIFY(remplir(dossier));
    verifier_ecritures_refusees(dossier);

    // Some room, but less than the text: the write stops part way and must
    // not leave a cut log in place of the old one.
    QFile remplissage(dossier + "/remplissage");
    QVERIFY(remplissage.resize(remplissage.size() - 8192));
    const std::string long_texte(40000, 'l');
    QVERIFY(!sauver_journal(dossier + "/mem_1.txt", long_texte));
    QCOMPARE(lire_octets(dossier + "/mem_1.txt"), journal_avant);

    // Once there is room again the same writes go through: they failed
    // because the disk was full, not for another reason.
    QVERIFY(remplissage.remove());
    QCOMPARE(EcrireParametre("/ailleurs", dossier + "/talvoreen.ini", 1), Ecriture::ecrite);
    QVERIFY(sauver_journal(dossier + "/mem_1.txt", "vide\n"));
    QCOMPARE(lire_octets(dossier + "/mem_1.txt"), QByteArray("vide\r\n"));
}

void TestPannesDisque::fichiers_sans_droit_de_lecture()
{
    const QString dossier = temporaire->path();
    poser_fichiers(dossier);
    const QString ini = dossier + "/talvoreen.ini";
    const QString mem = dossier + "/mem_1.txt";
    QVERIFY(QFile::setPermissions(ini, QFile::WriteOwner));
    QVERIFY(QFile::setPermissions(mem, QFile::WriteOwner));
    a_rendre_accessibles << ini << mem;
    if (QFile(mem).open(QIODevice::ReadOnly))
        QSKIP("a file without read permission is still read by this user (root): see chemins_d_une_autre_nature");

    std::string texte = "reste";
    QCOMPARE(charger_journal(mem, texte), Lecture::illisible);
    QVERIFY(texte.empty());
    QCOMPARE(octets(LireParametre(ini, 2)), QByteArray());
    // Rewriting would lose the lines that could not be read.
    QCOMPARE(EcrireParametre("/ailleurs", ini, 1), Ecriture::echec);

    QVERIFY(QFile::setPermissions(ini, QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(QFile::setPermissions(mem, QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(lire_octets(ini), ini_avant);
    QCOMPARE(lire_octets(mem), journal_avant);
}

// Files their owner made read-only are left as they are.
void TestPannesDisque::fichiers_en_lecture_seule()
{
    const QString dossier = temporaire->path();
    poser_fichiers(dossier);
    for (const QString& f : {dossier + "/talvoreen.ini", dossier + "/mem_1.txt"}) {
        QVERIFY(QFile::setPermissions(f, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        a_rendre_accessibles << f;
    }
    if (QFileInfo(dossier + "/mem_1.txt").isWritable())
        QSKIP("a read-only file is still written by this user (root)");
    verifier_ecritures_refusees(dossier);
}

// On Windows a program may hold a file open without sharing it: nothing
// else can read or write it meanwhile, an administrator included.
void TestPannesDisque::fichiers_tenus_par_un_autre_programme()
{
#ifndef _WIN32
    QSKIP("files are locked this way on Windows only");
#else
    const QString dossier = temporaire->path();
    poser_fichiers(dossier);
    const QString ini = dossier + "/talvoreen.ini";
    const QString mem = dossier + "/mem_1.txt";
    const QStringList avant = QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    {
        QList<HANDLE> tenus;
        for (const QString& f : {ini, mem})
            tenus.append(CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(f).utf16()),
                                     GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        const auto lacher = qScopeGuard([&] {
            for (HANDLE h : tenus)
                CloseHandle(h);
        });
        QVERIFY(!tenus.contains(INVALID_HANDLE_VALUE));

        QCOMPARE(EcrireParametre("/ailleurs", ini, 1), Ecriture::echec);
        QVERIFY(!sauver_journal(mem, "perdu\n"));
        std::string texte = "reste";
        QCOMPARE(charger_journal(mem, texte), Lecture::illisible);
        QCOMPARE(octets(LireParametre(ini, 2)), QByteArray());
    }
    QCOMPARE(lire_octets(ini), ini_avant);
    QCOMPARE(lire_octets(mem), journal_avant);
    QCOMPARE(QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), avant);
#endif
}

// Faults that hold for root too. A folder where a file is expected exists
// but cannot be read: it is reported unreadable. A file where the
// program's folder is expected holds nothing: the log is absent. Either
// way nothing can be written, and what stood there stays.
void TestPannesDisque::chemins_d_une_autre_nature_data()
{
    QTest::addColumn<bool>("fichiers_dossiers");  // else the folder is a file
    QTest::addColumn<int>("lecture");
    QTest::newRow("the files are folders") << true << int(Lecture::illisible);
    QTest::newRow("the program's folder is a file") << false << int(Lecture::absent);
}

void TestPannesDisque::chemins_d_une_autre_nature()
{
    QFETCH(bool, fichiers_dossiers);
    QFETCH(int, lecture);
    const QString dossier = temporaire->filePath("programme");
    const QString ini = dossier + "/talvoreen.ini";
    const QString mem = dossier + "/mem_1.txt";
    if (fichiers_dossiers) {
        QVERIFY(QDir().mkpath(ini + "/dedans"));
        QVERIFY(QDir().mkpath(mem + "/dedans"));
    } else {
        QVERIFY(ecrire_octets(dossier, "contenu"));
    }

    std::string texte = "reste";
    QCOMPARE(int(charger_journal(mem, texte)), lecture);
    QVERIFY(texte.empty());
    QVERIFY(!sauver_journal(mem, "x"));
    QCOMPARE(octets(LireParametre(ini, 1)), QByteArray());
    QCOMPARE(EcrireParametre("x", ini, 1), Ecriture::echec);
    if (fichiers_dossiers) {
        QVERIFY(QFileInfo(ini + "/dedans").isDir());
        QVERIFY(QFileInfo(mem + "/dedans").isDir());
    } else {
        QCOMPARE(lire_octets(dossier), QByteArray("contenu"));
    }
}

QTEST_GUILESS_MAIN(TestPannesDisque)
#include "tst_pannes_disque.moc"
