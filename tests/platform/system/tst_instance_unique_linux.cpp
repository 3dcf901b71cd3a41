// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One game per player's files against another user of the machine who comes
// first: what that user can take or plant must neither give a second start
// a window of its own nor tell that user about the player's starts; a
// private folder that is not private is refused, as the player sees it.
// Another user is played by root through setpriv.

#include "platform/system/instance_unique.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using instance_unique::Reclamation;

class TestInstanceUniqueLinux : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void nom_abstrait_pris_par_un_autre();
    void dossier_de_la_reclamation_data();
    void dossier_de_la_reclamation();
    void jeu_refuse_en_le_disant();
    void reclamation_entre_comptes_data();
    void reclamation_entre_comptes();

private:
    // Stands for the shared temporary folder, which anyone may write in.
    std::optional<QTemporaryDir> partage;
    std::optional<QByteArray> execution_au_depart, temporaire_au_depart;
    // The tests' own folders, made out of the shared one.
    QString ailleurs;
    QString dossier_a_part() const { return ailleurs + QStringLiteral("/talvoreen-test-XXXXXX"); }
    QString repli() const { return partage->filePath(QStringLiteral("talvoreen-") + QString::number(::getuid())); }
};

namespace {

QByteArray cle_neuve()
{
    return "/tmp/jeu-" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
}

std::optional<QByteArray> variable(const char* nom)
{
    return qEnvironmentVariableIsSet(nom) ? std::optional(qgetenv(nom)) : std::nullopt;
}

void remettre(const char* nom, const std::optional<QByteArray>& valeur)
{
    if (valeur)
        qputenv(nom, *valeur);
    else
        qunsetenv(nom);
}

bool peut_jouer_un_autre()
{
    return ::geteuid() == 0 && !QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty();
}

// Starts `commande` as the user nobody.
bool demarrer_comme_un_autre(QProcess& p, const QStringList& commande)
{
    p.start(QStringLiteral("setpriv"),
            QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                        QStringLiteral("--clear-groups")} +
                commande);
    return p.waitForStarted();
}

bool faire_comme_un_autre(const QStringList& commande)
{
    QProcess p;
    return demarrer_comme_un_autre(p, commande) && p.waitForFinished() && p.exitStatus() == QProcess::NormalExit &&
           p.exitCode() == 0;
}

// Whether this process holds a lock (flock) on the folder `dossier`, as the
// system lists the locks.
bool verrouille_par_nous(const QString& dossier)
{
    struct stat s {};
    QFile verrous(QStringLiteral("/proc/locks"));
    if (::stat(QFile::encodeName(dossier).constData(), &s) != 0 || !verrous.open(QIODevice::ReadOnly))
        return false;
    // "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF"
    for (const QByteArray& ligne : verrous.readAll().split('\n')) {
        const QList<QByteArray> champs = ligne.simplified().split(' ');
        if (champs.size() >= 6 && champs[1] == "FLOCK" && champs[4].toLongLong() == ::getpid() &&
            champs[5].endsWith(':' + QByteArray::number(qulonglong(s.st_ino))))
            return true;
    }
    return false;
}

QStringList contenu(const QString& dossier)
{
    return QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

}  // namespace

void TestInstanceUniqueLinux::init()
{
    if (!peut_jouer_un_autre())
        QSKIP("another user is played by root through setpriv");
    execution_au_depart = variable("XDG_RUNTIME_DIR");
    temporaire_au_depart = variable("TMPDIR");
    ailleurs = QDir::tempPath();
    partage.emplace();
    QVERIFY(partage->isValid());
    QCOMPARE(::chmod(QFile::encodeName(partage->path()).constData(), 01777), 0);
    qputenv("TMPDIR", QFile::encodeName(partage->path()));
}

void TestInstanceUniqueLinux::cleanup()
{
    instance_unique::liberer();
    remettre("XDG_RUNTIME_DIR", execution_au_depart);
    remettre("TMPDIR", temporaire_au_depart);
    partage.reset();
}

