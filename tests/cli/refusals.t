Every refusal of the installer commands says why in one line, and its status stays 3. A
backup whose area is gone no longer blocks its title, and "-i-" deletes a backup only once
the library without its area is saved.

  $ . "$TESTDIR/setup.sh"
  $ use_prefix fsx
  $ cd "$FSX_DIR"
  $ export FSLUMARA_EXIT_CODES=detailed
  $ sim_folders "$FSX_DIR" 'Scenery\World' 'Addon Scenery\Lake' 'Addon Scenery\Harbour'
  $ mkdir -p 'Addon Scenery/Bare'
  $ cfgdir=$(dirname "$FSX_CFG")
  $ two_areas > "$FSX_CFG"
  $ cp "$FSX_CFG" before.cfg

"-i+" refused: the folder is in the library already (the line names its area), the folder
holds no "scenery" folder, its backup exists beside its area. Nothing is written.

  $ cp "$FSX_CFG" "$cfgdir/scenery_CFG_Before_Lake.cfg"
  $ for words in "'Addon Scenery\\LAKE' Again" "'Addon Scenery\\Bare' Bare" \
  >              "'Addon Scenery\\Harbour' Lake"; do
  >   eval "fslb -i+ $words"; echo "exit $?"
  > done
   Folder Addon Scenery\Lake is in the library already, as 'Lake': not inserted
  exit 3
   Folder Addon Scenery\Bare holds no scenery folder: 'Bare' not inserted
  exit 3
   Backup C:\ProgramData\Microsoft\FSX\scenery_CFG_Before_Lake.cfg exists already: 'Lake' not inserted
  exit 3
  $ cmp before.cfg "$FSX_CFG" && ls "$cfgdir"
  scenery.cfg
  scenery.cfg.lock
  scenery_CFG_Before_Lake.cfg

The entry limit: a library of 999 areas takes no more.

  $ { cfg '[General]' 'Title=FS Scenery' 'Clean_on_Exit=TRUE'
  >   for i in $(seq 1 999); do
  >     cfg "[Area.$(printf %03d $i)]" "Title=A$i" "Local=Addon Scenery\\A$i" "Layer=$i" \
  >       'Active=TRUE' 'Required=FALSE'
  >   done; } > "$FSX_CFG"
  $ fslb -i+ 'Addon Scenery\Harbour' Harbour; echo "exit $?"
   The library holds 999 areas, the most it can: 'Harbour' not inserted
  exit 3
  $ fslb -i 'Addon Scenery\Harbour' Harbour -1; echo "exit $?"
   The library holds 999 areas, the most it can: 'Harbour' not inserted
  exit 3
  $ ls "$cfgdir"
  scenery.cfg
  scenery.cfg.lock
  scenery_CFG_Before_Lake.cfg

"-i-" and "-rf" with no area of that title or folder, and with a required one:

  $ two_areas > "$FSX_CFG"
  $ fslb -i- Nobody; echo "exit $?"
   No area has the title 'Nobody': nothing removed
  exit 3
  $ fslb -i- World; echo "exit $?"
   Area 'World' is required: nothing removed
  exit 3
  $ fslb -rf 'Addon Scenery\Harbour'; echo "exit $?"
   No area has the folder Addon Scenery\Harbour: nothing removed
  exit 3
  $ fslb -rf 'Scenery\World'; echo "exit $?"
   Area 'World' is required: nothing removed
  exit 3
  $ cmp before.cfg "$FSX_CFG" && ls 'Addon Scenery/Harbour' 'Scenery/World'
  Addon Scenery/Harbour:
  scenery
  
  Scenery/World:
  scenery

A stale backup: the user deleted Lake's area by hand. "-i+" of that title replaces the
backup with a fresh one (the library before this insertion) and inserts.

  $ cfg '[General]' 'Title=FS Scenery' 'Description=FSX' 'Clean_on_Exit=TRUE' '' \
  >   '[Area.001]' 'Title=World' 'Local=Scenery\World' 'Layer=1' 'Active=TRUE' 'Required=TRUE' '' \
  >   > "$FSX_CFG"
  $ cp "$FSX_CFG" without-lake.cfg
  $ fslb -i+ 'Addon Scenery\Harbour' Lake; echo "exit $?"
   Backup C:\ProgramData\Microsoft\FSX\scenery_CFG_Before_Lake.cfg had no area left: replaced by a fresh one for 'Lake'
  exit 0
  $ cmp without-lake.cfg "$cfgdir/scenery_CFG_Before_Lake.cfg" && grep -c 'Title=Lake' "$FSX_CFG"
  1

