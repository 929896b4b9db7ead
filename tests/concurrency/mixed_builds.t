The Windows build under Wine and the native build exclude each other on one prefix: the
Wine server takes a record lock on the host's lock file for LockFileEx, and that is the
lock the native build takes. Each holds the library here (a batch file waiting at "-p")
while the other tries.

  $ [ "$FSL_TARGET" = windows ] && [ -x "${FSL_NATIVE_BINARY:-}" ] || exit 80
  $ . "$TESTDIR/../cli/setup.sh"
  $ use_prefix fsx
  $ cd "$FSX_DIR"
  $ cfg '[General]' 'Title=FS' 'Description=FSX' 'Clean_on_Exit=TRUE' '' > "$FSX_CFG"
  $ printf -- '-p C:\\FSX\r\n' > pause.txt
  $ mkfifo input
  $ native() { "$FSL_NATIVE_BINARY" "$@"; }
  $ windows() { wine "$FSL_BINARY" "$@"; }  # its output unconverted, as it comes
  $ holding() {  # holding RUNNER: RUNNER -b pause.txt holds the lock until "go" is called
  >   "$1" -b pause.txt < input > held.out 2>&1 &
  >   exec 3> input
  >   until grep -q 'C:\\FSX' held.out; do sleep 0.01; done
  > }
  $ go() { echo >&3; exec 3>&-; wait; }

Native holds, Wine waits:

  $ holding native
  $ FSLUMARA_LOCK_TIMEOUT=1 fslb -s 3>&-
   Waiting for another run to finish with C:\ProgramData\Microsoft\FSX\scenery.cfg...
  Exception EFOpenError: Cannot open file "C:\\ProgramData\\Microsoft\\FSX\\scenery\.cfg"( \(/.*/drive_c/ProgramData/Microsoft/FSX/scenery\.cfg\))?\. Another run kept it busy for 1 seconds (re)
  [1]
  $ go

Wine holds, native waits:

  $ holding windows
  $ FSLUMARA_LOCK_TIMEOUT=1 without_banner native -s 3>&-
   Waiting for another run to finish with C:\ProgramData\Microsoft\FSX\scenery.cfg...
  Exception EFOpenError: Cannot open file "C:\\ProgramData\\Microsoft\\FSX\\scenery\.cfg"( \(/.*/drive_c/ProgramData/Microsoft/FSX/scenery\.cfg\))?\. Another run kept it busy for 1 seconds (re)
  [1]
  $ go

Once the holder is done, the other build runs at once.

  $ FSLUMARA_LOCK_TIMEOUT=0 without_banner native -s && FSLUMARA_LOCK_TIMEOUT=0 fslb -s