// The name an earlier version of the game bound in the abstract namespace,
// where names carry no permissions: another user could bind it before the
// player's first start.
void TestInstanceUniqueLinux::nom_abstrait_pris_par_un_autre()
{
    QTemporaryDir execution(dossier_a_part());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(execution.path()));
    const QByteArray cle = cle_neuve();
    QProcess squatteur;
    const QByteArray nom = "talvoreen-" + QByteArray::number(::getuid()) + '-' +
                           QCryptographicHash::hash(cle, QCryptographicHash::Sha256).toHex();
    QVERIFY(demarrer_comme_un_autre(squatteur, {QStringLiteral(TALVOREEN_SQUATTEUR), QString::fromLatin1(nom)}));
    QVERIFY(squatteur.waitForReadyRead(5000));
    QCOMPARE(squatteur.readLine(), QByteArray("pret\n"));

    QCOMPARE(instance_unique::reclamer(cle), Reclamation::obtenue);
    QList<QByteArray> appels;
    instance_unique::sur_appel([&](const QByteArray& j) { appels.append(j); });
    QCOMPARE(instance_unique::reclamer(cle, "jeton"), Reclamation::deja_ouverte);
    QTRY_COMPARE(appels, QList<QByteArray>{"jeton"});

    // No start connected to it, so it learned no start's process id.
    squatteur.closeWriteChannel();
    QVERIFY(squatteur.waitForFinished(5000));
    QCOMPARE(squatteur.readAllStandardOutput(), QByteArray("0\n"));
}

// Where the claim lies, and what is refused. In `plante`, run before the
// start by another user (or by the player when `par_un_autre` is false),
// {repli} stands for the private folder the game makes in the shared
// temporary folder and {nous} for a private folder of the player's.
void TestInstanceUniqueLinux::dossier_de_la_reclamation_data()
{
    QTest::addColumn<QString>("execution");
    QTest::addColumn<QStringList>("plante");
    QTest::addColumn<bool>("par_un_autre");
    QTest::addColumn<QString>("attendu");
    const QString repli = QStringLiteral("{repli}");
    QTest::newRow("the runtime folder holds the claim, the shared folder nothing")
        << "prive" << QStringList() << true << "execution";
    QTest::newRow("no runtime folder: one is made in the shared folder") << "absent" << QStringList() << true
                                                                          << "repli";
    QTest::newRow("a runtime folder of another user's: one is made in the shared folder")
        << "d'un autre" << QStringList() << true << "repli";
    QTest::newRow("made first by another user: refused")
        << "absent" << QStringList{QStringLiteral("mkdir"), QStringLiteral("-m"), QStringLiteral("0700"), repli}
        << true << "refus";
    QTest::newRow("a link made first by another user, to a folder of ours: refused")
        << "absent" << QStringList{QStringLiteral("ln"), QStringLiteral("-s"), QStringLiteral("{nous}"), repli}
        << true << "refus";
    QTest::newRow("ours but open to others: refused")
        << "absent" << QStringList{QStringLiteral("mkdir"), QStringLiteral("-m"), QStringLiteral("0755"), repli}
        << false << "refus";
    QTest::newRow("a runtime folder of another user's, and the shared folder's made first by another user: refused")
        << "d'un autre" << QStringList{QStringLiteral("mkdir"), QStringLiteral("-m"), QStringLiteral("0700"), repli}
        << true << "refus";
}

