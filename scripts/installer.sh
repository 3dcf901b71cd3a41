#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Talvoreen developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the project needs, only when some are missing.
set -euo pipefail

paquets=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev
  libbenchmark-dev wfrench
  fonts-liberation
  qt6-translations-l10n
  # The window tests that read what the desktop shows: an X server, a window
  # manager, X properties (xprop, libxcb) and real key presses (xdotool);
  # the server's key repeat set as a player's desktop sets it (xset).
  xvfb openbox x11-utils libxcb1-dev xdotool x11-xserver-utils
  # Their private session bus (dbus-run-session), the session manager they
  # play (libSM, libICE), and whole games played as a screen reader drives
  # them: the accessibility bus and registry, and the AT-SPI bindings of Python.
  dbus-daemon libsm-dev libice-dev dbus at-spi2-core python3-gi gir1.2-atspi-2.0
  # What a real screen reader speaks of a game, read from its debug file
  # (speech off): a screen reader may drop what Qt tells, as Orca drops a
  # changed description, which the AT-SPI bindings alone do not show.
  orca
  # The same game under the themes and on the desktops players use: a dark
  # style and a palette tool for the themes, a Wayland compositor and Qt's
  # Wayland plugin.
  adwaita-qt6 qt6ct weston qt6-wayland
  # The package and its test: CPack's dependency scan, the validators, and a
  # way to close the installed game through the window manager.
  dpkg-dev file desktop-file-utils appstream wmctrl lintian
  # Every file's copyright and licence, and the Debian copyright file read as data.
  reuse python3-debian
)
# libFuzzer targets are built with clang only on demand (TALVOREEN_FUZZ=ON).
if [ "${TALVOREEN_FUZZ:-OFF}" = "ON" ]; then
  paquets+=(clang libclang-rt-dev)
fi

manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
[ ${#manquants[@]} -eq 0 ] && exit 0

echo "Installation des paquets manquants : ${manquants[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${manquants[@]}"
