#!/usr/bin/env bash
# Fuzzes one reader of outside or stored data with libFuzzer (clang), starting from its seed
# corpus in tests/fuzz/corpus/TARGET; new inputs go to build/fuzz/corpus/TARGET, and an input
# that crashes is written to build/fuzz/ (copy it to tests/fuzz/crashes/TARGET/ once the reader is
# mended: the test command replays it from then on).
# Usage: scripts/fuzz.sh TARGET [SECONDS]     (TARGET: a folder of tests/fuzz/corpus; default 60 s)
#        scripts/fuzz.sh all [SECONDS]        (each target in turn)
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?"usage: scripts/fuzz.sh TARGET|all [SECONDS]"}
seconds=${2:-60}
if [ "$target" = all ]; then
    targets=$(ls tests/fuzz/corpus)
else
    targets=$target
fi
cmake --preset fuzz >/dev/null
for t in $targets; do
    cmake --build --preset fuzz --target "fuzz_$t" -j 6
    mkdir -p "build/fuzz/corpus/$t"
    echo "fuzzing $t for $seconds s"
    (cd build/fuzz && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        "./fuzz_$t" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
        "corpus/$t" "../../tests/fuzz/corpus/$t")
done
