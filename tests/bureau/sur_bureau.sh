#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Talvoreen developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one program on a private X server (Xvfb, display chosen by the server
# itself) with a small window manager (openbox) and a private session bus, as
# a player's desktop would run the game, then stops them all. With
# --sans-gestionnaire, the server has no window manager, as some kiosks and
# remote sessions run.
# Usage: sur_bureau.sh [--sans-gestionnaire] PROGRAM [ARGUMENTS...]
# The screen is 1920 by 1080 pixels, or as TALVOREEN_ECRAN says (3840x2160).
set -uo pipefail

gestionnaire=1
if [ "${1:-}" = --sans-gestionnaire ]; then
  gestionnaire=
  shift
fi

for outil in Xvfb openbox dbus-run-session; do
  command -v "$outil" >/dev/null || { echo "sur_bureau.sh: $outil is missing (scripts/installer.sh installs it)" >&2; exit 1; }
done

travail=$(mktemp -d)
xvfb_pid=
wm_pid=
arreter() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$travail"
}
trap arreter EXIT

# The server is given a few tries too: it must name its display and then
# answer on it.
demarrer_x() {
  rm -f "$travail/ecran"
  Xvfb -displayfd 3 -screen 0 "${TALVOREEN_ECRAN:-1920x1080}x24" -nolisten tcp 3>"$travail/ecran" 2>"$travail/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 200); do
    [ -s "$travail/ecran" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || return 1
    sleep 0.05
  done
  [ -s "$travail/ecran" ] || return 1
  export DISPLAY=":$(head -n1 "$travail/ecran")"
  for _ in $(seq 200); do
    xprop -root >/dev/null 2>&1 && return 0
    kill -0 "$xvfb_pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}
for essai in 1 2 3; do
  demarrer_x && break
  kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; xvfb_pid=
  [ "$essai" = 3 ] && { echo "sur_bureau.sh: Xvfb did not start" >&2; cat "$travail/xvfb.log" >&2; exit 1; }
  sleep 0.5
done

# The window manager keeps its own files out of the tested program's HOME.
# It is given a few tries: on a busy machine it can miss a server that has
# only just started.
demarrer_gestionnaire() {
  mkdir -p "$travail/wm"
  for essai in 1 2 3; do
    HOME="$travail/wm" XDG_CONFIG_HOME="$travail/wm" XDG_CACHE_HOME="$travail/wm" \
      openbox --sm-disable >"$travail/openbox.log" 2>&1 &
    wm_pid=$!
    # Ready once it has claimed the screen (_NET_SUPPORTING_WM_CHECK on the root).
    for _ in $(seq 200); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
      kill -0 "$wm_pid" 2>/dev/null || break
      sleep 0.05
    done
    kill "$wm_pid" 2>/dev/null; wait "$wm_pid" 2>/dev/null; wm_pid=
    sleep 0.5
  done
  cat "$travail/openbox.log" >&2
  return 1
}
if [ -n "$gestionnaire" ]; then
  demarrer_gestionnaire || exit 1
fi

# A desktop always has a session bus. Without one, a machine with dbus-x11
# has libdbus start a bus of its own, which writes under the tested HOME and
# outlives the test.
export QT_QPA_PLATFORM=xcb
# A desktop session has a runtime folder for its user alone (/run/user/<uid>),
# where the game claims its player's files.
mkdir -m 0700 "$travail/execution"
export XDG_RUNTIME_DIR="$travail/execution"
# Tells the programs run here that their display is this test's own, which
# ends with it.
export TALVOREEN_BUREAU_PRIVE=1
dbus-run-session -- "$@"
