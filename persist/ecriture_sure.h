// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Replacing a whole file so that a failure never costs the old content.

#include <QString>

#include <string_view>

// Writes `contenu` to a temporary file beside `chemin`, forces it to the
// disk, renames it over `chemin`, then forces the folder (which holds the
// rename) to the disk. Returns false when any step fails: the old file is
// left whole when the write fails (no room, read-only folder, path not
// usable), and the new one stays in place when only the folder's sync does.
bool remplacer_fichier(const QString& chemin, std::string_view contenu);
