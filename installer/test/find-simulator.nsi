; Test installer for the include: writes what ${FslFindSimulator} gives to found.txt beside
; itself, one line "STATUS|NAME|FOLDER", then whether every register kept its value (also
; through ${FslFindSimulatorEx}), then what ${FslUndoCopy} did with folders it must refuse
; and with one it must remove (when a simulator was found), and last what
; ${FslFindSimulatorEx} gives: "STATUS|NAME|FOLDER|VERSION|LIBRARY".
;   makensis -DFSLUMARA_EXE=... -DOUTFILE=... find-simulator.nsi
; fslumara.ini, when the test wants one, lies beside the installer: the working folder.

!include "..\fslumara.nsh"

OutFile "${OUTFILE}"
RequestExecutionLevel user
SilentInstall silent

Var Folder
Var SimName
Var Status
Var Output
Var Result
Var ExFolder
Var ExName
Var ExVersion
Var ExLibrary
Var ExStatus
Var ExOutput

!macro SetRegisters
  StrCpy $0 "v0"
  StrCpy $1 "v1"
  StrCpy $2 "v2"
  StrCpy $3 "v3"
  StrCpy $4 "v4"
  StrCpy $5 "v5"
  StrCpy $6 "v6"
  StrCpy $7 "v7"
  StrCpy $8 "v8"
  StrCpy $9 "v9"
  StrCpy $R0 "r0"
  StrCpy $R1 "r1"
  StrCpy $R2 "r2"
  StrCpy $R3 "r3"
  StrCpy $R4 "r4"
  StrCpy $R5 "r5"
  StrCpy $R6 "r6"
  StrCpy $R7 "r7"
  StrCpy $R8 "r8"
  StrCpy $R9 "r9"
!macroend
!define Registers "$0$1$2$3$4$5$6$7$8$9$R0$R1$R2$R3$R4$R5$R6$R7$R8$R9"
!define Expected "v0v1v2v3v4v5v6v7v8v9r0r1r2r3r4r5r6r7r8r9"

; Appends "NAME:kept" or "NAME:deleted" and the error flag for one call of ${FslUndoCopy}.
!macro UndoCase NAME SIMULATOR FOLDER PROBE
  ClearErrors
  ${FslUndoCopy} "${SIMULATOR}" "${FOLDER}"
  ${If} ${Errors}
    StrCpy $Result "$Result ${NAME}:error"
  ${Else}
    StrCpy $Result "$Result ${NAME}:ok"
  ${EndIf}
  ${If} ${FileExists} "${PROBE}"
    StrCpy $Result "$Result,kept"
  ${Else}
    StrCpy $Result "$Result,deleted"
  ${EndIf}
!macroend

Section
  SetOutPath "$EXEDIR"
  InitPluginsDir
  File "/oname=$PLUGINSDIR\fslumara.exe" "${FSLUMARA_EXE}"
  !insertmacro SetRegisters
  ${FslFindSimulator} "$PLUGINSDIR\fslumara.exe" $Folder $SimName $Status $Output
  ${FslFindSimulatorEx} "$PLUGINSDIR\fslumara.exe" $ExFolder $ExName $ExVersion $ExLibrary $ExStatus $ExOutput
  StrCpy $Result "$Status|$SimName|$Folder$\r$\n"
  ${If} "${Registers}" == "${Expected}"
    StrCpy $Result "$Resultregisters kept$\r$\n"
  ${Else}
    StrCpy $Result "$Resultregisters changed: ${Registers}$\r$\n"
  ${EndIf}
  FileOpen $0 "$EXEDIR\found.txt" w
  FileWrite $0 $Result
  FileClose $0
  ${If} $Folder != ""
    CreateDirectory "$FolderAddon Scenery\Undo\scenery"
    FileOpen $0 "$FolderAddon Scenery\Undo\scenery\undo.bgl" w
    FileClose $0
    StrCpy $Result "undo:"
    !insertmacro SetRegisters
    !insertmacro UndoCase first-level $Folder "Addon Scenery" "$FolderAddon Scenery\Undo\scenery\undo.bgl"
    !insertmacro UndoCase dots $Folder "Addon Scenery\.." "$FolderAddon Scenery\Undo\scenery\undo.bgl"
    !insertmacro UndoCase empty-part $Folder "Addon Scenery\\Undo" "$FolderAddon Scenery\Undo\scenery\undo.bgl"
    !insertmacro UndoCase full-path $Folder "$FolderAddon Scenery\Undo" "$FolderAddon Scenery\Undo\scenery\undo.bgl"
    !insertmacro UndoCase no-simulator "" "Addon Scenery\Undo" "$FolderAddon Scenery\Undo\scenery\undo.bgl"
    !insertmacro UndoCase copy $Folder "Addon Scenery\Undo" "$FolderAddon Scenery\Undo"
    ${IfThen} ${FileExists} "$FolderAddon Scenery\*.*" ${|} StrCpy $Result "$Result addon-scenery:kept" ${|}
    ${If} "${Registers}" != "${Expected}"
      StrCpy $Result "$Result registers changed: ${Registers}"
    ${EndIf}
    FileOpen $0 "$EXEDIR\found.txt" a
    FileSeek $0 0 END
    FileWrite $0 "$Result$\r$\n"
    FileClose $0
  ${EndIf}
  FileOpen $0 "$EXEDIR\found.txt" a
  FileSeek $0 0 END
  FileWrite $0 "$ExStatus|$ExName|$ExFolder|$ExVersion|$ExLibrary$\r$\n"
  FileClose $0
SectionEnd
