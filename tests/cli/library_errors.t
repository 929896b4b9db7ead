A library that cannot be read or written ends the run with exit status 1 and a report on
standard error; the library's file is left exactly as it was.

  $ . "$TESTDIR/setup.sh"
  $ use_prefix fsx
  $ cd "$FSX_DIR"
  $ sim_folders "$FSX_DIR" 'Scenery\World' 'Addon Scenery\Lake'
  $ library() {
  >   cfg '[General]' 'Title=FS Scenery' 'Description=FSX' 'Clean_on_Exit=TRUE' '' \
  >     '[Area.001]' 'Title=World' 'Local=Scenery\World' 'Layer=1' 'Active=TRUE' 'Required=TRUE' ''
  >   cfg "$@"
  > }

A flag that is not a flag, an area name without its number, a library without [General]:
the load fails. Standard output has the banner only.

  $ library '[Area.002]' 'Title=Lake' 'Local=Addon Scenery\Lake' 'Layer=2' 'Active=yes' 'Required=FALSE' > "$FSX_CFG"
  $ cp "$FSX_CFG" before.cfg
  $ fslb -s 2>err.txt
  [1]
  $ cat err.txt
  Exception EConvertError: 'yes' is not a valid boolean value (file "C:\ProgramData\Microsoft\FSX\scenery.cfg", section [Area.002], key Active)
  $ cmp before.cfg "$FSX_CFG"

  $ library '[Scenery]' 'Title=Lake' 'Local=Addon Scenery\Lake' 'Layer=2' 'Active=TRUE' 'Required=FALSE' > "$FSX_CFG"
  $ cp "$FSX_CFG" before.cfg
  $ fslb -x 1
  Exception EConvertError: 'ry' is not a valid integer value (area 'Scenery')
  [1]
  $ cmp before.cfg "$FSX_CFG"

  $ cfg '[Area.001]' 'Title=World' 'Local=Scenery\World' 'Layer=1' 'Active=TRUE' 'Required=TRUE' > "$FSX_CFG"
  $ cp "$FSX_CFG" before.cfg
  $ fslb -s
  Exception EListError: List index out of bounds (-1): no [General] section
  [1]
  $ cmp before.cfg "$FSX_CFG"

The same for a configuration activated with "-ca": the library is not rewritten.

  $ library > "$FSX_CFG"
  $ cp "$FSX_CFG" before.cfg
  $ library '[Area.002]' 'Title=Lake' 'Local=Addon Scenery\Lake' 'Layer=2' 'Active=TRUE' > broken.cfg
  $ fslb -ca broken.cfg
  Exception EConvertError: '' is not a valid boolean value (file "broken.cfg", section [Area.002], key Required)
  [1]
  $ cmp before.cfg "$FSX_CFG"

A NUL byte with more text after it would end the library there, and the next save would
drop every section behind it: the load fails, naming the file and the byte's offset.
NUL bytes that only pad the end of the file, as a crash can leave them, are ignored.

  $ { library; printf '\0'; cfg '[Area.002]' 'Title=Lake' 'Local=Addon Scenery\Lake' 'Layer=2' 'Active=TRUE' 'Required=FALSE'; } > "$FSX_CFG"
  $ cp "$FSX_CFG" before.cfg
  $ fslb -a 1
  Exception EFOpenError: File "C:\\ProgramData\\Microsoft\\FSX\\scenery\.cfg"( \(/.*/drive_c/ProgramData/Microsoft/FSX/scenery\.cfg\))? holds a NUL byte at offset 155 with more text after it (re)
  [1]
  $ cmp before.cfg "$FSX_CFG"
  $ { library '[Area.002]' 'Title=Lake' 'Local=Addon Scenery\Lake' 'Layer=2' 'Active=TRUE' 'Required=FALSE'; head -c 300 /dev/zero; } > "$FSX_CFG"
  $ fsl -t 2 >/dev/null
  $ tr -d '\0' < "$FSX_CFG" | cmp - "$FSX_CFG"
  $ show "$FSX_CFG" | grep -A4 'Title=Lake'
  Title=Lake
  Local=Addon Scenery\Lake
  Layer=2
  Active=FALSE
  Required=FALSE
  $ library > "$FSX_CFG"
  $ cp "$FSX_CFG" before.cfg

A library file that is read-only cannot be saved: the command that changed it fails, and
nothing is left beside the file.

  $ chmod a-w "$FSX_CFG"
  $ fslb -a 1
  Exception EFCreateError: Cannot create file "C:\\ProgramData\\Microsoft\\FSX\\scenery\.cfg"( \(/.*/drive_c/ProgramData/Microsoft/FSX/scenery\.cfg\))?\. C:\\ProgramData\\Microsoft\\FSX\\scenery\.cfg: The file is read-only (re)
  [1]
  $ cmp before.cfg "$FSX_CFG"
  $ ls -A "$(dirname "$FSX_CFG")"
  scenery.cfg
  scenery.cfg.lock
  $ chmod u+w "$FSX_CFG"

A configuration saved into a folder that does not exist fails the same way.

  $ fslb -cs 'Nowhere\saved.cfg'
  Exception EFCreateError: Cannot create file "Nowhere\saved.cfg"*. Nowhere\saved.cfg: * (glob)
  [1]

A save is never half-done: the new text goes to a file beside the library, which then
takes the library's name in one step. A run that is stopped in the middle of writing (here
by a file size limit of 2 KiB, with a library of about 3.5 KiB) leaves the library as it
was; only the unfinished new file stays behind.

  $ { library; for i in $(seq 2 40); do
  >   cfg "[Area.$(printf %03d $i)]" "Title=A$i" 'Local=Addon Scenery\Lake' "Layer=$i" 'Active=TRUE' 'Required=FALSE' ''
  > done; } > "$FSX_CFG"
  $ cp "$FSX_CFG" before.cfg

(Under Wine the prefix's wineserver must not start under that limit, as it writes the
registry files when it ends: it runs from the start of the transcript.)

  $ { (ulimit -f 2; fsl -a 3 >/dev/null 2>&1); } 2>/dev/null; echo "status $?"
  status 153
  $ cmp before.cfg "$FSX_CFG"
  $ ls -A "$(dirname "$FSX_CFG")" | grep -v '^scenery.cfg\(.lock\)\?$' | sed -E 's/fsl[0-9a-f]+_[0-9a-f]+/fslN_N/'
  *fslN_N.tmp (glob)

The next run works on the intact library.

  $ fslb -a 3
  $ cmp -s before.cfg "$FSX_CFG" || echo saved
  saved

Its save also removed the new file the stopped run left behind: that run no longer exists.

  $ ls -A "$(dirname "$FSX_CFG")"
  scenery.cfg
  scenery.cfg.lock
