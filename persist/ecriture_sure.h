// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Replacing a whole file so that a failure never costs the old content.

#include <QString>

#include <string_view>

// Writes `contenu` to a temporary file beside `chemin`, forces it to the
// disk, then renames it over `chemin`. Returns false, leaving the old file
// whole, when any step fails (no room, read-only folder, path not usable).
bool remplacer_fichier(const QString& chemin, std::string_view contenu);