"-i-" of a title whose area is gone deletes the backup and says so: the area is gone and
no backup is left, so the command did what it asked. A second "-i-" finds nothing.

  $ cp before.cfg "$cfgdir/scenery_CFG_Before_Gone.cfg"
  $ fslb -i- Gone; echo "exit $?"
   Backup C:\ProgramData\Microsoft\FSX\scenery_CFG_Before_Gone.cfg had no area left: deleted
  exit 0
  $ fslb -i- Gone; echo "exit $?"
   No area has the title 'Gone': nothing removed
  exit 3

In a batch whose earlier line changed the library, the stale backup goes with the batch's
save: here after "-a".

  $ cp before.cfg "$cfgdir/scenery_CFG_Before_Gone.cfg"
  $ cfg 'a 1' '-i- Gone' > batch.txt
  $ fslb -b batch.txt; echo "exit $?"
   Processing batch file 'C:\FSX\batch.txt'...
  
   Activating layer 1...
   Deleting layer 'Gone'...
   Backup C:\ProgramData\Microsoft\FSX\scenery_CFG_Before_Gone.cfg had no area left: deleted
  exit 0
  $ ls "$cfgdir"
  scenery.cfg
  scenery.cfg.lock
  scenery_CFG_Before_Lake.cfg

"-i-" loses nothing: on a library that cannot be saved (read-only), the run fails, and the
area and its backup both stay, so the uninstaller can try again.

  $ chmod a-w "$FSX_CFG"
  $ cp "$FSX_CFG" installed.cfg
  $ fslb -i- Lake
  Exception EFCreateError: Cannot create file "C:\\ProgramData\\Microsoft\\FSX\\scenery\.cfg"( \(/.*/drive_c/ProgramData/Microsoft/FSX/scenery\.cfg\))?\. C:\\ProgramData\\Microsoft\\FSX\\scenery\.cfg: The file is read-only (re)
  [1]
  $ cmp installed.cfg "$FSX_CFG" && ls "$cfgdir"
  scenery.cfg
  scenery.cfg.lock
  scenery_CFG_Before_Lake.cfg

The same in a batch: the backup would go only after the batch's save.

  $ cfg '-i- Lake' > uninstall.txt
  $ fslb -b uninstall.txt 2>&1 | tail -n 1
  Exception EFCreateError: Cannot create file "C:\\ProgramData\\Microsoft\\FSX\\scenery\.cfg"( \(/.*/drive_c/ProgramData/Microsoft/FSX/scenery\.cfg\))?\. C:\\ProgramData\\Microsoft\\FSX\\scenery\.cfg: The file is read-only (re)
  $ cmp installed.cfg "$FSX_CFG" && ls "$cfgdir"
  scenery.cfg
  scenery.cfg.lock
  scenery_CFG_Before_Lake.cfg
  $ chmod u+w "$FSX_CFG"
  $ fslb -i- Lake; echo "exit $?"
  exit 0
  $ ls "$cfgdir"
  scenery.cfg
  scenery.cfg.lock

A backup that cannot be deleted after the save (read-only) is named, and the command did
not do all it asked: status 3, with the area gone.

  $ two_areas > "$FSX_CFG"
  $ cp "$FSX_CFG" "$cfgdir/scenery_CFG_Before_Lake.cfg"
  $ chmod a-w "$cfgdir/scenery_CFG_Before_Lake.cfg"
  $ fslb -i- Lake; echo "exit $?"
   Backup C:\\ProgramData\\Microsoft\\FSX\\scenery_CFG_Before_Lake\.cfg could not be deleted: (The file is read-only|Access denied) (re)
  exit 3
  $ grep -c 'Title=Lake' "$FSX_CFG"
  0
  [1]
  $ chmod u+w "$cfgdir/scenery_CFG_Before_Lake.cfg"
