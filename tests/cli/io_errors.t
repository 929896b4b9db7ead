Errors of the system while a file is read or written end the run: a report naming the
file on standard error, exit status 1, and nothing half done. strace makes one call fail
(EIO for a read error, ENOSPC for a full disk), under Wine too: Wine reads and flushes
files in the program's own process. The two builds word the system's reasons differently.

  $ command -v strace >/dev/null || exit 80
  $ . "$TESTDIR/setup.sh"
  $ use_prefix fsx
  $ cd "$FSX_DIR"
  $ sim_folders "$FSX_DIR" 'Scenery\World' 'Addon Scenery\Field' 'Addon Scenery\Pond'
  $ cfg '[General]' 'Title=FS Scenery' 'Description=FSX' 'Clean_on_Exit=TRUE' '' \
  >   '[Area.001]' 'Title=World' 'Local=Scenery\World' 'Layer=1' 'Active=TRUE' 'Required=TRUE' '' \
  >   > "$FSX_CFG"
  $ cp "$FSX_CFG" before.cfg
  $ cfg_dir=$(dirname "$FSX_CFG")

failing CALL N [-P FILE] WORDS...: runs the program as fsl does, with its Nth CALL (on FILE
only, with -P) failing with EIO for a read and ENOSPC for any other call.

  $ failing() {
  >   local call=$1 n=$2 error=ENOSPC; shift 2
  >   [ "$call" = read ] && error=EIO
  >   local only=()
  >   if [ "$1" = -P ]; then only=(-P "$2"); shift 2; fi
  >   local trace=(strace -f -o /dev/null "${only[@]}" -e inject="$call:error=$error:when=$n")
  >   if [ "$FSL_TARGET" = windows ]; then
  >     local err rc
  >     err=$(mktemp)
  >     "${trace[@]}" "$FSL_WINE" "$FSL_BINARY" "$@" 2>"$err" | _fsl_from_console
  >     rc=${PIPESTATUS[0]}
  >     _fsl_from_console <"$err" >&2
  >     rm -f "$err"
  >     return "$rc"
  >   fi
  >   # The leak check of a sanitizer build cannot run under strace.
  >   ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 "${trace[@]}" "$FSL_BINARY" "$@"
  > }

"-i+" whose backup cannot be flushed to the disk (the run's first flush), or whose library
cannot be read for it (the first read after the load, which takes two reads natively and
three under Wine): exit 1, the report names the
backup, the library is unchanged and no backup or temporary file is left. The installer
learns that the scenery is not registered.

  $ without_banner failing fsync 1 -i+ 'Addon Scenery\Field' Field; echo "exit $?"
  Exception EFCreateError: Cannot create file "C:\\ProgramData\\Microsoft\\FSX\\scenery_CFG_Before_Field\.cfg"( \(/.*/drive_c/ProgramData/Microsoft/FSX/scenery_CFG_Before_Field\.cfg\))?\. C:\\ProgramData\\Microsoft\\FSX\\scenery_CFG_Before_Field\.cfg: (No space left on device|Disk full) (re)
  exit 1
  $ cmp before.cfg "$FSX_CFG" && ls -A "$cfg_dir"
  scenery.cfg
  scenery.cfg.lock
  $ n=3; if [ "$FSL_TARGET" = windows ]; then n=4; fi
  $ without_banner failing read $n -P "$FSX_CFG" -i+ 'Addon Scenery\Field' Field; echo "exit $?"
  Exception EFCreateError: Cannot create file "C:\\ProgramData\\Microsoft\\FSX\\scenery_CFG_Before_Field\.cfg"( \(/.*/drive_c/ProgramData/Microsoft/FSX/scenery_CFG_Before_Field\.cfg\))?\. C:\\ProgramData\\Microsoft\\FSX\\scenery\.cfg: (Input/output error|Not ready) (re)
  exit 1
  $ cmp before.cfg "$FSX_CFG" && ls -A "$cfg_dir"
  scenery.cfg
  scenery.cfg.lock

In a batch file, the backup of a second "-i+" that cannot be flushed ends the run as well:
the library is not saved, so the first insertion's backup is deleted too and neither title
is blocked. (The second backup's flush is the third of the native build, which flushes the
folder after each rename, and the second under Wine.)

  $ cfg '-i+ "Addon Scenery\Field" Field' '-i+ "Addon Scenery\Pond" Pond' > install.txt
  $ n=3; if [ "$FSL_TARGET" = windows ]; then n=2; fi
  $ without_banner failing fsync $n -b install.txt 2>&1 | sed 's/Pond.cfg".*/Pond.cfg" .../'
   Processing batch file 'C:\FSX\install.txt'...
  
   Inserting layer from Addon Scenery\Field...
   Inserting layer from Addon Scenery\Pond...
  Exception EFCreateError: Cannot create file "C:\ProgramData\Microsoft\FSX\scenery_CFG_Before_Pond.cfg" ...
  $ cmp before.cfg "$FSX_CFG" && ls -A "$cfg_dir"
  scenery.cfg
  scenery.cfg.lock

Without a fault the same batch installs both.

  $ fslb -b install.txt | tail -n +4
   Inserting layer from Addon Scenery\Pond...
  $ ls -A "$cfg_dir"
  scenery.cfg
  scenery.cfg.lock
  scenery_CFG_Before_Field.cfg
  scenery_CFG_Before_Pond.cfg

A read error in a batch file is not its end: the run ends with exit 1 and a report naming
the file. The whole file is read before its first line runs, so none of its lines runs and
nothing of it is saved. (Lines are read byte by byte; the 12th read falls in the second
line.)

  $ cp "$FSX_CFG" before.cfg
  $ cfg '-d 3' '-d 2' '-s' > change.txt
  $ without_banner failing read 12 -P "$PWD/change.txt" -b change.txt; echo "exit $?"
   Processing batch file 'C:\FSX\change.txt'...
  
  Exception EFOpenError: Cannot read file "C:\\FSX\\change\.txt"( \(/.*/drive_c/FSX/change\.txt\))?\. (Input/output error|Not ready) (re)
  exit 1
  $ cmp before.cfg "$FSX_CFG"

A command list that cannot be read ("-kl", "-ka" in console mode) ends the run the same way;
nothing of it is loaded, and a file "-ka" could not read is not written afresh.

  $ cfg '-s' > list.txt
  $ cp list.txt list.before
  $ for op in kl ka; do
  >   printf -- '-%s list.txt\n' $op | without_banner failing read 1 -P "$PWD/list.txt" -k; echo "exit $?"
  > done
   >  Loading console command list from list.txt...
  Exception EFOpenError: Cannot open file "list\.txt"( \(/.*/drive_c/FSX/list\.txt\))?\. (Input/output error|Not ready) (re)
  exit 1
   >  Appending current console command list to list.txt...
  Exception EFOpenError: Cannot open file "list\.txt"( \(/.*/drive_c/FSX/list\.txt\))?\. (Input/output error|Not ready) (re)
  exit 1
  $ cmp list.before list.txt
