#include "app/Unit1.h"
#include "platform/environnement_qt.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // No display name: Qt would add it to every window title.
    QApplication::setApplicationName(QStringLiteral("Talvoreen"));
    environnement_qt::charger_traductions(application);
    environnement_qt::reglages_qt_sans_fichier();
    TForm1 Form1(QApplication::applicationFilePath());
    Form1.show();
    return application.exec();
}
