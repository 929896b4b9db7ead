"-i-" loses nothing when the save of the library fails: the area stays in scenery.cfg and
its backup beside it, so the uninstaller can run again. strace makes the save's write or
its rename fail with ENOSPC; under Wine the rename is made by the Wine server, which strace
does not see, so this transcript runs against the native build only (refusals.t makes the
save fail with a read-only library on both builds).

  $ [ "$FSL_TARGET" = native ] && command -v strace >/dev/null || exit 80
  $ . "$TESTDIR/setup.sh"
  $ use_prefix fsx
  $ cd "$FSX_DIR"
  $ sim_folders "$FSX_DIR" 'Scenery\World' 'Addon Scenery\Lake'
  $ cfgdir=$(dirname "$FSX_CFG")
  $ two_areas > "$FSX_CFG"
  $ cp "$FSX_CFG" installed.cfg
  $ cp "$FSX_CFG" "$cfgdir/scenery_CFG_Before_Lake.cfg"
  $ save_write() {  # which of the run's writes is the first to the save's temporary file
  >   temporary_write "$@"
  >   cp installed.cfg "$FSX_CFG"; cp installed.cfg "$cfgdir/scenery_CFG_Before_Lake.cfg"
  > }

A dry run finds which write puts the library's new text; the save's rename is the run's
first (whichever of the calls it is made with).

  $ n=$(save_write -i- Lake); [ -n "$n" ] && echo found
  found
  $ renames=rename,renameat,renameat2
  $ for fault in "write $n" "$renames 1"; do
  >   without_banner full $fault -i- Lake; echo "exit $?"
  >   cmp installed.cfg "$FSX_CFG" && ls -A "$cfgdir"
  > done
  Exception EFCreateError: Cannot create file "C:\\ProgramData\\Microsoft\\FSX\\scenery\.cfg"( \(/.*/drive_c/ProgramData/Microsoft/FSX/scenery\.cfg\))\. C:\\ProgramData\\Microsoft\\FSX\\scenery\.cfg: No space left on device (re)
  exit 1
  scenery.cfg
  scenery.cfg.lock
  scenery_CFG_Before_Lake.cfg
  Exception EFCreateError: Cannot create file "C:\\ProgramData\\Microsoft\\FSX\\scenery\.cfg"( \(/.*/drive_c/ProgramData/Microsoft/FSX/scenery\.cfg\))\. C:\\ProgramData\\Microsoft\\FSX\\scenery\.cfg: No space left on device (re)
  exit 1
  scenery.cfg
  scenery.cfg.lock
  scenery_CFG_Before_Lake.cfg

In a batch the backup would go only after the batch's save, which fails the same way.

  $ cfg '-i- Lake' > uninstall.txt
  $ without_banner full $renames 1 -b uninstall.txt 2>&1 | grep -v '^ Processing\|^$'; echo "exit $?"
   Deleting layer 'Lake'...
  Exception EFCreateError: Cannot create file "C:\\ProgramData\\Microsoft\\FSX\\scenery\.cfg"( \(/.*/drive_c/ProgramData/Microsoft/FSX/scenery\.cfg\))\. C:\\ProgramData\\Microsoft\\FSX\\scenery\.cfg: No space left on device (re)
  exit 0
  $ cmp installed.cfg "$FSX_CFG" && ls -A "$cfgdir"
  scenery.cfg
  scenery.cfg.lock
  scenery_CFG_Before_Lake.cfg

With room again, the same "-i-" removes both.

  $ fslb -i- Lake; echo "exit $?"
  exit 0
  $ ls -A "$cfgdir"
  scenery.cfg
  scenery.cfg.lock
