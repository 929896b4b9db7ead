Steam installed from Flatpak or from Snap keeps its folders in the app's own folder below
HOME; the native build looks for the Proton prefix of FSX: Steam Edition there too, after
Steam's own folders, in the Steam folder itself and in the libraries its
libraryfolders.vdf lists (proton.t has the search in full). Here HOME is a folder of the test.

  $ . "$TESTDIR/setup.sh"
  $ [ "$FSL_TARGET" = native ] || exit 80
  $ export HOME="$CRAMTMP/home"
  $ cfg '-p "%f"' > show.txt
  $ run() { fsl -b show.txt </dev/null | sed "s|$CRAMTMP|TMP|"; }
  $ proton_prefix() {
  >   use_prefix "$2"
  >   mkdir -p "$1/steamapps/compatdata/314160"
  >   mv "$WINEPREFIX" "$1/steamapps/compatdata/314160/pfx"
  >   unset WINEPREFIX
  >   mkdir -p "$1/steamapps/compatdata/314160/pfx/drive_c/ProgramData/Microsoft/FSX"
  >   cfg '[General]' 'Title=FS' 'Clean_on_Exit=TRUE' \
  >     > "$1/steamapps/compatdata/314160/pfx/drive_c/ProgramData/Microsoft/FSX/scenery.cfg"
  > }

Flatpak's Steam folder, in the app's data folder:

  $ flatpak="$HOME/.var/app/com.valvesoftware.Steam"
  $ proton_prefix "$flatpak/.local/share/Steam" fsx
  $ run | sed -n 2p
   Using the Proton prefix TMP/home/.var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/compatdata/314160/pfx

A library that Flatpak's ~/.steam/steam lists comes before Flatpak's Steam folder (the list
of the first folder found is read first):

  $ proton_prefix "$CRAMTMP/games/Flatpak Library" fsx
  $ mkdir -p "$flatpak/.steam/steam/steamapps"
  $ printf '"libraryfolders"\n{\n\t"1" { "path" "%s" }\n}\n' "$CRAMTMP/games/Flatpak Library" \
  >   > "$flatpak/.steam/steam/steamapps/libraryfolders.vdf"
  $ run | sed -n 2p
   Using the Proton prefix TMP/games/Flatpak Library/steamapps/compatdata/314160/pfx

Snap's, in the snap's common folder; the native Steam folders still come first.

  $ rm -rf "$HOME/.var"
  $ proton_prefix "$HOME/snap/steam/common/.local/share/Steam" fsx
  $ run | sed -n 2p
   Using the Proton prefix TMP/home/snap/steam/common/.local/share/Steam/steamapps/compatdata/314160/pfx
  $ proton_prefix "$HOME/.local/share/Steam" fsx
  $ run | sed -n 2p
   Using the Proton prefix TMP/home/.local/share/Steam/steamapps/compatdata/314160/pfx
