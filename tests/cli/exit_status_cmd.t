The manual's batch file for cmd.exe, taken from the manual and run by cmd.exe: it installs
into FSX alone, updates an installed Harbour, takes its copy back when the registration
fails, and passes the status of the failed step on (Windows build only).

  $ [ "$FSL_TARGET" = windows ] || exit 80
  $ . "$TESTDIR/setup.sh"
  $ bat() {  # the manual's batch file, with CR LF ends
  >   awk '/^A batch file for cmd.exe that installs/ { on = 1 } on && /^@echo off/ { copy = 1 }
  >        copy && /^```/ { exit } copy' "$TESTDIR/../../docs/manual.md" | sed 's/$/\r/'
  > }
  $ setup() {
  >   use_prefix "$1"
  >   mkdir -p "$WINEPREFIX/drive_c/Install/Harbour/scenery" && cd "$WINEPREFIX/drive_c/Install"
  >   echo x > Harbour/scenery/harbour.bgl
  >   cp "$FSL_BINARY" fslumara.exe
  >   bat > install.bat
  > }
  $ run_bat() { "$FSL_WINE" cmd.exe /c install.bat | _fsl_from_console | grep -v Orvik; return "${PIPESTATUS[0]}"; }
  $ setup fsx
  $ sim_folders "$FSX_DIR" 'Scenery\World' 'Addon Scenery\Lake'
  $ two_areas > "$FSX_CFG"
  $ grep -c . install.bat
  33

The first run copies and registers:

  $ run_bat
  .
  Harbour is installed.
  $ grep -c '^Title=Harbour' "$FSX_CFG"
  1

The second finds the area and updates its files:

  $ echo y > Harbour/scenery/harbour.bgl
  $ run_bat
  .
  Harbour is updated.
  $ cat "$FSX_DIR/Addon Scenery/Harbour/scenery/harbour.bgl"
  y

A registration that fails (here a read-only library) takes the copy back and passes the
status on:

  $ two_areas > "$FSX_CFG"
  $ rm -r "$FSX_DIR/Addon Scenery/Harbour" "$(dirname "$FSX_CFG")"/scenery_CFG_Before_Harbour.cfg
  $ chmod a-w "$FSX_CFG"
  $ run_bat 2>err.txt
  .
  fslumara ended with status 1; the copy is taken back.
  [1]
  $ tr -d '\r' < err.txt
  Exception EFCreateError: Cannot create file "C:\ProgramData\Microsoft\FSX\scenery.cfg". C:\ProgramData\Microsoft\FSX\scenery.cfg: The file is read-only
  $ chmod u+w "$FSX_CFG"
  $ ls "$FSX_DIR/Addon Scenery"
  Lake
  $ ls "$(dirname "$FSX_CFG")"
  scenery.cfg
  scenery.cfg.lock

A machine with Prepar3D v4 alone: FSX is pinned, so nothing is installed anywhere.

  $ setup p3d4
  $ cfg '[General]' 'Title=FS' 'Clean_on_Exit=TRUE' > lib.cfg
  $ mkdir -p "$WINEPREFIX/drive_c/ProgramData/Lockheed Martin/Prepar3D v4"
  $ cp lib.cfg "$WINEPREFIX/drive_c/ProgramData/Lockheed Martin/Prepar3D v4/scenery.cfg"
  $ run_bat
  fslumara ended with status 4
  [4]
  $ ls "$WINEPREFIX/drive_c/P3D4"
