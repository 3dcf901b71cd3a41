// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a player does on Windows, for the installer's test, with the
// system's own calls only:
//   joueur_windows cible RACCOURCI     prints the program a shortcut starts
//   joueur_windows fermer TITRE S      closes, by its close box, the window
//                                      titled TITRE, waiting up to S seconds
//                                      for it; fails when none came
#include <windows.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

int cible(const wchar_t* raccourci)
{
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 1;
    IShellLinkW* lien = nullptr;
    IPersistFile* fichier = nullptr;
    wchar_t chemin[MAX_PATH] = {};
    bool lu = SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                         reinterpret_cast<void**>(&lien)))
              && SUCCEEDED(lien->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&fichier)))
              && SUCCEEDED(fichier->Load(raccourci, STGM_READ))
              && SUCCEEDED(lien->GetPath(chemin, MAX_PATH, nullptr, 0));
    if (fichier)
        fichier->Release();
    if (lien)
        lien->Release();
    CoUninitialize();
    if (!lu)
        return 1;
    char utf8[4 * MAX_PATH];
    const int n = WideCharToMultiByte(CP_UTF8, 0, chemin, -1, utf8, sizeof utf8, nullptr, nullptr);
    if (n <= 0)
        return 1;
    std::printf("%s\n", utf8);
    return 0;
}

int fermer(const wchar_t* titre, int secondes)
{
    for (int i = 0; i < secondes * 10; ++i) {
        if (HWND fenetre = FindWindowW(nullptr, titre); fenetre && IsWindowVisible(fenetre)) {
            PostMessageW(fenetre, WM_SYSCOMMAND, SC_CLOSE, 0);
            return 0;
        }
        Sleep(100);
    }
    return 1;
}

} // namespace

int wmain(int argc, wchar_t* argv[])
{
    if (argc == 3 && std::wcscmp(argv[1], L"cible") == 0)
        return cible(argv[2]);
    if (argc == 4 && std::wcscmp(argv[1], L"fermer") == 0)
        return fermer(argv[2], std::stoi(argv[3]));
    std::fprintf(stderr, "utilisation : joueur_windows cible RACCOURCI | fermer TITRE SECONDES\n");
    return 2;
}
