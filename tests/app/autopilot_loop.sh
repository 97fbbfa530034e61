#!/bin/sh
# Drives the whole line, twelve legs, with one train from a fresh data folder of its own:
#   autopilot_loop.sh RAILMOOR TRAIN [--heavy]
# Passes when what the run prints ends with "done 12 legs".
set -u
game=$1
train=$2
shift 2
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
"$game" --autopilot 12 --train "$train" "$@" --data-dir "$dir" >"$dir/out" 2>"$dir/err"
status=$?
last=$(tail -n 1 "$dir/out")
if [ "$status" -ne 0 ] || [ "$last" != "done 12 legs" ]; then
    tail -n 20 "$dir/out" "$dir/err"
    echo "the autopilot with $train $*: exit status $status, last line '$last'"
    exit 1
fi
cat "$dir/out"
