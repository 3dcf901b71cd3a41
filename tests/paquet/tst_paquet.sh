#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Talvoreen developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb from the build folder, has lintian check it, checks its
# files, dependencies, desktop entry and metainfo, then runs the game from the
# unpacked package (through the menu entry's Exec line) with a fresh HOME: the
# settings and the results log must land in that HOME's data folder, and
# nothing may be written inside the installed tree.
# Arguments: the build folder, the folder of this script.
set -euo pipefail
construction=$1
ici=$2
source "$ici/commun.sh"

# The game is closed the way a player closes it, through the window manager.
sur_bureau "$@"

tmp=$(mktemp -d)
pids=()
nettoyer() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap nettoyer EXIT

empaqueter DEB
deb=$(ls "$tmp"/paquet/talvoreen_*_amd64.deb)
[[ $(basename "$deb") =~ ^talvoreen_[0-9.]+_amd64\.deb$ ]] || echec "nom du paquet : $deb"
# Debian's own checks: the copyright file, the manual page, the binary, the layout.
lintian --fail-on error,warning "$deb" || echec "lintian"

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { $1=$2=$3=$4=$5=""; sub(/^ +/, ""); print }' | sort >"$tmp/contenu.txt"
diff -u <(sort "$ici/contenu_attendu.txt") "$tmp/contenu.txt" || echec "contenu du paquet"

depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libqt6gui6 libqt6core6 libc6 fonts-liberation qt6-translations-l10n; do
  grep -qE "(^|, )$d( |,|$)" <<<"$depends" || echec "dépendance $d absente de : $depends"
done
[ "$(dpkg-deb -f "$deb" Recommends)" = qt6-wayland ] || echec "recommandation de qt6-wayland"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || echec "section"

racine=$tmp/racine
dpkg-deb -x "$deb" "$racine"
desktop=$racine/usr/share/applications/org.talvoreen.Talvoreen.desktop
desktop-file-validate "$desktop" || echec "entrée de menu"
appstreamcli validate --no-net "$racine/usr/share/metainfo/org.talvoreen.Talvoreen.metainfo.xml" \
  || echec "metainfo"

avant=$(etat "$racine")
joueur=$tmp/joueur
mkdir -p "$joueur"
exec_ligne=$(sed -n 's/^Exec=//p' "$desktop")
(
  cd "$tmp"
  env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$joueur" QT_QPA_PLATFORM=xcb \
      PATH="$racine/usr/games:$PATH" $exec_ligne
) >"$tmp/jeu.log" 2>&1 &
jeu=$!
pids+=($jeu)

# Generous waits: the machine may be busy building.
for _ in $(seq 1200); do
  wmctrl -l 2>/dev/null | grep -q 'Talvoreen' && break
  kill -0 "$jeu" 2>/dev/null || { cat "$tmp/jeu.log"; echec "le jeu s'est arrêté"; }
  sleep 0.1
done
wmctrl -l | grep -q 'Talvoreen' || echec "pas de fenêtre"
wmctrl -c 'Talvoreen'
for _ in $(seq 1200); do kill -0 "$jeu" 2>/dev/null || break; sleep 0.1; done
kill -0 "$jeu" 2>/dev/null && echec "le jeu ne se ferme pas"
wait "$jeu" || { cat "$tmp/jeu.log"; echec "code de sortie du jeu"; }

donnees=$joueur/.local/share/Talvoreen
verifier_premiers_fichiers "$donnees" "$racine/usr/share/games/talvoreen/dictionnaires"
verifier_seuls_fichiers_du_joueur "$donnees"
apres=$(etat "$racine")
[ "$avant" = "$apres" ] || { diff <(echo "$avant") <(echo "$apres"); echec "écrit dans l'arborescence installée"; }
echo "paquet $(basename "$deb") : correct"
