#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Talvoreen developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the game as a screen reader drives it (lecteur_ecran.py), on the
# desktop that sur_bureau.sh gives (with its private session bus): adds the
# accessibility bus, and the flag a screen reader raises when it starts.
# Usage: lecteur_ecran.sh TALVOREEN
set -uo pipefail

[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || { echo "lecteur_ecran.sh: no session bus (run it through sur_bureau.sh)" >&2; exit 1; }

ici=$(dirname "$0")
lanceur=/usr/libexec/at-spi-bus-launcher
[ -x "$lanceur" ] || { echo "lecteur_ecran.sh: $lanceur is missing (scripts/installer.sh installs it)" >&2; exit 1; }

"$lanceur" --launch-immediately &
lanceur_pid=$!
trap 'kill "$lanceur_pid" 2>/dev/null; wait "$lanceur_pid" 2>/dev/null' EXIT

pret=
for _ in $(seq 200); do
  if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
       org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'; then
    pret=1
    break
  fi
  sleep 0.05
done
[ -n "$pret" ] || { echo "lecteur_ecran.sh: the accessibility bus did not start" >&2; exit 1; }

# What a screen reader sets when it starts: programs then open their
# accessibility to the bus.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null || exit 1

# The system's Python: the AT-SPI bindings are Debian packages.
/usr/bin/python3 "$ici/lecteur_ecran.py" "$@"
