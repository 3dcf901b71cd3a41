// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the program asks of Qt itself before its window exists: Qt's own
// texts in French, and Qt's own settings kept off the disk.

class QCoreApplication;

namespace environnement_qt {

// Loads Qt's French translations (file and colour choosers, the edits' and
// memos' context menus) into `application`; a text Qt has no translation
// for, or a machine without them, keeps Qt's English. Returns true when
// they were found.
bool charger_traductions(QCoreApplication& application);

// Keeps Qt's own dialogs from reading or writing their settings file (the
// colour chooser's custom colours, the file chooser's history): they start
// as Qt makes them at every run. On Windows, where Qt keeps them in the
// registry, only the colour chooser's slots start anew. Call before the
// first dialog is made.
void reglages_qt_sans_fichier();

} // namespace environnement_qt
