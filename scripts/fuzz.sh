#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Talvoreen developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds every fuzz target (fuzz/fuzz_*.cpp) with clang in fuzz-build/, as
# the README's fuzz build does, and runs each on its seeds, then for the
# given number of seconds (20 by default) from them. A target that does not
# build, or any crash, fails; the input that crashed is kept in
# fuzz-build/trouvailles/<target>/.
set -euo pipefail
racine=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$racine"
secondes=${1:-20}

TALVOREEN_FUZZ=ON ./scripts/installer.sh
lanceur=()
command -v ccache >/dev/null && lanceur=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S . -B fuzz-build -G Ninja -DTALVOREEN_FUZZ=ON \
  -DTALVOREEN_BENCH=OFF -DTALVOREEN_TESTS=OFF "${lanceur[@]}" >/dev/null
cibles=()
for source in fuzz/fuzz_*.cpp; do
  cibles+=("$(basename "$source" .cpp)")
done
cmake --build fuzz-build -j "$(nproc)" --target "${cibles[@]}"

# The file targets read and write in $TMPDIR: memory spares the disk.
[ -d /dev/shm ] && export TMPDIR=/dev/shm
for cible in "${cibles[@]}"; do
  case $cible in
    fuzz_parametres) graines=fuzz/graines_parametres; dictionnaire=(-dict=fuzz/parametres.dict) ;;
    fuzz_journal) graines=fuzz/graines_journal; dictionnaire=() ;;
    *) graines=fuzz/graines; dictionnaire=(-dict=fuzz/sequences.dict) ;;
  esac
  trouvailles=fuzz-build/trouvailles/$cible
  rm -rf "$trouvailles"
  mkdir -p "$trouvailles/corpus"
  echo "== $cible: $graines, then $secondes s"
  if ! ./fuzz-build/fuzz/"$cible" -max_total_time="$secondes" -print_final_stats=1 "${dictionnaire[@]}" \
      -artifact_prefix="$trouvailles/" "$trouvailles/corpus" "$graines" >"$trouvailles/journal.txt" 2>&1; then
    grep -A40 -m1 'ERROR\|==[0-9]*==\|runtime error' "$trouvailles/journal.txt" || tail -40 "$trouvailles/journal.txt"
    echo "$cible crashed: the input is in $trouvailles/"
    exit 1
  fi
  grep '^Done' "$trouvailles/journal.txt"
done
