// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system/environnement_qt.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QMessageLogger>
#include <QSettings>
#include <QTranslator>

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
    bool demande = false;
    QByteArray plateformes;
};

Demarrage& demarrage()
{
    static Demarrage d;
    return d;
}

void retenir(QtMsgType type, const QMessageLogContext& contexte, const QString& texte)
{
    if (type == QtFatalMsg) {
        // Qt ends the program when no platform opens: this is the one line
        // the player reads instead of its own and of an abort.
        const QByteArray ligne =
            QStringLiteral("talvoreen : impossible d'ouvrir la fen\u00eatre du jeu, aucun affichage "
                           "(Wayland ou X11) n'est accessible.\n")
                .toLocal8Bit();
        std::fputs(ligne.constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    const std::lock_guard verrou(demarrage().garde);
    demarrage().retenus.push_back({type, QByteArray(contexte.category), texte});
}

// The platform's name in one entry of QT_QPA_PLATFORM ("wayland:option").
QByteArray nom_plateforme(const QByteArray& entree)
{
    return entree.left(entree.indexOf(':')).trimmed().toLower();
}

} // namespace

void preparer_plateforme()
{
    Demarrage& d = demarrage();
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
        if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland")
            offrir("wayland");
        if (!qEnvironmentVariableIsEmpty("DISPLAY"))
            offrir("xcb");
        qputenv("QT_QPA_PLATFORM", liste.join(';'));
    }
    d.precedent = qInstallMessageHandler(retenir);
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
