#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Talvoreen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Whole games played as a player without sight or without a mouse plays
them: through what a screen reader gets of the window (AT-SPI), through key
presses alone, and with a real screen reader (Orca) listening.

Usage: lecteur_ecran.py TALVOREEN (run by lecteur_ecran.sh). Each row of
PARTIES starts the game afresh, with a list of one word, and runs its steps.
Before every step, no object that does not show tells the word or its
definition, and Orca has said the word only in the end-of-game dialog. Every
accessible action must return within a second: it only asks for the press,
which the game makes right after. Prints each row's outcome and exits 1 when
a row failed."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

MOT = "girafe"
DEFINITION = "mammifère au long cou"
MASQUE_NEUF = ", ".join(["blanc"] * len(MOT))
MASQUE_EXTRAIT = "g, i, " + ", ".join(["blanc"] * (len(MOT) - 2))
LIGNE = (f"<{MOT}>={len(MOT)}", "\tgagné\t")  # the results log's line of a won game
ESSAIS = 9  # the tries of a first start: one and a half times the word's length
NOUVEAU_MOT = f"nouveau mot de {len(MOT)} lettres. essais restants : {ESSAIS}"
ACTION_MAX = 1.0  # seconds: beyond, an action waits on what it started
ATTENTE = 15.0


def masque(trouvees):
    return ", ".join(c if c in trouvees else "blanc" for c in MOT)


def annonce(dans_le_mot, trouvees, essais):
    """What the letter just guessed tells while the game goes on."""
    resultat = "dans le mot" if dans_le_mot else "pas dans le mot"
    return f"{resultat}. mot à deviner : {masque(trouvees)}. essais restants : {essais}"


def jusqu_au_dernier(essais, dit):
    """The letters of MOT after the first, typed one by one up to the last
    (excluded), each one's announcement checked by the step dit(letter, text)."""
    pas = []
    for i, lettre in enumerate(MOT[1:-1], start=1):
        pas.append(("touches", lettre))
        pas.append(dit(lettre, annonce(True, MOT[:i + 1], essais)))
    return pas


