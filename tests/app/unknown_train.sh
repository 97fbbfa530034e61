#!/bin/sh
# A train name the game does not know is refused before anything runs, with the names it knows:
#   unknown_train.sh RAILMOOR
set -u
game=$1
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
err=$("$game" --autopilot 1 --train EXPRESS --data-dir "$dir/data" 2>&1 >/dev/null)
status=$?
fail() {
    printf '%s\n' "$err"
    echo "$1"
    exit 1
}
[ "$status" -eq 2 ] || fail "exit status $status, not 2"
for name in LK-06 LS-08 VORTAN BULLET LT-50 181 TE-10M VIS 4268; do
    printf '%s' "$err" | grep -q "the trains are .*$name" || fail "the refusal does not name $name"
done
"$game" --help | grep -q -- "--train NAME.*BULLET" || fail "--help does not list the trains"
[ ! -e "$dir/data" ] || fail "the refused run made its data folder"
