// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Private to platform/system: how this system starts a launch that
// lanceur.cpp has checked. Each system's file says how (this folder's
// CMakeLists.txt picks one). Each returns false when nothing could start.

#include <QString>
#include <QStringList>
#include <QUrl>

namespace lanceur {

// Opens an http or https address in the default browser: `telle_quelle` as
// the launch wrote it, `adresse` as Qt read it.
bool ouvrir_adresse(const QString& telle_quelle, const QUrl& adresse);
// Opens a local file in the desktop's default application for it.
bool ouvrir_fichier(const QString& chemin);
// Starts `programme` with `arguments`, without waiting for it.
bool demarrer_programme(const QString& programme, const QStringList& arguments);

} // namespace lanceur
