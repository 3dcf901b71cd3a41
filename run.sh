#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Talvoreen developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts the game on the shipped default list.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
./scripts/installer.sh
./scripts/construire.sh
exec ./build/app/talvoreen "$@"
