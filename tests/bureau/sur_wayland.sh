#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Talvoreen developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one program on a private Wayland compositor (weston, without a
# screen), as a player's Wayland desktop would run the game, then stops it.
# The program gets no X server. Usage: sur_wayland.sh PROGRAM [ARGUMENTS...]
set -uo pipefail

command -v weston >/dev/null || { echo "sur_wayland.sh: weston is missing (scripts/installer.sh installs it)" >&2; exit 1; }

travail=$(mktemp -d)
chmod 700 "$travail"
weston_pid=
arreter() {
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
  rm -rf "$travail"
}
trap arreter EXIT

# The compositor's socket lives in a runtime folder of our own.
export XDG_RUNTIME_DIR="$travail"
prise=talvoreen
weston --backend=headless-backend.so --socket="$prise" --width=1920 --height=1080 --idle-time=0 \
  --no-config >"$travail/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 200); do
  [ -S "$travail/$prise" ] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.05
done
[ -S "$travail/$prise" ] || { echo "sur_wayland.sh: weston did not start" >&2; cat "$travail/weston.log" >&2; exit 1; }

unset DISPLAY
export WAYLAND_DISPLAY="$prise" QT_QPA_PLATFORM=wayland
"$@"
