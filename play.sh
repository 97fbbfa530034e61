#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
echo "==> Checking the Debian packages the build needs"
bash scripts/setup.sh
echo "==> Configuring the optimised build in build/release"
cmake --preset release >/dev/null
echo "==> Building the game (a first build takes a few minutes; [done/total] counts the steps)"
cmake --build --preset release -j "$(nproc)" --target railmoor  # the game only, not the tests
exec ./build/release/railmoor "$@"
