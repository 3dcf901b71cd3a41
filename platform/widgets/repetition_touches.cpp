// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/repetition_touches.h"

#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>

namespace repetition_touches {

namespace {

// Key -> time of its last release.
QHash<quint64, quint64>& relachements()
{
    static QHash<quint64, quint64> r;
    return r;
}

quint64 identifiant(const QKeyEvent& e)
{
    if (e.nativeScanCode() != 0)
        return (quint64(1) << 32) | e.nativeScanCode();
    return quint64(quint32(e.key()));
}

// Sees each release once, where the platform delivers it: at its window.
// From there Qt hands the same event to the control with the focus and on
// to its parents.
class Suivi : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objet, QEvent* event) override
    {
        if (objet->isWindowType() && event->type() == QEvent::KeyRelease) {
            const auto* e = static_cast<QKeyEvent*>(event);
            relachements().insert(identifiant(*e), e->timestamp());
        }
        return false;
    }
};

}  // namespace

void suivre()
{
    static QPointer<Suivi> suivi;
    if (suivi || !QCoreApplication::instance())
        return;
    suivi = new Suivi(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(suivi);
}

bool est_repetition(const QKeyEvent& appui)
{
    if (appui.isAutoRepeat())
        return true;
    if (appui.timestamp() == 0)
        return false;
    const auto r = relachements().constFind(identifiant(appui));
    return r != relachements().cend() && *r == appui.timestamp();
}

}  // namespace repetition_touches