# Steps:
#   ("action", nom)             the screen reader presses the showing button nom
#   ("touches", t, ...)         keys pressed on the X server (xdotool names)
#   ("tab vers", nom)           Tab until the focused object is named nom
#   ("focus", nom, description) the focused object, last told focused, is nom
#   ("annonce", nom, description) since the last keys, a screen reader was told
#                               the focus is on nom, which says description
#   ("orca dit", texte, ...)    since the last keys, Orca spoke these, in order
#   ("lit", description, nom)   the showing object so described reads nom
#   ("fin de partie",)          the end-of-game dialog is up and active, its
#                               message told by one object only
#   ("fenêtre", role, nom)      the game's window has this role and name
#   ("liste", nom, ligne, ...)  the showing list nom holds these lines, and
#                               as many items
#   ("journal", morceau, ...)   the results log holds a line of these pieces
PARTIES = [
    ("actions", [
        ("fenêtre", "frame", "Talvoreen  v1.33"),
        *[("action", lettre) for lettre in MOT],
        ("fin de partie",),
        ("action", "Continuer"),
        ("lit", "mot à deviner", MASQUE_NEUF),
        ("journal", *LIGNE),
        ("action", "x"),
        ("lit", "lettres ratées", "1"),
        ("action", "changer de mot"),
        ("lit", "lettres ratées", "0"),
    ]),
    ("touches", [
        ("focus", "résultats des parties", None),
        ("touches", "shift+Tab"),
        # The new word, told from the current letter.
        ("annonce", "a", NOUVEAU_MOT),
        ("touches", "Right"),
        ("focus", "b", "lettre à jouer"),
        # The current letter pressed where it stands: told again.
        ("touches", "space"),
        ("annonce", "b", annonce(False, "", ESSAIS - 1)),
        ("touches", "g"),
        ("annonce", "g", annonce(True, "g", ESSAIS - 1)),
        ("touches", "x"),
        ("annonce", "x", annonce(False, "g", ESSAIS - 2)),
        ("lit", "lettres ratées", "2"),
        # Told once: back on the letter, it says what it keeps of its press.
        ("touches", "Left"),
        ("focus", "w", "lettre à jouer"),
        ("touches", "Right"),
        ("focus", "x", "lettre jouée, pas dans le mot"),
        *jusqu_au_dernier(ESSAIS - 2, lambda nom, texte: ("annonce", nom, texte)),
        ("touches", MOT[-1]),
        ("fin de partie",),
        ("touches", "Return"),
        ("lit", "mot à deviner", MASQUE_NEUF),
        ("journal", *LIGNE),
        ("annonce", MOT[-1], NOUVEAU_MOT),
        ("touches", "x"),
        ("lit", "lettres ratées", "1"),
        ("touches", "shift+Tab"),
        ("focus", "changer de mot", None),
        ("touches", "space"),
        ("lit", "lettres ratées", "0"),
        # The word drawn meanwhile, told when the focus comes back to the letters.
        ("touches", "Tab"),
        ("annonce", "x", NOUVEAU_MOT),
    ]),
    ("touches, extrait", [
        ("tab vers", "création d'extraits"),
        ("touches", "space"),
        ("tab vers", "mots commençant par"),
        ("touches", "g", "i", "Return"),
        ("lit", "taille de l'extrait", "n = 1"),
        # Through "mots contenant" on the way: what was typed before stays.
        ("tab vers", "jouer avec l'extrait"),
        ("touches", "space"),
        ("lit", "mot à deviner", MASQUE_EXTRAIT),
        ("tab vers", "a"),
        ("touches", *MOT[2:]),
        ("fin de partie",),
        ("touches", "Return"),
        ("lit", "mot à deviner", MASQUE_EXTRAIT),
        ("journal", *LIGNE),
    ]),
    # The extract read line by line: Tab reaches its first line, Down the next.
    ("touches, extrait lu", [
        ("tab vers", "création d'extraits"),
        ("touches", "space"),
        ("tab vers", "mots contenant"),
        ("touches", "c", "h", "Return"),
        ("lit", "taille de l'extrait", "n = 4"),
        ("liste", "extrait de la liste", "chat", "chien", "cheval", "vache"),
        ("tab vers", "chat"),
        ("touches", "Down"),
        ("annonce", "chien", ""),
    ], {"mots": ["chat", "chien", "cheval", "vache"]}),
    # What Orca itself speaks (its debug file's SPEECH OUTPUT lines), keys alone.
    ("Orca", [
        ("touches", "shift+Tab"),
        ("orca dit", "a push button", NOUVEAU_MOT),
        ("touches", "g"),
        ("orca dit", "g push button grayed", annonce(True, "g", ESSAIS)),
        ("touches", "Right"),
        ("orca dit", "h push button", "lettre à jouer"),
        ("touches", "space"),
        ("orca dit", "h push button grayed", annonce(False, "g", ESSAIS - 1)),
        *jusqu_au_dernier(ESSAIS - 1, lambda nom, texte: ("orca dit", f"{nom} push button grayed", texte)),
        ("touches", MOT[-1]),
        ("fin de partie",),
        ("orca dit", "Partie gagnée"),
        ("touches", "Return"),
        ("orca dit", f"{MOT[-1]} push button", NOUVEAU_MOT),
    ], {"orca": True}),
]


class Echec(Exception):
    pass


class Saute(Exception):
    """The row cannot run here (said why); it neither passes nor fails."""


# Orca writes its debug file through a buffer: lines would wait there, and
# be lost when it is stopped. Its user customizations run inside it.
ORCA_LIGNE_A_LIGNE = "import orca.debug\norca.debug.debugFile.reconfigure(line_buffering=True)\n"


