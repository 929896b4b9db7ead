#!/usr/bin/env bash
# Builds the example installer with makensis and runs it and its uninstaller silently under
# Wine, in throwaway copies of the registry scenarios of the transcripts:
#   test-installer.sh FSLUMARA_EXE PREFIXES WORK_DIR
# Checks the exit codes, the scenery files, the library byte for byte and its backup, an
# update over an installation, a registration that fails after the copy, and that an
# installer without a simulator stops with its own exit code and touches nothing. Then a
# small test installer runs ${FslFindSimulator} in every scenario, each simulator alone and
# several together, and with each version forced, against what the program chooses there.
set -euo pipefail
exe=$(realpath "$1") prefixes=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

# NSIS installers are 32-bit programs: Wine runs them only with its 32-bit part.
if command -v dpkg >/dev/null && ! dpkg -s wine32:i386 >/dev/null 2>&1; then
  echo "wine32 (i386) is not installed: this machine cannot run the 32-bit installer; skipped."
  exit 77
fi
rm -rf "$work" && mkdir -p "$work"
makensis -V2 -DFSLUMARA_EXE="$exe" -DOUTFILE="$work/harbour-setup.exe" "$here/example/harbour.nsi"
# The manual's example builds with the include, fslumara.exe and the Harbour folder beside it.
mkdir -p "$work/manual"
sed -n '/^\*\*NSIS\.\*\*/,/^\*\*Inno Setup/p' "$here/../docs/manual.md" |
  sed -n '/^```$/,/^```$/p' | sed '/^```$/d' >"$work/manual/manual.nsi"
grep -q FslFindSimulator "$work/manual/manual.nsi" || fail "no NSIS example found in the manual"
cp "$exe" "$work/manual/fslumara.exe" && cp -r "$here/example/Harbour" "$work/manual/"
(cd "$work/manual" && makensis -V2 "-X!addincludedir $here" "-XOutFile manual-setup.exe" manual.nsi) ||
  fail "the manual's NSIS example does not build"
mkdir -p "$work/find"
makensis -V2 -DFSLUMARA_EXE="$exe" -DOUTFILE="$work/find/find.exe" "$here/test/find-simulator.nsi"

