; Example installer: puts the Harbour scenery below the simulator's Addon Scenery folder and
; registers it with fslumara; its uninstaller takes both out again.
;   makensis -DFSLUMARA_EXE=path\to\fslumara.exe harbour.nsi
; Exit status: 0 when all went well, 2 when no simulator is installed, 3 when fslumara failed.
; What fslumara printed is kept in fslumara.log in the installation folder.

!include "..\fslumara.nsh"

!ifndef FSLUMARA_EXE
  !error "Define FSLUMARA_EXE, the path of fslumara.exe"
!endif
!ifndef OUTFILE
  !define OUTFILE "harbour-setup.exe"
!endif

Name "Harbour scenery"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\HarbourScenery"

Var Simulator
Var Version
Var Status
Var Output

; Runs one fslumara step: its output goes to the log, a failure ends the installer with 3.
!macro HarbourStep LINE
  FileWrite $9 "${LINE}$\r$\n$Output$\r$\n"
  ${If} $Status != 0
    FileClose $9
    MessageBox MB_ICONSTOP "fslumara failed ($Status):$\r$\n$Output" /SD IDOK
    SetErrorLevel 3
    Quit
  ${EndIf}
!macroend

Section "Harbour"
  ${FslFindSimulator} $Simulator $Version
  ${If} $Simulator == ""
    MessageBox MB_ICONSTOP "Neither FSX nor FS9 is installed." /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
  SetOutPath "$INSTDIR"
  File "/oname=fslumara.exe" "${FSLUMARA_EXE}"
  File /r "Harbour"
  FileOpen $9 "$INSTDIR\fslumara.log" w
  ${FslCopyScenery} "$INSTDIR\fslumara.exe" "$INSTDIR\Harbour" "%a\Harbour" $Status $Output
  !insertmacro HarbourStep "copy ($Version, $Simulator): $Status"
  ${FslRegister} "$INSTDIR\fslumara.exe" "%a\Harbour" "Harbour" $Status $Output
  !insertmacro HarbourStep "register: $Status"
  FileClose $9
  RMDir /r "$INSTDIR\Harbour"
  WriteUninstaller "$INSTDIR\uninstall.exe"
SectionEnd

Section "Uninstall"
  SetOutPath "$INSTDIR"
  FileOpen $9 "$INSTDIR\fslumara.log" a
  FileSeek $9 0 END
  ${FslRemoveFiles} "$INSTDIR\fslumara.exe" "Addon Scenery\Harbour" $Status $Output
  !insertmacro HarbourStep "remove files: $Status"
  ${FslUnregister} "$INSTDIR\fslumara.exe" "Harbour" $Status $Output
  !insertmacro HarbourStep "unregister: $Status"
  FileClose $9
  Delete "$INSTDIR\fslumara.exe"
  Delete "$INSTDIR\uninstall.exe"
SectionEnd
