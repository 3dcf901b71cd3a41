// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "banc_fenetre.h"

#include "app/clavier_lettres.h"
#include "persist/chemins.h"
#include "persist/resultats.h"
#include "platform/widgets/controles.h"
#include "wordlist/cp1252.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTextBlock>

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

#ifdef _WIN32
// Where a Windows user's folders are named: each user's own registry points
// AppData to that user's folder.
const wchar_t* const dossiers_utilisateur = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
#endif

// Makes `donnees` the player's data folder; empty: the player's own.
void dossier_donnees(const QString& donnees)
{
#ifdef _WIN32
    static std::wstring propre;
    static bool lu = false;
    // The player's own value is read once, ahead of the first write below; a later read would find
    // a bench folder instead, and an empty `donnees` could not give the own one back.
    if (!lu) {
        wchar_t valeur[MAX_PATH * 2] = {};
        DWORD taille = sizeof valeur;
        // RRF_NOEXPAND keeps a variable such as %USERPROFILE% as written, so that the value put
        // back is the one found and not its expansion.
        RegGetValueW(HKEY_CURRENT_USER, dossiers_utilisateur, L"AppData", RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND, nullptr,
                     valeur, &taille);
        propre = valeur;
        lu = true;
    }
    const std::wstring valeur = donnees.isEmpty() ? propre : QDir::toNativeSeparators(donnees).toStdWString();
    // The size is in bytes and counts the closing null: a path of 20 characters gives 21 *
    // sizeof(wchar_t).
    RegSetKeyValueW(HKEY_CURRENT_USER, dossiers_utilisateur, L"AppData", REG_EXPAND_SZ, valeur.c_str(),
                    DWORD((valeur.size() + 1) * sizeof(wchar_t)));
#else
    if (donnees.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", QFile::encodeName(donnees));
#endif
}

}  // namespace

QWidget* client(const TForm1& fenetre)
{
    return fenetre.findChild<QWidget*>(QStringLiteral("client"));
}

const QList<PanneauLettre*>& lettres(const TForm1& fenetre)
{
    return fenetre.findChild<ClavierLettres*>(QStringLiteral("PanelAlphabet"))->lettres();
}

std::string w(const char* utf8)
{
    return depuis_qstring(QString::fromUtf8(utf8));
}

BancFenetre::BancFenetre()
{
    dialogues::remplacer_executeur([this](QDialog& d) { return executer(d); });
    // Nothing is started: the request is kept in `lances`, and true is the answer given for it.
    lanceur::remplacer_executeur([this](const lanceur::Lancement& l) {
        lances.append(l);
        return true;
    });
}

BancFenetre::~BancFenetre()
{
    // The window goes while both seams still lead here, so a dialog or a launch made during its
    // destruction reaches the bench. Left to the member's own destruction, it would go after the
    // seams are emptied.
    fenetre_.reset();
    if (joueur_change_)
        dossier_donnees({});
    dialogues::remplacer_executeur({});
    lanceur::remplacer_executeur({});
}

std::string lignes_a_colonnes()
{
    return ligne_resultat("chat", w("gagné"), 4, 1) + "\r\n" + ligne_resultat("semaine", w("gagné"), 7, 2) + "\r\n"
        + ligne_resultat("pomme de terre", "perdu", 7, 5) + "\r\n" + ligne_resultat("girafe", "perdu", 6, 7) + "\r\n";
}

Colonnes colonnes_de_ligne(const QImage& ligne, const QColor& fond)
{
    const QImage image = ligne.convertToFormat(QImage::Format_RGB32);
    // A column is inked when one of its pixels differs from the background by more than 96, summed
    // over the three channels. On white, grey 223 gives 3 * 32 = 96 and stays blank, grey 222
    // gives 99 and counts, so faint smoothing at the edge of a glyph is ignored.
    const auto encre = [&](int x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - fond.red()) + std::abs(c.green() - fond.green()) + std::abs(c.blue() - fond.blue()) > 96)
                return true;
        }
        return false;
    };
    constexpr int ecart_de_colonnes = 10;
    Colonnes c;
    int blanc = 0;
    // Ink from 5 to 30 and then at 41 leaves 10 blank columns, so the second column begins at 41.
    // Ink at 40 leaves only 9: it belongs to the first column and the count restarts. Blanks
    // before the first ink never open a second column.
    for (int x = 0; x < image.width(); ++x) {
        if (!encre(x)) {
            ++blanc;
            continue;
        }
        if (c.premiere < 0) {
            c.premiere = x;
        } else if (blanc >= ecart_de_colonnes) {
            c.seconde = x;
            break;
        }
        blanc = 0;
    }
    return c;
}

