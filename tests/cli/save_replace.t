A save puts the new scenery.cfg in the old one's place in one step: a reader watching the
file always finds it, and a run killed at the replace leaves the old library whole under its
name. Under Wine the rename is made by the Wine server, so there the kill is injected into
the prefix's server (which takes the run down with it).

  $ command -v strace >/dev/null || exit 80
  $ . "$TESTDIR/setup.sh"
  $ use_prefix fsx
  $ cd "$FSX_DIR"
  $ sim_folders "$FSX_DIR" 'Scenery\World' 'Addon Scenery\Lake'
  $ two_areas > "$FSX_CFG"

A reader looks for the file without pause while twenty saves run, each toggling Lake.

  $ watch_library() {
  >   local missing=0 i
  >   while [ ! -e stop ]; do
  >     for i in 1 2 3 4 5 6 7 8 9 10; do [ -e "$FSX_CFG" ] || missing=$((missing + 1)); done
  >   done
  >   echo "missing $missing times"
  > }
  $ rm -f stop; watch_library > watched.txt & reader=$!
  $ for i in $(seq 20); do fsl -t 2 >/dev/null || echo "run $i failed"; done
  $ touch stop; wait $reader; cat watched.txt
  missing 0 times
  $ grep -a -c 'Active=FALSE' "$FSX_CFG"
  1

killed N: runs "-t 2" and kills it at the Nth rename of the save (of the program natively,
of the Wine server under Wine); the library is then the old one or the new one, never
missing, and nothing but temporary files is left beside it.

  $ server_of_prefix() {
  >   local pid
  >   for pid in $(pgrep wineserver); do
  >     grep -qzxF "WINEPREFIX=$WINEPREFIX" "/proc/$pid/environ" 2>/dev/null && echo "$pid"
  >   done
  > }
  $ killed() {
  >   local inject="rename,renameat,renameat2:signal=SIGKILL:when=$1" server tracer
  >   if [ "$FSL_TARGET" = native ]; then
  >     (ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
  >       strace -f -qq -o /dev/null -e trace=rename,renameat,renameat2 -e inject="$inject" \
  >       "$FSL_BINARY" -t 2 >/dev/null 2>&1; exit $?) 2>/dev/null
  >     return 0
  >   fi
  >   server=$(server_of_prefix | head -n 1); : > attached.txt
  >   strace -p "$server" -o /dev/null -e trace=rename,renameat,renameat2 -e inject="$inject" \
  >     2>>attached.txt & tracer=$!
  >   for wait in $(seq 100); do grep -q attached attached.txt && break; sleep 0.1; done
  >   fsl -t 2 >/dev/null 2>&1
  >   kill "$tracer" 2>/dev/null; wait "$tracer" 2>/dev/null
  >   rm -f attached.txt
  >   return 0
  > }
  $ beside() { ls -A "$(dirname "$FSX_CFG")" | sed -E 's/^\.?~fsl[0-9a-f]+_[0-9a-f]+\.tmp$/(temporary file)/' | LC_ALL=C sort; }
  $ old="$CRAMTMP/old-$$.cfg"; two_areas > "$old"
  $ for n in 1 2; do
  >   use_prefix fsx; cd "$FSX_DIR"; sim_folders "$FSX_DIR" 'Scenery\World' 'Addon Scenery\Lake'
  >   cp "$old" "$FSX_CFG"; killed $n
  >   if [ ! -e "$FSX_CFG" ]; then echo "kill $n: no library"
  >   elif cmp -s "$old" "$FSX_CFG"; then echo "kill $n: the old library"
  >   elif grep -aq 'Active=TRUE' <(sed -n '/Title=Lake/,$p' "$FSX_CFG"); then echo "kill $n: the new library"
  >   fi
  >   beside
  > done
  kill 1: the old library
  (temporary file)
  scenery.cfg
  scenery.cfg.lock
  kill 2: the new library
  scenery.cfg
  scenery.cfg.lock
