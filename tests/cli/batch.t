Batch files: "-b" runs a file of commands, one per line; "-bu" first collects a scenery
destination and title for it. Each line is checked like a command-line command, announced
by its progress line and run; lines that fail the check are skipped without a word; the
library is saved once, at the end.

  $ . "$TESTDIR/setup.sh"
  $ use_prefix fsx
  $ cd "$FSX_DIR"
  $ sim_folders "$FSX_DIR" 'Scenery\World' 'Addon Scenery\Lake' 'Addon Scenery\My Field' 'Addon Scenery\Dest\Sub'
  $ two_areas > "$FSX_CFG"
  $ layers() { show "$FSX_CFG" | awk -F= '/^Title=/{t=$2} /^Layer=/{l=$2} /^Active=/{print l, t, $2}' | sort -n; }

The lines, with CR LF ends; the option word may leave out its dash.

  $ cfg 's' '-x 1' > sort.txt
  $ fslb -b sort.txt
   Processing batch file 'C:\FSX\sort.txt'...
  
   Sorting layers...
   Checking scenery.cfg...
  ...

Comments start at the first ";", also inside quotes; the text before it is trimmed, so a
line with leading blanks runs only with a comment behind it (two leading blanks make an
empty first word). A ";" inside a quoted title cuts the line, and the command fails.

  $ cfg '; activate the lake' '  a 2' '  a 2 ; activate' '-ft "Lake;Field" 0' > comments.txt
  $ fslb -b comments.txt
   Processing batch file 'C:\FSX\comments.txt'...
  
   Activating layer 2...
  $ layers
  1 World TRUE
  2 Lake TRUE
  $ two_areas > "$FSX_CFG"

Quoted words may hold blanks; text after the closing quote starts the next word.

  $ cfg '-i "Addon Scenery\My Field" "My Field" 2' '-ft "My Field"0' > quoted.txt
  $ fslb -b quoted.txt
   Processing batch file 'C:\FSX\quoted.txt'...
  
   Inserting layer from Addon Scenery\My Field...
   Searching for 'My Field'...
    Result (-1 = no): 2
  $ layers
  1 World TRUE
  2 My Field TRUE
  3 Lake FALSE
  $ two_areas > "$FSX_CFG"

Line ends: a line ended by a lone LF keeps the LF in its last word, so "-s" is no option
and 2 no number any more, unless a comment trims it away. Text after the last line end is
not run.

  $ printf 's\n-t 2\n-ft Lake 0 ;find\n-a 2' > unix.txt
  $ fslb -b unix.txt
   Processing batch file 'C:\FSX\unix.txt'...
  
   Searching for 'Lake'...
    Result (-1 = no): 2
  $ layers
  1 World TRUE
  2 Lake FALSE
  $ printf -- '-ft Lake 0\r\n-a 2' > unended.txt
  $ fsl -b unended.txt | tail -2
   Searching for 'Lake'...
    Result (-1 = no): 2

Lines that fail the check are skipped silently and the next lines still run: no nested
batch files, no console options, five words, an unknown option, a missing folder.

  $ cfg '-b sort.txt' '-bu sort.txt' '-k' '-kq' '-ks list.txt' '-i a b 1 more' 'nope' \
  >   '-f Nowhere 0' '-a 2' > refused.txt
  $ fslb -b refused.txt
   Processing batch file 'C:\FSX\refused.txt'...
  
   Activating layer 2...
  $ ls list.txt
  ls: cannot access 'list.txt': No such file or directory
  [2]
  $ two_areas > "$FSX_CFG"

The library is saved once, after the last line: when a later line fails with an error, the
changes of the earlier lines are not written.

  $ cp "$FSX_CFG" before.cfg
  $ cfg '[General]' 'Clean_on_Exit=maybe' > broken.cfg
  $ cfg '-a 2' '-ca broken.cfg' > unsaved.txt
  $ fslb -b unsaved.txt
   Processing batch file 'C:\FSX\unsaved.txt'...
  
   Activating layer 2...
   Activating configuration from file broken.cfg...
  Exception EConvertError: 'maybe' is not a valid boolean value (file "broken.cfg", section [General], key Clean_on_Exit)
  [1]
  $ cmp before.cfg "$FSX_CFG"

"-cs" writes the library to its own file and leaves the modified mark as it was: a change
made before it is still saved to the library's file at the end of the batch.

  $ cfg '-a 2' '-cs saved.cfg' > saveas.txt
  $ fsl -b saveas.txt | tail -2
   Activating layer 2...
   Saving configuration to file saved.cfg...
  $ grep -c 'Active=TRUE' saved.cfg
  2
  $ cmp saved.cfg "$FSX_CFG"
  $ cp before.cfg "$FSX_CFG"
  $ cfg '-t 2' '-cs backup.cfg' > toggle.txt
  $ fsl -b toggle.txt >/dev/null
  $ layers
  1 World TRUE
  2 Lake TRUE