export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Only a prefix of the test's own: the one it inherits is the unit tests', whose programs may
# be running in it at the same time.
stop_wine() {
  case ${WINEPREFIX:-} in
    "$work"/*) { wineserver -k >/dev/null 2>&1 || true; wineserver -w >/dev/null 2>&1 || true; } ;;
  esac
}
trap stop_wine EXIT
# A fresh prefix from a scenario, as the transcripts make theirs.
use_prefix() {
  stop_wine
  export WINEPREFIX="$work/prefix-$1"
  rm -rf "$WINEPREFIX"
  cp -al "$prefixes/scenarios/$1" "$WINEPREFIX"
  rm -f "$WINEPREFIX"/*.reg && cp "$prefixes/scenarios/$1"/*.reg "$WINEPREFIX/"
  # Every simulator a scenario registers is installed: the program's own choice passes over
  # one whose folder is not there.
  mkdir -p "$WINEPREFIX"/drive_c/{FS9,FSX,FSXSE,P3D1,P3D2,P3D3,P3D4,P3D5,P3D6}
}
# Wine needs no display for a silent installer; where it cannot start without one, run it
# on a virtual one.
run() {
  if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null && [ -n "${FSL_XVFB:-}" ]; then
    xvfb-run -a wine "$@"
  else
    wine "$@"
  fi
}
crlf() { printf '%s\r\n' "$@"; }

# The FSX installation of the example, with a library of two areas.
fsx_prefix() {
  use_prefix fsx
  sim=$WINEPREFIX/drive_c/FSX
  cfg=$WINEPREFIX/drive_c/ProgramData/Microsoft/FSX/scenery.cfg
  mkdir -p "$sim/Scenery/World/scenery" "$sim/Addon Scenery/scenery" "$(dirname "$cfg")"
  crlf '[General]' 'Title=FS Scenery' 'Description=FS Scenery Data' 'Clean_on_Exit=TRUE' '' \
    '[Area.001]' 'Title=Default Terrain' 'Texture_ID=1' 'Local=Scenery\World' 'Layer=1' \
    'Active=TRUE' 'Required=TRUE' '' \
    '[Area.002]' 'Title=Addon Scenery' 'Local=Addon Scenery' 'Layer=2' 'Active=TRUE' \
    'Required=FALSE' '' >"$cfg"
  cp "$cfg" "$work/before.cfg"
}
fsx_prefix

rc=0
run "$work/harbour-setup.exe" /S || rc=$?
[ $rc = 0 ] || fail "the installer ended with $rc"
installed=$(find "$WINEPREFIX/drive_c/users" -path '*/HarbourScenery/uninstall.exe' | head -1)
[ -n "$installed" ] || { fail "no uninstaller was written"; exit 1; }
installed=$(dirname "$installed")
cmp -s "$sim/Addon Scenery/Harbour/scenery/harbour.bgl" "$here/example/Harbour/scenery/harbour.bgl" ||
  fail "harbour.bgl was not copied"
cmp -s "$sim/Addon Scenery/Harbour/texture/harbour.bmp" "$here/example/Harbour/texture/harbour.bmp" ||
  fail "harbour.bmp was not copied"
crlf '[General]' 'Title=FS Scenery' 'Description=FS Scenery Data' 'Clean_on_Exit=TRUE' '' \
  '[Area.001]' 'Title=Default Terrain' 'Texture_ID=1' 'Local=Scenery\World' 'Layer=1' \
  'Active=TRUE' 'Required=TRUE' '' \
  '[Area.002]' 'Title=Addon Scenery' 'Local=Addon Scenery' 'Layer=2' 'Active=TRUE' \
  'Required=FALSE' '' \
  '[Area.003]' 'Title=Harbour' 'Local=Addon Scenery\Harbour' 'Layer=3' 'Active=TRUE' \
  'Required=FALSE' '' >"$work/installed.cfg"
cmp "$cfg" "$work/installed.cfg" || fail "the library after installing is not as expected"
cmp "$(dirname "$cfg")/scenery_CFG_Before_Harbour.cfg" "$work/before.cfg" ||
  fail "the backup is not the library before installing"
grep -q '^register: 0' "$installed/fslumara.log" || fail "the log has no register step"

# An update over the installation: the old version's files are replaced, one it had and this
# one has not goes, and the registration stays as it was.
harbour="$sim/Addon Scenery/Harbour"
echo old >"$harbour/scenery/harbour.bgl"
touch -d '2030-01-01' "$harbour/scenery/harbour.bgl"
echo old >"$harbour/scenery/retired.bgl"
rc=0
run "$work/harbour-setup.exe" /S || rc=$?
[ $rc = 0 ] || fail "the update ended with $rc"
cmp -s "$harbour/scenery/harbour.bgl" "$here/example/Harbour/scenery/harbour.bgl" ||
  fail "the update kept the old harbour.bgl"
[ ! -e "$harbour/scenery/retired.bgl" ] || fail "the update kept a file of the old version"
cmp "$cfg" "$work/installed.cfg" || fail "the library after the update is not as installed"
grep -q '^update: 0' "$installed/fslumara.log" || fail "the log has no update step"

# The uninstaller runs in place (_?=) so that its exit code is its own.
rc=0
run "$installed/uninstall.exe" /S "_?=$(winepath -w "$installed")" || rc=$?
[ $rc = 0 ] || fail "the uninstaller ended with $rc"
cmp "$cfg" "$work/before.cfg" || fail "the library after uninstalling is not the one before"
[ ! -e "$(dirname "$cfg")/scenery_CFG_Before_Harbour.cfg" ] || fail "the backup is still there"
[ ! -e "$sim/Addon Scenery/Harbour" ] || fail "the Harbour folder is still there"
grep -q '^unregister: 0' "$installed/fslumara.log" || fail "the log has no unregister step"
stop_wine

# A registration that fails after the copy (the library cannot be written): the installer
# ends with 3, and the folder its copy made is gone again; the library and the rest stay.
fsx_prefix
chmod a-w "$cfg"
rc=0
run "$work/harbour-setup.exe" /S || rc=$?
[ $rc = 3 ] || fail "with a library that cannot be written the installer ended with $rc, not 3"
[ ! -e "$sim/Addon Scenery/Harbour" ] || fail "the copy of a failed registration is still there"
[ -d "$sim/Addon Scenery/scenery" ] || fail "the failed registration took out more than its copy"
cmp "$cfg" "$work/before.cfg" || fail "the failed registration changed the library"
[ -z "$(find "$(dirname "$cfg")" -name 'scenery_CFG_Before_*')" ] || fail "the failed registration left a backup"
[ -z "$(find "$WINEPREFIX/drive_c/users" -name uninstall.exe)" ] || fail "the failed installation wrote an uninstaller"
grep -q '^register: 1' "$(find "$WINEPREFIX/drive_c/users" -name fslumara.log)" ||
  fail "the log has no failed register step"
chmod u+w "$cfg"
stop_wine

# No simulator: the installer stops with 2 and installs nothing.
use_prefix none
rc=0
run "$work/harbour-setup.exe" /S || rc=$?
[ $rc = 2 ] || fail "without a simulator the installer ended with $rc, not 2"
[ -z "$(find "$WINEPREFIX/drive_c" -name fslumara.exe)" ] || fail "without a simulator files were installed"

# ${FslFindSimulator}: what the test installer finds in each scenario (every library is
# there), and the folder the program itself works on there ("%f", shown by "-p" in a batch
# file), in the same working folder and so with the same fslumara.ini.
libraries() {
  local d=$WINEPREFIX/drive_c p
  for p in FS9 ProgramData/Microsoft/FSX ProgramData/Microsoft/FSX-SE \
    'ProgramData/Lockheed Martin/Prepar3D' 'ProgramData/Lockheed Martin/Prepar3D v'{2,3,4,5,6}; do
    mkdir -p "$d/$p" && crlf '[General]' 'Title=FS Scenery' 'Clean_on_Exit=TRUE' >"$d/$p/scenery.cfg"
  done
}
crlf '-p "%f"' >"$work/find/where.txt"
# find_case LABEL "NAME|FOLDER": runs the test installer in the current prefix.
find_case() {
  local label=$1 want=$2 rc=0 found chosen
  rm -f "$work/find/found.txt"
  (cd "$work/find" && run "$work/find/find.exe") || rc=$?
  [ $rc = 0 ] || fail "$label: the test installer ended with $rc"
  found=$(sed -n 1p "$work/find/found.txt" 2>/dev/null | tr -d '\r')
  [ "${found#*|}" = "$want" ] || fail "$label: found '${found#*|}', not '$want'"
  [ "${found%%|*}" = 0 ] || fail "$label: status '${found%%|*}', not 0"
  [ "$(sed -n 2p "$work/find/found.txt" | tr -d '\r')" = "registers kept" ] ||
    fail "$label: $(sed -n 2p "$work/find/found.txt")"
  [ "$(sed -n 3p "$work/find/found.txt" | tr -d '\r')" = "undo: first-level:error,kept dots:error,kept empty-part:error,kept full-path:error,kept no-simulator:error,kept copy:ok,deleted addon-scenery:kept" ] ||
    fail "$label: $(sed -n 3p "$work/find/found.txt")"
  chosen=$(cd "$work/find" && wine "$exe" -b where.txt </dev/null 2>/dev/null | tr -d '\r' | tail -n 1 || true)
  [ "$chosen" = " ${want#*|}" ] || fail "$label: the program works on '$chosen', the include found '${want#*|}'"
}
while read -r scenario want; do
  use_prefix "$scenario"
  libraries
  find_case "$scenario" "$want"
done <<'CASES'
fsx FSX|C:\FSX\
fs9 FS9|C:\FS9\
fs9-hklm FS9|C:\FS9\
fsx-se-alone FSX: Steam Edition|C:\FSXSE\
p3d1 Prepar3D v1|C:\P3D1\
p3d2 Prepar3D v2|C:\P3D2\
p3d3 Prepar3D v3|C:\P3D3\
p3d4 Prepar3D v4|C:\P3D4\
p3d5 Prepar3D v5|C:\P3D5\
p3d6 Prepar3D v6|C:\P3D6\
both FSX|C:\FSX\
fsx-se FSX|C:\FSX\
p3d Prepar3D v4|C:\P3D4\
setup-path FSX|C:\FSX\
all FSX|C:\FSX\
CASES
# Every version forced by fslumara.ini in the working folder, everything installed.
while read -r version want; do
  crlf '[Main]' "ForceVersion=$version" >"$work/find/fslumara.ini"
  find_case "all, ForceVersion=$version" "$want"
done <<'CASES'
9 FS9|C:\FS9\
10 FSX|C:\FSX\
11 FSX: Steam Edition|C:\FSXSE\
21 Prepar3D v1|C:\P3D1\
22 Prepar3D v2|C:\P3D2\
23 Prepar3D v3|C:\P3D3\
24 Prepar3D v4|C:\P3D4\
25 Prepar3D v5|C:\P3D5\
26 Prepar3D v6|C:\P3D6\
CASES
rm "$work/find/fslumara.ini"
# Nothing to work on: no simulator, or no library. Folder and name are empty.
for scenario in none fsx; do
  use_prefix "$scenario"
  rm -f "$work/find/found.txt"
  (cd "$work/find" && run "$work/find/find.exe") || fail "$scenario without a library: the test installer failed"
  found=$(sed -n 1p "$work/find/found.txt" 2>/dev/null | tr -d '\r')
  [ "${found#*|}" = "|" ] || fail "$scenario without a library: found '$found'"
  [ -n "${found%%|*}" ] || fail "$scenario without a library: no status"
done

[ $status = 0 ] && echo "installer OK"
exit $status
