// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game on a Wayland desktop (a private compositor, sur_wayland.sh): the
// window opens natively, a game is won with the mouse, the boxes belong to
// the window, "Quitter" closes it with its saves, and nothing is printed on
// the way (the X11 parts of the program stay silent, the pointer is not moved).
#include "banc_fenetre.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace {

QStringList& messages()
{
    static QStringList m;
    return m;
}

void noter(QtMsgType, const QMessageLogContext& contexte, const QString& texte)
{
    messages().append(QString::fromLatin1(contexte.category ? contexte.category : "") + QStringLiteral(": ") + texte);
}

} // namespace

class TestWayland : public QObject {
    Q_OBJECT
private slots:
    void partie_sur_wayland();
};

void TestWayland::partie_sur_wayland()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    const QtMessageHandler avant = qInstallMessageHandler(noter);

    BancFenetre banc;
    banc.ecrire(QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), "chat;f\xE9lin domestique\r\n");
    TForm1& f = banc.demarrer();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));

    QList<QWindow*> parents;
    QList<bool> montres;
    const auto montrer = [&](QDialog& d, int reponse) {
        d.show();
        montres.append(QTest::qWaitForWindowExposed(&d));
        parents.append(d.windowHandle()->transientParent());
        return reponse;
    };
    banc.repondre([&](QDialog& d) { return montrer(d, 1); });
    for (const char c : {'c', 'h', 'a', 't'})
        banc.cliquer_lettre(c);
    banc.repondre([&](QDialog& d) { return montrer(d, dialogues::Oui); });
    f.Button_quitterClick(f.findChild<QPushButton*>("Button_quitter"));
    QVERIFY(!f.isVisible());

    qInstallMessageHandler(avant);
    QCOMPARE(messages(), QStringList());
    QCOMPARE(montres, (QList<bool>{true, true}));
    QCOMPARE(parents, (QList<QWindow*>{f.windowHandle(), f.windowHandle()}));
    QCOMPARE(banc.vus.size(), 2);
    QCOMPARE(banc.vus.at(1).titre, QStringLiteral("Confirmation"));
    QCOMPARE(banc.lire(banc.fichier_mem()), std::string("<chat>=4        \tgagn\xE9\t4 ok\t0 faux\r\n"));
    std::string ini = banc.dossier_octets() + "/dictionnaires\r\nmini liste 1461 mots.txt\r\n0\r\n3\r\n11597567\r\n";
    for (int i = 6; i <= 10; ++i)
        ini += "\r\n";
    QCOMPARE(banc.lire(banc.fichier_ini()), ini);
}

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
