# Sourced by every transcript. It runs the program under test the same way for both builds
# and gives each transcript a fresh copy of one registry scenario.
#
# From the test runner: FSL_TARGET (native or windows), FSL_BINARY (the program),
# FSL_PREFIXES (the scenarios made by make-prefixes.sh).

export WINEDEBUG=-all

# A prefix's wineserver outlives the program by a few seconds and keeps writing into the
# prefix; it must be gone before cram removes the transcript's temporary folder. Only the
# transcript's own prefix is stopped: the one it inherits is the unit tests', whose programs
# may be running in it at the same time.
_fsl_own_prefix=
_fsl_stop_wine() {
  if [ -n "$_fsl_own_prefix" ] && command -v wineserver >/dev/null; then
    WINEPREFIX=$_fsl_own_prefix wineserver -k >/dev/null 2>&1
    WINEPREFIX=$_fsl_own_prefix wineserver -w >/dev/null 2>&1
  fi
  return 0
}
trap _fsl_stop_wine EXIT

# The Wine loader of the program under test. "wine" prefers the 32-bit loader when it is
# installed, and that starts a 64-bit program as a process of its own through start.exe,
# which loses the exit status when a signal ends the program: a 64-bit program gets the
# 64-bit loader itself.
FSL_WINE=wine
if [ "$FSL_TARGET" = windows ] && [ -f "${FSL_BINARY:-}" ]; then
  _fsl_pe=$(od -An -tu4 -j60 -N4 "$FSL_BINARY" | tr -d ' ')
  if [ "$(od -An -tx2 -j$((_fsl_pe + 24)) -N2 "$FSL_BINARY" | tr -d ' ')" = 020b ]; then
    if command -v wine64 >/dev/null; then
      FSL_WINE=wine64
    elif [ -x /usr/lib/wine/wine64 ]; then
      FSL_WINE=/usr/lib/wine/wine64
    fi
    # Wine programs that the program under test starts take the same loader.
    WINELOADER=$(command -v "$FSL_WINE") && export WINELOADER
  fi
fi

# fsl WORDS...: runs the program. The Windows build writes the OEM code page with CR LF;
# its output is turned into UTF-8 with LF so that one transcript serves both builds.
fsl() {
  if [ "$FSL_TARGET" = windows ]; then
    local err rc
    err=$(mktemp)
    "$FSL_WINE" "$FSL_BINARY" "$@" 2>"$err" | _fsl_from_console
    rc=${PIPESTATUS[0]}
    _fsl_from_console <"$err" >&2
    rm -f "$err"
    return "$rc"
  fi
  "$FSL_BINARY" "$@"
}

# fslb WORDS...: as fsl, with the banner checked and left out.
fslb() { without_banner fsl "$@"; }

# without_banner COMMAND...: runs COMMAND, a run of the program however it is started, with
# the banner checked and left out: a first line that is not a banner is shown. usage.t
# checks the banner word for word, so a new version changes one transcript. Standard error
# follows standard output, as the Windows build's fsl gives it; the exit status is COMMAND's.
without_banner() {
  local err rc
  err=$(mktemp)
  "$@" 2>"$err" | LC_ALL=C sed -u -E "1{/$_fsl_banner/d}"
  rc=${PIPESTATUS[0]}
  cat "$err" >&2
  rm -f "$err"
  return "$rc"
}
_fsl_banner="^ Orvik's FS Tessaro INSTALLER VERSION V[0-9]+\\.[0-9]+ - \\(c\\) [0-9]{4} The fslumara developers\$"

# hold_lock: another run, as far as the program can tell: a record lock on the first byte
# of the library's lock file, as a run takes it, held in the background until release_lock.
hold_lock() {
  rm -f "$CRAMTMP/held" "$CRAMTMP/release"
  python3 -c '
import fcntl, os, sys, time
fd = os.open(sys.argv[1], os.O_RDWR | os.O_CREAT, 0o666)
fcntl.lockf(fd, fcntl.LOCK_EX | fcntl.LOCK_NB, 1, 0)
open(sys.argv[2] + "/held", "w").close()
while not os.path.exists(sys.argv[2] + "/release"): time.sleep(0.01)
' "$FSX_CFG.lock" "$CRAMTMP" &
  until [ -e "$CRAMTMP/held" ]; do sleep 0.01; done
}
release_lock() {
  touch "$CRAMTMP/release"
  wait
}

# Fault injection for the native build (strace; a sanitizer build's leak check cannot run
# under it). full CALL N WORDS...: runs the program with its Nth CALL failing with ENOSPC.
full() {
  local call=$1 n=$2
  shift 2
  ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
    strace -f -o /dev/null -e inject="$call:error=ENOSPC:when=$n" "$FSL_BINARY" "$@"
}

