Native build: a working folder that was deleted under the caller ends the run with exit
status 1 and a report, before anything is read or written; relative names would
otherwise resolve against the root. (Wine starts a program without a working folder in
the Windows folder, so this is the native build's own case.)

  $ [ "$FSL_TARGET" = native ] || exit 80
  $ . "$TESTDIR/setup.sh"
  $ use_prefix fsx
  $ cfg '[General]' 'Title=FS Scenery' 'Description=FSX' 'Clean_on_Exit=TRUE' > "$FSX_CFG"
  $ mkdir -p "$FSX_DIR/gone" && cd "$FSX_DIR/gone" && rmdir "$FSX_DIR/gone"
  $ fsl -cs "fsl-gone-$$.cfg"
  Exception EInOutError: The working folder does not exist (it was deleted)
  [1]
  $ ls / "$WINEPREFIX/drive_c" | grep -c "fsl-gone-$$"
  0
  [1]
  $ cd "$FSX_DIR"
