#include "app/Unit1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvoreen"));
    QApplication::setApplicationDisplayName(QStringLiteral("Talvoreen"));
    TForm1 Form1(QApplication::applicationFilePath());
    Form1.show();
    return application.exec();
}
