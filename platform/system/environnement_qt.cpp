// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system/environnement_qt.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QMessageLogger>
#include <QPluginLoader>
#include <QSettings>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace environnement_qt {

namespace {

struct MessageRetenu {
    QtMsgType type;
    QByteArray categorie;
    QString texte;
};

struct Demarrage {
    std::mutex garde;
    std::vector<MessageRetenu> retenus;
    QtMessageHandler precedent = nullptr;
    SansAffichage sans_affichage = SansAffichage::le_dire;
    bool demande = false;
    QByteArray plateformes;
};

Demarrage& demarrage()
{
    static Demarrage d;
    return d;
}

// The platform's name in one entry of QT_QPA_PLATFORM ("wayland:option").
QByteArray nom_plateforme(const QByteArray& entree)
{
    // left() of a negative count is empty: a name without options is whole.
    const qsizetype options = entree.indexOf(':');
    return (options < 0 ? entree : entree.left(options)).trimmed().toLower();
}

bool session_wayland()
{
    return qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
}

// The session is a Wayland one, or the player asked Qt for Wayland.
bool wayland_voulu()
{
    if (session_wayland())
        return true;
    const QList<QByteArray> entrees = qgetenv("QT_QPA_PLATFORM").split(';');
    return std::any_of(entrees.begin(), entrees.end(),
                       [](const QByteArray& e) { return nom_plateforme(e).startsWith("wayland"); });
}

// Whether Qt has a Wayland platform plugin where it looks for its plugins.
// Read from the plugins' own descriptions, without loading them: a plugin
// that is there but cannot load is not a missing one.
bool greffon_wayland_present()
{
    QStringList dossiers;
    for (const QString& d : QCoreApplication::libraryPaths())
        dossiers.append(d + QStringLiteral("/platforms"));
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM_PLUGIN_PATH"))
        dossiers.append(qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"));
    for (const QString& d : std::as_const(dossiers)) {
        const QDir dossier(d);
        for (const QString& f : dossier.entryList(QDir::Files)) {
            const QJsonArray cles = QPluginLoader(dossier.filePath(f))
                                        .metaData()
                                        .value(QLatin1String("MetaData"))
                                        .toObject()
                                        .value(QLatin1String("Keys"))
                                        .toArray();
            if (cles.contains(QJsonValue(QStringLiteral("wayland"))))
                return true;
        }
    }
    return false;
}

void retenir(QtMsgType type, const QMessageLogContext& contexte, const QString& texte)
{
    if (type == QtFatalMsg) {
        // Qt ends the program when no platform opens: this is the one line
        // the player reads instead of its own and of an abort.
        if (demarrage().sans_affichage == SansAffichage::le_dire) {
            const QString ligne =
                wayland_voulu() && !greffon_wayland_present()
                    ? QStringLiteral("talvoreen : impossible d'ouvrir la fen\u00eatre du jeu : la session est sous "
                                     "Wayland mais Qt n'a pas son greffon Wayland, et aucun affichage X11 n'est "
                                     "accessible ; installez ce greffon (paquet qt6-wayland sous Debian).\n")
                    : QStringLiteral("talvoreen : impossible d'ouvrir la fen\u00eatre du jeu, aucun affichage "
                                     "(Wayland ou X11) n'est accessible.\n");
            std::fputs(ligne.toLocal8Bit().constData(), stderr);
            std::fflush(stderr);
        }
        std::_Exit(1);
    }
    const std::lock_guard verrou(demarrage().garde);
    demarrage().retenus.push_back({type, QByteArray(contexte.category), texte});
}

} // namespace

void preparer_plateforme(SansAffichage sans_affichage)
{
    Demarrage& d = demarrage();
    d.sans_affichage = sans_affichage;
    d.demande = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    d.plateformes = qgetenv("QT_QPA_PLATFORM");
    // Asked for nothing, Qt chooses among the same platforms by itself.
    if (!d.plateformes.trimmed().isEmpty()) {
        QList<QByteArray> liste = d.plateformes.split(';');
        QList<QByteArray> noms;
        for (const QByteArray& e : std::as_const(liste))
            noms.append(nom_plateforme(e));
        const auto offrir = [&](const QByteArray& nom) {
            if (!noms.contains(nom)) {
                liste.append(nom);
                noms.append(nom);
            }
        };
        if (session_wayland())
            offrir("wayland");
        if (!qEnvironmentVariableIsEmpty("DISPLAY"))
            offrir("xcb");
        qputenv("QT_QPA_PLATFORM", liste.join(';'));
    }
    d.precedent = qInstallMessageHandler(retenir);
}

bool affichage_visible()
{
    const QString nom = QGuiApplication::platformName();
    return nom != QLatin1String("offscreen") && nom != QLatin1String("minimal");
}

void plateforme_ouverte()
{
    Demarrage& d = demarrage();
    if (d.demande)
        qputenv("QT_QPA_PLATFORM", d.plateformes);
    else
        qunsetenv("QT_QPA_PLATFORM");
    qInstallMessageHandler(d.precedent);
    std::vector<MessageRetenu> retenus;
    {
        const std::lock_guard verrou(d.garde);
        retenus.swap(d.retenus);
    }
    for (const MessageRetenu& m : retenus) {
        const QMessageLogger journal(nullptr, 0, nullptr, m.categorie.isEmpty() ? "default" : m.categorie.constData());
        switch (m.type) {
        case QtDebugMsg: journal.debug("%s", qUtf8Printable(m.texte)); break;
        case QtInfoMsg: journal.info("%s", qUtf8Printable(m.texte)); break;
        case QtWarningMsg: journal.warning("%s", qUtf8Printable(m.texte)); break;
        case QtCriticalMsg:
        case QtFatalMsg: journal.critical("%s", qUtf8Printable(m.texte)); break;
        }
    }
}

bool charger_traductions(QCoreApplication& application)
{
    auto* traducteur = new QTranslator(&application);
    if (!traducteur->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traducteur;
        return false;
    }
    QCoreApplication::installTranslator(traducteur);
    return true;
}

void reglages_qt_sans_fichier()
{
    // Qt's dialogs keep their state in "QtProject.conf" under the settings
    // folders. Pointed at a folder that cannot exist (a path under a device
    // file), that file can be neither read nor created, and Qt drops the
    // failure silently.
    const QString nulle_part = QStringLiteral("/dev/null/talvoreen");
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (const auto portee : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, portee, nulle_part);
#ifdef _WIN32
    // On Windows they keep it in the registry (HKEY_CURRENT_USER\Software\QtProject,
    // shared by every Qt program), which no path redirects: the
    // colour chooser's slots are set back to Qt's own instead.
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, QColor::fromRgba(0xFFFFFFFF));
#endif
}

} // namespace environnement_qt
