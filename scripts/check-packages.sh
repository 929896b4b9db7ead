#!/usr/bin/env bash
# Builds the packages of the given build folders with CPack and checks what they hold:
#   scripts/check-packages.sh [BUILD_DIR...]
#       (default: build/release build/windows build/windows32)
# A Linux build makes a .tar.gz and a .deb: both must hold exactly the program, the compressed
# man page, the manual, the README, the machine-readable copyright file (with the licence) and
# the compressed changelog; the .deb must carry its control fields (Suggests: wine), unpack
# with dpkg -x, pass lintian without an error, a warning or a hardening flag missing, and its
# program must show the package's version in its banner. The packaged
# program must be stripped and optimised: the debug information the build kept apart for it
# (fslumara.debug, the release preset's, with the same build id) names the optimisation
# level it was compiled with, which must not be -O0. A Windows build makes a .zip with
# fslumara.exe, the manual, the README and the licence: the 64-bit build
# fslumara-VERSION-win64.zip, the 32-bit one fslumara-VERSION-win32.zip.
# Without arguments a missing build/windows is skipped, except with CI=true.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

status=0
fail() { echo "  FAIL: $*" >&2; status=1; }

# same_list NAME EXPECTED ACTUAL: the two lists, sorted, are equal.
same_list() {
  if ! diff <(sort <<<"$2") <(sort <<<"$3") >/dev/null; then
    fail "$1 holds other files than expected (< expected, > found):"
    diff <(sort <<<"$2") <(sort <<<"$3") >&2 || true
  fi
}

# cpack_var DIR NAME: a variable of the build's CPack configuration.
cpack_var() {
  sed -n "s/^set($2 \"\\(.*\\)\")$/\\1/p" "$1/CPackConfig.cmake"
}

check_linux() {
  local dir=$1 out=$2 version=$3 tmp
  local top="fslumara-$version-Linux"
  local tgz="$out/$top.tar.gz" deb="$out/fslumara_${version}_amd64.deb"
  local docs='share/doc/fslumara/copyright
share/doc/fslumara/changelog.gz
share/doc/fslumara/README.md
share/doc/fslumara/docs/manual.md
share/man/man1/fslumara.1.gz'

  if [ -f "$tgz" ]; then
    same_list "$tgz" "$(printf '%s\n' bin/fslumara "$docs" | sed "s|^|$top/|")" \
      "$(tar -tzf "$tgz" | grep -v '/$')"
  else
    fail "no $tgz"
  fi

  [ -f "$deb" ] || { fail "no $deb"; return; }
  local field want
  for field in Package:fslumara Version:"$version" Section:utils Architecture:amd64 Suggests:wine; do
    want=${field#*:}
    [ "$(dpkg-deb -f "$deb" "${field%%:*}")" = "$want" ] || fail "$deb: ${field%%:*} is not $want"
  done
  for field in Maintainer Description Depends; do
    [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "$deb: no $field"
  done
  same_list "$deb" "$(printf '%s\n' bin/fslumara "$docs" | sed 's|^|./usr/|')" \
    "$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $NF }')"

  # Installed into a throwaway root: the files are the sources' and the program runs.
  tmp=$(mktemp -d)
  dpkg -x "$deb" "$tmp/root"
  cmp -s "$tmp/root/usr/share/doc/fslumara/docs/manual.md" docs/manual.md ||
    fail "$deb: the manual is not docs/manual.md"
  cmp -s <(zcat "$tmp/root/usr/share/man/man1/fslumara.1.gz") docs/fslumara.1 ||
    fail "$deb: the man page is not docs/fslumara.1"
  check_copyright "$deb" "$tmp/root/usr/share/doc/fslumara/copyright"
  check_lintian "$deb"
  check_optimised "$dir" "$deb" "$tmp/root/usr/bin/fslumara"
  mkdir "$tmp/prefix" "$tmp/work"
  local banner
  banner=$(cd "$tmp/work" && WINEPREFIX="$tmp/prefix" "$tmp/root/usr/bin/fslumara" </dev/null | sed -n 1p)
  case $banner in
    *" V$version - "*) ;;
    *) fail "$deb: the program's banner does not show version $version: $banner" ;;
  esac
  rm -rf "$tmp"
}

# check_copyright PACKAGE FILE: the machine-readable copyright file holds LICENSE's text.
check_copyright() {
  local package=$1 file=$2
  head -1 "$file" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "$package: copyright is not in the machine-readable format"
  # The last paragraph's continuation lines, " ." as an empty line, are LICENSE after its
  # title and copyright line.
  cmp -s <(tac "$file" | sed '/^License: Expat$/q' | tac | tail -n +2 | sed -e 's/^ //' -e 's/^\.$//') \
    <(tail -n +5 LICENSE) || fail "$package: the licence in copyright is not LICENSE's"
}

