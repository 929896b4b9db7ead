Text typed at a console reaches the library in the ANSI code page (1252 here): the Windows
build converts it from the console's input code page (437), the Linux build from the
terminal's UTF-8. Typed here on a pseudo-terminal, as a user would; the terminal speaks
UTF-8 (C.UTF-8, which leaves the code pages at 1252 and 437).

  $ . "$TESTDIR/setup.sh"
  $ use_prefix fsx
  $ cd "$FSX_DIR"
  $ export LC_ALL=C.UTF-8
  $ sim_folders "$FSX_DIR" 'Scenery\World' 'Addon Scenery\Zürich' 'Addon Scenery\Lake'
  $ printf '%s\r\n' '[General]' 'Title=FS Scenery' 'Clean_on_Exit=TRUE' '' \
  >   '[Area.001]' 'Title=World' 'Local=Scenery\World' 'Layer=1' 'Active=TRUE' 'Required=TRUE' '' \
  >   '[Area.002]' 'Title=Zürich' 'Local=Addon Scenery\Zürich' 'Layer=2' 'Active=TRUE' \
  >   'Required=FALSE' '' | iconv -f UTF-8 -t CP1252 > "$FSX_CFG"
  $ at_console() {  # at_console 'WORDS' LINE...: runs the program with WORDS, types LINEs
  >   # Under load the console's prompt and the echo of a typed line can end up in front of
  >   # the program's next line; what counts is that line.
  >   local program=("$FSL_BINARY") words=$1; shift
  >   [ "$FSL_TARGET" = windows ] && program=("$FSL_WINE" "$FSL_BINARY")
  >   python3 "$TESTDIR/type-at-console.py" "$@" -- "${program[@]}" $words \
  >     | grep -a -e Searching -e Result -e Inserting | sed -E 's/^.*( Searching| Inserting)/\1/'
  > }

Console mode: the typed title finds its area, with or without case, and "-ks" saves the
typed lines in ANSI.

  $ at_console -k 'ft Zürich 0' 'ft ZÜRICH 0' 'ks typed.txt' exit
   Searching for 'Zürich'...
    Result (-1 = no): 2
   Searching for 'ZÜRICH'...
    Result (-1 = no): 2
  $ od -An -c typed.txt
     f   t       Z 374   r   i   c   h       0  \r  \n   f   t    
     Z 334   R   I   C   H       0  \r  \n

The answers to the questions of "-bu": the title goes into the library in ANSI.

  $ printf '%s\r\n' '-i "%a\Lake" "%u" 3' > install.txt
  $ at_console '-bu install.txt' '' 'Zürich Süd'
   Inserting layer from C:\FSX\Addon Scenery\Lake...
  $ grep -a '^Title=Z' "$FSX_CFG" | od -An -c
     T   i   t   l   e   =   Z 374   r   i   c   h  \r  \n   T   i
     t   l   e   =   Z 374   r   i   c   h       S 374   d  \r  \n

Text from a pipe is taken as it is: ANSI for the Windows build (as batch files are), UTF-8
for the Linux build's terminal. The same bytes 0x81 that a console in code page 437 types
for "ü" find nothing then.

  $ printf 'ft Z\201rich 0\r\n' | fsl -k | grep -a Result
    Result (-1 = no): -1
