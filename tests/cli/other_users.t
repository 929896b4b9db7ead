Runs of the native build by another user than the prefix's owner, and by an ordinary user
who cannot write or read what the prefix holds. The tests run as root; the ordinary user is
"nobody", made with setpriv. (The Windows build's Wine refuses another user's prefix itself.)

  $ [ "$FSL_TARGET" = native ] || exit 80
  $ [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null || exit 80
  $ . "$TESTDIR/setup.sh"
  $ use_prefix fsx
  $ chmod o+x "$CRAMTMP"
  $ lib=$(dirname "$FSX_CFG")
  $ sim_folders "$FSX_DIR" 'Scenery\World' 'Addon Scenery\Lake'
  $ two_areas > "$FSX_CFG"
  $ cp "$FSX_CFG" before.cfg
  $ user() { setpriv --reuid=65534 --regid=65534 --clear-groups "$FSL_BINARY" "$@"; }
  $ userb() { without_banner user "$@"; }
  $ named() { "$@" 2>&1 | sed "s|$WINEPREFIX|PREFIX|g"; return "${PIPESTATUS[0]}"; }

The prefix and its library belong to the user.

  $ chown 65534:65534 "$WINEPREFIX" "$lib" "$FSX_CFG"

Root on the user's prefix is refused before anything changes, as Wine refuses it: an error
on standard error, status 1, and no file of root's left in the prefix.

  $ named fslb -t 2
  Exception ERegistryException: 'PREFIX' is not owned by you
  [1]
  $ cmp before.cfg "$FSX_CFG" && ls -A "$lib"
  scenery.cfg

The user's own runs work.

  $ userb -t 2 && grep -c 'Active=TRUE' "$FSX_CFG"
  2

A lock file that an earlier run as root left behind belongs to root, and the user cannot
write it; the user's runs lock it all the same. Here a holder (a record lock, as a run
takes it) stands for another run, and a run of the user finds the library busy.

  $ touch "$FSX_CFG.lock"
  $ hold_lock
  $ cp "$FSX_CFG" before.cfg
  $ FSLUMARA_LOCK_TIMEOUT=1 userb -t 2
   Waiting for another run to finish with C:\ProgramData\Microsoft\FSX\scenery.cfg...
  Exception EFOpenError: Cannot open file "C:\\ProgramData\\Microsoft\\FSX\\scenery\.cfg"( \(/.*/drive_c/ProgramData/Microsoft/FSX/scenery\.cfg\))\. Another run kept it busy for 1 seconds (re)
  [1]
  $ release_lock
  $ cmp before.cfg "$FSX_CFG"

Two runs of the user keep each other out on that lock file too: a batch file waiting at
"-p" holds it.

  $ printf -- '-p C:\\FSX\r\n' > pause.txt
  $ mkfifo pause_input
  $ user -b pause.txt < pause_input > paused.out 2>&1 &
  $ exec 4> pause_input
  $ until grep -q 'C:\\FSX' paused.out; do sleep 0.01; done
  $ FSLUMARA_LOCK_TIMEOUT=0 userb -t 2
   Waiting for another run to finish with C:\ProgramData\Microsoft\FSX\scenery.cfg...
  Exception EFOpenError: Cannot open file "C:\\ProgramData\\Microsoft\\FSX\\scenery\.cfg"( \(/.*/drive_c/ProgramData/Microsoft/FSX/scenery\.cfg\))\. Another run kept it busy for 0 seconds (re)
  [1]
  $ exec 4>&-; wait
  $ userb -t 2 && grep -c 'Active=TRUE' "$FSX_CFG"
  1

Where no lock can be had at all (no lock file, and a folder the user cannot add one to), the
run says so, naming the lock file and the reason, and changes nothing.

  $ rm "$FSX_CFG.lock" && chown root "$lib"
  $ userb -t 2
  Exception EFOpenError: Cannot open file "C:\\ProgramData\\Microsoft\\FSX\\scenery\.cfg"( \(/.*/drive_c/ProgramData/Microsoft/FSX/scenery\.cfg\))\. It cannot be locked: C:\\ProgramData\\Microsoft\\FSX\\scenery\.cfg\.lock: Permission denied (re)
  [1]
  $ grep -c 'Active=TRUE' "$FSX_CFG" && ls -A "$lib"
  1
  scenery.cfg
  $ chown 65534 "$lib"

A registry file the user cannot read, or a prefix folder the user cannot read, is an error
naming the file and the reason (status 1), not a prefix without a simulator.

  $ chmod 600 "$WINEPREFIX/user.reg"
  $ named userb -x 0
  Exception ERegistryException: Cannot open file "PREFIX/user.reg". PREFIX/user.reg: Permission denied
  [1]
  $ chmod 644 "$WINEPREFIX/user.reg" && chmod 000 "$WINEPREFIX"
  $ named userb -x 0
  Exception ERegistryException: Cannot open file "PREFIX/user.reg". PREFIX/user.reg: Permission denied
  [1]
  $ chmod 755 "$WINEPREFIX"

A Proton prefix of another user, found by the search for FSX: Steam Edition, is passed over
with a line that says why; when no other place holds a simulator, the run ends with that
error, not as a run without a simulator.

  $ steam="$CRAMTMP/home/.steam/steam"
  $ mkdir -p "$steam/steamapps/compatdata/314160"
  $ mv "$WINEPREFIX" "$steam/steamapps/compatdata/314160/pfx"
  $ (unset WINEPREFIX; HOME="$CRAMTMP/home" fslb -s) 2>&1 | sed "s|$CRAMTMP|TMP|g"
   Passing over the Proton prefix TMP/home/.steam/steam/steamapps/compatdata/314160/pfx: 'TMP/home/.steam/steam/steamapps/compatdata/314160/pfx' is not owned by you
  Exception ERegistryException: 'TMP/home/.steam/steam/steamapps/compatdata/314160/pfx' is not owned by you
  $ (unset WINEPREFIX; HOME="$CRAMTMP/home" fsl -s >/dev/null 2>&1); echo "exit $?"
  exit 1
