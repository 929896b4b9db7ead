A lock file that an earlier run as root left beside the library belongs to root, and the
prefix's owner cannot write it; that user's runs lock it all the same, on both builds
(locking needs no right to write). The tests run as root; the prefix's owner is "nobody",
made with setpriv. A holder (a record lock on the lock file's first byte, as a run takes
it) stands for another run.

  $ [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null || exit 80
  $ . "$TESTDIR/setup.sh"
  $ use_prefix fsx
  $ chmod o+x "$CRAMTMP"
  $ lib=$(dirname "$FSX_CFG")
  $ sim_folders "$FSX_DIR" 'Scenery\World' 'Addon Scenery\Lake'
  $ two_areas > "$FSX_CFG"
  $ cp "$FSX_CFG" before.cfg
  $ touch "$FSX_CFG.lock"

The prefix's folders and the library are the user's; its shared files stay root's, and
readable. Wine keeps its server's files below TMPDIR and names their folder in the prefix's
file "wineserver": the user's server gets its own, root's is put back at the end.

  $ find "$WINEPREFIX" -type d -exec chown 65534:65534 {} +
  $ if [ -e "$WINEPREFIX/wineserver" ]; then mv "$WINEPREFIX/wineserver" root-wineserver; fi
  $ chown 65534:65534 "$FSX_CFG"
  $ mkdir -m 777 "$CRAMTMP/nobody"
  $ as_user() {
  >   setpriv --reuid=65534 --regid=65534 --clear-groups \
  >     env HOME="$CRAMTMP/nobody" TMPDIR="$CRAMTMP/nobody" "$@"
  > }
  $ user() {
  >   if [ "$FSL_TARGET" = windows ]; then
  >     local err rc
  >     err=$(mktemp)
  >     as_user "$FSL_WINE" "$FSL_BINARY" "$@" 2>"$err" | _fsl_from_console
  >     rc=${PIPESTATUS[0]}
  >     _fsl_from_console <"$err" >&2
  >     rm -f "$err"
  >     return "$rc"
  >   fi
  >   as_user "$FSL_BINARY" "$@"
  > }

  $ hold_lock
  $ FSLUMARA_LOCK_TIMEOUT=1 without_banner user -t 2
   Waiting for another run to finish with C:\ProgramData\Microsoft\FSX\scenery.cfg...
  Exception EFOpenError: Cannot open file "C:\\ProgramData\\Microsoft\\FSX\\scenery\.cfg"( \(/.*/drive_c/ProgramData/Microsoft/FSX/scenery\.cfg\))?\. Another run kept it busy for 1 seconds (re)
  [1]
  $ cmp before.cfg "$FSX_CFG"

Once the other run is done, the user's next run takes the lock and saves; the lock file
stays root's.

  $ release_lock
  $ without_banner user -t 2 && grep -c 'Active=TRUE' "$FSX_CFG"
  2
  $ stat -c %U "$FSX_CFG.lock"
  root

The user's Wine server goes, and the prefix is root's again for the end of the transcript.

  $ if [ "$FSL_TARGET" = windows ]; then
  >   as_user env WINEPREFIX="$WINEPREFIX" wineserver -k >/dev/null 2>&1
  >   as_user env WINEPREFIX="$WINEPREFIX" wineserver -w >/dev/null 2>&1
  > fi
  $ rm -f "$WINEPREFIX/wineserver"
  $ if [ -e root-wineserver ]; then mv root-wineserver "$WINEPREFIX/wineserver"; fi
  $ chown root:root "$WINEPREFIX"
