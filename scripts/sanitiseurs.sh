#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Talvoreen developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game, its tests and benchmarks with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-sanitiseurs/ (assertions on), and runs
# the tests there. Arguments go to ctest; without any, every offscreen test
# runs (label hors_ecran); -L bureau runs the desktop ones. An error found in
# memory, an undefined behaviour or a leak fails the test that met it. Leaks
# of third-party libraries are listed, one line each with its reason, in
# scripts/fuites_tierces.supp.
set -euo pipefail
racine=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$racine"

TALVOREEN_FUZZ=ON ./scripts/installer.sh
lanceur=()
command -v ccache >/dev/null && lanceur=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S . -B build-sanitiseurs -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DTALVOREEN_SANITISEURS=ON "${lanceur[@]}" >/dev/null
cmake --build build-sanitiseurs -j "$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$racine/scripts/fuites_tierces.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The checked code runs a few times slower: Qt Test's five minutes per test
# function are not enough for the large lists.
export QTEST_FUNCTION_TIMEOUT=900000
cd build-sanitiseurs
[ $# -eq 0 ] && set -- -L hors_ecran
ctest --output-on-failure -j "$(nproc)" "$@"
