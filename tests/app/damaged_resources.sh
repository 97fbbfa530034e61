#!/usr/bin/env bash
# The game against damaged copies of its packaged files, one file at a time: it must never crash,
# must say in one error line which file failed, and either play on (exit 0) or stop (exit 1).
# A failed world file must not move the saved station.
# Usage: damaged_resources.sh RAILMOOR_BINARY ASSETS_DIR
set -u
bin=$1
assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# Plays one leg with the assets in $1 and the saved game in $2; sets rc and errors (lines).
play() {
    RAILMOOR_ASSETS_DIR=$1 "$bin" --autopilot 1 --data-dir "$2" >"$work/out" 2>&1
    rc=$?
    errors=$(grep -c '^error:' "$work/out")
}

fail() {
    echo "FAIL: $*"
    sed 's/^/    /' "$work/out" | head -20
    failures=$((failures + 1))
}

# Overwrites four bytes at each offset given.
poke() {
    local file=$1
    shift
    for at in "$@"; do
        printf '\377\000\377\177' | dd of="$file" bs=1 seek="$at" conv=notrunc status=none
    done
}

damage() {
    local file=$1 how=$2
    case $how in
    missing) rm -f "$file" ;;
    cut) truncate -s $(($(stat -c %s "$file") / 2)) "$file" ;;
    foreign) tail -c 4096 "$bin" >"$file" ;;  # bytes of another kind of file
    empty-object) echo '{}' >"$file" ;;
    two-samples) head -n 3 "$file" | sed '$ s/,$//' >"$file.part" && echo ']}' >>"$file.part" &&
        mv "$file.part" "$file" ;;
    tables) poke "$file" 20 36 52 68 84 100 116 132 148 164 ;;  # font table offsets
    esac
}

play "$assets" "$work/healthy"
baseline=$errors
if [ "$rc" -ne 0 ]; then
    fail "the healthy game exits with $rc"
fi

cases=(
    "waypoints.json missing waypoints" "waypoints.json cut waypoints"
    "waypoints.json foreign waypoints" "waypoints.json empty-object waypoints"
    "waypoints.json two-samples waypoints"
    "fonts/DejaVuSans-Bold.ttf missing fonts/DejaVuSans-Bold"
    "fonts/DejaVuSans-Bold.ttf foreign fonts/DejaVuSans-Bold"
    "fonts/DejaVuSans-Bold.ttf cut -" "fonts/DejaVuSans-Bold.ttf tables -"
    "world/railway.json missing world/railway" "world/terrain.json cut world/terrain"
    "world/regions.json foreign world/regions" "world/railway.json empty-object world/railway"
    "input/axes.json foreign input/axes" "sounds/horn.wav foreign sounds/horn"
    "ui/hud/cargo_coal.png foreign ui/hud/cargo_coal" "RailmoorData.tsv cut RailmoorData"
)
for c in "${cases[@]}"; do
    read -r file how named <<<"$c"
    rm -rf "$work/assets" "$work/data"
    cp -r "$assets" "$work/assets"
    damage "$work/assets/$file" "$how"
    play "$work/assets" "$work/data"
    what="$file $how:"
    if [ "$rc" -ne 0 ] && [ "$rc" -ne 1 ]; then
        fail "$what exit status $rc (a crash?)"
        continue
    fi
    # A reader may make sense of a damaged file ("-"): then only the crash check applies.
    if [ "$named" != "-" ]; then
        mentions=$(grep '^error:' "$work/out" | grep -c -F "$named")
        if [ "$mentions" -ne 1 ]; then
            fail "$what $mentions error lines name $named, expected 1"
        elif [ "$errors" -gt $((baseline + 1)) ]; then
            fail "$what $errors error lines, a healthy run has $baseline"
        fi
    fi
done

# A world that does not read stops the game before the saved station can change.
rm -rf "$work/assets"
cp -r "$assets" "$work/assets"
rm "$work/assets/world/railway.json"
play "$work/assets" "$work/healthy"
if [ "$rc" -ne 1 ]; then
    fail "a missing world file gives exit status $rc, expected 1"
fi
play "$assets" "$work/healthy"
if ! grep -q '^depart Kansas_City' "$work/out"; then
    fail "after a missing world file the next game does not start where the last one stopped"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures damaged-resource cases failed"
    exit 1
fi
echo "all ${#cases[@]} damaged-resource cases passed"
