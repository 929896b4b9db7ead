#!/usr/bin/env bash
# Checks that every tracked C++ file is formatted as .clang-format says:
#   scripts/check-format.sh          lists the files clang-format would change; fails if any
#   scripts/check-format.sh --fix    formats them in place
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=${CLANG_FORMAT:-clang-format}
command -v "$clang_format" >/dev/null || { echo "$clang_format is not installed" >&2; exit 1; }

mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = --fix ]; then
  "$clang_format" -i "${files[@]}"
  exit 0
fi

unformatted=()
for f in "${files[@]}"; do
  "$clang_format" --dry-run -Werror "$f" >/dev/null 2>&1 || unformatted+=("$f")
done
if [ ${#unformatted[@]} -gt 0 ]; then
  printf '%s\n' "${unformatted[@]}"
  echo "${#unformatted[@]} of ${#files[@]} files are not formatted ($clang_format --dry-run -Werror FILE shows where; scripts/check-format.sh --fix formats them)" >&2
  exit 1
fi
echo "all ${#files[@]} files formatted"
