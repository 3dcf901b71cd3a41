// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/environnement_qt.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

namespace environnement_qt {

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
    // On Windows they keep it in the registry (HKEY_CURRENT_USER\Software\
    // QtProject, shared by every Qt program), which no path redirects: the
    // colour chooser's slots are set back to Qt's own instead.
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, QColor::fromRgba(0xFFFFFFFF));
#endif
}

} // namespace environnement_qt
