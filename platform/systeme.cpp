#include "platform/systeme.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QWidget>

namespace systeme {

namespace {

// The screen-wide cursor is one override, changed in place, so that the
// arrow set after a long step stays forced until the next hourglass.
void curseur_force(Qt::CursorShape forme)
{
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(QCursor(forme));
    else
        QGuiApplication::setOverrideCursor(QCursor(forme));
}

} // namespace

void curseur_sablier()
{
    curseur_force(Qt::WaitCursor);
}

void curseur_fleche()
{
    curseur_force(Qt::ArrowCursor);
}

Qt::CursorShape curseur_ecran()
{
    const QCursor* c = QGuiApplication::overrideCursor();
    return c ? c->shape() : Qt::ArrowCursor;
}

void repeindre(QWidget* widget)
{
    if (widget)
        widget->repaint();
}

void pause_ms(int millisecondes)
{
    if (millisecondes > 0)
        QThread::msleep(static_cast<unsigned long>(millisecondes));
}

void deplacer_pointeur(int x, int y)
{
    QCursor::setPos(x, y);
}

QRect ecran()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect();
}

} // namespace systeme
