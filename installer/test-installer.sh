#!/usr/bin/env bash
# Builds an example installer (NSIS's with makensis, or Inno Setup's with ISCC.exe under
# Wine) and runs it and its uninstaller silently under Wine, in throwaway copies of the
# registry scenarios of the transcripts:
#   test-installer.sh nsis FSLUMARA_EXE PREFIXES WORK_DIR
#   test-installer.sh inno FSLUMARA_EXE PREFIXES WORK_DIR ISCC_EXE
# For every simulator alone it checks a first install (exit code, the scenery files, the
# library byte for byte and its backup), an update over it, the uninstaller, and a
# registration that fails after the copy; then an installation whose update and uninstaller
# run after another simulator was installed, and that an installer without a simulator stops
# with its own exit code and touches nothing. The manual's example of the kind must build.
# NSIS only: a small test installer runs ${FslFindSimulator} in every scenario, each
# simulator alone and several together, and with each version forced, against what the
# program chooses there. Inno Setup only: a test installer checks what the include's
# FslUndoCopy refuses and removes.
set -euo pipefail
kind=$1 exe=$(realpath "$2") prefixes=$(realpath "$3") work=$(realpath -m "$4") iscc=${5:-}
here=$(cd "$(dirname "$0")" && pwd)
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

# Both kinds of installer are 32-bit programs: Wine runs them only with its 32-bit part.
if command -v dpkg >/dev/null && ! dpkg -s wine32:i386 >/dev/null 2>&1; then
  echo "wine32 (i386) is not installed: this machine cannot run the 32-bit installer; skipped."
  exit 77
fi
rm -rf "$work" && mkdir -p "$work"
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
# Wine needs no display for a silent NSIS installer; where it cannot start without one, run
# it on a virtual one. Inno Setup's silent setup still makes its wizard's windows, which
# Wine cannot without a display.
run() {
  if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null && [ -n "${FSL_XVFB:-}" ]; then
    xvfb-run -a wine "$@"
  else
    wine "$@"
  fi
}
run_gui() {
  if [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a wine "$@" 2> >(grep -v '^X connection to' >&2)
  else
    wine "$@"
  fi
}
crlf() { printf '%s\r\n' "$@"; }

case $kind in
  nsis)
    makensis -V2 -DFSLUMARA_EXE="$exe" -DOUTFILE="$work/harbour-setup.exe" "$here/example/harbour.nsi"
    setup() { run "$work/harbour-setup.exe" /S; }
    # The uninstaller runs in place (_?=) so that its exit code is its own.
    uninstall() { run "$1/uninstall.exe" /S "_?=$(winepath -w "$1")"; }
    # Run in place, it cannot delete itself.
    uninstaller=uninstall.exe uninstall_data= failed_code=3 none_code=2 uninstall_failed_code=3
    ;;
  inno)
    [ -n "$iscc" ] && [ -f "$iscc" ] || { echo "ISCC.exe not given or not found: '$iscc'" >&2; exit 1; }
    [ -n "${DISPLAY:-}" ] || command -v xvfb-run >/dev/null ||
      { echo "no display and no xvfb-run: Inno Setup's setup cannot run; skipped."; exit 77; }
    # ISCC runs in a prefix of the test's own, never in the one it inherits.
    export WINEPREFIX="$work/prefix-iscc"
    wine "$iscc" /Q "/DFSLUMARA_EXE=$(winepath -w "$exe")" "/O$(winepath -w "$work")" \
      "$(winepath -w "$here/example/harbour.iss")"
    setup() { run_gui "$work/harbour-setup.exe" /VERYSILENT /SUPPRESSMSGBOXES; }
    # The uninstaller copies itself away and waits for that copy, whose exit code it gives.
    # Under Wine the copy cannot delete the waiting unins000.exe, only its data.
    uninstall() { run_gui "$1/unins000.exe" /VERYSILENT /SUPPRESSMSGBOXES; }
    uninstaller=unins000.exe uninstall_data=unins000.dat failed_code=7 none_code=7
    uninstall_failed_code=1
    ;;
  *) echo "unknown kind '$kind'" >&2; exit 2 ;;
esac