QList<Colonnes> colonnes_du_memo(const Memo& memo)
{
    const QImage vue = memo.viewport()->grab().toImage();
    const qreal echelle = vue.devicePixelRatio();
    const QColor fond = memo.palette().color(QPalette::Base);
    QList<Colonnes> colonnes;
    // A block's length counts its separator, so an empty line has length 1. The loop ends there,
    // which leaves out the empty block after the last CR LF.
    for (QTextBlock b = memo.document()->begin(); b.isValid() && b.length() > 1; b = b.next()) {
        const QRect r = memo.cursorRect(QTextCursor(b));
        // cursorRect gives logical pixels while the grabbed picture has device pixels; at a scale
        // of 2, a line at 15 is cut out from row 30.
        const QRect rangees(0, int(r.top() * echelle), vue.width(), int(r.height() * echelle));
        Colonnes c = colonnes_de_ligne(vue.copy(rangees), fond);
        // Back to the memo's pixels. The -1 of a missing column is left alone: divided by 2 and
        // truncated, it would become 0, a real position.
        for (int* x : {&c.premiere, &c.seconde})
            if (*x > 0)
                *x = int(*x / echelle);
        colonnes.append(c);
    }
    return colonnes;
}

QString erreur_de_colonnes(const QList<Colonnes>& colonnes, const QFont& police)
{
    QStringList vues;
    for (const Colonnes& c : colonnes)
        vues.append(QStringLiteral("%1 to %2").arg(c.premiere).arg(c.seconde));
    const QString dit = QStringLiteral(" (lines from x to the outcome's x: %1; a tab stop every %2 pixels)")
                            .arg(vues.join(QStringLiteral(", ")))
                            .arg(pas_tabulation(police));
    // Checked first, since the indexed reads below need all four lines.
    if (colonnes.size() != 4)
        return QStringLiteral("not four lines") + dit;
    const int x = colonnes.at(0).seconde;
    if (x < 0 || std::abs(colonnes.at(1).seconde - x) > 1 || std::abs(colonnes.at(3).seconde - x) > 1)
        return QStringLiteral("outcomes of lines 1, 2 and 4 not at one x") + dit;
    // With a stop every 40 pixels and a line starting at 4, the outcome is due at 84, and 82 to 86
    // pass.
    if (std::abs(x - colonnes.at(0).premiere - 2 * pas_tabulation(police)) > 2)
        return QStringLiteral("outcome of line 1 not two tab stops from the line's start") + dit;
    if (colonnes.at(2).seconde <= x + 1)
        return QStringLiteral("outcome of line 3 not past the others") + dit;
    return {};
}

QString BancFenetre::installer_pour_tous(const std::string& liste)
{
#ifdef _WIN32
    const QString listes = QStringLiteral("Talvoreen/dictionnaires");
    ecrire(QStringLiteral("Talvoreen/installation_partagee.txt"), {});
    placer_executable(QStringLiteral("Talvoreen/talvoreen.exe"));
#else
    const QString listes = QStringLiteral("usr/share/games/talvoreen/dictionnaires");
    // The executable is only a path here, no file is written for it, so its folder has to be made
    // by hand.
    QDir(dossier()).mkpath(QStringLiteral("usr/games"));
    placer_executable(QStringLiteral("usr/games/talvoreen"));
#endif
    ecrire(listes + QStringLiteral("/mini liste 1461 mots.txt"), liste);
    return dossier() + QLatin1Char('/') + listes;
}

void BancFenetre::changer_de_joueur(const QString& donnees)
{
    // Tells the destructor to give the player's own folder back; a bench that never changed it
    // leaves the setting untouched.
    joueur_change_ = true;
    dossier_donnees(donnees);
}

std::string BancFenetre::dossier_octets(const std::string& sous_dossier) const
{
    const std::string banc = depuis_qstring(QDir::toNativeSeparators(dossier()));
    return sous_dossier.empty() ? banc : joindre_chemin(banc, sous_dossier);
}

QString BancFenetre::ecrire(const QString& relatif, const std::string& texte)
{
    const QString chemin = dossier() + QLatin1Char('/') + relatif;
    if (!ecrire_octets(chemin, octets(texte)))
        qFatal("cannot write %s", qPrintable(chemin));
    return chemin;
}

