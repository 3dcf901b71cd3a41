// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system/lanceur.h"

#include "persist/chemins.h"

#include <QApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QUrl>
#include <QWidget>

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#endif

namespace lanceur {

namespace {

#ifdef _WIN32

// Asks the shell to "open" `cible` in a normal window, owned by the active
// window, with `parametres` as the program's command line. A failure is
// only returned: the shell shows no message of its own.
bool ouvrir(const QString& cible, const QString& parametres = {})
{
    const QWidget* active = QApplication::activeWindow();
    const auto large = [](const QString& s) { return reinterpret_cast<const wchar_t*>(s.utf16()); };
    SHELLEXECUTEINFOW demande{};
    demande.cbSize = sizeof demande;
    demande.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    demande.hwnd = active ? reinterpret_cast<HWND>(active->winId()) : nullptr;
    demande.lpVerb = L"open";
    demande.lpFile = large(cible);
    demande.lpParameters = parametres.isEmpty() ? nullptr : large(parametres);
    demande.nShow = SW_SHOWNORMAL;
    return ShellExecuteExW(&demande);
}

#else

bool ouvrir(const QString& cible)
{
    return QDesktopServices::openUrl(adresse_fichier(cible));
}

#endif

bool lancer_vraiment(const Lancement& l)
{
    switch (l.genre) {
    case Lancement::Genre::adresse: {
        // Only web addresses go to the browser: a word list or a setting
        // must never get a file, a mail client or a custom handler opened.
        const QUrl adresse(l.cible, QUrl::TolerantMode);
        const QString schema = adresse.scheme().toLower();
        if (!adresse.isValid() || (schema != u"http" && schema != u"https"))
            return false;
#ifdef _WIN32
        // The address goes to the browser as written.
        return ouvrir(l.cible);
#else
        return QDesktopServices::openUrl(adresse);
#endif
    }
    case Lancement::Genre::fichier:
        if (l.cible.isEmpty())
            return false;
        return ouvrir(l.cible);
    case Lancement::Genre::programme:
        if (l.cible.isEmpty())
            return false;
#ifdef _WIN32
        return ouvrir(l.cible, ligne_de_commande(l.arguments));
#else
        return QProcess::startDetached(l.cible, l.arguments);
#endif
    }
    return false;
}

Executeur& executeur_courant()
{
    static Executeur executeur;
    return executeur;
}

} // namespace

QUrl adresse_fichier(const QString& chemin)
{
    // A path starting at "/" is the system's bytes (persist/chemins.h): each
    // one is percent-encoded, which QUrl keeps as it is even where the bytes
    // are not UTF-8. Any other path (Windows) is Qt's to write.
    if (!chemin.startsWith(u'/'))
        return QUrl::fromLocalFile(chemin);
    return QUrl::fromEncoded("file://" + octets_de_chemin(chemin).toPercentEncoding("/"), QUrl::StrictMode);
}

QString ligne_de_commande(const QStringList& arguments)
{
    QString ligne;
    for (const QString& a : arguments) {
        if (!ligne.isEmpty())
            ligne += u' ';
        ligne += u'"';
        qsizetype barres = 0;
        for (const QChar c : a) {
            if (c == u'\\') {
                ++barres;
                continue;
            }
            // Backslashes count as themselves unless a quote follows them.
            ligne += QString(c == u'"' ? 2 * barres + 1 : barres, u'\\');
            barres = 0;
            ligne += c;
        }
        // Before the closing quote, every backslash is doubled.
        ligne += QString(2 * barres, u'\\');
        ligne += u'"';
    }
    return ligne;
}

bool lancer(const Lancement& lancement)
{
    if (const Executeur& e = executeur_courant())
        return e(lancement);
    return lancer_vraiment(lancement);
}

void remplacer_executeur(Executeur executeur)
{
    executeur_courant() = std::move(executeur);
}

} // namespace lanceur