# The installation of one simulator alone, with its folders and a library of two areas:
#   sim_prefix SCENARIO FOLDER LIBRARY_FOLDER (below C:\)
sim_prefix() {
  use_prefix "$1"
  sim=$WINEPREFIX/drive_c/$2
  cfg=$WINEPREFIX/drive_c/$3/scenery.cfg
  mkdir -p "$sim/Scenery/World/scenery" "$sim/Addon Scenery/scenery" "$(dirname "$cfg")"
  crlf '[General]' 'Title=FS Scenery' 'Description=FS Scenery Data' 'Clean_on_Exit=TRUE' '' \
    '[Area.001]' 'Title=Default Terrain' 'Texture_ID=1' 'Local=Scenery\World' 'Layer=1' \
    'Active=TRUE' 'Required=TRUE' '' \
    '[Area.002]' 'Title=Addon Scenery' 'Local=Addon Scenery' 'Layer=2' 'Active=TRUE' \
    'Required=FALSE' '' >"$cfg"
  cp "$cfg" "$work/before.cfg"
}
crlf '[General]' 'Title=FS Scenery' 'Description=FS Scenery Data' 'Clean_on_Exit=TRUE' '' \
  '[Area.001]' 'Title=Default Terrain' 'Texture_ID=1' 'Local=Scenery\World' 'Layer=1' \
  'Active=TRUE' 'Required=TRUE' '' \
  '[Area.002]' 'Title=Addon Scenery' 'Local=Addon Scenery' 'Layer=2' 'Active=TRUE' \
  'Required=FALSE' '' \
  '[Area.003]' 'Title=Harbour' 'Local=Addon Scenery\Harbour' 'Layer=3' 'Active=TRUE' \
  'Required=FALSE' '' >"$work/installed.cfg"

# The installation folder of the example, once it wrote its uninstaller.
installed_dir() {
  local u
  u=$(find "$WINEPREFIX/drive_c/users" -path "*/HarbourScenery/$uninstaller" | head -1)
  [ -n "$u" ] && dirname "$u"
}

# install LABEL: a first install into $sim and $cfg; sets $installed.
install() {
  local label=$1 rc=0
  setup || rc=$?
  [ $rc = 0 ] || fail "$label: the installer ended with $rc"
  installed=$(installed_dir) || { fail "$label: no uninstaller was written"; return 1; }
  cmp -s "$sim/Addon Scenery/Harbour/scenery/harbour.bgl" "$here/example/Harbour/scenery/harbour.bgl" ||
    fail "$label: harbour.bgl was not copied"
  cmp -s "$sim/Addon Scenery/Harbour/texture/harbour.bmp" "$here/example/Harbour/texture/harbour.bmp" ||
    fail "$label: harbour.bmp was not copied"
  cmp "$cfg" "$work/installed.cfg" || fail "$label: the library after installing is not as expected"
  cmp "$(dirname "$cfg")/scenery_CFG_Before_Harbour.cfg" "$work/before.cfg" ||
    fail "$label: the backup is not the library before installing"
  grep -q '^register: 0' "$installed/fslumara.log" || fail "$label: the log has no register step"
}

# update LABEL: an update over the installation: the old version's files are replaced, one
# it had and this one has not goes, and the registration stays as it was.
update() {
  local label=$1 rc=0 harbour="$sim/Addon Scenery/Harbour"
  echo old >"$harbour/scenery/harbour.bgl"
  touch -d '2030-01-01' "$harbour/scenery/harbour.bgl"
  echo old >"$harbour/scenery/retired.bgl"
  setup || rc=$?
  [ $rc = 0 ] || fail "$label: the update ended with $rc"
  cmp -s "$harbour/scenery/harbour.bgl" "$here/example/Harbour/scenery/harbour.bgl" ||
    fail "$label: the update kept the old harbour.bgl"
  [ ! -e "$harbour/scenery/retired.bgl" ] || fail "$label: the update kept a file of the old version"
  cmp "$cfg" "$work/installed.cfg" || fail "$label: the library after the update is not as installed"
  grep -q '^update: 0' "$installed/fslumara.log" || fail "$label: the log has no update step"
}

# remove LABEL: the uninstaller takes out the area, its backup and the files.
remove() {
  local label=$1 rc=0
  uninstall "$installed" || rc=$?
  [ $rc = 0 ] || fail "$label: the uninstaller ended with $rc"
  cmp "$cfg" "$work/before.cfg" || fail "$label: the library after uninstalling is not the one before"
  [ ! -e "$(dirname "$cfg")/scenery_CFG_Before_Harbour.cfg" ] || fail "$label: the backup is still there"
  [ ! -e "$sim/Addon Scenery/Harbour" ] || fail "$label: the Harbour folder is still there"
  [ -z "$uninstall_data" ] || [ ! -e "$installed/$uninstall_data" ] || fail "$label: the uninstaller is still there"
  [ ! -e "$installed/simulator.ini" ] || fail "$label: the record of the simulator is still there"
  grep -q '^unregister: 0' "$installed/fslumara.log" || fail "$label: the log has no unregister step"
}

