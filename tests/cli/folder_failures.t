Every file that a folder command could not copy or delete gets a line of its own on
standard error, naming it and giving the system's reason, and the walk goes on with the
others. The run then ends as after an error of the system: status 1 (in both modes of
statuses), the count and the first reason in the report, so that no installer takes a
half-copied folder for installed. Only the files that the copy mode keeps by its rule pass
in silence.

  $ . "$TESTDIR/setup.sh"
  $ use_prefix fsx
  $ cd "$FSX_DIR"
  $ sim_folders "$FSX_DIR" 'Scenery\World' 'Addon Scenery\Field'
  $ two_areas > "$FSX_CFG"
  $ src="$WINEPREFIX/drive_c/Install/Meadow"
  $ mkdir -p "$src/scenery" && for f in a b c; do echo "new $f" > "$src/scenery/$f.bgl"; done
  $ dst='Addon Scenery/Meadow/scenery'
  $ mkdir -p "$dst" && for f in a b c; do echo "old $f" > "$dst/$f.bgl"; done

A read-only file is never overwritten, as Windows keeps it, and now it is named. Mode 1
copies the others.

  $ chmod a-w "$dst/b.bgl"
  $ fslb -c 'C:\Install\Meadow' '%a\Meadow' 1
  .
  .
  Cannot copy "C:\Install\Meadow\scenery\b.bgl" to "C:\FSX\Addon Scenery\Meadow\scenery\b.bgl": The file is read-only
  Exception EFileOperationError: Files not copied or deleted: 1 - the first: Cannot copy "C:\Install\Meadow\scenery\b.bgl" to "C:\FSX\Addon Scenery\Meadow\scenery\b.bgl": The file is read-only
  [1]
  $ cat "$dst/a.bgl" "$dst/b.bgl" "$dst/c.bgl"
  new a
  old b
  new c

Mode 0 keeps every existing file by its rule, and mode 2 an existing newer one: no line,
status 0, also for the read-only file.

  $ fslb -c 'C:\Install\Meadow' '%a\Meadow' 0; echo "exit $?"
  
  exit 0
  $ touch -d '2030-01-01' "$dst/b.bgl"
  $ fslb -c 'C:\Install\Meadow' '%a\Meadow' 2; echo "exit $?"
  ..
  exit 0

Mode 3 deletes the destination's files first: the read-only one can be neither deleted nor
replaced, and each failure has its line.

  $ fslb -c 'C:\Install\Meadow' '%a\Meadow' 3 2>&1 | sed -n '2,$p'
  .
  .
  Cannot delete "C:\FSX\Addon Scenery\Meadow\scenery\b.bgl": The file is read-only
  Cannot copy "C:\Install\Meadow\scenery\b.bgl" to "C:\FSX\Addon Scenery\Meadow\scenery\b.bgl": The file is read-only
  Exception EFileOperationError: Files not copied or deleted: 2 - the first: Cannot delete "C:\FSX\Addon Scenery\Meadow\scenery\b.bgl": The file is read-only
  $ cat "$dst/a.bgl" "$dst/b.bgl" "$dst/c.bgl"
  new a
  old b
  new c

"-rf" keeps the read-only file and its folders and says so; the uninstaller learns that
the folder is still there.

  $ cfg '-i "Addon Scenery\Meadow" Meadow -1' > install.txt
  $ fslb -b install.txt >/dev/null
  $ FSLUMARA_EXIT_CODES=detailed fslb -rf 'Addon Scenery\Meadow' 2>&1 | sed 's/^\.*$/DOTS/'; echo "exit ${PIPESTATUS[0]}"
  DOTS
  Cannot delete "C:\FSX\Addon Scenery\Meadow\scenery\b.bgl": The file is read-only
  Exception EFileOperationError: Files not copied or deleted: 1 - the first: Cannot delete "C:\FSX\Addon Scenery\Meadow\scenery\b.bgl": The file is read-only
  exit 1
  $ find 'Addon Scenery/Meadow' | sort
  Addon Scenery/Meadow
  Addon Scenery/Meadow/scenery
  Addon Scenery/Meadow/scenery/b.bgl
  $ chmod u+w "$dst/b.bgl" && rm -r 'Addon Scenery/Meadow'

