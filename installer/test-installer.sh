#!/usr/bin/env bash
# Builds the example installer with makensis and runs it and its uninstaller silently under
# Wine, in a throwaway copy of a registry scenario of the transcripts:
#   test-installer.sh FSLUMARA_EXE PREFIXES WORK_DIR
# Checks the exit codes, the scenery files, the library byte for byte and its backup, and
# that an installer without a simulator stops with its own exit code and touches nothing.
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

export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# A fresh prefix from a scenario, as the transcripts make theirs.
use_prefix() {
  export WINEPREFIX="$work/prefix-$1"
  cp -al "$prefixes/scenarios/$1" "$WINEPREFIX"
  rm -f "$WINEPREFIX"/*.reg && cp "$prefixes/scenarios/$1"/*.reg "$WINEPREFIX/"
}
stop_wine() { wineserver -k >/dev/null 2>&1 || true; wineserver -w >/dev/null 2>&1 || true; }
trap stop_wine EXIT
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

# The uninstaller runs in place (_?=) so that its exit code is its own.
rc=0
run "$installed/uninstall.exe" /S "_?=$(winepath -w "$installed")" || rc=$?
[ $rc = 0 ] || fail "the uninstaller ended with $rc"
cmp "$cfg" "$work/before.cfg" || fail "the library after uninstalling is not the one before"
[ ! -e "$(dirname "$cfg")/scenery_CFG_Before_Harbour.cfg" ] || fail "the backup is still there"
[ ! -e "$sim/Addon Scenery/Harbour" ] || fail "the Harbour folder is still there"
grep -q '^unregister: 0' "$installed/fslumara.log" || fail "the log has no unregister step"
stop_wine

# No simulator: the installer stops with 2 and installs nothing.
use_prefix none
rc=0
run "$work/harbour-setup.exe" /S || rc=$?
[ $rc = 2 ] || fail "without a simulator the installer ended with $rc, not 2"
[ -z "$(find "$WINEPREFIX/drive_c" -name fslumara.exe)" ] || fail "without a simulator files were installed"

[ $status = 0 ] && echo "installer OK"
exit $status
