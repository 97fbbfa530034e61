#!/usr/bin/env bash
# Installs what is missing, builds the game and runs every test.
# The tests run in the optimised build (where the long checks, such as whole-loop autopilot runs, stay
# quick); with CI=true warnings are errors and the sanitizer build runs them as well.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
jobs=$(nproc)
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON

run_preset() {
  local preset=$1
  cmake --preset "$preset" -DRAILMOOR_WERROR=$werror >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
}

run_preset release
if [ "${CI:-}" = "true" ]; then
  # A CI machine's disk is small: the optimised build goes before the sanitizer build takes its room.
  rm -rf build/release
fi
if [ "${CI:-}" = "true" ] || [ "${RAILMOOR_SANITIZE:-}" = "1" ]; then
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    run_preset asan
fi
