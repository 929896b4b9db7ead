Editing the layers of the library: sort, move, insert, delete, toggle and (de)activate.
Listed after each step: layer, section, title, Active, in layer order.

  $ . "$TESTDIR/setup.sh"
  $ use_prefix fsx
  $ cd "$FSX_DIR"
  $ sim_folders "$FSX_DIR" 'Scenery\World' 'Addon Scenery\Lake' 'Addon Scenery\Hill' \
  >   'Addon Scenery\Bay' 'Addon Scenery\Europe\Paris' 'Addon Scenery\New Field'
  $ mkdir -p 'Addon Scenery/No Scenery Inside'
  $ area() { cfg "[Area.$1]" "Title=$2" "Local=$3" "Layer=$4" "Active=${5:-TRUE}" "Required=${6:-FALSE}" ''; }
  $ library() {
  >   cfg '[General]' 'Title=FS Scenery' 'Description=FSX' 'Clean_on_Exit=TRUE' ''
  >   area 001 World 'Scenery\World' 1 TRUE TRUE
  >   area 002 Lake 'Addon Scenery\Lake' 2 FALSE
  >   area 005 Hill 'Addon Scenery\Hill' 5
  >   area 007 Bay 'Addon Scenery\Bay' 7 FALSE
  > }
  $ library > "$FSX_CFG"
  $ layers() {
  >   show "$FSX_CFG" | awk -F= '/^\[/{s=$0} /^Title=/{t=$2} /^Layer=/{l=$2} /^Active=/{print l, s, t, $2}' | sort -n
  > }
  $ run() { cfg "$@" > steps.txt; fslb -b steps.txt | tail -n +3; }

Moves swap an area with its nearest lower or higher neighbour, gaps skipped; the two
change their numbers and their places, and each keeps its section name. Hill (5) moves
down past the gap to 2. Moving up probes layer N + 1, and further only while the number
probed stays below the number of sections (5 here): from 5, layer 6 is probed in vain and
7 is never reached, so Lake stays.

  $ run '-md 5' '-mu 5'
   Moving layer 5 down...
   Moving layer 5 up...
  $ layers
  1 [Area.001] World TRUE
  2 [Area.005] Hill TRUE
  5 [Area.002] Lake FALSE
  7 [Area.007] Bay FALSE

Nothing lies below 1 or above the top; a layer nobody has does not move.

  $ cp "$FSX_CFG" before.cfg
  $ run '-md 1' '-mu 7' '-md 3' > /dev/null
  $ layers
  1 [Area.001] World TRUE
  2 [Area.005] Hill TRUE
  5 [Area.002] Lake FALSE
  7 [Area.007] Bay FALSE

"-s" numbers the layers 1, 2, 3 ... in their order and names the sections after them.

  $ run '-s'
   Sorting layers...
  $ layers
  1 [Area.001] World TRUE
  2 [Area.002] Hill TRUE
  3 [Area.003] Lake FALSE
  4 [Area.004] Bay FALSE

"-i" inserts a folder that holds a scenery sub-folder, made relative to the simulator
folder, as a new active area named after the highest area number plus one: at the layer
given, moving that layer and those above up by one, or with -1 after the last one. A title
that equals the folder loses its "Addon Scenery\".

  $ run '-i "C:\FSX\Addon Scenery\Europe\Paris" "Addon Scenery\Europe\Paris" 2' \
  >   '-i "%a\New Field" "New Field" -1'
   Inserting layer from C:\FSX\Addon Scenery\Europe\Paris...
   Inserting layer from C:\FSX\Addon Scenery\New Field...
  $ layers
  1 [Area.001] World TRUE
  2 [Area.005] Europe\Paris TRUE
  3 [Area.002] Hill TRUE
  4 [Area.003] Lake FALSE
  5 [Area.004] Bay FALSE
  6 [Area.006] New Field TRUE
  $ show "$FSX_CFG" | grep -A1 'Title=Europe'
  Title=Europe\Paris
  Local=Addon Scenery\Europe\Paris

A folder that is in the library already (in any letter case) or that has no scenery
sub-folder is not inserted, and the library is not saved.

  $ cp "$FSX_CFG" before.cfg
  $ run '-i "addon scenery\LAKE" Again -1' '-i "Addon Scenery\No Scenery Inside" Empty -1'
   Inserting layer from addon scenery\LAKE...
   Folder Addon Scenery\Lake is in the library already, as 'Lake': not inserted
   Inserting layer from Addon Scenery\No Scenery Inside...
   Folder Addon Scenery\No Scenery Inside holds no scenery folder: 'Empty' not inserted
  $ cmp before.cfg "$FSX_CFG"

