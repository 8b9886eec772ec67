#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) and starts it in a window.
# Arguments are passed to the game.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh release
exec build/release/app/vestrik "$@"
