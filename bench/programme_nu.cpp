// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reference for the start-up benchmark: a bare Qt Widgets program that
// shows one label and ends once the window is on screen.
#include <QApplication>
#include <QLabel>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Talvoreen"));
    label.show();
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return application.exec();
}
