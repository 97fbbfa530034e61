#!/usr/bin/env bash
# Each layer includes only itself and the layers below it, and only engine/platform speaks to SDL,
# OpenGL and Dear ImGui:
#   engine (core) <- engine/platform; engine (core) <- toolkit <- game <- content <- app.
# Tests and benchmarks follow the layer they test; tools sit beside app, below nothing.
#   layering_check.sh SOURCE_DIR
set -u  # the status is awk's: a batch of files without includes is no failure
cd "$1"

git ls-files -z '*.cpp' '*.h' '*.hpp' |
  xargs -0 grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' |
  awk '
    BEGIN {
      libs = "^(SDL2?/|SDL[_.]|epoxy/|GL/|GLES|imgui|backends/imgui)"
    }
    {
      # file:line:#include <path>
      file = $0; sub(/:.*/, "", file)
      rest = substr($0, length(file) + 2)
      line = rest; sub(/:.*/, "", line)
      path = rest; sub(/^[^<"]*[<"]/, "", path); sub(/[>"].*$/, "", path)
      rule = ""
      if (file ~ /^(engine\/platform|tests\/platform)\//) rule = "^(toolkit|game|content|app|tools)/"
      else if (file ~ /^(engine|tests\/engine)\//) rule = "^(engine/platform|toolkit|game|content|app|tools)/|" libs
      else if (file ~ /^(toolkit|tests\/toolkit)\//) rule = "^(engine/platform|game|content|app|tools)/|" libs
      else if (file ~ /^(game|tests\/game)\//) rule = "^(engine/platform|content|app|tools)/|" libs
      else if (file ~ /^(content|tests\/content)\//) rule = "^(engine/platform|app|tools)/|" libs
      else if (file ~ /^app\//) rule = libs
      else if (file ~ /^(tools|tests\/tools|bench)\//) rule = "^app/"
      if (rule != "" && path ~ rule) {
        print file ":" line " includes " path
        bad++
      }
    }
    END {
      if (bad > 0) { print bad " include(s) cross the layers"; exit 1 }
      print "includes keep to the layers"
    }'
