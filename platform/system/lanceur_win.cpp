// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system/lanceur_systeme.h"

#include "platform/system/lanceur.h"

#include <QApplication>
#include <QWidget>

#include <windows.h>
#include <shellapi.h>

namespace lanceur {

namespace {

// Asks the shell to "open" `cible` in a normal window, owned by the active
// window, with `parametres` as the program's command line. A failure is
// only returned: the shell shows no message of its own.
bool ouvrir(const QString& cible, const QString& parametres = {})
{
    const QWidget* active = QApplication::activeWindow();
    const auto large = [](const QString& s) { return reinterpret_cast<const wchar_t*>(s.utf16()); };
    SHELLEXECUTEINFOW demande{};
    demande.cbSize = sizeof demande;
    demande.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    demande.hwnd = active ? reinterpret_cast<HWND>(active->winId()) : nullptr;
    demande.lpVerb = L"open";
    demande.lpFile = large(cible);
    demande.lpParameters = parametres.isEmpty() ? nullptr : large(parametres);
    demande.nShow = SW_SHOWNORMAL;
    return ShellExecuteExW(&demande);
}

} // namespace

bool ouvrir_adresse(const QString& telle_quelle, const QUrl&)
{
    // The address goes to the browser as written.
    return ouvrir(telle_quelle);
}

bool ouvrir_fichier(const QString& chemin)
{
    return ouvrir(chemin);
}

bool demarrer_programme(const QString& programme, const QStringList& arguments)
{
    return ouvrir(programme, ligne_de_commande(arguments));
}

} // namespace lanceur
