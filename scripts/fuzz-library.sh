#!/bin/bash
# Fuzzes the scenery.cfg reader and load-then-save for a bounded time.
#   scripts/fuzz-library.sh [SECONDS]      (default 30)
# Builds a clang build with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer in
# build/fuzz and runs the target from the seed corpus in library/fuzz/corpus. Exits non-zero
# when the fuzzer finds a crash, a sanitizer report or a broken round trip; the input that
# did it is left in build/fuzz/artifacts.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
build="$root/build/fuzz"
sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"

cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$sanitizers" \
  -DFSL_BUILD_TESTS=OFF \
  -DFSL_BUILD_FUZZERS=ON >/dev/null
cmake --build "$build" --target library_fuzzer

# New inputs go to a scratch folder; the seeds in the repository stay as they are.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$build/artifacts"
"$build/library/fuzz/library_fuzzer" \
  -max_total_time="$seconds" \
  -print_final_stats=1 \
  -artifact_prefix="$build/artifacts/" \
  "$work" "$root/library/fuzz/corpus"
