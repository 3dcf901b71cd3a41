#include "app/Unit1.h"
#include "app/ligne_commande.h"
#include "platform/environnement_qt.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const auto reponse = lire_ligne_commande(arguments)) {
        std::fputs(reponse->sortie.c_str(), stdout);
        std::fputs(reponse->erreurs.c_str(), stderr);
        return reponse->code;
    }

    QApplication application(argc, argv);
    // No display name: Qt would add it to every window title.
    QApplication::setApplicationName(QStringLiteral("Talvoreen"));
    // Ties the window to its menu entry (paquet/org.talvoreen.Talvoreen.desktop).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.talvoreen.Talvoreen"));
    environnement_qt::charger_traductions(application);
    environnement_qt::reglages_qt_sans_fichier();
    TForm1 Form1(QApplication::applicationFilePath());
    Form1.show();
    return application.exec();
}
