#!/bin/sh
# --hour and --weather take only their values; anything else is refused with the usage, before
# anything runs:
#   sky_options.sh RAILMOOR
set -u
game=$1
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
fail() {
    echo "$1"
    exit 1
}
for args in "--hour 25" "--hour -1" "--hour noon" "--hour 12h" "--hour=" "--hour nan" \
    "--weather rain" "--weather Sun" "--weather=" "--weather"; do
    # shellcheck disable=SC2086 # the arguments are split on purpose
    err=$("$game" $args --headless --frames 1 --data-dir "$dir/data" 2>&1 >/dev/null)
    status=$?
    [ "$status" -eq 2 ] || fail "'$args': exit status $status, not 2"
    printf '%s' "$err" | grep -q "Usage: railmoor" || fail "'$args': no usage line: $err"
    option=${args%% *}
    option=${option%%=*}
    printf '%s' "$err" | grep -q -- "$option" || fail "'$args': the refusal does not name $option"
done
[ ! -e "$dir/data" ] || fail "a refused run made its data folder"
for args in "--hour 0" "--hour 24" "--hour 6.5" "--weather heavySnow" "--weather=lightRain"; do
    # shellcheck disable=SC2086
    "$game" $args --headless --frames 2 --data-dir "$dir/ok" >/dev/null 2>&1 ||
        fail "'$args' was refused"
done
"$game" --help | grep -q -- "--weather sun|lightRain|heavyRain|lightSnow|heavySnow" ||
    fail "--help does not list the weathers"
"$game" --help | grep -q -- "--hour H" || fail "--help does not list --hour"
