// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A file that exists but whose reading fails, for the tests of a failed
// read: /proc/self/mem on Linux, which refuses even root; on Windows, a file
// that this object holds open without sharing it, as another program may.

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#ifdef _WIN32
#include <windows.h>
#endif

class FichierIllisible {
public:
    FichierIllisible()
    {
#ifdef _WIN32
        const QString chemin = QDir::toNativeSeparators(dossier_.filePath(QStringLiteral("verrouill\u00e9e.txt")));
        poignee_ = CreateFileW(reinterpret_cast<const wchar_t*>(chemin.utf16()), GENERIC_READ | GENERIC_WRITE, 0,
                               nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD ecrits = 0;
        if (poignee_ != INVALID_HANDLE_VALUE && WriteFile(poignee_, "chat\r\n", 6, &ecrits, nullptr))
            chemin_ = chemin;
#else
        if (QFileInfo(QStringLiteral("/proc/self/mem")).isFile())
            chemin_ = QStringLiteral("/proc/self/mem");
#endif
    }
    ~FichierIllisible()
    {
#ifdef _WIN32
        if (poignee_ != INVALID_HANDLE_VALUE)
            CloseHandle(poignee_);
#endif
    }
    FichierIllisible(const FichierIllisible&) = delete;
    FichierIllisible& operator=(const FichierIllisible&) = delete;

    // The file's path (this system's separators), empty when there is none.
    QString chemin() const { return chemin_; }
    QString dossier() const { return QDir::toNativeSeparators(QFileInfo(chemin_).path()); }
    QString nom() const { return QFileInfo(chemin_).fileName(); }

private:
    QString chemin_;
#ifdef _WIN32
    QTemporaryDir dossier_;
    HANDLE poignee_ = INVALID_HANDLE_VALUE;
#endif
};