std::string BancFenetre::lire(const QString& chemin) const
{
    return chaine(lire_octets(chemin));
}

void BancFenetre::ecrire_ini(const std::string& repertoire, const std::string& nom, const std::string& l3,
                             const std::string& l4, const std::string& l5)
{
    std::string texte = repertoire + "\r\n" + nom + "\r\n" + l3 + "\r\n" + l4 + "\r\n" + l5 + "\r\n";
    for (int i = 6; i <= 10; ++i)
        texte += "\r\n";
    ecrire(QStringLiteral("talvoreen.ini"), texte);
}

TForm1& BancFenetre::demarrer()
{
    // The start-up runs inside this constructor, so answers to its dialogs must be queued
    // beforehand. A window still open is destroyed only after the new one is built: call arreter()
    // first for a true restart.
    fenetre_ = std::make_unique<TForm1>(executable());
    return *fenetre_;
}

void BancFenetre::arreter()
{
    // Destroying a widget sends no close event, so close() comes first to run the window's closing
    // code.
    if (fenetre_)
        fenetre_->close();
    fenetre_.reset();
}

void BancFenetre::repondre(int code)
{
    reponses_.push_back([code](QDialog&) { return code; });
}

void BancFenetre::repondre(Reponse reponse)
{
    reponses_.push_back(std::move(reponse));
}

void BancFenetre::choisir_fichier(const QString& chemin)
{
    reponses_.push_back([chemin](QDialog& d) {
        auto* f = qobject_cast<QFileDialog*>(&d);
        // Another kind of dialog uses up this answer too, and is cancelled.
        if (!f)
            return 0;
        f->selectFile(chemin);
        return int(QDialog::Accepted);
    });
}

void BancFenetre::cliquer_lettre(char lettre)
{
    for (Panneau* p : lettres(*fenetre_))
        if (p->caption().toUpper() == QString(QChar(lettre)).toUpper()) {
            QTest::mouseClick(p, Qt::LeftButton);
            return;
        }
    qFatal("no panel for %c", lettre);
}

int BancFenetre::executer(QDialog& d)
{
    DialogueVu vu;
    vu.classe = QString::fromLatin1(d.metaObject()->className());
    vu.titre = d.windowTitle();
    if (auto* boite = qobject_cast<QMessageBox*>(&d))
        vu.texte = boite->text();
    else if (auto* info = qobject_cast<dialogues::DialogueInformation*>(&d))
        vu.texte = info->etiquette_message()->text();
    // Recorded before the answer runs, so the answer already finds its own dialog last in `vus`.
    vus.append(vu);

    if (!reponses_.empty()) {
        // Taken off the queue before it runs: an answer that handles events may open another
        // dialog, which re-enters here and must get the next answer, not this one again.
        Reponse r = std::move(reponses_.front());
        reponses_.pop_front();
        return r(d);
    }
    // Unscripted: the end-of-game dialog continues, everything else is cancelled.
    if (qobject_cast<dialogues::DialogueInformation*>(&d))
        return 1;
    return 0;
}

PartiePilotee jouer_partie_pilotee(const QString& programme, const QStringList& arguments, const QString& maison)
{
    QProcess p;
    PartiePilotee partie;
    if (!demarrer_hors_ecran(p, programme, arguments, maison))
        return partie;
    partie.finie = attendre_la_fin(p);
    // Meaningful only when `finie` is true; a killed program has no exit code of its own.
    partie.code = p.exitCode();
    // Holds all the standard output: the driver's "pret" and "joue" lines, when printed, come
    // before the count.
    partie.sortie = p.readAllStandardOutput().trimmed();
    return partie;
}

bool demarrer_hors_ecran(QProcess& p, const QString& programme, const QStringList& arguments, const QString& maison)
{
    // Starts from this process's environment, so an XDG_DATA_HOME set by changer_de_joueur reaches
    // the program too.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), maison);
    p.setProcessEnvironment(env);
    p.start(programme, arguments);
    return p.waitForStarted();
}

bool attendre_la_fin(QProcess& p)
{
    // waitForFinished returns false for a program that has already ended, so the state is tested
    // first; otherwise a quick run would pass for a hung one.
    if (p.state() == QProcess::NotRunning || p.waitForFinished(30000))
        return true;
    p.kill();
    // Waits for the kill to take effect, so that the caller does not destroy a QProcess still
    // running.
    p.waitForFinished();
    return false;
}