# fail_register LABEL: a registration that fails after the copy (the library cannot be
# written): the installer ends with its failure code, and the folder its copy made is gone
# again; the library and the rest stay.
fail_register() {
  local label=$1 rc=0
  chmod a-w "$cfg"
  setup || rc=$?
  [ $rc = $failed_code ] || fail "$label: with a library that cannot be written the installer ended with $rc, not $failed_code"
  [ ! -e "$sim/Addon Scenery/Harbour" ] || fail "$label: the copy of a failed registration is still there"
  [ -d "$sim/Addon Scenery/scenery" ] || fail "$label: the failed registration took out more than its copy"
  cmp "$cfg" "$work/before.cfg" || fail "$label: the failed registration changed the library"
  [ -z "$(find "$(dirname "$cfg")" -name 'scenery_CFG_Before_*')" ] || fail "$label: the failed registration left a backup"
  [ -z "$(find "$WINEPREFIX/drive_c/users" -name "$uninstaller")" ] || fail "$label: the failed installation wrote an uninstaller"
  grep -q '^register: 1' "$(find "$WINEPREFIX/drive_c/users" -name fslumara.log)" ||
    fail "$label: the log has no failed register step"
  chmod u+w "$cfg"
}

while read -r scenario folder library; do
  library=${library//_/ }
  sim_prefix "$scenario" "$folder" "$library"
  if install "$scenario"; then
    update "$scenario"
    remove "$scenario"
  fi
  sim_prefix "$scenario" "$folder" "$library"
  fail_register "$scenario"
done <<'CASES'
fs9 FS9 FS9
fsx FSX ProgramData/Microsoft/FSX
fsx-se-alone FSXSE ProgramData/Microsoft/FSX-SE
p3d1 P3D1 ProgramData/Lockheed_Martin/Prepar3D
p3d2 P3D2 ProgramData/Lockheed_Martin/Prepar3D_v2
p3d3 P3D3 ProgramData/Lockheed_Martin/Prepar3D_v3
p3d4 P3D4 ProgramData/Lockheed_Martin/Prepar3D_v4
p3d5 P3D5 ProgramData/Lockheed_Martin/Prepar3D_v5
p3d6 P3D6 ProgramData/Lockheed_Martin/Prepar3D_v6
CASES

# An uninstaller that cannot write the library stops with its failure code and keeps its
# own files (it has removed the scenery's); run again once it can, it finishes the work.
sim_prefix fsx FSX ProgramData/Microsoft/FSX
if install "uninstalling twice"; then
  chmod a-w "$cfg"
  rc=0
  uninstall "$installed" || rc=$?
  [ $rc = $uninstall_failed_code ] ||
    fail "uninstalling twice: with a library that cannot be written the uninstaller ended with $rc, not $uninstall_failed_code"
  cmp "$cfg" "$work/installed.cfg" || fail "uninstalling twice: the failed uninstaller changed the library"
  [ -e "$installed/simulator.ini" ] && { [ -z "$uninstall_data" ] || [ -e "$installed/$uninstall_data" ]; } ||
    fail "uninstalling twice: the failed uninstaller removed its own files"
  grep -q '^unregister: 1' "$installed/fslumara.log" || fail "uninstalling twice: the log has no failed unregister step"
  chmod u+w "$cfg"
  remove "uninstalling again"
fi

# Installed into Prepar3D v5; then FSX is installed, which the program would choose from
# then on: the update and the uninstaller still work on Prepar3D v5, and FSX's library and
# folders stay as they were.
sim_prefix p3d5 P3D5 'ProgramData/Lockheed Martin/Prepar3D v5'
if install "Prepar3D v5, then FSX"; then
  fsx=$WINEPREFIX/drive_c/FSX fsx_cfg=$WINEPREFIX/drive_c/ProgramData/Microsoft/FSX/scenery.cfg
  mkdir -p "$fsx/Addon Scenery/scenery" "$(dirname "$fsx_cfg")"
  cp "$work/before.cfg" "$fsx_cfg"
  wine reg add 'HKCU\Software\Microsoft\Microsoft Games\Flight Simulator\10.0' /v AppPath \
    /d 'C:\FSX\' /f >/dev/null
  update "Prepar3D v5, then FSX"
  remove "Prepar3D v5, then FSX"
  cmp "$fsx_cfg" "$work/before.cfg" || fail "Prepar3D v5, then FSX: FSX's library changed"
  [ ! -e "$fsx/Addon Scenery/Harbour" ] || fail "Prepar3D v5, then FSX: the scenery went into FSX"
  [ -z "$(find "$(dirname "$fsx_cfg")" -name 'scenery_CFG_Before_*')" ] ||
    fail "Prepar3D v5, then FSX: a backup beside FSX's library"
fi

# No simulator: the installer stops with its code and installs nothing.
use_prefix none
rc=0
setup || rc=$?
[ $rc = $none_code ] || fail "without a simulator the installer ended with $rc, not $none_code"
[ -z "$(find "$WINEPREFIX/drive_c" -name fslumara.exe -o -name "$uninstaller")" ] ||
  fail "without a simulator files were installed"
stop_wine

# The manual's example of the kind builds with the include, fslumara.exe and the Harbour
# folder beside it.
mkdir -p "$work/manual"
cp "$exe" "$work/manual/fslumara.exe" && cp -r "$here/example/Harbour" "$work/manual/"
if [ "$kind" = inno ]; then
  sed -n '/^### Inno Setup/,/^## /p' "$here/../docs/manual.md" |
    sed -n '/^```$/,/^```$/p' | sed '/^```$/d' >"$work/manual/manual.iss"
  grep -q FslFindSimulator "$work/manual/manual.iss" || fail "no Inno Setup example found in the manual"
  diff <(sed -n '/^\[Setup\]/,$p' "$work/manual/manual.iss") <(sed -n '/^\[Setup\]/,$p' "$here/example/harbour.iss") >&2 ||
    fail "the manual's Inno Setup example is not installer/example/harbour.iss"
  cp "$here/fslumara.iss" "$work/manual/"
  export WINEPREFIX="$work/prefix-iscc"
  wine "$iscc" /Q "/O$(winepath -w "$work/manual")" "$(winepath -w "$work/manual/manual.iss")" ||
    fail "the manual's Inno Setup example does not build"
  # What FslUndoCopy refuses, and what it removes.
  mkdir -p "$work/undo/sim/Addon Scenery/Undo/scenery" "$work/undo/sim/Addon Scenery/scenery"
  : >"$work/undo/sim/Addon Scenery/Undo/scenery/undo.bgl"
  wine "$iscc" /Q "/O$(winepath -w "$work/undo")" "$(winepath -w "$here/test/undo-copy.iss")"
  wine "$work/undo/undo-copy.exe" /VERYSILENT /SUPPRESSMSGBOXES "/SIM=$(winepath -w "$work/undo/sim")" || true
  crlf '=0' 'Addon Scenery=0' 'Addon Scenery\=0' 'Addon Scenery\Harbour=1' \
    'Addon Scenery\Harbour\scenery=1' 'Addon Scenery\Har.bour=1' '\Addon Scenery\Harbour=0' \
    'C:\FSX\Addon Scenery\Harbour=0' 'C:Addon Scenery\Harbour=0' 'Addon Scenery/Harbour=0' \
    'Addon Scenery\\Harbour=0' 'Addon Scenery\Harbour\=0' 'Addon Scenery\..=0' \
    '..\Addon Scenery\Harbour=0' 'Addon Scenery\.Harbour=0' \
    'no simulator: 0 kept' 'first level: 0 kept' 'copy: 1 deleted' 'addon scenery kept' \
    >"$work/undo/expected.txt"
  diff "$work/undo/expected.txt" "$work/undo/undo.txt" >&2 || fail "FslUndoCopy: not as expected"
  stop_wine
  [ $status = 0 ] && echo "installer OK"
  exit $status
fi
sed -n '/^### NSIS/,/^### Inno Setup/p' "$here/../docs/manual.md" |
  sed -n '/^```$/,/^```$/p' | sed '/^```$/d' >"$work/manual/manual.nsi"
grep -q FslFindSimulator "$work/manual/manual.nsi" || fail "no NSIS example found in the manual"
(cd "$work/manual" && makensis -V2 "-X!addincludedir $here" "-XOutFile manual-setup.exe" manual.nsi) ||
  fail "the manual's NSIS example does not build"
mkdir -p "$work/find"
makensis -V2 -DFSLUMARA_EXE="$exe" -DOUTFILE="$work/find/find.exe" "$here/test/find-simulator.nsi"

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
# version_library NAME: "VERSION|LIBRARY" of a simulator, as libraries() made them.
version_library() {
  case $1 in
    FS9) echo '9|C:\FS9\scenery.cfg' ;;
    FSX) echo '10|C:\ProgramData\Microsoft\FSX\scenery.cfg' ;;
    'FSX: Steam Edition') echo '11|C:\ProgramData\Microsoft\FSX-SE\scenery.cfg' ;;
    'Prepar3D v1') echo '21|C:\ProgramData\Lockheed Martin\Prepar3D\scenery.cfg' ;;
    'Prepar3D v'?) echo "2${1#Prepar3D v}|C:\\ProgramData\\Lockheed Martin\\$1\\scenery.cfg" ;;
  esac
}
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
  found=$(tail -n 1 "$work/find/found.txt" | tr -d '\r')
  [ "$found" = "0|$want|$(version_library "${want%%|*}")" ] ||
    fail "$label: \${FslFindSimulatorEx} gave '$found'"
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
  found=$(tail -n 1 "$work/find/found.txt" | tr -d '\r')
  [ "${found#*|}" = "|||" ] || fail "$scenario without a library: \${FslFindSimulatorEx} gave '$found'"
done

[ $status = 0 ] && echo "installer OK"
exit $status
