#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Talvoreen developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program of the build under Wine (ctest's emulator for the
# cross build): in the build's own Wine prefix, made on first use with
# Liberation Sans standing in for Arial and MS Sans Serif, and with the
# folders of Qt's and the compiler's DLLs on the program's PATH.
# Usage: sous_wine.sh PREFIX DLL_FOLDERS PROGRAM [ARGUMENTS...]
# (DLL_FOLDERS: this system's paths, separated by colons)
set -euo pipefail
prefixe=$1
dossiers=$2
shift 2
# Wine's desktop belongs to the X display of the prefix's first program, and
# a prefix's programs share it while any of them runs. A test on a private
# desktop (tests/bureau/sur_bureau.sh) has a prefix of its own, whose
# programs all end with the test, so that the next one's display is used;
# the offscreen tests, which run beside it, keep theirs.
bureau_prive=${TALVOREEN_BUREAU_PRIVE:-}
[ -n "$bureau_prive" ] && prefixe=$prefixe-bureau

export WINEPREFIX=$prefixe
export WINEDEBUG=${WINEDEBUG:--all}
# Wine's menu builder would write menu entries and file associations into
# the home of whoever runs the tests.
export WINEDLLOVERRIDES="winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
# Wine hands variables named QT_ to the program only when they are written
# WINEQT_. Qt Test writes to the debugger unless told to use stderr.
export WINEQT_FORCE_STDERR_LOGGING=1
chemin=
IFS=: read -ra liste <<<"$dossiers"
for d in "${liste[@]}"; do
  chemin+="${chemin:+;}Z:${d//\//\\}"
done
export WINEPATH="$chemin${WINEPATH:+;$WINEPATH}"
# Qt's offscreen platform reads its fonts from one folder, not from Windows:
# Liberation Sans alone, which has Arial's metrics and stands for every face
# of the layout, as on Linux.
polices=$prefixe-polices
export WINEQT_QPA_FONTDIR="Z:${polices//\//\\}"

preparer() {
  rm -rf "$prefixe"
  wineboot -i >/dev/null 2>&1
  # The layout's sizes were made for Arial and MS Sans Serif; Wine has
  # neither, and Liberation Sans has Arial's metrics.
  local police
  for police in Arial "MS Sans Serif"; do
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$police" /t REG_SZ /d "Liberation Sans" /f \
      >/dev/null 2>&1
  done
  # Wine draws the windows' frames and places them itself, as Windows
  # does, rather than handing them to the X server's window manager.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
  mkdir -p "$polices"
  ln -sf /usr/share/fonts/truetype/liberation/LiberationSans-*.ttf "$polices/"
  wineserver -w
  touch "$prefixe/.pret"
}
# ctest runs tests side by side: one of them makes the prefix, the others wait.
mkdir -p "$(dirname "$prefixe")"
(
  flock 9
  [ -f "$prefixe/.pret" ] || preparer
) 9>"$prefixe.verrou"

if [ -z "$bureau_prive" ]; then
  exec wine "$@"
fi
code=0
wine "$@" || code=$?
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
exit "$code"
