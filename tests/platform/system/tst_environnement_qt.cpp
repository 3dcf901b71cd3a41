// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program asks of Qt before its window exists: Qt's own texts in
// French, and Qt's own dialogs keeping no file of their own.
#include "platform/system/environnement_qt.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The user's settings folder for this run, made before QApplication so that
// Qt takes it as the place of its own settings file.
QTemporaryDir* configuration = nullptr;

// What a colour chooser of an earlier run, without our care, left there: a
// colour in slot J (index 9).
const QByteArray reglages_anterieurs = "[Qt]\ncustomColors\\9=4294901760\n";

QStringList textes_du_menu(QMenu* menu)
{
    QStringList t;
    for (const QAction* a : menu->actions())
        t.append(a->text().section(u'\t', 0, 0));
    return t;
}

} // namespace

class TestEnvironnementQt : public QObject {
    Q_OBJECT
public:
    static void initMain()
    {
        configuration = new QTemporaryDir;
#ifdef _WIN32
        // Where Qt keeps its dialogs' state there.
        QSettings(QSettings::UserScope, QStringLiteral("QtProject")).setValue("Qt/customColors/9", 4294901760u);
#else
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration->path()));
        QFile f(configuration->filePath(QStringLiteral("QtProject.conf")));
        if (!f.open(QIODevice::WriteOnly) || f.write(reglages_anterieurs) != reglages_anterieurs.size())
            qFatal("cannot prepare the settings folder");
#endif
    }

private slots:
    void initTestCase();
    void textes_de_qt_en_francais();
    void choisisseurs_sans_fichier();
    void cleanupTestCase();
};

void TestEnvironnementQt::initTestCase()
{
    QVERIFY(environnement_qt::charger_traductions(*QCoreApplication::instance()));
    environnement_qt::reglages_qt_sans_fichier();
}

void TestEnvironnementQt::textes_de_qt_en_francais()
{
    QPlainTextEdit memo;
    memo.setPlainText(QStringLiteral("mot"));
    std::unique_ptr<QMenu> menu(memo.createStandardContextMenu());
    const QStringList textes = textes_du_menu(menu.get());
    QVERIFY2(textes.contains(QStringLiteral("Co&ller")), qPrintable(textes.join(u'|')));
    QVERIFY2(textes.contains(QString::fromUtf8("Tout sélectionner")), qPrintable(textes.join(u'|')));

    QColorDialog couleurs;
    couleurs.setOption(QColorDialog::DontUseNativeDialog);
    QStringList etiquettes;
    for (const QLabel* l : couleurs.findChildren<QLabel*>())
        etiquettes.append(l->text());
    QVERIFY2(etiquettes.contains(QStringLiteral("Couleurs de &base")), qPrintable(etiquettes.join(u'|')));
}

// Slots J to P start unset whatever an earlier run chose, and neither
// chooser leaves a file behind: the settings folder is as it was. (On
// Windows Qt keeps the choosers' state in the registry.)
void TestEnvironnementQt::choisisseurs_sans_fichier()
{
    const QColor sans_couleur = QColor::fromRgb(0xFFFFFFFF);
    for (int i = 9; i < QColorDialog::customCount(); ++i)
        QCOMPARE(QColorDialog::customColor(i), sans_couleur);
    {
        for (int i = 0; i < 9; ++i)
            QColorDialog::setCustomColor(i, QColor(10 * i, 0, 0));
        auto* couleurs = new QColorDialog;
        couleurs->setOption(QColorDialog::DontUseNativeDialog);
        QColorDialog::setCustomColor(9, Qt::blue);
        couleurs->show();
        couleurs->accept();
        delete couleurs;

        QTemporaryDir listes;
        auto* fichiers = new QFileDialog(nullptr, QStringLiteral("fichier source des mots"), listes.path());
        fichiers->setOption(QFileDialog::DontUseNativeDialog);
        fichiers->show();
        fichiers->selectFile(listes.filePath(QStringLiteral("liste.txt")));
        QMetaObject::invokeMethod(fichiers, "accept");
        delete fichiers;
    }
#ifndef _WIN32
    QStringList laisses;
    QDirIterator it(configuration->path(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        laisses.append(QDir(configuration->path()).relativeFilePath(it.next()));
    QCOMPARE(laisses, QStringList{QStringLiteral("QtProject.conf")});
    QFile f(configuration->filePath(QStringLiteral("QtProject.conf")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), reglages_anterieurs);
#endif
}

void TestEnvironnementQt::cleanupTestCase()
{
    delete configuration;
    configuration = nullptr;
}

QTEST_MAIN(TestEnvironnementQt)
#include "tst_environnement_qt.moc"
