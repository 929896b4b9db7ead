A file whose status cannot be queried is not taken for a missing one. Here strace makes
every status query on one file fail with "Permission denied" (from the Nth query on, where
the program's own earlier queries must still work). Native build only: under Wine the
settings are read through the same query, so a failing one leaves nothing to write.

  $ [ "$FSL_TARGET" = native ] && command -v strace >/dev/null || exit 80
  $ . "$TESTDIR/setup.sh"
  $ use_prefix fsx
  $ cd "$FSX_DIR"
  $ sim_folders "$FSX_DIR" Lake
  $ cfg '[General]' 'Title=FS' 'Description=FSX' 'Clean_on_Exit=TRUE' '' > "$FSX_CFG"
  $ failing_stat() {  # failing_stat FILE N COMMAND...: the Nth and later queries on FILE fail
  >   local file=$1 n=$2; shift 2
  >   # The leak check of a sanitizer build cannot run under strace.
  >   ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
  >     strace -f -o /dev/null -P "$file" -e inject=newfstatat,statx:error=EACCES:when=$n+ "$@"
  > }

The settings file keeps its lines: the run cannot write LastRun and says so, instead of
writing a settings file that holds LastRun only.

  $ cfg '[Main]' 'UseLastRun=1' 'ForceVersion=-1' > fslumara.ini
  $ cp fslumara.ini before.ini
  $ without_banner failing_stat "$PWD/fslumara.ini" 1 "$FSL_BINARY" -s
  Exception EIniFileException: Unable to write to C:\FSX\fslumara.ini (/*/drive_c/FSX/fslumara.ini) (glob)
  [1]
  $ cmp before.ini fslumara.ini
  $ rm fslumara.ini

The library's save does not skip its read-only test, nor lose the file's mode: after the
load (three queries) it fails and leaves the library as it was.

  $ chmod 0640 "$FSX_CFG"; cp "$FSX_CFG" before.cfg
  $ without_banner failing_stat "$FSX_CFG" 4 "$FSL_BINARY" -i 'C:\FSX\Lake' Lake -1
  Exception EFCreateError: Cannot create file "C:\ProgramData\Microsoft\FSX\scenery.cfg" (/*/drive_c/ProgramData/Microsoft/FSX/scenery.cfg). C:\ProgramData\Microsoft\FSX\scenery.cfg: Permission denied (glob)
  [1]
  $ cmp before.cfg "$FSX_CFG" && stat -c %a "$FSX_CFG"
  640
  $ chmod 0444 "$FSX_CFG"
  $ without_banner failing_stat "$FSX_CFG" 4 "$FSL_BINARY" -i 'C:\FSX\Lake' Lake -1 2>/dev/null
  [1]
  $ cmp before.cfg "$FSX_CFG" && stat -c %a "$FSX_CFG"
  444

Without the failing queries the same insert is saved, and the mode is kept.

  $ chmod 0640 "$FSX_CFG"
  $ without_banner "$FSL_BINARY" -i 'C:\FSX\Lake' Lake -1
  $ grep -c '^Local=Lake' "$FSX_CFG"; stat -c %a "$FSX_CFG"
  1
  640

The check with repair takes out areas whose folder is missing, never one whose folder it
cannot look at: that one gets a line with the system's reason, and the check goes on with
the next area.

  $ cfg '[Area.002]' 'Title=Gone' 'Local=Gone' 'Layer=2' 'Active=TRUE' 'Required=FALSE' '' \
  >   >> "$FSX_CFG"
  $ without_banner failing_stat "$FSX_DIR/Lake/scenery" 1 "$FSL_BINARY" -x 1
  .
   [Area.001] - Lake - folder cannot be looked at, area kept: C:\FSX\Lake\scenery: Permission denied
   [Area.002] - Gone - path not found!
  $ show "$FSX_CFG" | grep -E '^\[|^Local'
  [General]
  [Area.001]
  Local=Lake
