Batch files and command lists saved as UTF-8 (as Linux editors, and newer Windows editors,
save them), with or without the mark, are read as UTF-8; a file that is not valid UTF-8 is
read in the ANSI code page (1252 here), as before. Inside, the library is ANSI.

  $ . "$TESTDIR/setup.sh"
  $ use_prefix fsx
  $ cd "$FSX_DIR"
  $ export LC_ALL=C.UTF-8
  $ sim_folders "$FSX_DIR" 'Scenery\World' 'Addon Scenery\Zurich'
  $ printf '%s\r\n' '[General]' 'Title=FS Scenery' 'Clean_on_Exit=TRUE' '' \
  >   '[Area.001]' 'Title=World' 'Local=Scenery\World' 'Layer=1' 'Active=TRUE' 'Required=TRUE' '' \
  >   '[Area.002]' 'Title=Flughafen Zürich' 'Local=Addon Scenery\Zurich' 'Layer=2' \
  >   'Active=FALSE' 'Required=FALSE' '' | iconv -f UTF-8 -t CP1252 > "$FSX_CFG"

UTF-8 without the mark: the title finds its area.

  $ printf '%s\r\n' 'ft "Flughafen Zürich" 0' > utf8.txt
  $ fslb -b utf8.txt | grep -a -e Searching -e Result
   Searching for 'Flughafen Zürich'...
    Result (-1 = no): 2

With the mark, which is no part of the first line's option word.

  $ { printf '\357\273\277'; printf '%s\r\n' 'ft "Flughafen Zürich" 0' 't -1'; } > marked.txt
  $ fslb -b marked.txt | grep -a -e Searching -e Result -e Toggling
   Searching for 'Flughafen Zürich'...
    Result (-1 = no): 2
   Toggling layer state-1...
  $ grep -a -A3 'Title=Flughafen' "$FSX_CFG" | grep -a Active | tr -d '\r'
  Active=TRUE

A title written by "-bu" from such a file goes into the library in ANSI.

  $ printf '%s\r\n' 'dt "Flughafen Zürich"' 'i "%a\Zurich" "Zürich Süd" -1' > install.txt
  $ fslb -b install.txt | grep -a -e Deleting -e Inserting
   Deleting layer 'Flughafen Zürich'...
   Inserting layer from C:\FSX\Addon Scenery\Zurich...
  $ grep -a '^Title=Z' "$FSX_CFG" | od -An -c
     T   i   t   l   e   =   Z 374   r   i   c   h       S 374   d
    \r  \n

A file in the ANSI code page (Windows-1252, the bytes of older Windows editors) is read as
it stands, as before.

  $ printf '%s\r\n' 'ft "Zürich Süd" 0' | iconv -f UTF-8 -t CP1252 > ansi.txt
  $ fslb -b ansi.txt | grep -a Result
    Result (-1 = no): 2

So is a file that mixes both: one line that is no UTF-8 makes the whole file ANSI, and its
UTF-8 line finds nothing.

  $ { printf '%s\r\n' 'ft "Zürich Süd" 0'; printf '%s\r\n' '; Zürich' | iconv -f UTF-8 -t CP1252; } > mixed.txt
  $ fslb -b mixed.txt | grep -a Result
    Result (-1 = no): -1

A command list loaded with "-kl" follows the same rule; "-ks" writes the list in ANSI.

  $ printf '\357\273\277%s\r\n' 'ft "Zürich Süd" 0' > list.txt
  $ printf '%s\n' 'kl list.txt' 'ks saved.txt' exit | fslb -k > /dev/null
  $ od -An -c saved.txt
     f   t       "   Z 374   r   i   c   h       S 374   d   "    
     0  \r  \n
  $ fslb -b saved.txt | grep -a Result
    Result (-1 = no): 2
