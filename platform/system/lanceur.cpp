// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system/lanceur.h"

#include "persist/chemins.h"
#include "platform/system/lanceur_systeme.h"

#include <QUrl>

namespace lanceur {

namespace {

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
        return ouvrir_adresse(l.cible, adresse);
    }
    case Lancement::Genre::fichier:
        if (l.cible.isEmpty())
            return false;
        return ouvrir_fichier(l.cible);
    case Lancement::Genre::programme:
        if (l.cible.isEmpty())
            return false;
        return demarrer_programme(l.cible, l.arguments);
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
