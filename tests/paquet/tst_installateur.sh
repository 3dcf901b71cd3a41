#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Talvoreen developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds one of the two Windows packages from the build folder, puts the game
# in a fresh Wine prefix as a player would, starts it with no settings yet
# and closes it by its close box; checks the files it holds and where the
# settings and the results log land.
#   nsis  the installer, run silently: the files installed and the Start-menu
#         entry, whose target is started; the settings and the results log
#         must land in the player's %APPDATA%\Talvoreen, and nothing may be
#         written in the installed folder. Then uninstalls silently: nothing
#         of the game may be left but the player's own files.
#   zip   the portable copy, unpacked into C:\Jeux: one folder named after
#         the .zip, without the mark of a shared installation; the game,
#         started from elsewhere, writes its settings and results log beside
#         talvoreen.exe and nothing else, and leaves %APPDATA% alone.
# Arguments: the build folder, the folder of this script, joueur_windows.exe,
# nsis or zip.
set -euo pipefail
construction=$1
ici=$2
joueur=$3
genre=$4
source "$ici/commun.sh"

sur_bureau "$@"

tmp=$(mktemp -d)
# Without Wine's menu builder, which would write the Start-menu entry's
# .desktop and .menu files into the home of whoever runs the test.
export WINEPREFIX=$tmp/prefixe WINEDEBUG=-all WINEDLLOVERRIDES=winemenubuilder.exe=d
nettoyer() {
  wineserver -k 2>/dev/null || true
  rm -rf "$tmp"
}
trap nettoyer EXIT

# Starts the game (Windows path $1) from the folder $2, closes it by its
# close box, and waits for it to end.
jouer() {
  (cd "$2" && wine "$1") >"$tmp/jeu.log" 2>&1 &
  local jeu=$!
  wine "$joueur" fermer "Talvoreen  v1.33" 300 || echec "pas de fenêtre"
  for _ in $(seq 1200); do kill -0 "$jeu" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$jeu" 2>/dev/null && echec "le jeu ne se ferme pas"
  wait "$jeu" || echec "code de sortie du jeu"
}

donnees=$WINEPREFIX/drive_c/users/$(whoami)/AppData/Roaming/Talvoreen

installateur() {
  empaqueter NSIS
  local installateur
  installateur=$(ls "$tmp"/paquet/talvoreen-*-win64.exe)
  [[ $(basename "$installateur") =~ ^talvoreen-[0-9.]+-win64\.exe$ ]] || echec "nom de l'installateur : $installateur"

  wineboot -i >/dev/null 2>&1 || echec "préfixe Wine"
  wine "$installateur" /S || echec "installation"
  wineserver -w

  local dossier=$WINEPREFIX/drive_c/Program\ Files/Talvoreen
  [ -d "$dossier" ] || echec "rien dans Program Files"
  (cd "$dossier" && find . -type f | sort) >"$tmp/contenu.txt"
  diff -u <(sort "$ici/contenu_attendu_windows.txt") "$tmp/contenu.txt" || echec "fichiers installés"
  wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Talvoreen' >/dev/null 2>&1 \
    || echec "pas d'entrée de désinstallation"

  local menu=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Talvoreen
  local raccourci cible
  raccourci=$(winepath -w "$menu/Talvoreen.lnk" 2>/dev/null)
  [ -f "$menu/Talvoreen.lnk" ] || echec "pas d'entrée dans le menu Démarrer"
  cible=$(wine "$joueur" cible "$raccourci" | tr -d '\r')
  [ "$cible" = 'C:\Program Files\Talvoreen\talvoreen.exe' ] || echec "cible du raccourci : $cible"

  local avant apres
  avant=$(etat "$dossier")
  jouer "$cible" "$dossier"
  verifier_premiers_fichiers "$donnees" 'C:\Program Files\Talvoreen\dictionnaires'
  verifier_seuls_fichiers_du_joueur "$donnees"
  apres=$(etat "$dossier")
  [ "$avant" = "$apres" ] || { diff <(echo "$avant") <(echo "$apres"); echec "écrit dans le dossier installé"; }

  # The uninstaller runs from a copy of itself, which wineserver -w waits for.
  wine "$dossier/Uninstall.exe" /S || echec "désinstallation"
  wineserver -w
  [ ! -e "$dossier" ] || { find "$dossier"; echec "restes dans Program Files"; }
  [ ! -e "$menu" ] || echec "restes dans le menu Démarrer"
  wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Talvoreen' >/dev/null 2>&1 \
    && echec "entrée de désinstallation restée"
  wine reg query 'HKLM\Software\The Talvoreen developers' >/dev/null 2>&1 \
    && echec "clé HKLM\Software\The Talvoreen developers restée"
  [ -f "$donnees/talvoreen.ini" ] || echec "les fichiers du joueur ont disparu"
  echo "installateur $(basename "$installateur") : correct"
}

portable() {
  empaqueter ZIP
  local zip nom
  zip=$(ls "$tmp"/paquet/talvoreen-*-win64.zip)
  nom=$(basename "$zip" .zip)
  [[ $nom =~ ^talvoreen-[0-9.]+-win64$ ]] || echec "nom du .zip : $zip"

  # Every file under one folder named after the .zip; an entry outside it
  # keeps its own name and shows in the difference.
  local entree
  while IFS= read -r entree; do
    [[ $entree == */ ]] && continue
    if [[ $entree == "$nom/"* ]]; then echo "./${entree#"$nom/"}"; else echo "$entree"; fi
  done < <(cmake -E tar tf "$zip") | sort >"$tmp/contenu.txt"
  diff -u <(sort "$ici/contenu_attendu_windows_zip.txt") "$tmp/contenu.txt" || echec "contenu du .zip"

  wineboot -i >/dev/null 2>&1 || echec "préfixe Wine"
  local jeux=$WINEPREFIX/drive_c/Jeux
  mkdir -p "$jeux"
  (cd "$jeux" && cmake -E tar xf "$zip") || echec "décompression"
  [ "$(ls -A "$jeux")" = "$nom" ] || echec "dossiers décompressés : $(ls -A "$jeux")"
  local dossier=$jeux/$nom

  local avant apres
  avant=$(etat "$dossier")
  jouer "C:\\Jeux\\$nom\\talvoreen.exe" "$tmp"
  verifier_premiers_fichiers "$dossier" "C:\\Jeux\\$nom\\dictionnaires"
  apres=$(etat "$dossier")
  # The folder itself changes as the two files come in.
  diff <(grep -v '^\. ' <<<"$avant") <(grep -v -e '^\. ' -e '^\./mem_1\.txt ' -e '^\./talvoreen\.ini ' <<<"$apres") \
    || echec "le dossier a changé au-delà des réglages et du journal"
  [ ! -e "$donnees" ] || { ls -A "$donnees"; echec "écrit dans %APPDATA%\\Talvoreen"; }
  echo "copie portable $(basename "$zip") : correcte"
}

case $genre in
  nsis) installateur ;;
  zip) portable ;;
  *) echec "genre inconnu : $genre" ;;
esac