# temporary_write WORDS...: a dry run; prints which of its writes is the first to one of the
# program's temporary files (a sanitizer build makes writes of its own before it).
temporary_write() {
  ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
    strace -f -y -o trace.log -e trace=write "$FSL_BINARY" "$@" >/dev/null
  grep -n '^[0-9]* *write(' trace.log | grep -m 1 '\.~fsl' | cut -d: -f1
  rm -f trace.log
}

_fsl_from_console() {
  iconv -f CP437 -t UTF-8 | sed 's/\r$//'
}

# use_prefix SCENARIO: a fresh Wine prefix with that registry scenario (none, fsx, fs9, both,
# fs9-hklm, bad-type, fsx-se, fsx-se-alone, p3d, all, setup-path, p3d1 ... p3d6); sets the folders of the installations
# below.
#   FSX_DIR  C:\FSX      FSX_CFG  C:\ProgramData\Microsoft\FSX\scenery.cfg
#   FS9_DIR  C:\FS9      FS9_CFG  C:\FS9\scenery.cfg
use_prefix() {
  local src="$FSL_PREFIXES/scenarios/$1"
  [ -d "$src" ] || { echo "no scenario $1" >&2; return 1; }
  _fsl_stop_wine
  export WINEPREFIX="$CRAMTMP/prefix-$1-$$"
  _fsl_own_prefix=$WINEPREFIX
  rm -rf "$WINEPREFIX"
  # The prefix's system files are shared; what a run may change is copied.
  cp -al "$src" "$WINEPREFIX"
  rm -f "$WINEPREFIX"/*.reg
  cp "$src"/*.reg "$WINEPREFIX/"
  FSX_DIR="$WINEPREFIX/drive_c/FSX"
  FSX_CFG="$WINEPREFIX/drive_c/ProgramData/Microsoft/FSX/scenery.cfg"
  FS9_DIR="$WINEPREFIX/drive_c/FS9"
  FS9_CFG="$FS9_DIR/scenery.cfg"
  mkdir -p "$FSX_DIR" "$FS9_DIR" "$(dirname "$FSX_CFG")"
  # Every simulator a scenario registers is installed: the run's own choice passes over one
  # whose folder is not there (a transcript about that removes it).
  mkdir -p "$WINEPREFIX/drive_c/FSXSE" "$WINEPREFIX"/drive_c/P3D{1,2,3,4,5,6}
  # One wineserver for the whole transcript, with the prefix's helper processes (services,
  # desktop, devices) started here, away from every run's output, and all of them stopped by
  # _fsl_stop_wine. Left to its few seconds of persistence, the server would make each run
  # either start a new server and helpers (which keep that run's standard error) or meet
  # one that is shutting down, depending on the time since the run before: under load the
  # transcript's output would depend on timing.
  # A run that starts them itself is their parent: under strace -f the trace would then
  # follow them and never end. So they are running before the transcript goes on.
  if [ "$FSL_TARGET" = windows ]; then
    wineserver -p </dev/null >/dev/null 2>&1
    local try
    for try in 1 2 3; do
      "$FSL_WINE" cmd.exe /c exit </dev/null >/dev/null 2>&1
      _fsl_wine_services_up && break
    done
  fi
}

# Whether the service manager of the prefix WINEPREFIX is running.
_fsl_wine_services_up() {
  local pid
  command -v pgrep >/dev/null || return 0
  for pid in $(pgrep -f 'services\.exe'); do
    grep -qzxF "WINEPREFIX=$WINEPREFIX" "/proc/$pid/environ" 2>/dev/null && return 0
  done
  return 1
}

# sim_folders DIR AREA...: creates DIR/AREA/scenery for every area folder (Windows
# separators allowed), as a simulator's installation holds them.
sim_folders() {
  local dir=$1; shift
  local a
  for a in "$@"; do mkdir -p "$dir/${a//\\//}/scenery"; done
}

# cfg LINE...: writes the lines with CR LF line ends (a scenery.cfg as the simulators write it).
cfg() {
  printf '%s\r\n' "$@"
}

# two_areas: the small FSX library several transcripts start from: World (layer 1, active,
# required) and Lake (layer 2, inactive), in the folders that
# sim_folders "$FSX_DIR" 'Scenery\World' 'Addon Scenery\Lake' makes.
#   two_areas > "$FSX_CFG"
two_areas() {
  cfg '[General]' 'Title=FS Scenery' 'Description=FSX' 'Clean_on_Exit=TRUE' '' \
    '[Area.001]' 'Title=World' 'Local=Scenery\World' 'Layer=1' 'Active=TRUE' 'Required=TRUE' '' \
    '[Area.002]' 'Title=Lake' 'Local=Addon Scenery\Lake' 'Layer=2' 'Active=FALSE' 'Required=FALSE' ''
}

# show FILE: a file's text with CR LF shown as LF (and a missing last line end marked).
show() {
  sed 's/\r$//' "$1"
  [ -z "$(tail -c1 "$1")" ] || printf '(no line end)\n'
}
