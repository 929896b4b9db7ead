Copies and deletions that the system fails (strace's fault injection; the native build
copies with copy_file_range, which Wine does not use, so this runs against the native
build; folder_failures.t fills a real disk on both builds). Each file not handled is
named with the system's reason, the others are handled, and the run ends with status 1.

  $ [ "$FSL_TARGET" = native ] && command -v strace >/dev/null || exit 80
  $ . "$TESTDIR/setup.sh"
  $ use_prefix fsx
  $ cd "$FSX_DIR"
  $ sim_folders "$FSX_DIR" 'Scenery\World' 'Addon Scenery\Field'
  $ two_areas > "$FSX_CFG"
  $ src="$WINEPREFIX/drive_c/Install/Three"
  $ mkdir -p "$src" && for f in a b c; do echo "$f" > "$src/$f.bgl"; done
  $ failing() {  # failing CALL ERROR WHEN [-P PATH] WORDS...
  >   local call=$1 error=$2 when=$3 only=(); shift 3
  >   if [ "$1" = -P ]; then only=(-P "$2"); shift 2; fi
  >   ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 strace -f -o /dev/null "${only[@]}" \
  >     -e inject="$call:error=$error:when=$when" "$FSL_BINARY" "$@" 2>&1 | sed 1d
  >   return "${PIPESTATUS[0]}"
  > }

Every copy fails: every file is named, and the new folder is not left behind.

  $ failing copy_file_range EIO 1+ -c 'C:\Install\Three' '%a\Three' 1; echo "exit $?"
  Cannot copy "C:\Install\Three\a.bgl" to "C:\FSX\Addon Scenery\Three\a.bgl": Input/output error
  Cannot copy "C:\Install\Three\b.bgl" to "C:\FSX\Addon Scenery\Three\b.bgl": Input/output error
  Cannot copy "C:\Install\Three\c.bgl" to "C:\FSX\Addon Scenery\Three\c.bgl": Input/output error
  Exception EFileOperationError: Files not copied or deleted: 3 - the first: Cannot copy "C:\Install\Three\a.bgl" to "C:\FSX\Addon Scenery\Three\a.bgl": Input/output error
  exit 1
  $ ls 'Addon Scenery'
  Field

The second of three copies finds the disk full, into an existing folder: the other two are
copied, the second is named, and nothing short or temporary is left.

  $ mkdir 'Addon Scenery/Three'
  $ failing copy_file_range ENOSPC 2 -c 'C:\Install\Three' '%a\Three' 1; echo "exit $?"
  .
  Cannot copy "C:\Install\Three\b.bgl" to "C:\FSX\Addon Scenery\Three\b.bgl": No space left on device
  .
  Exception EFileOperationError: Files not copied or deleted: 1 - the first: Cannot copy "C:\Install\Three\b.bgl" to "C:\FSX\Addon Scenery\Three\b.bgl": No space left on device
  exit 1
  $ ls -A 'Addon Scenery/Three'
  a.bgl
  c.bgl

A file the system refuses to delete is named; "-r" deletes the others and keeps the folder.

  $ cfg '[General]' 'Title=FS Scenery' 'Clean_on_Exit=TRUE' '' '[Area.001]' 'Title=Three' 'Local=Addon Scenery\Three' \
  >   'Layer=1' 'Active=TRUE' 'Required=FALSE' > "$FSX_CFG"
  $ failing unlinkat EPERM 1 -r 1; echo "exit $?"
  .
  Cannot delete "C:\FSX\Addon Scenery\Three\a.bgl": Operation not permitted
  Exception EFileOperationError: Files not copied or deleted: 1 - the first: Cannot delete "C:\FSX\Addon Scenery\Three\a.bgl": Operation not permitted
  exit 1
  $ ls -A 'Addon Scenery/Three'
  a.bgl

A source folder that cannot be read is named once, in place of the files it holds; the
others are copied.

  $ mkdir -p "$src/sub" && echo d > "$src/sub/d.bgl"
  $ failing openat EACCES 1 -P "$src/sub" -c 'C:\Install\Three' '%a\Four' 1; echo "exit $?"
  ...
  Cannot copy "C:\Install\Three\sub" to "C:\FSX\Addon Scenery\Four\sub": Permission denied
  Exception EFileOperationError: Files not copied or deleted: 1 - the first: Cannot copy "C:\Install\Three\sub" to "C:\FSX\Addon Scenery\Four\sub": Permission denied
  exit 1
  $ ls 'Addon Scenery'
  Field
  Three
