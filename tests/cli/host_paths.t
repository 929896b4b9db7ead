On the Linux build an error that names a file gives, after the Windows path, the file on
the user's disk: the prefix's folder, the names in the case the disk has them. The Windows
build names the Windows path alone (its messages are pinned by the other transcripts).

  $ [ "$FSL_TARGET" = native ] || exit 80
  $ . "$TESTDIR/setup.sh"
  $ use_prefix fsx
  $ cd "$FSX_DIR"
  $ sim_folders "$FSX_DIR" 'Scenery\World' 'Addon Scenery\Lake'
  $ two_areas > "$FSX_CFG"
  $ on_disk() { sed "s|$(realpath "$WINEPREFIX")|PREFIX|g"; }

A read-only library cannot be saved.

  $ chmod a-w "$FSX_CFG"
  $ fslb -t 2 2>&1 | on_disk
  Exception EFCreateError: Cannot create file "C:\ProgramData\Microsoft\FSX\scenery.cfg" (PREFIX/drive_c/ProgramData/Microsoft/FSX/scenery.cfg). C:\ProgramData\Microsoft\FSX\scenery.cfg: The file is read-only
  $ chmod u+w "$FSX_CFG"

A saved configuration in a folder that is not there: the folders that exist are named as
on the disk, the rest as typed.

  $ fslb -cs 'c:\fsx\ADDON SCENERY\No Such\saved.cfg' 2>&1 | on_disk
  Exception EFCreateError: Cannot create file "c:\fsx\ADDON SCENERY\No Such\saved.cfg" (PREFIX/drive_c/FSX/Addon Scenery/No Such/saved.cfg). c:\fsx\ADDON SCENERY\No Such\saved.cfg: No such file or directory

