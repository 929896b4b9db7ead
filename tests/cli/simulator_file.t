"-ws FILE" writes the simulator the program works on to an INI file for installers: its
name, number, folder and library, as the run chose them (the same choice as every other
command, "ForceVersion" included). Without anything to work on it writes no file.

  $ . "$TESTDIR/setup.sh"
  $ lib() { mkdir -p "$(dirname "$1")"; cfg '[General]' 'Title=FS Scenery' 'Clean_on_Exit=TRUE' > "$1"; }
  $ data() { echo "$WINEPREFIX/drive_c/ProgramData/$1/scenery.cfg"; }
  $ ws() { rm -f sim.ini; fslb -ws sim.ini; echo "exit $?"; [ ! -e sim.ini ] || show sim.ini; }

The default choice in each kind of installation: FSX, FS9 alone (its user key without a
trailing backslash, or only its machine key), the Steam Edition alone, the newest Prepar3D.

  $ use_prefix fsx && lib "$FSX_CFG" && ws
  exit 0
  [Simulator]
  Name=FSX
  Version=10
  Folder=C:\FSX\
  Library=C:\ProgramData\Microsoft\FSX\scenery.cfg
  $ for s in fs9 fs9-hklm; do use_prefix $s && lib "$FS9_CFG" && ws | grep -v exit; done
  [Simulator]
  Name=FS9
  Version=9
  Folder=C:\FS9\
  Library=C:\FS9\scenery.cfg
  [Simulator]
  Name=FS9
  Version=9
  Folder=C:\FS9\
  Library=C:\FS9\scenery.cfg
  $ use_prefix fsx-se-alone && lib "$(data Microsoft/FSX-SE)" && ws | grep -v exit
  [Simulator]
  Name=FSX: Steam Edition
  Version=11
  Folder=C:\FSXSE\
  Library=C:\ProgramData\Microsoft\FSX-SE\scenery.cfg
  $ use_prefix p3d && lib "$(data 'Lockheed Martin/Prepar3D v4')" && ws | grep -v exit
  [Simulator]
  Name=Prepar3D v4
  Version=24
  Folder=C:\P3D4\
  Library=C:\ProgramData\Lockheed Martin\Prepar3D v4\scenery.cfg

Everything installed: FSX by default; a forced version is the one written. The file given
with a path variable, and an old file of the same name replaced whole.

  $ use_prefix all
  $ lib "$FSX_CFG" && lib "$(data 'Lockheed Martin/Prepar3D v5')"
  $ cd "$FSX_DIR"
  $ ws | sed -n 3p
  Name=FSX
  $ printf '[Main]\r\nForceVersion=25\r\n' > fslumara.ini
  $ printf '[Simulator]\r\nName=FS9\r\nStale=1\r\n' > sim.ini
  $ fslb -ws '%c\sim.ini'; show sim.ini
  [Simulator]
  Name=Prepar3D v5
  Version=25
  Folder=C:\P3D5\
  Library=C:\ProgramData\Lockheed Martin\Prepar3D v5\scenery.cfg

FSLUMARA_FORCE_VERSION, which the installers' update and uninstaller set to the number
recorded at install time, wins over the settings file; empty, it leaves the choice to it.

  $ FSLUMARA_FORCE_VERSION=10 fslb -ws sim.ini; grep -E 'Name|Version' sim.ini | tr -d '\r'
  Name=FSX
  Version=10
  $ FSLUMARA_FORCE_VERSION= fslb -ws sim.ini; grep Version sim.ini | tr -d '\r'
  Version=25

In a batch file and at the console it shows its progress line, with the path expanded.

  $ cfg '-ws "%c\sim.ini"' > b.txt
  $ fslb -b b.txt | tail -n 1
   Writing the simulator's name and folder to C:\FSX\sim.ini...
  $ echo 'ws other.ini' | fslb -k; echo; show other.ini | grep Version
   >  Writing the simulator's name and folder to other.ini...
   > 
  Version=25

Nothing to work on: the chosen simulator has no library, no simulator is installed, or the
forced version is not installed. Each run says why, and no file is written.

  $ printf '[Main]\r\nForceVersion=26\r\n' > fslumara.ini
  $ ws
   Could not determine installed FS versions or 'scenery.cfg' location!
  
  exit 0
  $ rm fslumara.ini
  $ use_prefix none
  $ ws
   Could not determine installed FS versions or 'scenery.cfg' location!
  
  exit 0
  $ use_prefix fsx && lib "$FSX_CFG"
  $ printf '[Main]\r\nForceVersion=9\r\n' > fslumara.ini
  $ ws
   Error while determining FS application path and/or simobject/scenery paths!
   Please check your "fslumara.ini" settings and registry entries!
  exit 0
  $ rm fslumara.ini

A file that cannot be written is an error of the system: exit status 1, and no file.

  $ fslb -ws 'missing\sim.ini' 2>&1 | sed 's/file ".*/file .../'; echo "${PIPESTATUS[0]}"
  Exception EFCreateError: Cannot create file ...
  1
  $ ls missing
  ls: cannot access 'missing': No such file or directory
  [2]
