A change that a Wine program makes to the registry lives in the Wine server until the server
writes the prefix's registry files. The Windows build asks the server and sees it at once;
the Linux build reads the files, and sees it once `wineserver -w` has waited for the server
to save them (the manual's advice).

  $ command -v wine >/dev/null && command -v wineserver >/dev/null || exit 80
  $ . "$TESTDIR/setup.sh"
  $ use_prefix none
  $ mkdir -p "$(dirname "$FSX_CFG")" "$FSX_DIR"
  $ cfg '[General]' 'Title=FS' 'Clean_on_Exit=TRUE' > "$FSX_CFG"
  $ cfg '-p "%f"' > show.txt
  $ FSLUMARA_EXIT_CODES=detailed fslb -s
   Could not determine installed FS versions or 'scenery.cfg' location!
  
  [4]
  $ wine reg add 'HKCU\Software\Microsoft\Microsoft Games\Flight Simulator\10.0' \
  >   /v AppPath /d 'C:\FSX\' /f >/dev/null 2>&1
  $ if [ "$FSL_TARGET" = native ]; then wineserver -w; fi
  $ fslb -b show.txt </dev/null | tail -1
   C:\FSX\
