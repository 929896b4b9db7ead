The scenery folder commands at their edges: each copy mode against existing files, and what
"-c", "-r", "-rf", "-i+" and "-i-" refuse to do.

  $ . "$TESTDIR/setup.sh"
  $ use_prefix fsx
  $ cd "$FSX_DIR"
  $ sim_folders "$FSX_DIR" 'Scenery\World' 'Addon Scenery\Lake'
  $ echo base > 'Addon Scenery/base.txt'
  $ echo lake > 'Addon Scenery/Lake/scenery/lake.bgl'
  $ cfg '[General]' 'Title=FS Scenery' 'Description=FSX' 'Clean_on_Exit=TRUE' '' \
  >   '[Area.001]' 'Title=World' 'Local=Scenery\World' 'Layer=1' 'Active=TRUE' 'Required=TRUE' '' \
  >   '[Area.002]' 'Title=Addon' 'Local=Addon Scenery' 'Layer=2' 'Active=TRUE' 'Required=FALSE' '' \
  >   '[Area.003]' 'Title=Lake' 'Local=Addon Scenery\Lake' 'Layer=3' 'Active=TRUE' 'Required=FALSE' '' \
  >   > "$FSX_CFG"
  $ cp "$FSX_CFG" before.cfg
  $ src="$WINEPREFIX/drive_c/Install/Field"
  $ mkdir -p "$src/scenery" && printf new > "$src/scenery/old.bgl" && printf new > "$src/scenery/new.bgl"
  $ printf new > "$src/scenery/same.bgl" && printf new > "$src/scenery/absent.bgl"
  $ touch -d '2020-06-01 12:00' "$src"/scenery/*.bgl
  $ target() {
  >   rm -rf "Addon Scenery/Field" && mkdir -p "Addon Scenery/Field/scenery/empty"
  >   for f in old new same extra; do printf old > "Addon Scenery/Field/scenery/$f.bgl"; done
  >   touch -d '2020-01-01 12:00' 'Addon Scenery/Field/scenery/old.bgl'
  >   touch -d '2021-01-01 12:00' 'Addon Scenery/Field/scenery/new.bgl'
  >   touch -d '2020-06-01 12:00' 'Addon Scenery/Field/scenery/same.bgl'
  > }
  $ contents() { for f in absent old same new extra; do printf '%s=%s ' $f "$(cat "Addon Scenery/Field/scenery/$f.bgl" 2>/dev/null || echo -)"; done; echo; }

Mode 0 copies only what is missing, 1 overwrites everything, 2 keeps a target newer than
its source, 3 first deletes every file of the destination (its folders stay). One dot per
file copied or deleted, then a line end.

  $ for mode in 0 1 2 3; do target; fslb -c 'C:\Install\Field' '%a\Field' $mode; contents; done
  .
  absent=new old=old same=old new=old extra=old 
  ....
  absent=new old=new same=new new=new extra=old 
  ...
  absent=new old=new same=new new=old extra=old 
  ........
  absent=new old=new same=new new=new extra=- 
  $ test -d 'Addon Scenery/Field/scenery/empty' && echo kept
  kept
  $ stat -c %y 'Addon Scenery/Field/scenery/absent.bgl' | cut -c1-16
  2020-06-01 12:00

A missing destination is made with all its parents.

  $ fslb -c 'C:\Install\Field' 'C:\Deep\Down\Field' 1
  ....
  $ ls "$WINEPREFIX/drive_c/Deep/Down/Field/scenery"
  absent.bgl
  new.bgl
  old.bgl
  same.bgl

No copy without a destination (it would be the root of the drive), and none between
folders that overlap: mode 3 would delete the source first, and a destination
inside the source would be copied into itself.

  $ fslb -c 'C:\Install\Field' '' 1
   No destination folder given - nothing copied!
  $ fslb -c 'C:\Install\Field' 'c:\install\FIELD\' 3
   Source and destination folders overlap - nothing copied!
  $ fslb -c 'C:\Install\Field' 'C:\Install\Field\scenery\copy' 1
   Source and destination folders overlap - nothing copied!
  $ fslb -c 'C:\Install\Field\scenery' 'C:\Install' 3
   Source and destination folders overlap - nothing copied!
  $ ls "$src/scenery"
  absent.bgl
  new.bgl
  old.bgl
  same.bgl

"-r" leaves the area of the Addon Scenery folder itself alone, and a required area; "-rf"
of a folder that no area uses removes nothing. The library is never rewritten by them.

  $ fslb -r 2
   Folder Addon Scenery is the Addon Scenery folder - nothing removed!
  $ fslb -r 1
   Area 'World' is required: nothing removed
  $ fslb -rf 'Addon Scenery\Field'
   No area has the folder Addon Scenery\Field: nothing removed
  $ ls 'Addon Scenery' 'Addon Scenery/Field/scenery' 'Scenery/World'
  Addon Scenery:
  Field
  Lake
  base.txt
  
  Addon Scenery/Field/scenery:
  absent.bgl
  empty
  new.bgl
  old.bgl
  same.bgl
  
  Scenery/World:
  scenery
  $ cmp before.cfg "$FSX_CFG"

"-i+" twice with one title: the second finds the backup, says so in one line naming the
backup and the title, and changes nothing (a refusal: exit status 0). "-i+" of a folder
already in the library deletes its fresh backup again and saves nothing. "-i-" of a title
that no area has touches no file.

  $ fslb -i+ 'Addon Scenery\Field' 'My Field'
  $ cp "$FSX_CFG" inserted.cfg
  $ fsl -i+ 'Addon Scenery\Lake' 'My Field' | tail -n +2; echo "exit ${PIPESTATUS[0]}"
   Backup C:\ProgramData\Microsoft\FSX\scenery_CFG_Before_My_Field.cfg exists already: 'My Field' not inserted
  exit 0
  $ cmp inserted.cfg "$FSX_CFG"
  $ fslb -i+ 'Addon Scenery\Lake' 'Lake again'
   Folder Addon Scenery\Lake is in the library already, as 'Lake': not inserted
  $ cmp inserted.cfg "$FSX_CFG"
  $ fslb -i- 'Nobody'
   No area has the title 'Nobody': nothing removed
  $ ls "$(dirname "$FSX_CFG")"
  scenery.cfg
  scenery.cfg.lock
  scenery_CFG_Before_My_Field.cfg

A title that a file name cannot hold still gives a backup beside scenery.cfg; "-i-" finds it
by the same name.

  $ fslb -i+ 'C:\Deep\Down\Field' 'Europe/Paris: "Orly"'
  $ ls "$(dirname "$FSX_CFG")"
  scenery.cfg
  scenery.cfg.lock
  scenery_CFG_Before_Europe_Paris___Orly_.cfg
  scenery_CFG_Before_My_Field.cfg
  $ fslb -i- 'Europe/Paris: "Orly"'
  $ ls "$(dirname "$FSX_CFG")"
  scenery.cfg
  scenery.cfg.lock
  scenery_CFG_Before_My_Field.cfg
  $ grep -c 'Title=Europe' "$FSX_CFG"
  0
  [1]

Folders are judged after "." and "..", letter case, trailing delimiters and links are
resolved. Mode 3 of "-c" and "-r" refuse, with one line and nothing deleted, a folder that
is a drive root, holds the simulator or the library, or is the Addon Scenery folder
itself.

  $ fslb -c 'C:\Install\Field' 'C:\ProgramData\Microsoft\FSX' 3
   Destination folder C:\ProgramData\Microsoft\FSX holds the scenery library - nothing copied!
  $ fslb -c 'C:\Install\Field' '%f' 3
   Destination folder C:\FSX holds the simulator - nothing copied!
  $ fslb -c 'C:\Install\Field' 'c:\fsx\addon scenery\.' 3
   Destination folder C:\FSX\Addon Scenery is the Addon Scenery folder - nothing copied!
  $ for local in '..\ProgramData' 'ADDON SCENERY\' 'Addon Scenery\.' 'C:\FSX\Addon Scenery' 'C:\FSX\..'; do
  >   cfg '[General]' 'Title=FS Scenery' 'Description=FSX' 'Clean_on_Exit=TRUE' '' \
  >     '[Area.001]' 'Title=Slip' "Local=$local" 'Layer=1' 'Active=TRUE' 'Required=FALSE' > "$FSX_CFG"
  >   fslb -r 1; echo
  > done
   Folder C:\ProgramData holds the scenery library - nothing removed!
  
   Folder C:\FSX\Addon Scenery is the Addon Scenery folder - nothing removed!
  
   Folder C:\FSX\Addon Scenery is the Addon Scenery folder - nothing removed!
  
   Folder C:\FSX\Addon Scenery is the Addon Scenery folder - nothing removed!
  
   Folder C:\ is the root of a drive - nothing removed!
  
  $ cp before.cfg "$FSX_CFG"
  $ ls 'Addon Scenery'; ls "$(dirname "$FSX_CFG")"
  Field
  Lake
  base.txt
  scenery.cfg
  scenery.cfg.lock
  scenery_CFG_Before_My_Field.cfg

A link to the source is the source: copying into it is refused both ways round.

  $ ln -s Field "$WINEPREFIX/drive_c/Install/lnk"
  $ fslb -c 'C:\Install\Field' 'C:\Install\lnk\x' 1
   Source and destination folders overlap - nothing copied!
  $ fslb -c 'C:\Install\lnk' 'C:\Install\Field\x' 1
   Source and destination folders overlap - nothing copied!
  $ ls "$src"
  scenery

A copy replaces a target that is a link by the file; what the link pointed to is never
written.

  $ echo outside > "$WINEPREFIX/drive_c/outside.txt"
  $ rm -f 'Addon Scenery/Field/scenery/new.bgl'
  $ ln -s "$WINEPREFIX/drive_c/outside.txt" 'Addon Scenery/Field/scenery/new.bgl'
  $ fslb -c 'C:\Install\Field' '%a\Field' 1
  ....
  $ cat "$WINEPREFIX/drive_c/outside.txt"; test -L 'Addon Scenery/Field/scenery/new.bgl' || cat 'Addon Scenery/Field/scenery/new.bgl'; echo
  outside
  new

The "-i+" backup is a new file: it never takes the library's read-only mark, and it is
deleted again when the library could not be saved, so the title is not blocked.

  $ mkdir -p 'Addon Scenery/Pond/scenery'
  $ chmod a-w "$FSX_CFG"
  $ fsl -i+ 'Addon Scenery\Pond' 'Pond' 2>&1 | tail -n +2 | sed 's/file ".*/file .../'; echo "${PIPESTATUS[0]}"
  Exception EFCreateError: Cannot create file ...
  1
  $ ls "$(dirname "$FSX_CFG")"
  scenery.cfg
  scenery.cfg.lock
  scenery_CFG_Before_My_Field.cfg
  $ chmod u+w "$FSX_CFG"
  $ fslb -i+ 'Addon Scenery\Pond' 'Pond'
  $ ls "$(dirname "$FSX_CFG")"
  scenery.cfg
  scenery.cfg.lock
  scenery_CFG_Before_My_Field.cfg
  scenery_CFG_Before_Pond.cfg
  $ test -w "$(dirname "$FSX_CFG")/scenery_CFG_Before_Pond.cfg" && grep -c 'Title=Pond' "$FSX_CFG"
  1

A file name that the ANSI code page cannot hold is skipped by the copy without a dot: two
such names would both come out as "??.bgl", one over the other.

  $ mkdir -p "$WINEPREFIX/drive_c/Install/Names"
  $ cd "$WINEPREFIX/drive_c/Install/Names" && echo one > 日本.bgl && echo two > 中文.bgl && echo plain > plain.bgl && cd "$FSX_DIR"
  $ fslb -c 'C:\Install\Names' 'C:\Names' 1
  .
  $ ls "$WINEPREFIX/drive_c/Names"
  plain.bgl
