// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ligne_commande.h"

#include <QCommandLineParser>

namespace {

// The options QGuiApplication and QApplication take for themselves; they are
// removed from the arguments only once the application exists, after this
// reading, so they must be known here.
const char* const options_qt_avec_valeur[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger", "qwindowgeometry",
    "qwindowicon", "qwindowtitle", "session", "display", "geometry", "style", "stylesheet", "name",
    "title", "visual", "ncols", "im", "inputstyle",
};
const char* const options_qt_sans_valeur[] = {
    "reverse", "widgetcount", "nograb", "dograb", "sync", "cmap",
};

// The licence notice that GNU programs print after their version, in the words
// of their French translation.
QString texte_version()
{
    return QStringLiteral(
        "talvoreen " TALVOREEN_VERSION "\n"
        "Copyright \u00a9 2026 The Talvoreen developers.\n"
        "Licence GPLv3+ : GNU GPL version 3 ou ult\u00e9rieure <https://gnu.org/licenses/gpl.html>\n"
        "Ceci est un logiciel libre. Vous \u00eates libre de le modifier et de le redistribuer.\n"
        "Ce logiciel n'est accompagn\u00e9 d'ABSOLUMENT AUCUNE GARANTIE, dans les limites\n"
        "permises par la loi.\n");
}

}  // namespace

QString texte_aide()
{
    return QStringLiteral(
        "Utilisation : talvoreen [option]\n"
        "Talvoreen, le jeu du pendu en fran\u00e7ais : d\u00e9couvrez le mot lettre par lettre\n"
        "avant d'avoir \u00e9puis\u00e9 vos essais.\n"
        "\n"
        "Options :\n"
        "  -h, --help     affiche cette aide et quitte\n"
        "  -v, --version  affiche la version du jeu et quitte\n"
        "\n"
        "Sans option, le jeu s'ouvre sur la derni\u00e8re liste de mots choisie.\n");
}

std::optional<ReponseLigneCommande> lire_ligne_commande(const QStringList& arguments)
{
    QCommandLineParser lecteur;
    // Qt's own options are written with one dash ("-platform offscreen").
    lecteur.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption aide({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("affiche cette aide et quitte"));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("affiche la version du jeu et quitte"));
    lecteur.addOption(aide);
    lecteur.addOption(version);
    for (const char* nom : options_qt_avec_valeur) {
        QCommandLineOption o(QString::fromLatin1(nom), QString(), QStringLiteral("valeur"));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        lecteur.addOption(o);
    }
    for (const char* nom : options_qt_sans_valeur) {
        QCommandLineOption o(QString::fromLatin1(nom));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        lecteur.addOption(o);
    }

    const QString programme = QStringLiteral("talvoreen");
    if (!lecteur.parse(arguments)) {
        ReponseLigneCommande r;
        r.code = 2;
        const QStringList inconnues = lecteur.unknownOptionNames();
        QString message;
        if (!inconnues.isEmpty()) {
            const QString nom = inconnues.first();
            message = QStringLiteral("%1 : option inconnue \u00ab %2%3 \u00bb\n")
                          .arg(programme, nom.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), nom);
        } else {
            // Qt's own wording is English; the one other failure is an option
            // of Qt's given without its value.
            message = QStringLiteral("%1 : une option attend une valeur qui manque\n").arg(programme);
        }
        message += QStringLiteral("Essayez \u00ab %1 --help \u00bb pour la liste des options.\n").arg(programme);
        r.erreurs = message.toStdString();
        return r;
    }
    if (lecteur.isSet(aide))
        return ReponseLigneCommande{0, texte_aide().toStdString(), {}};
    if (lecteur.isSet(version))
        return ReponseLigneCommande{0, texte_version().toStdString(), {}};
    return std::nullopt;
}
