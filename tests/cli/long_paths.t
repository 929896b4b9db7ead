Scenery trees deeper than the 260 characters of the old Windows limit: "-c" copies and "-r"
removes a file whose full path has 305 characters, on both builds.

  $ . "$TESTDIR/setup.sh"
  $ use_prefix fsx
  $ sim_folders "$FSX_DIR" 'Scenery\World' 'Addon Scenery'
  $ cfg '[General]' 'Title=FS Scenery' 'Description=FSX' 'Clean_on_Exit=TRUE' '' \
  >   '[Area.001]' 'Title=World' 'Local=Scenery\World' 'Layer=1' 'Active=TRUE' \
  >   'Required=TRUE' '' > "$FSX_CFG"
  $ mkdir -p "$WINEPREFIX/drive_c/Install" && cd "$WINEPREFIX/drive_c/Install"

The deep file's path below the target C:\FSX\Addon Scenery\Deep\ has 305 characters.

  $ target='C:\FSX\Addon Scenery\Deep\'
  $ rel='texture\'
  $ while [ $(( ${#target} + ${#rel} )) -lt 270 ]; do rel+='Scenery folder with a long name\'; done
  $ name=$(printf '%*s' $(( 305 - ${#target} - ${#rel} - 4 )) '' | tr ' ' x).bmp
  $ echo $(( ${#target} + ${#rel} + ${#name} ))
  305
  $ host_rel=${rel//\\//}
  $ mkdir -p "Deep/scenery" "Deep/$host_rel" && echo bgl > Deep/scenery/deep.bgl
  $ echo texture > "Deep/$host_rel$name"
  $ fsl -c '%c\Deep' '%a\Deep' 0 | tail -n 1
  ..
  $ cmp "Deep/$host_rel$name" "$FSX_DIR/Addon Scenery/Deep/$host_rel$name" && echo copied
  copied
  $ fsl -i '%a\Deep' 'Deep' -1 > /dev/null && fsl -r 2 | tail -n 1; echo
  ..
  $ ls "$FSX_DIR/Addon Scenery"
  scenery
