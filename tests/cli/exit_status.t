By default a run ends with 0, or 1 after an error of the system. Asked for detailed
statuses (ExitCodes=detailed in the settings file, or FSLUMARA_EXIT_CODES=detailed, which
wins), it ends with 0 when the command did what it asked, 2 when it was refused before it
ran, 3 when it ran and changed nothing it was asked to, and 4 without a simulator or a
library.

  $ . "$TESTDIR/setup.sh"
  $ use_prefix fsx
  $ cd "$FSX_DIR"
  $ sim_folders "$FSX_DIR" 'Scenery\World' 'Addon Scenery\Lake' 'Addon Scenery\Harbour'
  $ mkdir -p 'Addon Scenery/Empty' Source/sub
  $ echo x > Source/sub/a.bgl
  $ two_areas > saved.cfg

Each line of the table runs on a fresh library (World, layer 1, Required; Lake, layer 2,
inactive) beside the backup of Lake and a stale one of the title "Gone", whose area is not
in the library. The status comes first.

  $ statuses() {
  >   while IFS= read -r line; do
  >     two_areas > "$FSX_CFG"
  >     rm -f "$(dirname "$FSX_CFG")"/scenery_CFG_Before_*.cfg
  >     cp "$FSX_CFG" "$(dirname "$FSX_CFG")/scenery_CFG_Before_Lake.cfg"
  >     cp "$FSX_CFG" "$(dirname "$FSX_CFG")/scenery_CFG_Before_Gone.cfg"
  >     sim_folders "$FSX_DIR" 'Addon Scenery\Lake'
  >     eval "set -- $line"
  >     fsl "$@" </dev/null >/dev/null 2>&1
  >     printf '%s  %s\n' "$?" "$line"
  >   done
  > }
  $ cat > commands <<'LINES'
  > -s
  > -f 'Addon Scenery\Lake' 1
  > -ft lake 0
  > -a 2
  > -a 1
  > -t 2
  > -md 2
  > -i 'Addon Scenery\Harbour' Harbour -1
  > -i+ 'Addon Scenery\Harbour' Harbour
  > -i+ 'Addon Scenery\Harbour' Gone
  > -i- Lake
  > -i- Gone
  > -d 2
  > -dt Lake
  > -di
  > -x 1
  > -aa 1
  > -as Lake 1
  > -c Source 'Addon Scenery\Copy' 0
  > -r 2
  > -rf 'Addon Scenery\Lake'
  > -cs copy.cfg
  > -ca saved.cfg
  > -p 'press Enter'
  > -g
  > -k
  > -cs 'C:\Nowhere\copy.cfg'
  > ''
  > -nope
  > -md 5 6
  > -md x
  > -c Source x 4
  > -f 'Addon Scenery\Nowhere' 0
  > -c Nowhere x 0
  > -ca missing.cfg
  > -kl missing.txt
  > -b missing.txt
  > -f 'Addon Scenery\Empty' 0
  > -ft Nobody 0
  > -a 9
  > -t 1
  > -md 1
  > -mu 2
  > -i 'Addon Scenery\Lake' Lake -1
  > -i 'Addon Scenery\Empty' Empty -1
  > -d 1
  > -dt World
  > -i+ 'Addon Scenery\Harbour' Lake
  > -i+ 'Addon Scenery\Lake' Again
  > -i- Nobody
  > -as Nowhere 1
  > -r 1
  > -rf 'Addon Scenery\Empty'
  > -c Source '%a' 3
  > LINES

By default every run that ends normally gives 0: only the system's error (a folder that does
not exist for the saved copy) gives 1. The same with a value of the variable other than
"detailed", even where the settings file asks for detailed statuses: the variable wins.

  $ statuses < commands | grep -v '^0 '
  1  -cs 'C:\Nowhere\copy.cfg'
  $ cfg '[Main]' 'ExitCodes=detailed' > fslumara.ini
  $ FSLUMARA_EXIT_CODES=default statuses < commands | grep -v '^0 '
  1  -cs 'C:\Nowhere\copy.cfg'

