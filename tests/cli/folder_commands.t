The scenery folder commands as the interpreter runs them: "-c" copies a folder tree, "-r"
and "-rf" empty and remove a layer's folder, "-i+" and "-i-" insert and delete a layer
together with a backup of scenery.cfg.

  $ . "$TESTDIR/setup.sh"
  $ use_prefix fsx
  $ cd "$FSX_DIR"
  $ sim_folders "$FSX_DIR" 'Scenery\World' 'Addon Scenery\Lake' 'Addon Scenery\Hill'
  $ echo lake > 'Addon Scenery/Lake/scenery/lake.bgl'
  $ echo hill > 'Addon Scenery/Hill/scenery/hill.bgl'
  $ cfg '[General]' 'Title=FS Scenery' 'Description=FSX' 'Clean_on_Exit=TRUE' '' \
  >   '[Area.001]' 'Title=World' 'Local=Scenery\World' 'Layer=1' 'Active=TRUE' 'Required=TRUE' '' \
  >   '[Area.002]' 'Title=Lake' 'Local=Addon Scenery\Lake' 'Layer=2' 'Active=TRUE' 'Required=FALSE' '' \
  >   '[Area.003]' 'Title=Hill' 'Local=Addon Scenery\Hill' 'Layer=3' 'Active=TRUE' 'Required=FALSE' '' \
  >   > "$FSX_CFG"
  $ install="$WINEPREFIX/drive_c/Install"
  $ mkdir -p "$install/Field/scenery" && echo a > "$install/Field/scenery/a.bgl" && echo b > "$install/Field/b.txt"
  $ run() { cfg "$@" > steps.txt; fslb -b steps.txt | tail -n +3; }

In a batch file "-c" shows where from and where to, then one dot per file copied and a
line end. A relative target lies below the simulator folder.

  $ run '-c C:\Install\Field "%a\Field" 0'
   Copying scenery files...
    From: C:\Install\Field
    To:   C:\FSX\Addon Scenery\Field
  ..
  $ find 'Addon Scenery/Field' -type f | sort
  Addon Scenery/Field/b.txt
  Addon Scenery/Field/scenery/a.bgl

A relative source is the folder that the check found, below the current folder.

  $ mkdir -p "$install/Meadow/scenery" && echo m > "$install/Meadow/scenery/m.bgl"
  $ cd "$install"
  $ fslb -c Meadow 'Addon Scenery\Meadow' 1
  .
  $ cd "$FSX_DIR"
  $ find 'Addon Scenery/Meadow' -type f
  Addon Scenery/Meadow/scenery/m.bgl
  $ rm -r 'Addon Scenery/Meadow'

"-i+" inserts the copied folder as a layer and keeps a backup of scenery.cfg as it was;
"-i-" deletes the layer by its title, with its backup.

  $ cp "$FSX_CFG" before.cfg
  $ run '-i+ "Addon Scenery\Field" "New Field"'
   Inserting layer from Addon Scenery\Field...
  $ ls "$(dirname "$FSX_CFG")"
  scenery.cfg
  scenery.cfg.lock
  scenery_CFG_Before_New_Field.cfg
  $ cmp before.cfg "$(dirname "$FSX_CFG")/scenery_CFG_Before_New_Field.cfg"
  $ grep -c 'Title=New Field' "$FSX_CFG"
  1
  $ run '-i- "New Field"'
   Deleting layer 'New Field'...
  $ ls "$(dirname "$FSX_CFG")"
  scenery.cfg
  scenery.cfg.lock
  $ grep -c 'Title=New Field' "$FSX_CFG"
  0
  [1]

"-r" empties and removes the folder of a layer, "-rf" of the layer whose folder is given;
the areas stay in the library. No line end follows the dots.

  $ run '-r 2' '-rf "Addon Scenery\Hill"'
   Removing scenery files in layer 2...
  . Removing files in Addon Scenery\Hill...
  . (no-eol)
  $ ls 'Addon Scenery'
  Field
  $ grep -c '^Local=Addon' "$FSX_CFG"
  2

A wide tree goes the same way, its folders and files side by side: one dot for each file
deleted, and a read-only file stays with the folders above it. It is named on standard
error, and the run ends as after an error of the system (status 1), so that an uninstaller
does not take the folder for gone.

  $ wide='Addon Scenery/Wide'
  $ for f in 1 2 3 4 5 6 7 8; do
  >   mkdir -p "$wide/f$f/inner"
  >   for n in $(seq 40); do echo x > "$wide/f$f/$n.bgl"; echo y > "$wide/f$f/inner/$n.bmp"; done
  > done
  $ chmod a-w "$wide/f4/inner/7.bmp"
  $ cfg '[General]' 'Title=FS Scenery' 'Description=FSX' 'Clean_on_Exit=TRUE' '' \
  >   '[Area.001]' 'Title=Wide' 'Local=Addon Scenery\Wide' 'Layer=1' 'Active=TRUE' 'Required=FALSE' \
  >   > "$FSX_CFG"
  $ fslb -r 1 2>err.txt | tr -d '\n' | wc -c; echo "exit ${PIPESTATUS[0]}"; cat err.txt
  639
  exit 1
  Cannot delete "C:\FSX\Addon Scenery\Wide\f4\inner\7.bmp": The file is read-only
  Exception EFileOperationError: Files not copied or deleted: 1 - the first: Cannot delete "C:\FSX\Addon Scenery\Wide\f4\inner\7.bmp": The file is read-only
  $ rm err.txt
  $ find "$wide" | sort
  Addon Scenery/Wide
  Addon Scenery/Wide/f4
  Addon Scenery/Wide/f4/inner
  Addon Scenery/Wide/f4/inner/7.bmp