"-p" shows its text in a batch file, then waits for a line on standard input.

  $ cfg '-p "Insert the scenery disc and press Enter"' '-ft Lake 0' > pause.txt
  $ echo | fslb -b pause.txt
   Processing batch file 'C:\FSX\pause.txt'...
  
   Insert the scenery disc and press Enter
   Searching for 'Lake'...
    Result (-1 = no): 2

After "-bu" with four words, %b is the scenery destination (relative to the simulator
folder, with a trailing backslash) and %u the title in title arguments.

  $ two_areas > "$FSX_CFG"
  $ cfg '-p "[%b]"' '-i+ %b\Sub %u' '-ft "%u" 0' > install.txt
  $ fslb -bu install.txt 'Addon Scenery\Dest' 'Dest Scenery' </dev/null
   Scenery destination: Addon Scenery\Dest
   Scenery title:       Dest Scenery
   Processing batch file 'C:\FSX\install.txt'...
  
   [C:\FSX\Addon Scenery\Dest\]
   Inserting layer from C:\FSX\Addon Scenery\Dest\Sub...
   Searching for 'Dest Scenery'...
    Result (-1 = no): 3
  $ show "$FSX_CFG" | grep -A1 'Title=Dest'
  Title=Dest Scenery
  Local=Addon Scenery\Dest\Sub
  $ ls "$(dirname "$FSX_CFG")"
  scenery.cfg
  scenery.cfg.lock
  scenery_CFG_Before_Dest_Scenery.cfg

The destination may hold path variables; an unresolved one, or none at all, gives the
simulator's Addon Scenery folder, and a title with a "%" gives "New scenery".

  $ cfg '-p "[%b]"' '-ft "%u" 0' > values.txt
  $ for dest in '%a\Dest' 'C:\Elsewhere' '%u\Dest' ''; do
  >   fsl -bu values.txt "$dest" 'Title 100%' </dev/null | sed -n '2p;6,7p'
  > done
   Scenery destination: C:\FSX\Addon Scenery\Dest
   [C:\FSX\Addon Scenery\Dest\]
   Searching for 'New scenery'...
   Scenery destination: C:\Elsewhere
   [C:\Elsewhere\]
   Searching for 'New scenery'...
   Scenery destination: -1
   [C:\FSX\Addon Scenery\]
   Searching for 'New scenery'...
   Scenery destination: 
   [C:\FSX\Addon Scenery\]
   Searching for 'New scenery'...

After "-b" the title is empty, so %u disappears, and %b stands for nothing.

  $ cfg '-p "[%b]"' '-ft "Lake%u" 0' > plain.txt
  $ fsl -b plain.txt </dev/null | tail -3
   []
   Searching for 'Lake'...
    Result (-1 = no): 2

With fewer than four words "-bu" asks for both values on the console (a third word is not
used); empty answers give the defaults.

  $ printf '%s\n' 'Addon Scenery\Dest' 'Asked Title' | fslb -bu values.txt 'Ignored'
   Enter scenery destination path [FS Addon Scenery]: 
    Enter scenery title [New scenery]:                 
    Processing batch file 'C:\FSX\values.txt'...
  
   [C:\FSX\Addon Scenery\Dest\]
   Searching for 'Asked Title'...
    Result (-1 = no): -1
  $ printf '\n\n' | fsl -bu values.txt | tail -3
   [C:\FSX\Addon Scenery\]
   Searching for 'New scenery'...
    Result (-1 = no): -1

The values are asked for before the batch file is looked for.

  $ printf '\n\n' | fslb -bu missing.txt
   Enter scenery destination path [FS Addon Scenery]: 
    Enter scenery title [New scenery]:                 
    Batch file does not exist!
  

A rejected "-i+" (its folder is in the library already) takes back only its own backup:
what the lines before it changed is still saved at the end.

  $ two_areas > "$FSX_CFG"
  $ cfg '-a 2' '-i+ "Addon Scenery\Lake" "Lake again"' > reinstall.txt
  $ fslb -b reinstall.txt
   Processing batch file 'C:\FSX\reinstall.txt'...
  
   Activating layer 2...
   Inserting layer from Addon Scenery\Lake...
   Folder Addon Scenery\Lake is in the library already, as 'Lake': not inserted
  $ layers
  1 World TRUE
  2 Lake TRUE
  $ ls "$(dirname "$FSX_CFG")" | grep -c 'Lake_again'
  0
  [1]