Detailed, asked for by the settings file:

  $ statuses < commands | tee detailed
  0  -s
  0  -f 'Addon Scenery\Lake' 1
  0  -ft lake 0
  0  -a 2
  0  -a 1
  0  -t 2
  0  -md 2
  0  -i 'Addon Scenery\Harbour' Harbour -1
  0  -i+ 'Addon Scenery\Harbour' Harbour
  0  -i+ 'Addon Scenery\Harbour' Gone
  0  -i- Lake
  0  -i- Gone
  0  -d 2
  0  -dt Lake
  0  -di
  0  -x 1
  0  -aa 1
  0  -as Lake 1
  0  -c Source 'Addon Scenery\Copy' 0
  0  -r 2
  0  -rf 'Addon Scenery\Lake'
  0  -cs copy.cfg
  0  -ca saved.cfg
  0  -p 'press Enter'
  0  -g
  0  -k
  1  -cs 'C:\Nowhere\copy.cfg'
  2  ''
  2  -nope
  2  -md 5 6
  2  -md x
  2  -c Source x 4
  2  -f 'Addon Scenery\Nowhere' 0
  2  -c Nowhere x 0
  2  -ca missing.cfg
  2  -kl missing.txt
  2  -b missing.txt
  3  -f 'Addon Scenery\Empty' 0
  3  -ft Nobody 0
  3  -a 9
  3  -t 1
  3  -md 1
  3  -mu 2
  3  -i 'Addon Scenery\Lake' Lake -1
  3  -i 'Addon Scenery\Empty' Empty -1
  3  -d 1
  3  -dt World
  3  -i+ 'Addon Scenery\Harbour' Lake
  3  -i+ 'Addon Scenery\Lake' Again
  3  -i- Nobody
  3  -as Nowhere 1
  3  -r 1
  3  -rf 'Addon Scenery\Empty'
  3  -c Source '%a' 3
  $ rm fslumara.ini

The same statuses when the variable asks for them:

  $ FSLUMARA_EXIT_CODES=detailed statuses < commands | diff detailed -
  $ export FSLUMARA_EXIT_CODES=detailed

No library, and a forced simulator that is not installed (no simulator at all: at the end):

  $ mv "$FSX_CFG" away.cfg
  $ fslb -s
   Could not determine installed FS versions or 'scenery.cfg' location!
  
  [4]
  $ mv away.cfg "$FSX_CFG"
  $ cfg '[Main]' 'ForceVersion=9' > fslumara.ini
  $ fslb -s
   Error while determining FS application path and/or simobject/scenery paths!
   Please check your "fslumara.ini" settings and registry entries!
  [4]
  $ rm fslumara.ini

A batch file ends with the highest status of its lines; a line that its check refuses (and
skips) counts as 2. It still saves at its end: here Lake is active afterwards.

  $ two_areas > "$FSX_CFG"
  $ cfg 'a 2' 'x 0' > good.txt
  $ fslb -b good.txt >/dev/null; echo $?
  0
  $ cfg 'nope' 'a 2' > refused.txt
  $ fslb -b refused.txt >/dev/null; echo $?
  2
  $ two_areas > "$FSX_CFG"
  $ cfg 'a 9' 'nope' 't 2' 'b other.txt' > mixed.txt
  $ fslb -b mixed.txt >/dev/null; echo $?
  3
  $ grep -A3 'Title=Lake' "$FSX_CFG" | grep Active | tr -d '\r'
  Active=TRUE

The installer form likewise: its first run inserts, the second finds the backup.

  $ cfg '-i+ "%b" "%u"' > install.txt
  $ fslb -bu install.txt '%a\Harbour' Harbour >/dev/null; echo $?
  0
  $ fslb -bu install.txt '%a\Harbour' Harbour >/dev/null; echo $?
  3

Console mode ends with 0, whatever its typed lines did.

  $ printf '%s\n' 't 9' 'nope' 'kq' | fslb -k >/dev/null; echo $?
  0

No simulator at all:

  $ use_prefix none
  $ cd "$FSX_DIR"
  $ fslb -s
   Could not determine installed FS versions or 'scenery.cfg' location!
  
  [4]
