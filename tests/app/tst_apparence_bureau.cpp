// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game as players see it on the desktops they use: light and dark
// themes, at 100, 150 and 200 % on a 1920 by 1080 screen and at 200 % on a
// 3840 by 2160 one. For each, the real executable is started, a game is
// won with the mouse, and what the screen shows is read from its pixels:
// where the window stands, the colours of its texts and of the end-of-game
// dialog's, and the room each caption has in its button.
#include "bureau.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <map>

namespace {

struct Theme {
    const char* nom;
    QStringList environnement;
    // A qt6ct configuration of the desktop's palette (its colour scheme), or none.
    const char* schema_qt6ct;
    // Same style as "clair", so the same pixels are expected.
    bool style_du_clair;
};

const Theme themes[] = {
    {"clair", {}, nullptr, true},
    {"Fusion sombre", {QStringLiteral("QT_QPA_PLATFORMTHEME=qt6ct")}, "/usr/share/qt6ct/colors/darker.conf", true},
    {"Adwaita", {QStringLiteral("QT_STYLE_OVERRIDE=Adwaita")}, nullptr, false},
    {"Adwaita-Dark", {QStringLiteral("QT_STYLE_OVERRIDE=Adwaita-Dark")}, nullptr, false},
};

struct Echelle {
    const char* nom;
    QStringList environnement;
    double facteur;
    QSize ecran;
};

const Echelle echelles[] = {
    {"100 %", {}, 1.0, {1920, 1080}},
    {"150 %", {QStringLiteral("QT_SCREEN_SCALE_FACTORS=1.5")}, 1.5, {1920, 1080}},
    {"200 %", {QStringLiteral("QT_SCALE_FACTOR=2")}, 2.0, {1920, 1080}},
    {"200 %", {QStringLiteral("QT_SCALE_FACTOR=2")}, 2.0, {3840, 2160}},
};

// The single word of the list: its letters stand in the keyboard's first
// row, in reach even when the window is reduced to a small screen.
const std::string liste = "bac;bateau plat\r\n";
const char lettres[] = {'b', 'a', 'c'};

// The design size of the window's client area.
const QSize client_conception(1378, 763);

// Where texts stand in the window's client area, in the layout's pixels;
// a negative left is counted from the middle of the area (centred labels).
struct Zone {
    const char* nom;
    QRect place;
};

const Zone zones_fenetre[] = {
    {"title", {24, 12, 173, 32}},
    {"outcome banner", {-60, 18, 120, 38}},
    {"definition", {-40, 82, 80, 30}},
    {"mask", {-40, 120, 80, 62}},
    {"tries left", {416, 264, 208, 32}},
    {"letters right", {513, 293, 111, 32}},
    {"letter a", {338, 386, 60, 60}},
    {"letter d", {548, 386, 60, 60}},
    {"changer de mot", {40, 320, 170, 41}},
    {"length items", {90, 380, 115, 90}},
    {"tries items", {90, 500, 115, 100}},
    {"list label", {23, 624, 142, 23}},
    {"list button", {40, 655, 239, 30}},
    {"word count", {291, 695, 150, 20}},
    {"Quitter", {552, 722, 113, 30}},
    {"clear button", {1008, 289, 345, 33}},
    {"results log", {1012, 324, 300, 18}},
    {"hint under the log", {1047, 604, 253, 13}},
    {"Label18", {816, 736, 282, 13}},
};

// What a run shows once the game is won and its dialog is up.
struct Releve {
    QRect exterieur;        // the window's frame on the screen
    QMargins cadre;         // its frame
    QRect zone_de_travail;
    QImage fenetre;         // its client area
    QImage dialogue;        // the end-of-game dialog's client area
    QRect place_dialogue;   // the dialog's frame on the screen
    int cadre_dialogue = 0; // the dialog frame's top and bottom
    QString erreur;
};

QString nom_ligne(const Theme& t, const Echelle& e)
{
    return QStringLiteral("%1, %2, %3x%4")
        .arg(QString::fromUtf8(t.nom), QString::fromUtf8(e.nom))
        .arg(e.ecran.width())
        .arg(e.ecran.height());
}

// Handles events until what `lire` returns has not changed for 600 ms.
template <class T, class F>
T stable(F lire, int ms = 8000)
{
    T avant = lire();
    QElapsedTimer depuis, total;
    depuis.start();
    total.start();
    while (depuis.elapsed() < 600 && total.elapsed() < ms) {
        QTest::qWait(100);
        T maintenant = lire();
        if (maintenant != avant) {
            avant = maintenant;
            depuis.restart();
        }
    }
    return avant;
}

Releve jouer(const Theme& theme, const Echelle& echelle)
{
    Releve r;
    QTemporaryDir jeu, maison;
    const QString executable = bureau::installer_jeu(QStringLiteral(TALVOREEN_EXECUTABLE), jeu.path(), liste);
    QFile journal(QDir(jeu.path()).filePath(QStringLiteral("mem_1.txt")));
    if (executable.isEmpty() || !journal.open(QIODevice::WriteOnly) ||
        journal.write("<chat>=4        \tgagn\xE9\t4 ok\t0 faux\r\n") < 0) {
        r.erreur = QStringLiteral("the game could not be installed");
        return r;
    }
    journal.close();
    QStringList environnement = theme.environnement + echelle.environnement;
    if (theme.schema_qt6ct) {
        const QString config = QDir(maison.path()).filePath(QStringLiteral("config"));
        QDir().mkpath(config + QStringLiteral("/qt6ct"));
        QFile conf(config + QStringLiteral("/qt6ct/qt6ct.conf"));
        if (!conf.open(QIODevice::WriteOnly))
            return r;
        conf.write(QByteArray("[Appearance]\nstyle=Fusion\ncustom_palette=true\ncolor_scheme_path=") +
                   theme.schema_qt6ct + "\n");
        environnement << QStringLiteral("XDG_CONFIG_HOME=") + config;
    }

    QProcess p;
    const bureau::Fenetre f = bureau::lancer_jeu(p, executable, maison.path(), 20000, environnement);
    if (!f) {
        r.erreur = QStringLiteral("no window: ") + QString::fromLocal8Bit(p.readAllStandardError());
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.exterieur = stable<QRect>([&] { return bureau::exterieur(f); });
    r.cadre = bureau::cadre(f);
    r.zone_de_travail = bureau::zone_de_travail();

    const double s = echelle.facteur;
    const QPoint client = bureau::client(f).topLeft();
    for (const char l : lettres) {
        const int i = l - 'a';
        const QPointF centre(328 + 10 + 70 * i + 30, 376 + 10 + 30);
        bureau::pointer(client + (centre * s).toPoint(), true);
    }
    bureau::Fenetre d = 0;
    bureau::attendre([&] {
        for (bureau::Fenetre x : bureau::fenetres_du_processus(p.processId()))
            if (x != f && bureau::nom(x) == QStringLiteral("Talvoreen ") && !bureau::cadre(x).isNull())
                d = x;
        return d != 0;
    }, 10000);
    if (!d) {
        r.erreur = QStringLiteral("no end-of-game dialog");
    } else {
        // Out of the way of the dialog's buttons, whose look follows it.
        bureau::pointer(QPoint(bureau::ecran().width() - 1, bureau::ecran().height() - 1));
        r.place_dialogue = stable<QRect>([&] { return bureau::exterieur(d); });
        r.cadre_dialogue = bureau::cadre(d).top() + bureau::cadre(d).bottom();
        r.dialogue = stable<QImage>([&] { return bureau::capture(bureau::client(d)); });
        r.fenetre = stable<QImage>([&] { return bureau::capture(bureau::client(f)); });
    }
    p.kill();
    p.waitForFinished();
    return r;
}

const Releve& releve(const Theme& theme, const Echelle& echelle)
{
    static std::map<QString, Releve> faits;
    const QString cle = nom_ligne(theme, echelle);
    auto it = faits.find(cle);
    if (it == faits.end()) {
        it = faits.emplace(cle, jouer(theme, echelle)).first;
        const QString dossier = qEnvironmentVariable("TALVOREEN_CAPTURES");
        if (!dossier.isEmpty()) {
            it->second.fenetre.save(QStringLiteral("%1/%2 - fenetre.png").arg(dossier, cle));
            it->second.dialogue.save(QStringLiteral("%1/%2 - dialogue.png").arg(dossier, cle));
        }
    }
    return it->second;
}

// The colour that covers most of a zone (the background: the mean of the
// most frequent band of shades, so that a button's gentle gradient counts
// as one face), the one farthest from it (the text's), and the contrast
// between them as the WCAG reckons it.
struct Encre {
    QColor fond, texte;
    double contraste = 1;
};

double distance(const QColor& a, const QColor& b)
{
    return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}

double luminance(const QColor& c)
{
    const auto lineaire = [](int v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineaire(c.red()) + 0.7152 * lineaire(c.green()) + 0.0722 * lineaire(c.blue());
}

Encre lire_encre(const QImage& image, const QRect& zone)
{
    QHash<QRgb, int> nombres;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            ++nombres[image.pixel(x, y)];
    const auto bande = [](QRgb c) { return (qRed(c) / 16) << 8 | (qGreen(c) / 16) << 4 | qBlue(c) / 16; };
    QHash<int, int> par_bande;
    for (auto it = nombres.cbegin(); it != nombres.cend(); ++it)
        par_bande[bande(it.key())] += it.value();
    int fond = -1;
    for (auto it = par_bande.cbegin(); it != par_bande.cend(); ++it)
        if (fond < 0 || it.value() > par_bande.value(fond))
            fond = it.key();
    double r = 0, v = 0, b = 0;
    for (auto it = nombres.cbegin(); it != nombres.cend(); ++it)
        if (bande(it.key()) == fond) {
            r += qRed(it.key()) * it.value();
            v += qGreen(it.key()) * it.value();
            b += qBlue(it.key()) * it.value();
        }
    const int n = par_bande.value(fond);
    Encre e;
    e.fond = QColor(int(std::lround(r / n)), int(std::lround(v / n)), int(std::lround(b / n)));
    e.texte = e.fond;
    // A colour seen once is a stray pixel of smoothing, not the text's.
    for (auto it = nombres.cbegin(); it != nombres.cend(); ++it)
        if (it.value() > 1 && distance(QColor::fromRgb(it.key()), e.fond) > distance(e.texte, e.fond))
            e.texte = QColor::fromRgb(it.key());
    const double l1 = luminance(e.fond), l2 = luminance(e.texte);
    e.contraste = (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
    return e;
}

// A zone of the layout in the pixels of a picture of the client area, cut
// to what is in sight (scroll bars of a reduced window left out).
QRect en_pixels(const QRect& place, double s, const QImage& image, bool reduite)
{
    QRectF r(place);
    if (r.left() < 0)
        r.moveLeft(image.width() / s / 2 + r.left());
    const QRect vue = image.rect().adjusted(0, 0, reduite ? -int(20 * s) : 0, reduite ? -int(20 * s) : 0);
    return QRectF(r.topLeft() * s, r.size() * s).toAlignedRect() & vue;
}

QString texte(const QColor& c)
{
    return QStringLiteral("(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

} // namespace

class TestApparenceBureau : public QObject {
    Q_OBJECT
private slots:
    void theme_et_echelle_data();
    void theme_et_echelle();
};

// One row per theme and scale; the rows of another screen than this X
// server's run on their own server (TALVOREEN_ECRAN).
void TestApparenceBureau::theme_et_echelle_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("echelle");
    for (int e = 0; e < int(std::size(echelles)); ++e) {
        if (echelles[e].ecran != bureau::ecran())
            continue;
        for (int t = 0; t < int(std::size(themes)); ++t)
            QTest::newRow(qPrintable(nom_ligne(themes[t], echelles[e]))) << t << e;
    }
}

void TestApparenceBureau::theme_et_echelle()
{
    QFETCH(int, theme);
    QFETCH(int, echelle);
    const Theme& t = themes[theme];
    const Echelle& e = echelles[echelle];
    const double s = e.facteur;
    const Releve& vu = releve(t, e);
    QVERIFY2(vu.erreur.isEmpty(), qPrintable(vu.erreur));
    QVERIFY(!vu.fenetre.isNull() && !vu.dialogue.isNull());

    // The layout's place when the window fits, else within the area left to
    // windows, reduced to it.
    const QSize exterieur_conception =
        (QSizeF(client_conception) * s).toSize().grownBy(vu.cadre);
    const QRect& travail = vu.zone_de_travail;
    const bool tient = exterieur_conception.width() <= travail.width() &&
                       exterieur_conception.height() <= travail.height();
    qInfo("frame %d,%d %dx%d on a work area of %dx%d: %s", vu.exterieur.x(), vu.exterieur.y(),
          vu.exterieur.width(), vu.exterieur.height(), travail.width(), travail.height(),
          tient ? "fits" : "reduced");
    if (tient) {
        const QPoint attendue((e.ecran.width() - vu.exterieur.width()) / 2,
                              (e.ecran.height() - vu.exterieur.height()) / 2 - int(100 * s));
        QVERIFY2((vu.exterieur.topLeft() - attendue).manhattanLength() <= 2 * int(std::ceil(s)),
                 qPrintable(QStringLiteral("expected at %1,%2").arg(attendue.x()).arg(attendue.y())));
        QCOMPARE(vu.exterieur.size(), exterieur_conception);
    } else {
        // The title bar and the close box in reach; at 150 % the frame's
        // last pixel row may round one pixel past the area.
        QVERIFY(travail.contains(vu.exterieur.topLeft()));
        QVERIFY(travail.adjusted(0, 0, 1, 1).contains(vu.exterieur));
        QVERIFY(vu.exterieur.width() >= travail.width() - 2 * s && vu.exterieur.height() >= travail.height() - 2 * s);
    }
    QVERIFY(travail.contains(vu.place_dialogue));

    // The end-of-game dialog's buttons, 50 pixels above the bottom of its
    // client area as first built (its outer height less 20): each caption
    // keeps clear of its button's edges.
    const int haut = vu.dialogue.height() + vu.cadre_dialogue - int(std::lround(70 * s));
    const char* legendes[] = {"Continuer", "Recherche WEB du mot", "Quitter"};
    QList<QRect> boutons;
    for (int i = 0; i < 3; ++i) {
        const QRect b(int(std::lround((20 + 150 * i) * s)), haut, int(std::lround(140 * s)), int(std::lround(25 * s)));
        boutons.append(b);
        const QRect dedans = b.adjusted(int(3 * s), int(4 * s), -int(3 * s), -int(4 * s));
        const QColor face = lire_encre(vu.dialogue, dedans).fond;
        int gauche = -1, droite = -1;
        for (int x = dedans.left(); x <= dedans.right(); ++x)
            for (int y = dedans.top(); y <= dedans.bottom(); ++y)
                if (distance(vu.dialogue.pixelColor(x, y), face) > 200) {
                    if (gauche < 0)
                        gauche = x;
                    droite = x;
                }
        QVERIFY2(gauche >= 0, legendes[i]);
        const double marge_gauche = (gauche - b.left()) / s, marge_droite = (b.right() - droite) / s;
        qInfo("\"%s\": %.1f and %.1f pixels between the caption and the button's edges", legendes[i], marge_gauche,
              marge_droite);
        QVERIFY2(marge_gauche >= 6 && marge_droite >= 6, legendes[i]);
    }

    if (&t == &themes[0])
        return;
    const Releve& clair = releve(themes[0], e);
    QVERIFY2(clair.erreur.isEmpty(), qPrintable(clair.erreur));
    if (t.style_du_clair) {
        QVERIFY2(vu.fenetre == clair.fenetre, "the window's pixels differ from the light theme's");
        QVERIFY2(vu.dialogue == clair.dialogue, "the dialog's pixels differ from the light theme's");
    }
    // Every text has the colour and the background it has on the light
    // theme; the shapes around it may follow another style.
    const bool reduite = !tient;
    const QRect dialogue_dans_fenetre =
        vu.place_dialogue.translated(-(vu.exterieur.topLeft() + QPoint(vu.cadre.left(), vu.cadre.top())));
    struct Lu {
        QString nom;
        Encre vu, clair;
    };
    QList<Lu> lus;
    for (const Zone& z : zones_fenetre) {
        const QRect r = en_pixels(z.place, s, vu.fenetre, reduite);
        if (r.width() < 8 * s || r.height() < 8 * s || r.intersects(dialogue_dans_fenetre))
            continue;
        lus.append({QString::fromUtf8(z.nom), lire_encre(vu.fenetre, r), lire_encre(clair.fenetre, r)});
    }
    lus.append({QStringLiteral("dialog message"),
                lire_encre(vu.dialogue, QRectF(54 * s, 12 * s, 300 * s, 60 * s).toAlignedRect()),
                lire_encre(clair.dialogue, QRectF(54 * s, 12 * s, 300 * s, 60 * s).toAlignedRect())});
    for (int i = 0; i < 3; ++i) {
        const QRect dedans = boutons.at(i).adjusted(int(3 * s), int(4 * s), -int(3 * s), -int(4 * s));
        lus.append({QStringLiteral("dialog button ") + QString::fromUtf8(legendes[i]),
                    lire_encre(vu.dialogue, dedans), lire_encre(clair.dialogue, dedans)});
    }
    QVERIFY(lus.size() >= 10);
    for (const Lu& l : std::as_const(lus)) {
        qInfo("%s: text %s on %s, %.1f:1 (light theme: %s on %s, %.1f:1)", qPrintable(l.nom),
              qPrintable(texte(l.vu.texte)), qPrintable(texte(l.vu.fond)), l.vu.contraste,
              qPrintable(texte(l.clair.texte)), qPrintable(texte(l.clair.fond)), l.clair.contraste);
        QVERIFY2(distance(l.vu.fond, l.clair.fond) <= 24 && distance(l.vu.texte, l.clair.texte) <= 48,
                 qPrintable(l.nom));
    }
}

QTEST_MAIN(TestApparenceBureau)
#include "tst_apparence_bureau.moc"
