#!/bin/sh
# --until-ready ends the run at the first frame in which DEPART takes a press, in a window and
# headless, from a fresh saved game, and says how long the start took:
#   until_ready.sh RAILMOOR
set -u
game=$1
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
fail() {
    printf '%s\n' "$out"
    echo "$1"
    exit 1
}
for mode in window headless; do
    flags=""
    [ "$mode" = headless ] && flags="--headless"
    out=$(timeout 300 "$game" $flags --until-ready --data-dir "$dir/$mode" 2>&1)
    status=$?
    [ "$status" -eq 0 ] || fail "$mode: exit status $status"
    line=$(printf '%s\n' "$out" | grep '^DEPART takes presses ')
    [ -n "$line" ] || fail "$mode: no start time printed"
    printf '%s\n' "$line" | grep -Eq '^DEPART takes presses [0-9]+\.[0-9]{3} s after the start \(frame [1-9][0-9]*\)$' ||
        fail "$mode: not a time and a frame: $line"
    ! printf '%s\n' "$out" | grep -q 'error:' || fail "$mode: the start printed an error"
done
