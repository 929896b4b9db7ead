Runs on one library take turns: a run locks the lock file beside scenery.cfg before it
loads the library and keeps the lock until after its last save. Here a small holder
(a record lock on the lock file's first byte, as the program takes it) stands for another
run.

  $ . "$TESTDIR/setup.sh"
  $ use_prefix fsx
  $ cd "$FSX_DIR"
  $ sim_folders "$FSX_DIR" Lake River
  $ cfg '[General]' 'Title=FS' 'Description=FSX' 'Clean_on_Exit=TRUE' '' > "$FSX_CFG"
  $ printf '[Main]\r\nUseLastRun=1\r\n' > fslumara.ini
  $ cp "$FSX_CFG" before.cfg; cp fslumara.ini before.ini
  $ probe() {
  >   python3 -c '
  > import fcntl, os, sys
  > fd = os.open(sys.argv[1], os.O_RDWR)
  > try:
  >     fcntl.lockf(fd, fcntl.LOCK_EX | fcntl.LOCK_NB, 1, 0); print("free")
  > except OSError:
  >     print("busy")
  > ' "$FSX_CFG.lock"
  > }
  $ until_output() { until grep -q -- "$1" "$2" 2>/dev/null; do sleep 0.01; done; }

Runs in the background write straight to their files (fsl's conversion of the Windows
build's output would hold it back until the run ends); shown converted afterwards.

  $ if [ "$FSL_TARGET" = windows ]; then run=(wine "$FSL_BINARY"); else run=("$FSL_BINARY"); fi
  $ shown() { if [ "$FSL_TARGET" = windows ]; then _fsl_from_console < "$1"; else cat "$1"; fi; }

A run that finds the library locked says so in one line and waits. When the wait runs out
(60 seconds; FSLUMARA_LOCK_TIMEOUT sets another number of seconds), it ends with an error
naming the library and has changed nothing, not even the settings file's LastRun.

  $ hold_lock
  $ FSLUMARA_LOCK_TIMEOUT=1 fslb -i 'C:\FSX\Lake' Lake -1
   Waiting for another run to finish with C:\ProgramData\Microsoft\FSX\scenery.cfg...
  Exception EFOpenError: Cannot open file "C:\\ProgramData\\Microsoft\\FSX\\scenery\.cfg"( \(/.*/drive_c/ProgramData/Microsoft/FSX/scenery\.cfg\))?\. Another run kept it busy for 1 seconds (re)
  [1]
  $ cmp before.cfg "$FSX_CFG" && cmp before.ini fslumara.ini

A run that waits goes on as soon as the other one is done, and loads what that one saved.

  $ "${run[@]}" -i 'C:\FSX\Lake' Lake -1 > waiting.out 2>&1 &
  $ until_output Waiting waiting.out
  $ release_lock
  $ without_banner shown waiting.out
   Waiting for another run to finish with C:\ProgramData\Microsoft\FSX\scenery.cfg...
  $ grep -c '^Local=Lake' "$FSX_CFG"
  1
  $ grep -c '^LastRun=' fslumara.ini
  1

The system releases the lock however a run ends: a run killed while it holds the lock (a
batch file waiting at "-p") leaves none behind.

  $ printf -- '-p C:\\FSX\r\n' > pause.txt
  $ cp "$FSX_CFG" before.cfg
  $ mkfifo pause_input
  $ "${run[@]}" -b pause.txt < pause_input > paused.out 2>&1 &
  $ paused=$!
  $ exec 4> pause_input
  $ until_output 'C:\\FSX' paused.out
  $ probe
  busy
  $ kill -9 $paused; wait $paused 2>/dev/null
  [137]
  $ exec 4>&-
  $ probe
  free
  $ FSLUMARA_LOCK_TIMEOUT=0 fslb -s

Console mode does not hold the lock while it waits for a typed line. Before it runs a typed
command it takes the lock, and when another run changed the library meanwhile, it loads it
again first and says so; its save then keeps the other run's change.

  $ mkfifo typed
  $ "${run[@]}" -k < typed > console.out 2>&1 &
  $ exec 3> typed
  $ until_output ' > ' console.out
  $ probe
  free
  $ FSLUMARA_LOCK_TIMEOUT=0 fslb -i 'C:\FSX\River' River -1 3>&-
  $ echo '-t 2' >&3; echo exit >&3; exec 3>&-; wait
  $ without_banner shown console.out
   >  C:\ProgramData\Microsoft\FSX\scenery.cfg was changed by another run: loading it again...
   Toggling layer state2...
   >  (no-eol)
  $ sed 's/\r$//' "$FSX_CFG" | grep -E '^(Local|Layer|Active)='
  Local=Lake
  Layer=1
  Active=TRUE
  Local=River
  Layer=2
  Active=FALSE

The installer form "-bu" does not hold the lock while it asks for its values either; its
batch file then works on the library as the other run left it.

  $ cfg '-t 1' > install.txt
  $ mkfifo answers
  $ "${run[@]}" -bu install.txt < answers > install.out 2>&1 &
  $ exec 3> answers
  $ until_output 'Enter scenery destination' install.out
  $ probe
  free
  $ FSLUMARA_LOCK_TIMEOUT=0 fslb -t 2 3>&-
  $ printf '\n\n' >&3; exec 3>&-; wait
  $ shown install.out | tail -4
    C:\ProgramData\Microsoft\FSX\scenery.cfg was changed by another run: loading it again...
   Processing batch file 'C:\FSX\install.txt'...
  
   Toggling layer state1...
  $ sed 's/\r$//' "$FSX_CFG" | grep -E '^Active='
  Active=FALSE
  Active=TRUE
