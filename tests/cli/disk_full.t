A full disk while the "-i+" backup is written or given its name: the run ends with exit 1
and a report naming the backup, the library is unchanged and no backup or temporary file is
left. strace makes the call fail with ENOSPC; under Wine the rename is made by the Wine
server, which strace does not see, so this transcript runs against the native build only
(io_errors.t fails the backup's flush on both builds).

  $ [ "$FSL_TARGET" = native ] && command -v strace >/dev/null || exit 80
  $ . "$TESTDIR/setup.sh"
  $ use_prefix fsx
  $ cd "$FSX_DIR"
  $ sim_folders "$FSX_DIR" 'Scenery\World' 'Addon Scenery\Field'
  $ cfg '[General]' 'Title=FS Scenery' 'Description=FSX' 'Clean_on_Exit=TRUE' '' \
  >   '[Area.001]' 'Title=World' 'Local=Scenery\World' 'Layer=1' 'Active=TRUE' 'Required=TRUE' '' \
  >   > "$FSX_CFG"
  $ cp "$FSX_CFG" before.cfg
  $ backup_write() {  # which of the run's writes is the first to the backup's temporary file
  >   temporary_write "$@"
  >   rm -f "$(dirname "$FSX_CFG")"/scenery_CFG_Before_*; cp before.cfg "$FSX_CFG"
  > }

A dry run finds which write puts the backup's text (a sanitizer build writes a few of its
own first); the backup is the run's first rename that replaces nothing.

  $ n=$(backup_write -i+ 'Addon Scenery\Field' Field); [ -n "$n" ] && echo found
  found
  $ for fault in "write $n" 'renameat2 1'; do
  >   without_banner full $fault -i+ 'Addon Scenery\Field' Field; echo "exit $?"
  >   cmp before.cfg "$FSX_CFG" && ls -A "$(dirname "$FSX_CFG")"
  > done
  Exception EFCreateError: Cannot create file "C:\ProgramData\Microsoft\FSX\scenery_CFG_Before_Field.cfg" (/*/drive_c/ProgramData/Microsoft/FSX/scenery_CFG_Before_Field.cfg). C:\ProgramData\Microsoft\FSX\scenery_CFG_Before_Field.cfg: No space left on device (glob)
  exit 1
  scenery.cfg
  scenery.cfg.lock
  Exception EFCreateError: Cannot create file "C:\ProgramData\Microsoft\FSX\scenery_CFG_Before_Field.cfg" (/*/drive_c/ProgramData/Microsoft/FSX/scenery_CFG_Before_Field.cfg). C:\ProgramData\Microsoft\FSX\scenery_CFG_Before_Field.cfg: No space left on device (glob)
  exit 1
  scenery.cfg
  scenery.cfg.lock

Once there is room again, the same title installs.

  $ fslb -i+ 'Addon Scenery\Field' Field
  $ ls "$(dirname "$FSX_CFG")"
  scenery.cfg
  scenery.cfg.lock
  scenery_CFG_Before_Field.cfg
