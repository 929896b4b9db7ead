#!/usr/bin/env bash
# Times the scenery folder commands against the host's own tools on the same tree:
# "-c" in copy mode 1 into an empty destination against `cp -a`, and "-r" against `rm -rf`,
# best of several rounds, in a throwaway Wine prefix with a minimal FSX installation.
#   scripts/bench-folders.sh PROGRAM [ROUNDS]
# PROGRAM is the native fslumara or fslumara.exe (run with wine). The tree is made below
# BENCH_DIR (default: TMPDIR or /tmp); name a disk-backed folder to time a real disk.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 PROGRAM [ROUNDS]" >&2; exit 2; }
program=$(realpath "$1")
rounds=${2:-3}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib/prefix.sh"

work=$(mktemp -d "${BENCH_DIR:-${TMPDIR:-/tmp}}/fsl-bench.XXXXXX")
export WINEPREFIX="$work/prefix" WINEDEBUG=-all
cleanup() {
  if [[ $program == *.exe ]]; then wineserver -k 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# The prefix: drives C: and Z:, FSX at C:\FSX\, its library holding one area whose folder
# is the copy's destination, so that "-r 1" removes what "-c" made.
prefix_skeleton "$WINEPREFIX"
fsx_registration "$WINEPREFIX" 'C:\FSX\'
drive_c="$WINEPREFIX/drive_c"
mkdir -p "$drive_c/FSX" "$drive_c/ProgramData/Microsoft/FSX" "$drive_c/bench" "$work/run"
printf '%s\r\n' '[General]' 'Title=FS' 'Description=Bench' 'Clean_on_Exit=TRUE' '' \
  '[Area.001]' 'Title=Bench' 'Local=C:\bench\dst' 'Layer=1' 'Active=TRUE' 'Required=FALSE' \
  >"$drive_c/ProgramData/Microsoft/FSX/scenery.cfg"

# The tree: 100 folders of 100 small files (1 to 4 KB), and 20 files of 5 MB.
src="$drive_c/bench/src"
python3 - "$src" <<'EOF'
import os, random, sys
root = sys.argv[1]
rnd = random.Random(1)
for d in range(100):
    folder = os.path.join(root, "folder%03d" % d)
    os.makedirs(folder)
    for f in range(100):
        with open(os.path.join(folder, "file%03d.bgl" % f), "wb") as out:
            out.write(rnd.randbytes(rnd.randint(1024, 4096)))
big = os.path.join(root, "big")
os.makedirs(big)
for f in range(20):
    with open(os.path.join(big, "texture%02d.bmp" % f), "wb") as out:
        out.write(os.urandom(5 * 1024 * 1024))
EOF
tree_mb=$(du -sm "$src" | cut -f1)

run_program() {
  if [[ $program == *.exe ]]; then
    (cd "$work/run" && wine "$program" "$@")
  else
    (cd "$work/run" && "$program" "$@")
  fi
}

# measure COMMAND...: "WALL CPU", the milliseconds the command took and the processor time
# (user and system) it used; its output is dropped. On a shared machine the processor time
# varies less than the wall time.
measure() {
  local start end times
  start=$(date +%s%N)
  times=$({ TIMEFORMAT='%3U %3S'; time "$@" >/dev/null 2>&1; } 2>&1)
  end=$(date +%s%N)
  echo "$(((end - start) / 1000000)) $(awk '{ printf "%d", ($1 + $2) * 1000 }' <<<"$times")"
}

fail() { echo "bench-folders: $*" >&2; exit 1; }

# Warm up: the source in the page cache for everyone, and Wine's server running.
cp -a "$src" "$drive_c/bench/warm" && rm -rf "$drive_c/bench/warm"
if [[ $program == *.exe ]]; then wineserver -p; run_program -g >/dev/null 2>&1 || true; fi

declare -A best
min() { if [ -z "$1" ] || [ "$2" -lt "$1" ]; then echo "$2"; else echo "$1"; fi; }
# record NAME "WALL CPU": keeps the best of each.
record() {
  local wall=${2% *} cpu=${2#* }
  best[$1]=$(min "${best[$1]:-}" "$wall")
  best[$1-cpu]=$(min "${best[$1-cpu]:-}" "$cpu")
}
for ((round = 1; round <= rounds; round++)); do
  record copy "$(measure run_program -c 'C:\bench\src' 'C:\bench\dst' 1)"
  diff -r "$src" "$drive_c/bench/dst" >/dev/null || fail "the copy differs from its source"
  record cp "$(measure cp -a "$src" "$drive_c/bench/cp")"
  record remove "$(measure run_program -r 1)"
  [ ! -e "$drive_c/bench/dst" ] || fail "\"-r 1\" left the folder behind"
  record rm "$(measure rm -rf "$drive_c/bench/cp")"
done

# verdict OURS THEIRS PERCENT: whether ours is within PERCENT % of theirs.
verdict() {
  if [ $(($1 * 100)) -le $(($2 * (100 + $3))) ]; then echo "within $3 %"; else echo "NOT within $3 %"; fi
}
cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)
echo "machine: ${cpu:-unknown CPU}, $(nproc) CPUs, $(uname -sr), $(df -T "$work" | awk 'NR==2 {print $2}') at $work"
echo "program: $program"
echo "tree:    10000 files in 100 folders + 20 files of 5 MB ($tree_mb MB); best of $rounds"
echo "wall time (processor time, user + system, in brackets); the targets hold for the wall time"
row() {
  printf '%-12s %6s ms (%6s)   %-7s %6s ms (%6s)   %s\n' "$1" "${best[$2]}" "${best[$2-cpu]}" \
    "$3" "${best[$4]}" "${best[$4-cpu]}" "$(verdict "${best[$2]}" "${best[$4]}" "$5")"
}
row "-c (mode 1)" copy "cp -a" cp 10
row "-r" remove "rm -rf" rm 5