A destination that is a file is refused before anything happens, as the other refusals of
"-c" are (status 3 with detailed statuses).

  $ echo text > 'Addon Scenery/notes.txt'
  $ FSLUMARA_EXIT_CODES=detailed fslb -c 'C:\Install\Meadow' '%a\notes.txt' 1; echo "exit $?"
   Destination C:\FSX\Addon Scenery\notes.txt is a file - nothing copied!
  exit 3
  $ cat 'Addon Scenery/notes.txt'
  text

In a batch file a copy that fails ends the batch as an error of the system does: the lines
before it have run (here an insertion), the library is not saved and the lines after it do
not run.

  $ chmod a-w "$src/scenery/c.bgl"
  $ mkdir -p "$dst" && echo old > "$dst/c.bgl" && chmod a-w "$dst/c.bgl"
  $ cp "$FSX_CFG" before.cfg
  $ cfg '-i "Addon Scenery\Field" Field -1' '-c "C:\Install\Meadow" "%a\Meadow" 1' '-i "Addon Scenery\Meadow" Meadow -1' > install.txt
  $ fslb -b install.txt 2>&1 | tail -n 3 | sed 's/first: .*/first: .../'
  ..
  Cannot copy "C:\Install\Meadow\scenery\c.bgl" to "C:\FSX\Addon Scenery\Meadow\scenery\c.bgl": The file is read-only
  Exception EFileOperationError: Files not copied or deleted: 1 - the first: ...
  $ cmp before.cfg "$FSX_CFG" && echo "library not saved"
  library not saved
  $ chmod -R u+w "$src" 'Addon Scenery/Meadow' && rm -r 'Addon Scenery/Meadow'

A full disk (a small file system mounted in the prefix): the files that fit are copied,
the others are named, and no file is left short under its name, nor any temporary. Into a
new folder nothing is copied at all: a new folder appears only when every file in it was
copied.

  $ small="$WINEPREFIX/drive_c/Small"
  $ mkdir "$small" && mount -t tmpfs -o size=100k tmpfs "$small" 2>/dev/null || exit 80
  $ rm "$src"/scenery/*.bgl && for f in a b c; do head -c 40000 /dev/zero | tr '\0' "$f" > "$src/scenery/$f.bgl"; done
  $ fslb -c 'C:\Install\Meadow' 'C:\Small\New\Meadow' 1 2>&1 | sed -e 's/^\.*$/DOTS/' -e 's/: \(No space left on device\|Disk full\)$/: FULL/'
  DOTS
  Cannot copy "C:\Install\Meadow\scenery\c.bgl" to "C:\Small\New\Meadow\scenery\c.bgl": FULL
  Exception EFileOperationError: Files not copied or deleted: 1 - the first: Cannot copy "C:\Install\Meadow\scenery\c.bgl" to "C:\Small\New\Meadow\scenery\c.bgl": FULL
  $ ls -A "$small"
  $ mkdir -p "$small/Meadow/scenery"
  $ fslb -c 'C:\Install\Meadow' 'C:\Small\Meadow' 1 2>&1 | sed -e 's/^\.*$/DOTS/' -e 's/: \(No space left on device\|Disk full\)$/: FULL/'
  DOTS
  Cannot copy "C:\Install\Meadow\scenery\c.bgl" to "C:\Small\Meadow\scenery\c.bgl": FULL
  Exception EFileOperationError: Files not copied or deleted: 1 - the first: Cannot copy "C:\Install\Meadow\scenery\c.bgl" to "C:\Small\Meadow\scenery\c.bgl": FULL
  $ ls -A "$small/Meadow/scenery"; wc -c < "$small/Meadow/scenery/b.bgl"
  a.bgl
  b.bgl
  40000
  $ umount "$small"
