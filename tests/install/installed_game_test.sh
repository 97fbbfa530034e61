#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts the installed game from an unrelated
# folder, with the source tree out of reach: it must report its version, find its assets under the
# prefix, keep its saves in the XDG data folder, and print no error line.
#   installed_game_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null

fail() { echo "FAIL: $*"; exit 1; }
for f in bin/railmoor share/railmoor/assets/waypoints.json \
         share/applications/io.railmoor.Railmoor.desktop \
         share/metainfo/io.railmoor.Railmoor.metainfo.xml \
         share/icons/hicolor/48x48/apps/io.railmoor.Railmoor.png \
         share/icons/hicolor/scalable/apps/io.railmoor.Railmoor.svg; do
  [ -e "$work/prefix/$f" ] || fail "$f was not installed"
done
grep -q 'version="[0-9]' "$work/prefix/share/metainfo/io.railmoor.Railmoor.metainfo.xml" ||
  fail "the AppStream release carries no version"

# The installed program is moved, so a path compiled in at build time cannot be what it finds.
mv "$work/prefix" "$work/moved"
mkdir -p "$work/elsewhere" "$work/home"
cd "$work/elsewhere"
game="$work/moved/bin/railmoor"
version=$("$game" --version)
[[ $version =~ ^Railmoor\ V[0-9]+\.[0-9]+\.[0-9]+\ \([0-9]+\)$ ]] || fail "--version printed '$version'"

out=$(env -u RAILMOOR_ASSETS_DIR -u RAILMOOR_DATA_DIR HOME="$work/home" XDG_DATA_HOME="$work/home/data" \
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --headless --frames 30 2>&1) ||
  fail "the installed game exited with an error: $out"
if grep -q '^error:' <<<"$out"; then fail "the installed game printed error lines: $out"; fi
[ -f "$work/home/data/railmoor/prefs.sqlite" ] || fail "no saved game in the XDG data folder"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the game wrote into the working folder"
echo "installed game: $version, saves in the XDG data folder"