Other spellings of a folder in the library are that folder too: "." and ".." steps and,
as Windows reads names, trailing dots and blanks.

  $ run '-i "%a\Lake." Again -1' '-i "%a\.\Lake" Again -1' '-i "%a\..\Addon Scenery\Lake" Again -1'
   Inserting layer from C:\FSX\Addon Scenery\Lake....
   Folder Addon Scenery\Lake is in the library already, as 'Lake': not inserted
   Inserting layer from C:\FSX\Addon Scenery\.\Lake...
   Folder Addon Scenery\Lake is in the library already, as 'Lake': not inserted
   Inserting layer from C:\FSX\Addon Scenery\..\Addon Scenery\Lake...
   Folder Addon Scenery\Lake is in the library already, as 'Lake': not inserted
  $ cmp before.cfg "$FSX_CFG"

"-t" toggles an area, "-a" activates one; a Required area keeps its state. "-aa" sets every
area below Addon Scenery, "-as" every area whose folder contains the text.

  $ run '-t 4' '-t 1' '-a 5'
   Toggling layer state4...
   Toggling layer state1...
   Activating layer 5...
  $ layers | cut -d' ' -f1,3-
  1 World TRUE
  2 Europe\Paris TRUE
  3 Hill TRUE
  4 Lake TRUE
  5 Bay TRUE
  6 New Field TRUE
  $ run '-aa 0' '-as PARIS 1'
   (De-)activating all addon scenery...
   (De-)activating sceneries named PARIS...
  $ layers | cut -d' ' -f1,3-
  1 World TRUE
  2 Europe\Paris TRUE
  3 Hill FALSE
  4 Lake FALSE
  5 Bay FALSE
  6 New Field FALSE

"-d" deletes by layer (-1: the layer the last "-f" or "-ft" found, once), "-dt" by title,
"-di" every inactive area; the layers above close the gap. Required areas stay.

  $ run '-ft Hill 0' '-d -1' '-d -1' '-d 1' '-dt Bay'
   Searching for 'Hill'...
    Result (-1 = no): 3
   Deleting layer -1...
   Deleting layer -1...
   Deleting layer 1...
   Deleting layer 'Bay'...
  $ layers | cut -d' ' -f1,3-
  1 World TRUE
  2 Europe\Paris TRUE
  3 Lake FALSE
  4 New Field FALSE
  $ run '-di'
   Deleting all inactive layers...
  $ layers
  1 [Area.001] World TRUE
  2 [Area.005] Europe\Paris TRUE

The same commands work on the command line, without progress lines.

  $ fslb -i 'Addon Scenery\Lake' Lake 1
  $ layers
  1 [Area.006] Lake TRUE
  2 [Area.001] World TRUE
  3 [Area.005] Europe\Paris TRUE

No insert wraps a layer number at the end of the 32-bit range: with the top area at
2147483647, neither a new last area nor one that would push it up is added.

  $ { library; area 009 Top 'Addon Scenery\New Field' 2147483647; } > "$FSX_CFG"
  $ cp "$FSX_CFG" before.cfg
  $ run '-i "Addon Scenery\Europe\Paris" Paris -1' '-i "Addon Scenery\Europe\Paris" Paris 5'
   Inserting layer from Addon Scenery\Europe\Paris...
   Layer number 2147483648 cannot be taken: 'Paris' not inserted
   Inserting layer from Addon Scenery\Europe\Paris...
   Layer number 5 (the areas above would pass 2147483647) cannot be taken: 'Paris' not inserted
  $ cmp before.cfg "$FSX_CFG"

The area number after 999 would be written as Area.1000, which reads back as area 100: a
new area takes the lowest free number instead.

  $ { library; area 999 Top 'Addon Scenery\New Field' 9; } > "$FSX_CFG"
  $ sim_folders "$FSX_DIR" 'Addon Scenery\Harbour'
  $ run '-i "Addon Scenery\Europe\Paris" Paris -1' '-i "Addon Scenery\Harbour" Harbour 3'
   Inserting layer from Addon Scenery\Europe\Paris...
   Inserting layer from Addon Scenery\Harbour...
  $ layers
  1 [Area.001] World TRUE
  2 [Area.002] Lake FALSE
  3 [Area.004] Harbour TRUE
  6 [Area.005] Hill TRUE
  8 [Area.007] Bay FALSE
  10 [Area.999] Top TRUE
  11 [Area.003] Paris TRUE
