Killed runs leave temporary files and folders in the scenery folders they were writing.
The next copy or removal that walks such a folder removes those whose run has ended, keeps
those of a live run, and copies none of them.

  $ . "$TESTDIR/setup.sh"
  $ use_prefix fsx
  $ cd "$FSX_DIR"
  $ sim_folders "$FSX_DIR" 'Addon Scenery'
  $ cfg '[General]' 'Title=FS Scenery' 'Description=FSX' 'Clean_on_Exit=TRUE' '' \
  >   '[Area.001]' 'Title=Addon' 'Local=Addon Scenery' 'Layer=1' 'Active=TRUE' 'Required=FALSE' '' \
  >   '[Area.002]' 'Title=Meadow' 'Local=Addon Scenery\Meadow' 'Layer=2' 'Active=TRUE' 'Required=FALSE' \
  >   > "$FSX_CFG"

ENDED is a temporary name of the build under test whose process cannot exist; LIVE one of
this shell, which runs throughout (the Windows build cannot ask after a host process, so
for it too the name stays). shown lists a folder with those names.

  $ if [ "$FSL_TARGET" = native ]; then ended=.~fsl99999999; else ended='~fslfffffff0'; fi
  $ live=".~fsl$$"
  $ shown() { ls -A "$1" | sed -e "s/^$ended/ENDED/" -e "s/^$live/LIVE/"; }
  $ src="$WINEPREFIX/drive_c/Install/Meadow"
  $ mkdir -p "$src/scenery" && echo bgl > "$src/scenery/a.bgl"
  $ echo part > "$src/scenery/${ended}_1.tmp"
  $ echo part > "$src/scenery/${live}_1.tmp"
  $ mkdir "$src/${ended}_2.tmp" && echo part > "$src/${ended}_2.tmp/b.bgl"

A copy takes only the scenery file, and the ended run's file and folder in its source go.

  $ fslb -c 'C:\Install\Meadow' '%a\Meadow' 1
  .
  $ shown "$src"; shown "$src/scenery"
  scenery
  LIVE_1.tmp
  a.bgl
  $ shown 'Addon Scenery/Meadow'; shown 'Addon Scenery/Meadow/scenery'
  scenery
  a.bgl

A copy over an existing folder and a removal clean the folders they walk the same way; the
live run's file keeps its folder, and the removal says so.

  $ for n in 3 4; do echo part > "Addon Scenery/Meadow/scenery/${ended}_$n.tmp"; done
  $ echo part > "Addon Scenery/Meadow/scenery/${live}_3.tmp"
  $ mkdir "Addon Scenery/Meadow/${ended}_5.tmp"
  $ fslb -c 'C:\Install\Meadow' '%a\Meadow' 1
  .
  $ shown 'Addon Scenery/Meadow'; shown 'Addon Scenery/Meadow/scenery'
  scenery
  LIVE_3.tmp
  a.bgl
  $ echo part > "Addon Scenery/Meadow/scenery/${ended}_6.tmp"
  $ fslb -r 2
  .
  Cannot remove folder "C:\\FSX\\Addon Scenery\\Meadow": (Directory not empty|Directory is not empty) (re)
  Exception EFileOperationError: Files not copied or deleted: 1 - the first: Cannot remove folder "C:\\FSX\\Addon Scenery\\Meadow": (Directory not empty|Directory is not empty) (re)
  [1]
  $ shown 'Addon Scenery/Meadow'; shown 'Addon Scenery/Meadow/scenery'
  scenery
  LIVE_3.tmp

A temporary of the other build names a process this build cannot ask after: it counts as a
dead run's once it has not been written for an hour, and then goes with the folder. A
fresh one is kept, and so is its folder, which the removal reports.

  $ if [ "$FSL_TARGET" = native ]; then other='~fsl1f4_c2'; else other=".~fsl$$_1"; fi
  $ rm "Addon Scenery/Meadow/scenery/${live}_3.tmp"
  $ echo part > "Addon Scenery/Meadow/scenery/${other}.tmp"
  $ mkdir "Addon Scenery/Meadow/${other}0.tmp" && echo part > "Addon Scenery/Meadow/${other}0.tmp/x.bgl"
  $ fslb -r 2 2>&1 | sed 's/Meadow.*/Meadow.../'
  Cannot remove folder "C:\FSX\Addon Scenery\Meadow...
  Exception EFileOperationError: Files not copied or deleted: 1 - the first: Cannot remove folder "C:\FSX\Addon Scenery\Meadow...
  $ touch -d '2 hours ago' "Addon Scenery/Meadow/scenery/${other}.tmp" "Addon Scenery/Meadow/${other}0.tmp"
  $ fslb -r 2; echo "exit $?"
  exit 0
  $ ls 'Addon Scenery'
  scenery