class Orca:
    """Orca, the screen reader, run for one game with its speech off: what it
    would speak, it writes in its debug file (SPEECH OUTPUT lines)."""

    def __init__(self, dossier, env):
        if shutil.which("orca") is None:
            raise Echec("orca manque (scripts/installer.sh l'installe)")
        # Orca runs once per user on a machine, and will not start beside
        # another one (the player's own, say).
        autres = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                                capture_output=True, text=True).stdout.split()
        if autres:
            raise Saute(f"un autre Orca tourne pour cet utilisateur (pid {', '.join(autres)})")
        preferences = os.path.join(dossier, "orca")
        os.mkdir(preferences)
        with open(os.path.join(preferences, "orca-customizations.py"), "w") as f:
            f.write(ORCA_LIGNE_A_LIGNE)
        self.journal = os.path.join(dossier, "orca.log")
        self.sortie = open(os.path.join(dossier, "orca.out"), "w+")
        # Never --replace: it ends every Orca of this user on the machine.
        # Its own words (roles, states) in English, as the steps expect them.
        env = dict(env, LANGUAGE="en", LC_ALL="C.UTF-8")
        self.processus = subprocess.Popen(
            ["orca", "--disable", "speech,braille", "--user-prefs", preferences, "--debug-file", self.journal],
            env=env, stdout=self.sortie, stderr=subprocess.STDOUT)
        fin = time.monotonic() + ATTENTE
        while "ORCA: Starting registry" not in self.texte():
            if self.processus.poll() is not None:
                self.sortie.seek(0)
                raise Echec(f"Orca s'est arrêté ({self.processus.returncode}) : {self.sortie.read().strip()}")
            if time.monotonic() > fin:
                self.arreter()
                raise Echec("Orca ne démarre pas")
            time.sleep(0.1)

    def texte(self):
        try:
            with open(self.journal, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def paroles(self):
        # Each is "SPEECH OUTPUT: '<text>'" then the voice, over several
        # lines for a text that holds line breaks.
        return re.findall(r"SPEECH OUTPUT: '(.*?)' ?\{", self.texte(), re.DOTALL)

    def arreter(self):
        # Its own end waits on the desktop it presents: it is not waited for.
        self.processus.kill()
        self.processus.wait()
        self.sortie.close()


def etats(o):
    return o.get_state_set()


def montre(o):
    return etats(o).contains(Atspi.StateType.SHOWING)


def enfants(o):
    for i in range(o.get_child_count()):
        c = o.get_child_at_index(i)
        if c is not None:
            yield c


def tous(o):
    yield o
    for c in enfants(o):
        yield from tous(c)


def pomper():
    contexte = GLib.MainContext.default()
    while contexte.pending():
        contexte.iteration(False)


def attendre(condition, quoi):
    fin = time.monotonic() + ATTENTE
    while True:
        pomper()
        resultat = condition()
        if resultat:
            return resultat
        if time.monotonic() > fin:
            raise Echec(f"en attente : {quoi}")
        time.sleep(0.05)


class Jeu:
    def __init__(self, executable, dossier, avec_orca=False, mots=()):
        os.mkdir(os.path.join(dossier, "dictionnaires"))
        os.mkdir(os.path.join(dossier, "maison"))
        self.executable = os.path.join(dossier, "talvoreen")
        shutil.copy(executable, self.executable)
        with open(os.path.join(dossier, "dictionnaires", "mini liste 1461 mots.txt"), "wb") as f:
            f.write(f"{MOT};{DEFINITION}\r\n".encode("cp1252"))
            for mot in mots:
                f.write(f"{mot}\r\n".encode("cp1252"))
        env = dict(os.environ)
        for v in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"):
            env.pop(v, None)
        env["HOME"] = os.path.join(dossier, "maison")
        # Started first, Orca follows the game from its first focus.
        self.orca = Orca(dossier, env) if avec_orca else None
        self.processus = subprocess.Popen([self.executable], env=env)
        try:
            self.application = attendre(self.trouver_application, "le jeu sur le bus d'accessibilité")
            # Read afresh at every call, never from a cache that events
            # might not have brought up to date yet.
            self.application.set_cache_mask(Atspi.Cache.NONE)
            attendre(lambda: self.objet("label", description="mot à deviner"), "la fenêtre")
            if self.orca:
                attendre(lambda: any("résultats des parties" in p for p in self.orca.paroles()),
                         "Orca sur le jeu")
        except Echec:
            self.processus.kill()
            self.processus.wait()
            if self.orca:
                self.orca.arreter()
            raise
        self.paroles_depuis = 0
        self.annonces = []  # the objects told focused, in order
        self.annonces_depuis = 0
        self.dernier_focus = None
        self.touches_pressees = False
        self.ecoute = Atspi.EventListener.new(self.focus_dit)
        self.ecoute.register("object:state-changed:focused")
        self.actions = []

    def trouver_application(self):
        bureau = Atspi.get_desktop(0)
        for a in enfants(bureau):
            if a.get_process_id() == self.processus.pid:
                return a
        return None

    def focus_dit(self, evenement):
        if evenement.detail1 == 1 and evenement.source.get_process_id() == self.processus.pid:
            self.dernier_focus = evenement.source
            self.annonces.append(evenement.source)

    def arreter(self):
        self.ecoute.deregister("object:state-changed:focused")
        self.processus.kill()
        self.processus.wait()
        if self.orca:
            self.orca.arreter()

    def objet(self, role, nom=None, description=None):
        for o in tous(self.application):
            if o.get_role_name() != role or not montre(o):
                continue
            if nom is not None and o.get_name() != nom:
                continue
            if description is not None and o.get_description() != description:
                continue
            return o
        return None

    def focalise(self):
        # The deepest named object that holds the focus: a letter, not its
        # keyboard; the results, not their viewport.
        trouve = None
        for o in tous(self.application):
            if montre(o) and etats(o).contains(Atspi.StateType.FOCUSED) and o.get_name():
                trouve = o
        return trouve

    def arbre(self):
        lignes = []

        def parcourir(o, profondeur):
            marques = "" if montre(o) else " [caché]"
            if etats(o).contains(Atspi.StateType.FOCUSED):
                marques += " [focus]"
            lignes.append(f"{'  ' * profondeur}{o.get_role_name()} {o.get_name()!r} {o.get_description()!r}{marques}")
            for c in enfants(o):
                parcourir(c, profondeur + 1)
        parcourir(self.application, 0)
        return "\n".join(lignes)

    def verifier_secret(self):
        for o in tous(self.application):
            if montre(o):
                continue
            for texte in (o.get_name(), o.get_description()):
                if MOT in texte.lower() or DEFINITION in texte:
                    raise Echec(f"un objet caché ({o.get_role_name()}) dit le mot : {texte!r}")
        # Orca says the word only reading the end-of-game dialog.
        if self.orca:
            for p in self.orca.paroles():
                if MOT in p.lower() and "Partie gagnée" not in p:
                    raise Echec(f"Orca dit le mot hors du dialogue de fin de partie : {p!r}")

    def pas(self, pas):
        genre, *args = pas
        if genre == "action":
            bouton = attendre(lambda: self.objet("push button", args[0]), f"le bouton {args[0]!r}")
            debut = time.monotonic()
            try:
                bouton.do_action(0)
            except GLib.Error as e:
                raise Echec(f"l'action sur {args[0]!r} n'a pas répondu ({time.monotonic() - debut:.1f} s) : {e}")
            duree = time.monotonic() - debut
            self.actions.append(duree)
            if duree > ACTION_MAX:
                raise Echec(f"l'action sur {args[0]!r} a duré {duree:.2f} s")
        elif genre == "touches":
            self.touches_pressees = True
            self.annonces_depuis = len(self.annonces)
            if self.orca:
                self.paroles_depuis = len(self.orca.paroles())
            for t in args:
                subprocess.run(["xdotool", "key", "--delay", "60", t], check=True)
        elif genre == "tab vers":
            for _ in range(40):
                f = self.focalise()
                if f is not None and f.get_name() == args[0]:
                    return
                subprocess.run(["xdotool", "key", "Tab"], check=True)
                time.sleep(0.1)
            raise Echec(f"Tab n'atteint pas {args[0]!r}")
        elif genre == "focus":
            nom, description = args

            def vu():
                f = self.focalise()
                if f is None or f.get_name() != nom:
                    return False
                return description is None or f.get_description() == description
            attendre(vu, f"le focus sur {nom!r} ({description})")
            # A screen reader follows the events: once keys moved the focus,
            # the last event told it too.
            if self.touches_pressees:
                attendre(lambda: self.dernier_focus is not None and self.dernier_focus.get_name() == nom,
                         f"l'annonce du focus sur {nom!r}")
        elif genre == "annonce":
            nom, description = args

            def dite():
                for o in self.annonces[self.annonces_depuis:]:
                    try:
                        if o.get_name() == nom and o.get_description() == description:
                            return True
                    except GLib.Error:
                        pass  # an object gone since
                return False
            attendre(dite, f"l'annonce du focus sur {nom!r} disant {description!r}")
        elif genre == "orca dit":
            def dit():
                reste = list(args)
                for p in self.orca.paroles()[self.paroles_depuis:]:
                    if reste and reste[0] in p:
                        reste.pop(0)
                return not reste
            try:
                attendre(dit, f"Orca disant {args!r}")
            except Echec as e:
                raise Echec(f"{e}; Orca a dit : {self.orca.paroles()[self.paroles_depuis:]!r}") from None
        elif genre == "lit":
            description, nom = args
            attendre(lambda: self.objet("label", nom, description), f"{description!r} lisant {nom!r}")
        elif genre == "fin de partie":
            def dialogue():
                for o in tous(self.application):
                    if o.get_role_name() == "dialog" and montre(o) and \
                            etats(o).contains(Atspi.StateType.ACTIVE):
                        return o
                return None
            d = attendre(dialogue, "le dialogue de fin de partie")
            porteurs = [f"{o.get_role_name()} {t!r}" for o in tous(d)
                        for t in (o.get_name(), o.get_description()) if "Partie gagnée" in t and MOT in t]
            if len(porteurs) != 1:
                raise Echec(f"le message de fin de partie est dit par {len(porteurs)} textes : {porteurs!r}")
        elif genre == "fenêtre":
            role, nom = args
            fenetre = self.application.get_child_at_index(0)
            vu = (fenetre.get_role_name(), fenetre.get_name())
            if vu != (role, nom):
                raise Echec(f"la fenêtre est {vu!r}, pas {(role, nom)!r}")
        elif genre == "liste":
            nom, *lignes = args

            def lue():
                liste = self.objet("list", nom)
                if liste is None:
                    return None
                return [liste.get_child_at_index(i).get_name() for i in range(liste.get_child_count())]
            try:
                attendre(lambda: lue() == lignes, f"la liste {nom!r} lisant {lignes!r}")
            except Echec as e:
                raise Echec(f"{e}; elle lit {lue()!r}") from None
        elif genre == "journal":
            def journal():
                memo = self.objet("text", "résultats des parties")
                lignes = memo.get_text(0, -1).split("\n") if memo else []
                return any(all(m in ligne for m in args) for ligne in lignes)
            attendre(journal, f"une ligne de {args!r} dans les résultats")
        else:
            raise Echec(f"pas inconnu : {genre}")


def jouer(executable, nom, pas, options):
    with tempfile.TemporaryDirectory() as dossier:
        try:
            jeu = Jeu(executable, dossier, avec_orca=options.get("orca", False), mots=options.get("mots", ()))
        except Echec as e:
            raise Echec(f"{nom} : au démarrage : {e}") from None
        try:
            for p in pas:
                jeu.verifier_secret()
                jeu.pas(p)
            jeu.verifier_secret()
        except Echec as e:
            raise Echec(f"{nom} : au pas {p} : {e}\n{jeu.arbre()}") from None
        finally:
            jeu.arreter()
        return jeu.actions


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    echecs = 0
    for nom, pas, *options in PARTIES:
        try:
            actions = jouer(sys.argv[1], nom, pas, options[0] if options else {})
        except Saute as e:
            print(f"SKIP   : {nom} : {e}")
            continue
        except Echec as e:
            print(f"FAIL   : {e}")
            echecs += 1
            continue
        mesure = f" ({len(actions)} actions, la plus longue {max(actions) * 1000:.0f} ms)" if actions else ""
        print(f"PASS   : {nom}{mesure}")
    return 1 if echecs else 0


if __name__ == "__main__":
    sys.exit(main())
