FS9 keeps the changes of its Scenery Library dialog in NewScenery.cfg beside scenery.cfg
until its next start, when scenery.cfg becomes OldScenery.cfg and NewScenery.cfg becomes
scenery.cfg. A run on FS9's library makes that swap first, says so, and works on the
result: neither the pending change nor the run's own is lost.

  $ . "$TESTDIR/setup.sh"
  $ use_prefix fs9
  $ cd "$FS9_DIR"
  $ sim_folders "$FS9_DIR" 'Addon Scenery\Lake' 'Addon Scenery\Hill' 'Addon Scenery\Bay'
  $ area() { cfg "[Area.$1]" "Title=$2" "Local=Addon Scenery\\$2" "Layer=$3" 'Active=TRUE' 'Required=FALSE' ''; }
  $ general() { cfg '[General]' 'Title=FS9 World Scenery' 'Description=FS9' 'Clean_on_Exit=TRUE' ''; }
  $ titles() { show "$1" | grep '^Title='; }

The user added Hill in FS9's dialog and has not started FS9 since; an installer now adds
Bay.

  $ { general; area 001 Lake 1; } > scenery.cfg
  $ { general; area 001 Lake 1; area 002 Hill 2; } > NewScenery.cfg
  $ cfg '[General]' 'Title=an older library' > OldScenery.cfg
  $ cp scenery.cfg current.cfg
  $ fslb -i '%a\Bay' Bay 3
   FS9's pending NewScenery.cfg applied; the previous scenery.cfg is now OldScenery.cfg
  $ ls *.cfg
  OldScenery.cfg
  current.cfg
  scenery.cfg
  $ cmp OldScenery.cfg current.cfg
  $ titles scenery.cfg
  Title=FS9 World Scenery
  Title=Lake
  Title=Hill
  Title=Bay

Nothing pending: nothing is renamed and no line is printed.

  $ cfg '-p "%f"' > show.txt
  $ fsl -b show.txt </dev/null | sed -n 2p
   Processing batch file 'C:\FS9\show.txt'...
  $ ls *.cfg
  OldScenery.cfg
  current.cfg
  scenery.cfg

A run killed between the two renames (the native build under strace, which kills it at its
second rename; for the Windows build the same state is made by hand) leaves both libraries
under a name: the next run finishes the swap.

  $ { general; area 001 Lake 1; area 002 Hill 2; area 003 Bay 3; } > current.cfg
  $ cp current.cfg scenery.cfg
  $ { general; area 001 Lake 1; } > NewScenery.cfg
  $ cp NewScenery.cfg pending.cfg
  $ if [ "$FSL_TARGET" = native ]; then
  >   { (strace -f -qq -o /dev/null -e inject=rename,renameat,renameat2:signal=SIGKILL:when=2 \
  >     "$FSL_BINARY" -s >/dev/null 2>&1); } 2>/dev/null || true
  > else
  >   mv scenery.cfg OldScenery.cfg
  > fi
  $ ls *.cfg
  NewScenery.cfg
  OldScenery.cfg
  current.cfg
  pending.cfg
  $ fslb -a 1
   FS9's pending NewScenery.cfg applied; the previous scenery.cfg is now OldScenery.cfg
  $ ls *.cfg
  OldScenery.cfg
  current.cfg
  pending.cfg
  scenery.cfg
  $ cmp OldScenery.cfg current.cfg
  $ titles scenery.cfg
  Title=FS9 World Scenery
  Title=Lake

A read-only OldScenery.cfg is not replaced: the run stops before it changes anything, with
status 1 and a report that names the file and says why (a run cannot leave the pending
library unapplied either, for FS9 would then undo the run's change at its next start).

  $ cp current.cfg scenery.cfg && cp pending.cfg NewScenery.cfg
  $ chmod a-w OldScenery.cfg
  $ fslb -a 1; echo "status $?"
  Exception EFCreateError: Cannot rename C:\\FS9\\scenery\.cfg( \(/.*/drive_c/FS9/scenery\.cfg\))? to C:\\FS9\\OldScenery\.cfg( \(/.*/drive_c/FS9/OldScenery\.cfg\))?: C:\\FS9\\OldScenery\.cfg: The file is read-only (re)
  status 1
  $ cmp scenery.cfg current.cfg && cmp NewScenery.cfg pending.cfg && chmod u+w OldScenery.cfg

Only FS9 has a pending library: with FSX chosen, FS9's files stay as they are until FS9 is.

  $ use_prefix both
  $ cd "$FS9_DIR"
  $ sim_folders "$FS9_DIR" 'Addon Scenery\Lake' 'Addon Scenery\Hill'
  $ { general; area 001 Lake 1; } > scenery.cfg
  $ { general; area 001 Lake 1; area 002 Hill 2; } > NewScenery.cfg
  $ general > "$FSX_CFG"
  $ cfg '-p "%f"' > show.txt
  $ fslb -b show.txt </dev/null | tail -n +3
   C:\FSX\
  $ ls *.cfg
  NewScenery.cfg
  scenery.cfg
  $ printf '[Main]\r\nForceVersion=9\r\n' > fslumara.ini
  $ fslb -b show.txt </dev/null | head -n 1
   FS9's pending NewScenery.cfg applied; the previous scenery.cfg is now OldScenery.cfg
  $ ls *.cfg
  OldScenery.cfg
  scenery.cfg
  $ titles scenery.cfg
  Title=FS9 World Scenery
  Title=Lake
  Title=Hill
