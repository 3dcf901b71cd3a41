# SPDX-FileCopyrightText: 2026 The Talvoreen developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the package tests share, sourced by each of them once it has set
# $construction (the build folder), $ici (the folder of the tests) and, for
# all but sur_bureau, $tmp (its temporary folder).

# Runs the calling test again on a private X server with a window manager
# (tests/bureau/sur_bureau.sh), unless it already runs there: the game shows
# its window and is closed as a player closes it.
sur_bureau() {
  if [ -z "${TALVOREEN_PAQUET_SUR_BUREAU:-}" ]; then
    TALVOREEN_PAQUET_SUR_BUREAU=1 exec "$ici/../bureau/sur_bureau.sh" "$0" "$@"
  fi
}

# Says what failed, with what the game printed, and ends the test.
echec() {
  echo "ÉCHEC : $*" >&2
  [ -f "$tmp/jeu.log" ] && cat "$tmp/jeu.log" >&2
  exit 1
}

# Makes the package of CPack's generator $1 into $tmp/paquet, a folder of
# our own, so that two runs never share CPack's staging area.
empaqueter() {
  cpack -G "$1" -B "$tmp/paquet" --config "$construction/CPackConfig.cmake" >"$tmp/cpack.log" 2>&1 \
    || { cat "$tmp/cpack.log"; echec "cpack"; }
}

# The first start's settings, byte for byte, with the word lists' folder $2,
# and an empty results log, in the folder $1.
verifier_premiers_fichiers() {
  printf '%s\r\n' "$2" "mini liste 1461 mots.txt" 0 3 11597567 "" "" "" "" "" >"$tmp/attendu.ini"
  cmp "$tmp/attendu.ini" "$1/talvoreen.ini" || { od -c "$1/talvoreen.ini" | head; echec "réglages"; }
  [ -f "$1/mem_1.txt" ] && [ ! -s "$1/mem_1.txt" ] || echec "journal des résultats"
}

# The player's data folder $1 holds the settings and the results log, and
# nothing else.
verifier_seuls_fichiers_du_joueur() {
  [ "$(cd "$1" && ls -A | sort | tr '\n' ' ')" = "mem_1.txt talvoreen.ini " ] || echec "fichiers en trop : $(ls -A "$1")"
}

# Every path under the folder $1 with its size and time, to compare before
# and after a game.
etat() {
  (cd "$1" && find . -printf '%p %s %T@\n' | sort)
}