void TestInstanceUniqueLinux::dossier_de_la_reclamation()
{
    QFETCH(QString, execution);
    QFETCH(QStringList, plante);
    QFETCH(bool, par_un_autre);
    QFETCH(QString, attendu);

    QTemporaryDir prive(dossier_a_part()), nous(dossier_a_part());
    if (execution == QStringLiteral("absent")) {
        qunsetenv("XDG_RUNTIME_DIR");
    } else {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(prive.path()));
        if (execution == QStringLiteral("d'un autre"))
            QCOMPARE(::chown(QFile::encodeName(prive.path()).constData(), 65534, 65534), 0);
    }
    if (!plante.isEmpty()) {
        plante.replaceInStrings(QStringLiteral("{repli}"), repli());
        plante.replaceInStrings(QStringLiteral("{nous}"), nous.path());
        if (par_un_autre) {
            QVERIFY(faire_comme_un_autre(plante));
        } else {
            QCOMPARE(QProcess::execute(plante.takeFirst(), plante), 0);
        }
    }
    struct stat plante_avant {};
    const bool deja = ::lstat(QFile::encodeName(repli()).constData(), &plante_avant) == 0;

    const QByteArray cle = cle_neuve();
    if (attendu == QStringLiteral("refus")) {
        QCOMPARE(instance_unique::reclamer(cle), Reclamation::refusee);
        QVERIFY2(instance_unique::motif_du_refus().contains(repli()), qPrintable(instance_unique::motif_du_refus()));
        // Left as it was found, and nothing written through it.
        struct stat apres {};
        QCOMPARE(::lstat(QFile::encodeName(repli()).constData(), &apres), 0);
        QVERIFY(deja);
        QCOMPARE(apres.st_uid, plante_avant.st_uid);
        QCOMPARE(apres.st_mode, plante_avant.st_mode);
        QCOMPARE(contenu(nous.path()), QStringList());
        return;
    }

    QCOMPARE(instance_unique::reclamer(cle), Reclamation::obtenue);
    QList<QByteArray> appels;
    instance_unique::sur_appel([&](const QByteArray& j) { appels.append(j); });
    QCOMPARE(instance_unique::reclamer(cle, "jeton"), Reclamation::deja_ouverte);
    QTRY_COMPARE(appels, QList<QByteArray>{"jeton"});
    QCOMPARE(instance_unique::reclamer(cle_neuve()), Reclamation::obtenue);

    if (attendu == QStringLiteral("execution")) {
        QVERIFY(!contenu(prive.path()).isEmpty());
        QCOMPARE(contenu(partage->path()), QStringList());
        return;
    }
    struct stat s {};
    QCOMPARE(::lstat(QFile::encodeName(repli()).constData(), &s), 0);
    QVERIFY(S_ISDIR(s.st_mode));
    QCOMPARE(s.st_uid, ::getuid());
    QCOMPARE(s.st_mode & 07777, mode_t(0700));
    QVERIFY(!contenu(repli()).isEmpty());
    if (execution == QStringLiteral("d'un autre"))
        QCOMPARE(contenu(prive.path()), QStringList());
}

// The player's start, when the shared folder's private one is another
// user's: one line that names it, a failure's exit code, and the player's
// files as they were.
void TestInstanceUniqueLinux::jeu_refuse_en_le_disant()
{
    QTemporaryDir jeu(dossier_a_part()), maison(dossier_a_part());
    const QString executable = jeu.filePath(QStringLiteral("talvoreen"));
    QVERIFY(QFile::copy(QStringLiteral(TALVOREEN_EXECUTABLE), executable));
    const QByteArray journal = "<chat>=4        \tgagn\xE9\t4 ok\t0 faux\r\n";
    QFile f(jeu.filePath(QStringLiteral("mem_1.txt")));
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(journal) == journal.size());
    f.close();
    QVERIFY(faire_comme_un_autre({QStringLiteral("mkdir"), QStringLiteral("-m"), QStringLiteral("0700"), repli()}));

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("TMPDIR"), partage->path());
    env.insert(QStringLiteral("HOME"), maison.path());
    p.setProcessEnvironment(env);
    p.start(executable, {});
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()),
             QStringLiteral("talvoreen : le jeu ne s'ouvre pas : le dossier %1, o\u00f9 il v\u00e9rifie qu'il n'est "
                            "pas d\u00e9j\u00e0 ouvert, n'est pas r\u00e9serv\u00e9 \u00e0 ce compte (il doit lui "
                            "appartenir, en mode 0700).\n")
                 .arg(repli()));
    QCOMPARE(contenu(jeu.path()), (QStringList{QStringLiteral("mem_1.txt"), QStringLiteral("talvoreen")}));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), journal);
    QCOMPARE(contenu(maison.path()), QStringList());
}

