// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the arguments it received after the first, one per line in UTF-8,
// into the file named by the first: what a program started by the launcher
// sees. The file appears whole, once written.
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2)
        return 2;
    QSaveFile sortie(arguments.at(1));
    if (!sortie.open(QIODevice::WriteOnly))
        return 1;
    for (qsizetype i = 2; i < arguments.size(); ++i)
        sortie.write(arguments.at(i).toUtf8() + '\n');
    return sortie.commit() ? 0 : 1;
}
