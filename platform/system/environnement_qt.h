// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the program asks of Qt itself before its window exists: a platform
// that can open it, Qt's own texts in French, and Qt's own settings kept off
// the disk.

class QCoreApplication;

namespace environnement_qt {

// What a start does when no platform opens.
enum class SansAffichage {
    le_dire,        // one line on the error output says so
    deja_dit,       // the start has already said why it ends: nothing more
};

// Call before the application is made. The platforms Qt is asked for
// (QT_QPA_PLATFORM) are followed by those this session offers too, the
// Wayland compositor when one is named and the X server when DISPLAY is,
// so that a platform whose plugin is missing, or whose server does not
// answer, gives way to the next instead of aborting the program. When none
// opens, the program ends with status 1, saying so in one line when asked
// to; when the session is a Wayland one and Qt has no Wayland plugin, that
// line names the package that brings it. Qt's messages meanwhile are held
// back.
void preparer_plateforme(SansAffichage sans_affichage = SansAffichage::le_dire);

// Returns whether the platform Qt opened shows windows to the player: not
// one that draws nowhere (offscreen, minimal), where a dialog waits for an
// answer nobody can give. Call once the application exists.
bool affichage_visible();

// Call once the application exists: the request and the handling that
// preparer_plateforme() put in place are undone (programs started later
// see the request as it was), and the messages held back are passed on.
void plateforme_ouverte();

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
