// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system/instance_unique.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QPointer>

#include <memory>
#include <string>

#include <windows.h>
#include <sddl.h>

namespace instance_unique {

namespace {

// A token longer than this is not one a desktop gives.
constexpr qsizetype jeton_max = 4096;
constexpr wchar_t classe_boite[] = L"TalvoreenAppels";
// Marks the data of a call among the WM_COPYDATA a window may receive.
constexpr ULONG_PTR marque_appel = 0x54616C76;  // "Talv"

HANDLE reclamation = nullptr;  // the named mutex: it exists while a handle to it is open
HWND boite = nullptr;          // the message-only window that receives the calls
HANDLE fichier_partage = INVALID_HANDLE_VALUE;  // held open, unshared, in the folder of the files
QString motif;
std::function<void(const QByteArray&)> rappel_courant;
QList<QByteArray> appels_en_attente;

// The user's security identifier keeps two users of one session apart.
QString utilisateur()
{
    HANDLE jeton = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &jeton))
        return {};
    DWORD taille = 0;
    GetTokenInformation(jeton, TokenUser, nullptr, 0, &taille);
    auto donnees = std::make_unique<char[]>(taille);
    QString sid;
    wchar_t* texte = nullptr;
    if (GetTokenInformation(jeton, TokenUser, donnees.get(), taille, &taille) &&
        ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(donnees.get())->User.Sid, &texte)) {
        sid = QString::fromWCharArray(texte);
        LocalFree(texte);
    }
    CloseHandle(jeton);
    return sid;
}

std::wstring nom_de(const QByteArray& cle)
{
    const QString nom = QStringLiteral("talvoreen-") + utilisateur() + u'-' +
                        QString::fromLatin1(QCryptographicHash::hash(cle, QCryptographicHash::Sha256).toHex());
    return nom.toStdWString();
}

void transmettre(const QByteArray& jeton)
{
    if (rappel_courant)
        rappel_courant(jeton);
    else
        appels_en_attente.append(jeton);
}

LRESULT CALLBACK procedure(HWND fenetre, UINT message, WPARAM parametre, LPARAM donnees)
{
    if (message == WM_COPYDATA) {
        const auto* copie = reinterpret_cast<const COPYDATASTRUCT*>(donnees);
        if (copie->dwData != marque_appel || copie->cbData > jeton_max)
            return FALSE;
        const QByteArray jeton(static_cast<const char*>(copie->lpData), qsizetype(copie->cbData));
        // Handed over from the event loop, once the caller has its answer.
        if (QCoreApplication::instance())
            QMetaObject::invokeMethod(QCoreApplication::instance(), [jeton] { transmettre(jeton); },
                                      Qt::QueuedConnection);
        else
            appels_en_attente.append(jeton);
        return TRUE;
    }
    return DefWindowProcW(fenetre, message, parametre, donnees);
}

HWND creer_boite(const std::wstring& nom)
{
    static const bool classe_prete = [] {
        WNDCLASSEXW c{};
        c.cbSize = sizeof c;
        c.lpfnWndProc = procedure;
        c.hInstance = GetModuleHandleW(nullptr);
        c.lpszClassName = classe_boite;
        return RegisterClassExW(&c) != 0;
    }();
    if (!classe_prete)
        return nullptr;
    return CreateWindowExW(0, classe_boite, nom.c_str(), 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

Reclamation reclamer(const QByteArray& cle, const QByteArray& jeton)
{
    const std::wstring nom = nom_de(cle);
    // Local: one session's objects. Not inherited: a browser or an editor
    // started by the game must not keep the claim after the game has ended.
    HANDLE mutex = CreateMutexW(nullptr, FALSE, (L"Local\\" + nom).c_str());
    if (!mutex)
        return Reclamation::obtenue;  // another user's object, or none to be had: unguarded
    if (GetLastError() != ERROR_ALREADY_EXISTS) {
        reclamation = mutex;
        boite = creer_boite(nom);
        return Reclamation::obtenue;
    }
    CloseHandle(mutex);
    // A holder that has claimed the files but has no window for calls yet,
    // or one that is just ending: looked for again for a second.
    for (int essai = 0; essai < 20; ++essai) {
        if (HWND autre = FindWindowExW(HWND_MESSAGE, nullptr, classe_boite, nom.c_str())) {
            DWORD pid = 0;
            GetWindowThreadProcessId(autre, &pid);
            // This start is the one the player made: it may let the
            // running game take the foreground.
            AllowSetForegroundWindow(pid);
            const QByteArray envoye = jeton.left(jeton_max);
            COPYDATASTRUCT copie{marque_appel, DWORD(envoye.size()), const_cast<char*>(envoye.constData())};
            DWORD_PTR reponse = 0;
            SendMessageTimeoutW(autre, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copie), SMTO_ABORTIFHUNG, 5000,
                                &reponse);
            return Reclamation::deja_ouverte;
        }
        Sleep(50);
    }
    // A holder that never answers is stuck and will save nothing: the
    // player gets a window.
    return Reclamation::obtenue;
}

Reclamation reclamer_entre_comptes(const QString& dossier)
{
    motif.clear();
    const std::wstring chemin =
        QDir::toNativeSeparators(dossier + QStringLiteral("/talvoreen.verrou")).toStdWString();
    // Shared with no one: while this game holds it, every other open of it,
    // from any account or session, fails. The system deletes it when the
    // handle closes, with the process however it ends; not inherited, so a
    // browser or an editor started by the game does not keep it.
    const HANDLE h = CreateFileW(chemin.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, OPEN_ALWAYS,
                                 FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        fichier_partage = h;
        return Reclamation::obtenue;
    }
    const DWORD erreur = GetLastError();
    // The file exists only while a game holds it. Another account may have
    // made it so that this one cannot even open it.
    const bool tenu = erreur == ERROR_SHARING_VIOLATION ||
                      (erreur == ERROR_ACCESS_DENIED && GetFileAttributesW(chemin.c_str()) != INVALID_FILE_ATTRIBUTES);
    // Otherwise the player cannot make a file there (a folder of the
    // player's that is read-only, a medium that cannot be written): this
    // game changes none of the files, and keeps nobody from them.
    if (!tenu)
        return Reclamation::obtenue;
    motif = QStringLiteral("le jeu ne s'ouvre pas : un autre compte de cette machine l'a d\u00e9j\u00e0 ouvert sur "
                           "les fichiers du dossier %1, que plusieurs comptes peuvent modifier, et deux "
                           "fen\u00eatres sur ces fichiers perdraient des parties. R\u00e9essayez une fois ce jeu "
                           "ferm\u00e9.")
                .arg(QDir::toNativeSeparators(dossier));
    return Reclamation::refusee;
}

QString motif_du_refus()
{
    return motif;
}

void sur_appel(std::function<void(const QByteArray&)> rappel)
{
    rappel_courant = std::move(rappel);
    for (const QByteArray& jeton : std::exchange(appels_en_attente, {}))
        transmettre(jeton);
}

void liberer()
{
    if (boite)
        DestroyWindow(boite);
    if (reclamation)
        CloseHandle(reclamation);
    if (fichier_partage != INVALID_HANDLE_VALUE)
        CloseHandle(fichier_partage);
    boite = nullptr;
    reclamation = nullptr;
    fichier_partage = INVALID_HANDLE_VALUE;
}

}  // namespace instance_unique
