Areas on a drive that is not there (an unplugged disk whose drive link leads to a folder
that is gone, or a letter that no drive maps) cannot be looked at: the check reports them
with the reason and "-x 1" keeps them, for the disk may come back. A folder missing on a
drive that is there is still "path not found" and goes.

  $ . "$TESTDIR/setup.sh"
  $ use_prefix fsx
  $ cd "$FSX_DIR"
  $ sim_folders "$FSX_DIR" 'Scenery\World'
  $ ln -s "$CRAMTMP/unplugged-usb" "$WINEPREFIX/dosdevices/d:"
  $ area() { cfg "[Area.$1]" "Title=$2" "Local=$3" "Layer=$4" 'Active=TRUE' 'Required=FALSE' ''; }
  $ { cfg '[General]' 'Title=FS Scenery' 'Description=FSX' 'Clean_on_Exit=TRUE' ''
  >   area 001 World 'Scenery\World' 1
  >   area 002 Usb 'D:\Scenery\Usb' 2
  >   area 003 Gone 'Addon Scenery\Gone' 3
  >   area 004 Nowhere 'Q:\Nowhere' 4
  > } > "$FSX_CFG"
  $ cp "$FSX_CFG" before.cfg

  $ fslb -x 0
  ..
   [Area.002] - D:\Scenery\Usb - folder cannot be looked at: D:\Scenery\Usb\scenery: Drive D: is not there
   [Area.003] - Addon Scenery\Gone - path not found!
   [Area.004] - Q:\Nowhere - folder cannot be looked at: Q:\Nowhere\scenery: Drive Q: is not there
  $ cmp before.cfg "$FSX_CFG"

  $ fslb -x 1
  ..
   [Area.002] - D:\Scenery\Usb - folder cannot be looked at, area kept: D:\Scenery\Usb\scenery: Drive D: is not there
   [Area.003] - Addon Scenery\Gone - path not found!
   [Area.004] - Q:\Nowhere - folder cannot be looked at, area kept: Q:\Nowhere\scenery: Drive Q: is not there
  $ grep -a '^Local=' "$FSX_CFG" | tr -d '\r'
  Local=Scenery\World
  Local=D:\Scenery\Usb
  Local=Q:\Nowhere

Once the disk is back, its area's folder is looked at again.

  $ mkdir -p "$CRAMTMP/unplugged-usb/Scenery/Usb/scenery"
  $ fslb -x 1
  ...
   [Area.004] - Q:\Nowhere - folder cannot be looked at, area kept: Q:\Nowhere\scenery: Drive Q: is not there