// The folder of the player's files, of mode `mode`, owner `proprietaire`
// and group `groupe`; another account's game holds it first when
// `tenu_par_un_autre`. The claim covers every account exactly when another
// account can write there, and no other account keeps the player from a
// folder it cannot write.
void TestInstanceUniqueLinux::reclamation_entre_comptes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<uint>("proprietaire");
    QTest::addColumn<uint>("groupe");
    QTest::addColumn<bool>("tenu_par_un_autre");
    QTest::addColumn<Reclamation>("attendu");
    QTest::addColumn<bool>("reclame");
    const uint nous = ::getuid(), autre = 65534, notre_groupe = ::getgid(), groupe_de_l_autre = 65534;
    QTest::newRow("every account writes it, another account's game holds it: refused")
        << 0777 << nous << notre_groupe << true << Reclamation::refusee << false;
    QTest::newRow("every account writes it: claimed, and the other account sees it")
        << 0777 << nous << notre_groupe << false << Reclamation::obtenue << true;
    QTest::newRow("every account writes it, sticky: claimed")
        << 01777 << nous << notre_groupe << false << Reclamation::obtenue << true;
    QTest::newRow("a group of another account writes it, whose game holds it: refused")
        << 0770 << nous << groupe_de_l_autre << true << Reclamation::refusee << false;
    QTest::newRow("another account's own folder, whose game holds it: refused")
        << 0755 << autre << groupe_de_l_autre << true << Reclamation::refusee << false;
    QTest::newRow("ours, the others read it: unclaimed, another account's lock keeps nothing")
        << 0755 << nous << notre_groupe << true << Reclamation::obtenue << false;
    QTest::newRow("writable by our own group alone: unclaimed, another account's lock keeps nothing")
        << 0775 << nous << notre_groupe << true << Reclamation::obtenue << false;
    QTest::newRow("ours alone: unclaimed") << 0700 << nous << notre_groupe << false << Reclamation::obtenue << false;
}

void TestInstanceUniqueLinux::reclamation_entre_comptes()
{
    QFETCH(int, mode);
    QFETCH(uint, proprietaire);
    QFETCH(uint, groupe);
    QFETCH(bool, tenu_par_un_autre);
    QFETCH(Reclamation, attendu);
    QFETCH(bool, reclame);
    QTemporaryDir parent(dossier_a_part());
    // The other account reaches the folder, as it reaches a folder of the machine's.
    QCOMPARE(::chmod(QFile::encodeName(parent.path()).constData(), 0711), 0);
    const QString dossier = parent.filePath(QStringLiteral("jeu"));
    const QByteArray octets = QFile::encodeName(dossier);
    QCOMPARE(::mkdir(octets.constData(), 0700), 0);
    QCOMPARE(::chown(octets.constData(), proprietaire, groupe), 0);
    QCOMPARE(::chmod(octets.constData(), mode_t(mode)), 0);

    QProcess autre;
    if (tenu_par_un_autre) {
        QVERIFY(demarrer_comme_un_autre(autre, {QStringLiteral("flock"), QStringLiteral("-n"), dossier,
                                                QStringLiteral("sh"), QStringLiteral("-c"),
                                                QStringLiteral("echo pret; exec cat")}));
        QVERIFY(autre.waitForReadyRead(5000));
        QCOMPARE(autre.readLine(), QByteArray("pret\n"));
    }

    QCOMPARE(instance_unique::reclamer_entre_comptes(dossier), attendu);
    QCOMPARE(verrouille_par_nous(dossier), reclame);
    if (attendu == Reclamation::refusee)
        QVERIFY2(instance_unique::motif_du_refus().contains(dossier), qPrintable(instance_unique::motif_du_refus()));
    else
        QCOMPARE(instance_unique::motif_du_refus(), QString());
    if (reclame) {
        // flock's answer when the lock is taken: 1.
        QProcess essai;
        QVERIFY(demarrer_comme_un_autre(essai, {QStringLiteral("flock"), QStringLiteral("-n"), dossier,
                                                QStringLiteral("true")}));
        QVERIFY(essai.waitForFinished());
        QCOMPARE(essai.exitCode(), 1);
    }
    autre.closeWriteChannel();
    autre.waitForFinished();
}

QTEST_GUILESS_MAIN(TestInstanceUniqueLinux)
#include "tst_instance_unique_linux.moc"
