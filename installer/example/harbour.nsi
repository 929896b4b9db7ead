; Example installer: puts the Harbour scenery below the Addon Scenery folder of the simulator
; that fslumara works on and registers it there; its uninstaller takes both out again. Run
; again over an installation, it updates the scenery's files and leaves the registration.
; The simulator it installed into is recorded in simulator.ini in the installation folder;
; the update and the uninstaller work on that one, whatever was installed since.
;   makensis -DFSLUMARA_EXE=path\to\fslumara.exe harbour.nsi
; Exit status: 0 when all went well, 2 when fslumara has no simulator to work on, 3 when a
; step of fslumara failed (what it printed is shown, and kept in fslumara.log in the
; installation folder).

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
Var SimName
Var SimVersion
Var Library
Var Status
Var Output
Var Update
Var NewFolder

; Logs one fslumara step; any status but 0 ends the installer with 3, after the undo steps
; given (nothing, or a macro call), showing what the program printed.
!macro HarbourStep LINE UNDO
  FileWrite $9 "${LINE}$\r$\n$Output$\r$\n"
  ${If} $Status != 0
    FileClose $9
    ${UNDO}
    MessageBox MB_ICONSTOP "fslumara failed ($Status):$\r$\n$Output" /SD IDOK
    SetErrorLevel 3
    Quit
  ${EndIf}
!macroend

; A registration that failed takes out again the folder that this installer's copy made.
!macro HarbourUndoCopy
  ${If} $NewFolder == 1
    ${FslUndoCopy} $Simulator "Addon Scenery\Harbour"
  ${EndIf}
!macroend

Section "Harbour"
  ; Everything the installer runs runs from its own temporary folder, which NSIS deletes at
  ; the end; fslumara reads fslumara.ini from there (ship one there to force a simulator).
  InitPluginsDir
  SetOutPath "$PLUGINSDIR"
  File "/oname=fslumara.exe" "${FSLUMARA_EXE}"
  File /r "Harbour"
  ; An update: this installer ran before. It works on the simulator recorded then; its copy
  ; replaces the old files (mode 3: files the old version had and this one has not go too);
  ; the area registered then stays.
  StrCpy $Update 0
  ${If} ${FileExists} "$INSTDIR\uninstall.exe"
    StrCpy $Update 1
    ReadINIStr $SimVersion "$INSTDIR\simulator.ini" "Simulator" "Version"
    ${FslForceVersion} $SimVersion
  ${EndIf}
  ${FslFindSimulatorEx} "$PLUGINSDIR\fslumara.exe" $Simulator $SimName $SimVersion $Library $Status $Output
  ${If} $Simulator == ""
    MessageBox MB_ICONSTOP "fslumara has no simulator to install into ($Status):$\r$\n$Output" /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
  StrCpy $NewFolder 0
  ${IfNot} ${FileExists} "$SimulatorAddon Scenery\Harbour\*.*"
    StrCpy $NewFolder 1
  ${EndIf}
  CreateDirectory "$INSTDIR"
  FileOpen $9 "$INSTDIR\fslumara.log" a
  FileSeek $9 0 END
  FileWrite $9 "simulator: $SimName ($SimVersion), $Simulator, $Library$\r$\n"
  ${If} $Update == 1
    ${FslCopyScenery} "$PLUGINSDIR\fslumara.exe" "$PLUGINSDIR\Harbour" "%a\Harbour" 3 $Status $Output
    !insertmacro HarbourStep "update: $Status" ""
  ${Else}
    ${FslCopyScenery} "$PLUGINSDIR\fslumara.exe" "$PLUGINSDIR\Harbour" "%a\Harbour" 1 $Status $Output
    !insertmacro HarbourStep "copy: $Status" "!insertmacro HarbourUndoCopy"
    ${FslRegister} "$PLUGINSDIR\fslumara.exe" "%a\Harbour" "Harbour" $Status $Output
    !insertmacro HarbourStep "register: $Status" "!insertmacro HarbourUndoCopy"
    WriteINIStr "$INSTDIR\simulator.ini" "Simulator" "Version" $SimVersion
    WriteINIStr "$INSTDIR\simulator.ini" "Simulator" "Name" $SimName
    WriteINIStr "$INSTDIR\simulator.ini" "Simulator" "Folder" $Simulator
  ${EndIf}
  FileClose $9
  SetOutPath "$INSTDIR"
  File "/oname=fslumara.exe" "${FSLUMARA_EXE}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
SectionEnd

Section "Uninstall"
  SetOutPath "$INSTDIR"
  ; The simulator installed into, not the one the program would choose today.
  ReadINIStr $SimVersion "$INSTDIR\simulator.ini" "Simulator" "Version"
  ${FslForceVersion} $SimVersion
  FileOpen $9 "$INSTDIR\fslumara.log" a
  FileSeek $9 0 END
  ${FslFindSimulatorEx} "$INSTDIR\fslumara.exe" $Simulator $SimName $SimVersion $Library $Status $Output
  !insertmacro HarbourStep "simulator: $Status" ""
  ; Run again after it stopped at the unregistration, the files are gone already ("-rf"
  ; would refuse the missing folder).
  ${If} ${FileExists} "$SimulatorAddon Scenery\Harbour\*.*"
    ${FslRemoveFiles} "$INSTDIR\fslumara.exe" "Addon Scenery\Harbour" $Status $Output
    !insertmacro HarbourStep "remove files: $Status" ""
  ${EndIf}
  ${FslUnregister} "$INSTDIR\fslumara.exe" "Harbour" $Status $Output
  !insertmacro HarbourStep "unregister: $Status" ""
  FileClose $9
  Delete "$INSTDIR\fslumara.exe"
  Delete "$INSTDIR\simulator.ini"
  Delete "$INSTDIR\uninstall.exe"
SectionEnd
