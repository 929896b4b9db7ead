#!/usr/bin/env bash
# Checks every tracked source's project includes against the layering of cmake/layers.txt:
# a file may include its own layer and those below it, by its path from the source root.
# The build's include roots refuse the rest where a source of the layer includes it; this
# also finds what no compile sees: a header of a layer that none of its own sources
# includes, and a relative include ("../x.h") that bypasses the roots. It also holds
# .clang-tidy's HeaderFilterRegex to the list, which clang-tidy cannot read itself.
#   scripts/check-layers.sh
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/layers.sh
mapfile -t layers < <(fsl_layers .)
status=0
regex="HeaderFilterRegex: '/($(IFS='|'; echo "${layers[*]}"))/'"
if ! grep -qxF "$regex" .clang-tidy; then
  echo ".clang-tidy: expected the line $regex (the layers of cmake/layers.txt)" >&2
  status=1
fi
# The tracked sources of a layer; all of them outside a git checkout.
sources() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files "$1/*.cpp" "$1/*.h"
  else
    find "$1" -name '*.cpp' -o -name '*.h'
  fi
}
for i in "${!layers[@]}"; do
  layer=${layers[$i]}
  allowed=$(IFS='|'; echo "${layers[*]:0:$((i + 1))}")
  while IFS= read -r hit; do
    path=${hit#*\"}
    path=${path%%\"*}
    if [[ ! $path =~ ^($allowed)/ || $path == *../* ]]; then
      echo "$hit: wrong-way include" >&2
      status=1
    fi
  done < <(sources "$layer" | xargs grep -nE '^\s*#\s*include\s*"')
done
[ $status = 0 ] && echo "all includes follow the layers"
exit $status
