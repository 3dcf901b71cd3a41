#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Talvoreen developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game for 64-bit Windows on this Debian machine, runs its tests
# under Wine and leaves the installer and the portable .zip in
# build-windows/. Arguments are passed to ctest (-R tst_bureau runs one
# suite).
#
# Qt for Windows is cross-built once from Debian's own qt6-base source (the
# version of the host tools) and kept outside the clone, in
# ${XDG_CACHE_HOME:-~/.cache}/talvoreen/qt-windows-<key>, keyed by that
# version, the mingw compiler, the configure options and the toolchain file.
set -euo pipefail
racine=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$racine"
chaine="$racine/paquet/windows/mingw-w64.cmake"
construction="$racine/build-windows"
debut=$SECONDS
# Every Wine started from here, the tests' included, without Wine's menu
# builder, which would write menu entries into the home of whoever runs it.
export WINEDLLOVERRIDES="winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"

etape() {
  echo "== $* ($(( (SECONDS - debut) / 60 )) min $(( (SECONDS - debut) % 60 )) s)"
}

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
apt() {
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 "$@"
}

installer_paquets() {
  local paquets=(
    cmake ninja-build qt6-base-dev qt6-base-dev-tools qt6-translations-l10n dpkg-dev
    g++-mingw-w64-x86-64-posix mingw-w64-tools
    wine wine64 nsis
    # The desktop tests: an X server, a window manager, and Liberation Sans
    # to stand in for Arial inside Wine.
    xvfb openbox x11-utils fonts-liberation
  )
  local manquants=() p
  for p in "${paquets[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
  done
  [ ${#manquants[@]} -eq 0 ] && return 0
  echo "Installation des paquets manquants : ${manquants[*]}"
  apt update -qq
  apt install -y -qq --no-install-recommends "${manquants[@]}" >/dev/null
}

# apt-get source needs a deb-src entry; it mirrors the deb one, added once.
activer_sources() {
  local fichier=/etc/apt/sources.list.d/debian.sources
  if grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ || grep -qs '^deb-src' /etc/apt/sources.list; then
    return 0
  fi
  if [ -f "$fichier" ]; then
    sed 's/^Types: deb$/Types: deb-src/' "$fichier" |
      "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
  else
    grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
      "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/debian-src.list >/dev/null
  fi
  apt update -qq
}

# Only what the game and its tests use: Core, Gui, Widgets, Test, the windows
# platform plugin (with UI Automation) and the windowsvista style. The bundled
# third-party libraries are used so that nothing else needs cross-building.
options_qt=(
  -DBUILD_SHARED_LIBS=ON -DCMAKE_BUILD_TYPE=Release
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_glib=OFF
  -DFEATURE_androiddeployqt=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF
  -DFEATURE_accessibility=ON
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_textmarkdownreader=OFF
)

dossier_qt() {
  local version_qt version_gcc cle
  version_qt=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
  version_gcc="$(x86_64-w64-mingw32-g++-posix -dumpfullversion) $(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)"
  cle=$( { printf '%s\n' "$version_qt" "$version_gcc" "${options_qt[@]}"; cat "$chaine"; } | sha256sum | cut -c1-16)
  echo "${XDG_CACHE_HOME:-$HOME/.cache}/talvoreen/qt-windows-$cle"
}

# Builds into a temporary folder beside the cache and renames it into place
# only when installed whole, so that an interrupted build leaves no cache.
# At the lowest priority: the machine's other builds go first.
construire_qt() {
  local qt=$1
  [ -x "$qt/bin/qt-cmake" ] && return 0
  activer_sources
  local parent version tmp
  parent=$(dirname "$qt")
  mkdir -p "$parent"
  tmp=$(mktemp -d "$qt.tmp.XXXXXX")
  # shellcheck disable=SC2064
  trap "rm -rf '$tmp'" EXIT
  version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
  etape "Qt $version pour Windows, construit une fois dans $qt"
  (cd "$tmp" && apt-get source -qq "qt6-base=$version" >/dev/null 2>&1)
  local sources
  sources=$(find "$tmp" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')
  nice -n 19 cmake -S "$sources" -B "$tmp/construction" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$chaine" -DCMAKE_INSTALL_PREFIX="$qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${options_qt[@]}" >"$tmp/configuration.log" 2>&1 ||
    { tail -50 "$tmp/configuration.log"; return 1; }
  nice -n 19 cmake --build "$tmp/construction" -j "$(nproc)" >"$tmp/construction.log" ||
    { tail -50 "$tmp/construction.log"; return 1; }
  DESTDIR="$tmp/installation" cmake --install "$tmp/construction" >/dev/null
  mv "$tmp/installation$qt" "$qt"
  rm -rf "$tmp"
  trap - EXIT
}

# Qt's own texts in French, which the game loads from the prefix's
# translations folder; Debian ships them apart from Qt.
ajouter_traductions() {
  local dossier=$1/translations
  [ -f "$dossier/qtbase_fr.qm" ] && return 0
  mkdir -p "$dossier"
  cp /usr/share/qt6/translations/qtbase_fr.qm "$dossier/qtbase_fr.qm.tmp"
  mv "$dossier/qtbase_fr.qm.tmp" "$dossier/qtbase_fr.qm"
}

# The warnings of mingw's build are counted, not made errors: the Windows
# files have not been built with -Werror yet.
construire_jeu() {
  local qt=$1 lanceur=()
  command -v ccache >/dev/null && lanceur=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  "$qt/bin/qt-cmake" -S . -B "$construction" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$chaine" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DTALVOREEN_BENCH=OFF -DTALVOREEN_WERROR=OFF "${lanceur[@]}" >/dev/null
  cmake --build "$construction" -j "$(nproc)" >"$construction/construction.log" ||
    { grep -B2 -A20 -m3 'FAILED\|error:' "$construction/construction.log"; return 1; }
  echo "$(grep -c 'warning:' "$construction/construction.log") warnings (build-windows/construction.log)"
}

etape "Paquets"
installer_paquets
qt=$(dossier_qt)
construire_qt "$qt"
ajouter_traductions "$qt"
etape "Le jeu et ses tests"
construire_jeu "$qt"

# The tests run under Wine, in the build's own prefix (paquet/windows/sous_wine.sh).
etape "Tests sous Wine"
code=0
(cd "$construction" && ctest --output-on-failure -j "$(nproc)" "$@") || code=$?
WINEPREFIX="$construction/wine" wineserver -w 2>/dev/null || true
[ "$code" -eq 0 ] || exit "$code"

etape "Installateur et .zip"
(cd "$construction" && cpack >/dev/null)
etape "Fini : $(ls "$construction"/talvoreen-*-win64.exe "$construction"/talvoreen-*-win64.zip | tr '\n' ' ')"