# check_lintian PACKAGE: lintian finds no error and no warning, nor the hardening flags
# missing (which it reports as information only).
check_lintian() {
  local package=$1 report
  if ! command -v lintian >/dev/null; then
    fail "lintian is not installed: $package is not checked"
    return
  fi
  report=$(lintian --info --tag-display-limit 0 "$package" 2>&1 | grep -v 'running with root privileges' || true)
  if grep -E '^(E|W): |hardening-' <<<"$report" >/dev/null; then
    fail "lintian on $package:"
    grep -E '^(E|W): |hardening-' <<<"$report" >&2
  fi
}

build_id() { readelf -n "$1" 2>/dev/null | sed -n 's/.*Build ID: //p'; }

# check_optimised DIR PACKAGE PROGRAM: the packaged PROGRAM is stripped, and the debug
# information DIR kept apart for it shows an optimised compilation.
check_optimised() {
  local dir=$1 package=$2 program=$3 debug producer level
  if readelf -S "$program" 2>/dev/null | grep -q '\.debug_info'; then
    fail "$package: the program carries its debug information (not stripped)"
  fi
  debug=$(find "$dir" -maxdepth 2 -name fslumara.debug | head -1)
  if [ -z "$debug" ]; then
    fail "$package: $dir kept no fslumara.debug, so how the program was compiled is unknown (build the release preset)"
    return
  fi
  if [ -z "$(build_id "$program")" ] || [ "$(build_id "$program")" != "$(build_id "$debug")" ]; then
    fail "$package: $debug is not the packaged program's debug information"
    return
  fi
  # "GNU C++20 12.2.0 -mtune=generic -march=x86-64 -g -O2 ...": the last -O counts.
  producer=$(readelf --debug-dump=info "$debug" 2>/dev/null | grep -m1 'DW_AT_producer' || true)
  level=$(grep -o -- ' -O[0-9a-z]*' <<<"$producer" | tail -1 | tr -d ' ' || true)
  case $level in
    -O | -O[1-9] | -Os | -Oz | -Ofast) ;;
    *) fail "$package: the program is not optimised (${level:-no -O option}: $producer)" ;;
  esac
}

check_windows() {
  local dir=$1 out=$2 version=$3 system
  system=$(cpack_var "$dir" CPACK_SYSTEM_NAME)
  local top="fslumara-$version-$system" zip="$out/fslumara-$version-$system.zip"
  [ -f "$zip" ] || { fail "no $zip"; return; }
  same_list "$zip" "$(printf '%s\n' bin/fslumara.exe README.md LICENSE.txt docs/manual.md |
    sed "s|^|$top/|")" "$(python3 -m zipfile -l "$zip" | awk 'NR > 1 { print $1 }' | grep -v '/$')"
  python3 - "$zip" "$top" <<'EOF' || fail "$zip: fslumara.exe is no Windows program or the manual differs"
import sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
top = sys.argv[2]
exe = z.read(top + "/bin/fslumara.exe")
assert exe[:2] == b"MZ"
# The machine field of the PE header: i386 for the 32-bit zip, x86-64 for the 64-bit one.
pe = int.from_bytes(exe[0x3C:0x40], "little")
assert exe[pe:pe + 4] == b"PE\0\0"
machine = int.from_bytes(exe[pe + 4:pe + 6], "little")
assert machine == {"win32": 0x14C, "win64": 0x8664}[top.rsplit("-", 1)[1]], hex(machine)
assert z.read(top + "/docs/manual.md") == open("docs/manual.md", "rb").read()
EOF
}

check_build() {
  local dir=$1
  echo "== packages of $dir"
  [ -f "$dir/CPackConfig.cmake" ] || { fail "$dir is no configured build folder"; return; }
  cmake --build "$dir" --target fslumara >/dev/null
  local out="$dir/packages" version generators
  rm -rf "$out"
  if ! cpack --config "$dir/CPackConfig.cmake" -B "$out" >"$dir/cpack.log" 2>&1; then
    cat "$dir/cpack.log" >&2
    fail "cpack failed in $dir"
    return
  fi
  version=$(cpack_var "$dir" CPACK_PACKAGE_VERSION)
  generators=$(cpack_var "$dir" CPACK_GENERATOR)
  case $generators in
    ZIP) check_windows "$dir" "$out" "$version" ;;
    "TGZ;DEB") check_linux "$dir" "$out" "$version" ;;
    *) fail "$dir: unexpected generators $generators" ;;
  esac
  ls "$out" | grep -v '^_CPack_Packages$' | sed 's/^/  /'
}

if [ $# -gt 0 ]; then
  for dir in "$@"; do check_build "$dir"; done
else
  check_build build/release
  if [ -f build/windows/CPackConfig.cmake ]; then
    check_build build/windows
  elif [ "${CI:-}" = true ]; then
    fail "build/windows is not configured: the Windows package cannot be checked"
  else
    echo "== build/windows is not configured: the Windows package is not checked"
  fi
  if [ -f build/windows32/CPackConfig.cmake ]; then
    check_build build/windows32
  else
    echo "== build/windows32 is not configured: the 32-bit Windows package is not checked"
  fi
fi
[ $status = 0 ] && echo "packages OK"
exit $status
