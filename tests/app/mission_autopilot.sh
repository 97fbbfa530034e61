#!/bin/sh
# Plays a mission train's first two routes from a fresh data folder of its own:
#   mission_autopilot.sh RAILMOOR TRAIN
# Passes when both routes are completed, the run ends with "done 2 missions", and the store then
# holds routes 1 and 2 unlocked with route 2 current.
set -u
game=$1
train=$2
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
"$game" --autopilot 2 --mission "$train" --data-dir "$dir" >"$dir/out" 2>"$dir/err"
status=$?
fail() {
    cat "$dir/out"
    tail -n 20 "$dir/err"
    echo "the mission autopilot with $train: $1"
    exit 1
}
[ "$status" -eq 0 ] || fail "exit status $status"
[ "$(tail -n 1 "$dir/out")" = "done 2 missions" ] || fail "last line '$(tail -n 1 "$dir/out")'"
for n in 0 1; do
    grep -qx "mission $train route $n: .*" "$dir/out" || fail "route $n never started"
    grep -qx "mission complete $train $n" "$dir/out" || fail "route $n not completed"
done
if grep -q "^error:" "$dir/err"; then
    fail "error lines"
fi
value() {
    sqlite3 "$dir/prefs.sqlite" "select value from prefs where key = '$1'"
}
[ "$(value "MISSION_${train}_1")" = 1 ] || fail "route 1 is not unlocked in the store"
[ "$(value "MISSION_${train}_2")" = 1 ] || fail "route 2 is not unlocked in the store"
[ "$(value "MISSION_${train}_actual_mission_number")" = 2 ] || fail "route 2 is not current"
cat "$dir/out"
