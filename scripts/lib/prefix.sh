# Throwaway Wine prefixes for the demo and the tests, written by hand in the format Wine
# itself writes (so that no Wine is needed to make one). Source this file.

# prefix_skeleton DIR: the drive folder and drive links of a prefix.
prefix_skeleton() {
  mkdir -p "$1/drive_c/ProgramData" "$1/dosdevices"
  ln -sfn ../drive_c "$1/dosdevices/c:"
  ln -sfn / "$1/dosdevices/z:"
}

# reg_escape TEXT: TEXT with backslashes and double quotes escaped as in a .reg file.
reg_escape() {
  local s=${1//\\/\\\\}
  printf '%s' "${s//\"/\\\"}"
}

# reg_header FILE: starts a registry file (user.reg or system.reg) of a 64-bit prefix.
reg_header() {
  [ -f "$1" ] && return 0
  printf 'WINE REGISTRY Version 2\n;; All keys relative to \\\\%s\n\n#arch=win64\n' \
    "$([ "${1##*/}" = user.reg ] && echo 'User\\S-1-5-21-0-0-0-1000' || echo 'Machine')" >"$1"
}

# reg_text FILE KEY NAME VALUE: adds a key holding one text value.
reg_text() {
  reg_header "$1"
  printf '\n[%s] 1700000000\n"%s"="%s"\n' "$(reg_escape "$2")" "$(reg_escape "$3")" \
    "$(reg_escape "$4")" >>"$1"
}

# fsx_registration DIR FOLDER: FSX installed in FOLDER (a Windows path), with the common
# application-data folder where Wine has it.
fsx_registration() {
  reg_text "$1/user.reg" 'Software\Microsoft\Microsoft Games\Flight Simulator\10.0' AppPath "$2"
  reg_text "$1/system.reg" 'Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders' \
    'Common AppData' 'C:\ProgramData'
}
