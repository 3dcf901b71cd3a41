// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system/fermeture.h"

#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

namespace fermeture {

namespace {

class Filtre : public QAbstractNativeEventFilter {
public:
    Filtre(QWidget* fenetre, std::function<void()> rappel) : fenetre_(fenetre), rappel_(std::move(rappel)) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "windows_generic_MSG" || !fenetre_ || !fenetre_->internalWinId())
            return false;
        const auto* m = static_cast<const MSG*>(message);
        if (m->hwnd != reinterpret_cast<HWND>(fenetre_->internalWinId()))
            return false;
        // The close box and the task bar ask by WM_SYSCOMMAND, which Windows
        // ignores for a window a modal dialog disables: a close asked while a
        // press was busy, and read once its dialog is up, would be lost.
        if (m->message == WM_CLOSE || (m->message == WM_SYSCOMMAND && (m->wParam & 0xFFF0) == SC_CLOSE)) {
            rappel_();
        } else if (m->message == WM_ENDSESSION && m->wParam) {
            // The session ends: the system ends the process as soon as this
            // message is answered, so the close it asks for runs now.
            rappel_();
            QCoreApplication::sendPostedEvents();
        }
        return false;  // Qt still handles the message as it would
    }

private:
    QPointer<QWidget> fenetre_;
    std::function<void()> rappel_;
};

} // namespace

void surveiller(QWidget* fenetre, std::function<void()> rappel)
{
    if (!fenetre || QGuiApplication::platformName() != u"windows")
        return;
    auto* filtre = new Filtre(fenetre, std::move(rappel));
    qApp->installNativeEventFilter(filtre);
    QObject::connect(fenetre, &QObject::destroyed, qApp, [filtre] {
        qApp->removeNativeEventFilter(filtre);
        delete filtre;
    });
}

} // namespace fermeture
