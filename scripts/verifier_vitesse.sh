#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Talvoreen developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the benchmarks that bench/bornes_vitesse.txt names, in short runs, and
# fails when a ratio they print passes its bound there. The benchmarks come
# from the build that scripts/construire.sh makes (build/, optimised), built
# here when missing; another folder may be given as the first argument. Each
# benchmark's output is kept in <build>/vitesse/<benchmark>.txt.
set -euo pipefail
racine=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$racine"
construction=${1:-build}
bornes=bench/bornes_vitesse.txt

# Short runs: only the benchmarks behind the ratios, each timed for a
# fraction of a second or a few iterations.
declare -A arguments=(
  [bench_liste]="--benchmark_filter=_(vecteur|fichier)/francais"
  [bench_fenetre]="--benchmark_filter=BM_demarrage_(programme_nu|talvoreen)/"
  [bench_mot_geant]="--court --benchmark_filter=/(0|10000000)/"
  [bench_extraits]="--benchmark_min_time=0.1"
)

benchmarks=$(grep -v '^#' "$bornes" | cut -d'|' -f1 | tr -d ' ' | sort -u)
if [ ! -f "$construction/build.ninja" ]; then
  ./scripts/construire.sh
fi
# shellcheck disable=SC2086
cmake --build "$construction" --target $benchmarks >/dev/null

mkdir -p "$construction/vitesse"
for b in $benchmarks; do
  echo "== $b ${arguments[$b]:-}"
  debut=$SECONDS
  # shellcheck disable=SC2086
  "$construction/bench/$b" --benchmark_color=false ${arguments[$b]:-} >"$construction/vitesse/$b.txt" 2>&1 ||
    { tail -20 "$construction/vitesse/$b.txt"; echo "$b failed"; exit 1; }
  echo "   $((SECONDS - debut)) s"
done

# The figure printed after the ratio's name and ": " or " = ".
figure() {
  awk -v nom="$2" '{
    ligne = $0
    gsub(/\033\[[0-9;]*m/, "", ligne)
    sub(/^RATIO /, "", ligne)
    if (index(ligne, nom ": ") == 1 || index(ligne, nom " = ") == 1) {
      split(substr(ligne, length(nom) + 3), mots, " ")
      print mots[1]
      exit
    }
  }' "$construction/vitesse/$1.txt"
}

echo
printf '%-16s %-80s %8s %6s %6s\n' benchmark ratio measured bound quiet
echo
echec=0
while IFS='|' read -r b nom borne calme; do
  b=$(echo "$b" | xargs)
  nom=$(echo "$nom" | sed 's/^ *//; s/ *$//')
  borne=$(echo "$borne" | xargs)
  calme=$(echo "$calme" | xargs)
  mesure=$(figure "$b" "$nom")
  verdict=ok
  if ! [[ $mesure =~ ^[0-9]+(\.[0-9]+)?$ ]]; then
    mesure=absent
    verdict="NOT PRINTED"
    echec=1
  elif awk -v m="$mesure" -v b="$borne" 'BEGIN { exit !(m > b) }'; then
    verdict="TOO SLOW"
    echec=1
  fi
  printf '%-16s %-80s %8s %6s %6s  %s\n' "$b" "$nom" "$mesure" "$borne" "$calme" "$verdict"
done < <(grep -v '^#' "$bornes" | grep -v '^ *$')
exit "$echec"
