A registration left behind by an uninstall: the simulator's key stays in the registry, its
folder is gone. The run's own choice passes over it with one line and takes the next one;
a forced version is used as it is.

  $ . "$TESTDIR/setup.sh"
  $ lib() { mkdir -p "$(dirname "$1")"; cfg '[General]' 'Title=FS Scenery' 'Clean_on_Exit=TRUE' > "$1"; }
  $ cfg '-p "%f"' > show.txt
  $ where() { fslb -b show.txt </dev/null | grep -v '^ Processing\|^$'; }
  $ export FSLUMARA_EXIT_CODES=detailed

Prepar3D v1, v2 and v4 are registered; v4 was uninstalled and took its library with it.

  $ use_prefix p3d
  $ data="$WINEPREFIX/drive_c/ProgramData/Lockheed Martin"
  $ lib "$data/Prepar3D/scenery.cfg"
  $ lib "$data/Prepar3D v2/scenery.cfg"
  $ rm -r "$WINEPREFIX/drive_c/P3D4"
  $ where
   Passing over version 24: its folder C:\P3D4 is not there
   C:\P3D2\
  $ rm -r "$WINEPREFIX/drive_c/P3D2"
  $ where
   Passing over version 24: its folder C:\P3D4 is not there
   Passing over version 22: its folder C:\P3D2 is not there
   C:\P3D1\

With none left, each is named before the run finds no library.

  $ rm -r "$WINEPREFIX/drive_c/P3D1"
  $ fslb -s; echo "exit $?"
   Passing over version 24: its folder C:\P3D4 is not there
   Passing over version 22: its folder C:\P3D2 is not there
   Passing over version 21: its folder C:\P3D1 is not there
   Could not determine installed FS versions or 'scenery.cfg' location!
  
  exit 4

A forced version is the user's word: it is taken without a line, folder or not; here its
library is still there.

  $ FSLUMARA_FORCE_VERSION=22 where
   C:\P3D2\
  $ printf '[Main]\r\nForceVersion=21\r\n' > fslumara.ini
  $ where
   C:\P3D1\
  $ rm fslumara.ini

FSX beside FS9: an FSX whose folder is gone gives way to FS9.

  $ use_prefix both
  $ lib "$FS9_CFG"
  $ lib "$FSX_CFG"
  $ where
   C:\FSX\
  $ rm -r "$FSX_DIR"
  $ where
   Passing over version 10: its folder C:\FSX is not there
   C:\FS9\
