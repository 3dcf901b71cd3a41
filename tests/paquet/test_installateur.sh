#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Talvoreen developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows installer from the build folder and installs it
# silently into a fresh Wine prefix; checks the installed files and the
# Start-menu entry, starts the game from that entry's target with no
# settings yet, closes it by its close box: the settings and the results
# log must land in the player's %APPDATA%\Talvoreen, and nothing may be
# written in the installed folder. Then uninstalls silently: nothing of
# the game may be left but the player's own files.
# Arguments: the build folder, the folder of this script, joueur_windows.exe.
set -euo pipefail
construction=$1
ici=$2
joueur=$3

# The game shows its window on a private X server.
if [ -z "${TALVOREEN_INSTALLATEUR_SUR_BUREAU:-}" ]; then
  TALVOREEN_INSTALLATEUR_SUR_BUREAU=1 exec "$ici/../bureau/sur_bureau.sh" "$0" "$@"
fi

tmp=$(mktemp -d)
export WINEPREFIX=$tmp/prefixe WINEDEBUG=-all
nettoyer() {
  wineserver -k 2>/dev/null || true
  rm -rf "$tmp"
}
trap nettoyer EXIT
echec() {
  echo "ÉCHEC : $*" >&2
  [ -f "$tmp/jeu.log" ] && cat "$tmp/jeu.log" >&2
  exit 1
}

cpack -G NSIS -B "$tmp/paquet" --config "$construction/CPackConfig.cmake" >"$tmp/cpack.log" 2>&1 \
  || { cat "$tmp/cpack.log"; echec "cpack"; }
installateur=$(ls "$tmp"/paquet/talvoreen-*-win64.exe)
[[ $(basename "$installateur") =~ ^talvoreen-[0-9.]+-win64\.exe$ ]] || echec "nom de l'installateur : $installateur"

wineboot -i >/dev/null 2>&1 || echec "préfixe Wine"
wine "$installateur" /S || echec "installation"
wineserver -w

dossier=$WINEPREFIX/drive_c/Program\ Files/Talvoreen
[ -d "$dossier" ] || echec "rien dans Program Files"
(cd "$dossier" && find . -type f | sort) >"$tmp/contenu.txt"
diff -u <(sort "$ici/contenu_attendu_windows.txt") "$tmp/contenu.txt" || echec "fichiers installés"
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Talvoreen' >/dev/null 2>&1 \
  || echec "pas d'entrée de désinstallation"

menu=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Talvoreen
raccourci=$(winepath -w "$menu/Talvoreen.lnk" 2>/dev/null)
[ -f "$menu/Talvoreen.lnk" ] || echec "pas d'entrée dans le menu Démarrer"
cible=$(wine "$joueur" cible "$raccourci" | tr -d '\r')
[ "$cible" = 'C:\Program Files\Talvoreen\talvoreen.exe' ] || echec "cible du raccourci : $cible"

avant=$(cd "$dossier" && find . -printf '%p %s %T@\n' | sort)
(cd "$dossier" && wine "$cible") >"$tmp/jeu.log" 2>&1 &
jeu=$!
wine "$joueur" fermer "Talvoreen  v1.33" 300 || echec "pas de fenêtre"
for _ in $(seq 1200); do kill -0 "$jeu" 2>/dev/null || break; sleep 0.1; done
kill -0 "$jeu" 2>/dev/null && echec "le jeu ne se ferme pas"
wait "$jeu" || echec "code de sortie du jeu"

donnees=$WINEPREFIX/drive_c/users/$(whoami)/AppData/Roaming/Talvoreen
printf '%s\r\n' 'C:\Program Files\Talvoreen\dictionnaires' "mini liste 1461 mots.txt" 0 3 11597567 \
  "" "" "" "" "" >"$tmp/attendu.ini"
cmp "$tmp/attendu.ini" "$donnees/talvoreen.ini" || { od -c "$donnees/talvoreen.ini" | head; echec "réglages"; }
[ -f "$donnees/mem_1.txt" ] && [ ! -s "$donnees/mem_1.txt" ] || echec "journal des résultats"
[ "$(cd "$donnees" && ls -A | sort | tr '\n' ' ')" = "mem_1.txt talvoreen.ini " ] || echec "fichiers en trop : $(ls -A "$donnees")"
apres=$(cd "$dossier" && find . -printf '%p %s %T@\n' | sort)
[ "$avant" = "$apres" ] || { diff <(echo "$avant") <(echo "$apres"); echec "écrit dans le dossier installé"; }

# The uninstaller runs from a copy of itself, which wineserver -w waits for.
wine "$dossier/Uninstall.exe" /S || echec "désinstallation"
wineserver -w
[ ! -e "$dossier" ] || { find "$dossier"; echec "restes dans Program Files"; }
[ ! -e "$menu" ] || echec "restes dans le menu Démarrer"
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Talvoreen' >/dev/null 2>&1 \
  && echec "entrée de désinstallation restée"
[ -f "$donnees/talvoreen.ini" ] || echec "les fichiers du joueur ont disparu"
echo "installateur $(basename "$installateur") : correct"
