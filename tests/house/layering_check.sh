#!/usr/bin/env bash
# Each layer includes only itself and the layers below it, and only engine/platform speaks to SDL,
# OpenGL and Dear ImGui:
#   engine (core) <- engine/platform; engine (core) <- toolkit <- game <- content <- app.
# Tests and benchmarks follow the layer they test; tools sit beside app, below nothing.
#   layering_check.sh SOURCE_DIR
set -uo pipefail
cd "$1"

# What a folder may not include, as extended regular expressions on the include's path.
platform_libs='^(SDL2?/|SDL[_.]|epoxy/|GL/|GLES|imgui|backends/imgui)'
forbidden_for() {
  case $1 in
    engine/platform/*|tests/platform/*) echo '^(toolkit|game|content|app|tools)/' ;;
    engine/*|tests/engine/*) echo "^(engine/platform|toolkit|game|content|app|tools)/|$platform_libs" ;;
    toolkit/*|tests/toolkit/*) echo "^(engine/platform|game|content|app|tools)/|$platform_libs" ;;
    game/*|tests/game/*) echo "^(engine/platform|content|app|tools)/|$platform_libs" ;;
    content/*|tests/content/*) echo "^(engine/platform|app|tools)/|$platform_libs" ;;
    app/*) echo "$platform_libs" ;;
    tools/*|tests/tools/*|bench/*) echo '^app/' ;;
    *) echo '' ;;
  esac
}

violations=0
while IFS= read -r file; do
  rule=$(forbidden_for "$file")
  [ -n "$rule" ] || continue
  while IFS=: read -r line include; do
    if grep -Eq "$rule" <<<"$include"; then
      echo "$file:$line includes $include"
      violations=$((violations + 1))
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$file" |
           sed -E 's/^([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]+)[>"].*/\1:\2/')
done < <(git ls-files '*.cpp' '*.h' '*.hpp')

if [ "$violations" -gt 0 ]; then
  echo "$violations include(s) cross the layers"
  exit 1
fi
echo "includes keep to the layers"
