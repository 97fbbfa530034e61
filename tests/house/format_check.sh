#!/usr/bin/env bash
# Every tracked C++ source is laid out as .clang-format says.
#   format_check.sh SOURCE_DIR
set -euo pipefail
cd "$1"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
echo "every source is formatted"
