; fslumara.nsh: NSIS macros that register a scenery with fslumara.exe.
;
;   !include "fslumara.nsh"
;
; Every macro that runs the program takes the path of fslumara.exe first and gives back the
; program's exit status and everything it printed (its banner and messages, in the console's
; OEM code page). The macros run the program with detailed exit statuses (they set
; FSLUMARA_EXIT_CODES=detailed in the installer's environment), so the status says what
; happened:
;   0  the command did what it asked
;   1  an error of the system (a scenery.cfg that cannot be written, a file that "-c" or
;      "-rf" could not copy or delete, ...); the library is unchanged
;   2  the command was refused before it ran (a folder that does not exist, ...)
;   3  the command ran and changed nothing it was asked to (the area is there already, ...)
;   4  no simulator, the forced one is not installed, or no library
;   "error"  the program could not be started
; Anything but 0 is a step that did not happen: stop, and show the output.
;
;   ${FslFindSimulator}   EXE FOLDER NAME STATUS OUTPUT       the simulator fslumara works on
;   ${FslFindSimulatorEx} EXE FOLDER NAME VERSION LIBRARY STATUS OUTPUT   ... with its number and library
;   ${FslForceVersion}    VERSION                             later runs work on that simulator
;   ${FslRun}             EXE ARGUMENTS STATUS OUTPUT
;   ${FslCopyScenery}     EXE SOURCE TARGET MODE STATUS OUTPUT  -c SOURCE TARGET MODE
;   ${FslRegister}        EXE FOLDER TITLE STATUS OUTPUT      -i+ FOLDER TITLE (with a backup)
;   ${FslRegisterAtLayer} EXE FOLDER TITLE LAYER STATUS OUTPUT  -i FOLDER TITLE LAYER
;   ${FslUnregister}      EXE TITLE STATUS OUTPUT             -i- TITLE (and its backup)
;   ${FslRemoveFiles}     EXE FOLDER STATUS OUTPUT            -rf FOLDER
;   ${FslUndoCopy}        SIMULATOR FOLDER                    takes out a copy never registered
;
; Folders may use fslumara's path variables: "%a\Harbour" is the Harbour folder below the
; simulator's Addon Scenery. "-rf" and ${FslUndoCopy} want the folder as the library holds
; it, relative to the simulator folder ("Addon Scenery\Harbour"). The program reads
; fslumara.ini from the installer's current folder (the last SetOutPath): find the simulator
; in the folder where the later steps run. The macros change no register ($0-$9, $R0-$R9).

!ifndef FSLUMARA_NSH
!define FSLUMARA_NSH

!include "LogicLib.nsh"

!macro _FslRun EXE ARGUMENTS STATUS OUTPUT
  ; Inherited by the program; setting it again each time costs nothing and keeps it set
  ; whatever the installer did to its environment meanwhile.
  System::Call 'kernel32::SetEnvironmentVariable(t "FSLUMARA_EXIT_CODES", t "detailed")'
  nsExec::ExecToStack '"${EXE}" ${ARGUMENTS}'
  Pop ${STATUS}
  Pop ${OUTPUT}
!macroend
!define FslRun "!insertmacro _FslRun"

; Runs "-ws" into a file of the installer's own; the callers read it and delete it.
!macro _FslWriteSimulatorFile EXE STATUS OUTPUT
  InitPluginsDir
  Delete "$PLUGINSDIR\fslumara-simulator.ini"
  ${FslRun} "${EXE}" '-ws "$PLUGINSDIR\fslumara-simulator.ini"' ${STATUS} ${OUTPUT}
!macroend

; Asks the program which simulator it works on ("-ws", which writes an INI file):
; FOLDER: the simulator's folder, ending with "\"; NAME: "FSX", "FS9", "FSX: Steam Edition",
; "Prepar3D v1" ... "Prepar3D v6". Both are empty when the program has nothing to work on
; (no simulator, the forced version not installed, no library): STATUS and OUTPUT say why.
; FOLDER, NAME, STATUS and OUTPUT must be four different variables.
!macro _FslFindSimulator EXE FOLDER NAME STATUS OUTPUT
  !insertmacro _FslWriteSimulatorFile "${EXE}" ${STATUS} ${OUTPUT}
  ReadINIStr ${FOLDER} "$PLUGINSDIR\fslumara-simulator.ini" "Simulator" "Folder"
  ReadINIStr ${NAME} "$PLUGINSDIR\fslumara-simulator.ini" "Simulator" "Name"
  ${If} ${STATUS} != 0
    StrCpy ${FOLDER} ""
    StrCpy ${NAME} ""
  ${EndIf}
  Delete "$PLUGINSDIR\fslumara-simulator.ini"
!macroend
!define FslFindSimulator "!insertmacro _FslFindSimulator"

; The same, and also VERSION, the simulator's number as "ForceVersion" and ${FslForceVersion}
; take it ("10" for FSX, "25" for Prepar3D v5), and LIBRARY, the path of its scenery.cfg.
; All four are empty when the program has nothing to work on. Seven different variables.
!macro _FslFindSimulatorEx EXE FOLDER NAME VERSION LIBRARY STATUS OUTPUT
  !insertmacro _FslWriteSimulatorFile "${EXE}" ${STATUS} ${OUTPUT}
  ReadINIStr ${FOLDER} "$PLUGINSDIR\fslumara-simulator.ini" "Simulator" "Folder"
  ReadINIStr ${NAME} "$PLUGINSDIR\fslumara-simulator.ini" "Simulator" "Name"
  ReadINIStr ${VERSION} "$PLUGINSDIR\fslumara-simulator.ini" "Simulator" "Version"
  ReadINIStr ${LIBRARY} "$PLUGINSDIR\fslumara-simulator.ini" "Simulator" "Library"
  ${If} ${STATUS} != 0
    StrCpy ${FOLDER} ""
    StrCpy ${NAME} ""
    StrCpy ${VERSION} ""
    StrCpy ${LIBRARY} ""
  ${EndIf}
  Delete "$PLUGINSDIR\fslumara-simulator.ini"
!macroend
!define FslFindSimulatorEx "!insertmacro _FslFindSimulatorEx"

; Every later run of the program works on the simulator of number VERSION (as
; ${FslFindSimulatorEx} gives it), over any fslumara.ini: an update and an uninstaller give
; the number recorded at install time, and work on that simulator whatever was installed
; since. An empty VERSION lets the program choose again.
!macro _FslForceVersion VERSION
  System::Call 'kernel32::SetEnvironmentVariable(t "FSLUMARA_FORCE_VERSION", t "${VERSION}")'
!macroend
!define FslForceVersion "!insertmacro _FslForceVersion"

; MODE for a file that exists in the target: 0 keep it, 1 overwrite it, 2 overwrite it
; unless it is newer, 3 delete every file of the target first. A first install takes 1, an
; update of your own folder 3 (see the manual). A file that could not be copied gives
; status 1 and a line naming it: do not register the scenery then.
!macro _FslCopyScenery EXE SOURCE TARGET MODE STATUS OUTPUT
  ${FslRun} "${EXE}" '-c "${SOURCE}" "${TARGET}" ${MODE}' ${STATUS} ${OUTPUT}
!macroend
!define FslCopyScenery "!insertmacro _FslCopyScenery"

!macro _FslRegister EXE FOLDER TITLE STATUS OUTPUT
  ${FslRun} "${EXE}" '-i+ "${FOLDER}" "${TITLE}"' ${STATUS} ${OUTPUT}
!macroend
!define FslRegister "!insertmacro _FslRegister"

!macro _FslRegisterAtLayer EXE FOLDER TITLE LAYER STATUS OUTPUT
  ${FslRun} "${EXE}" '-i "${FOLDER}" "${TITLE}" ${LAYER}' ${STATUS} ${OUTPUT}
!macroend
!define FslRegisterAtLayer "!insertmacro _FslRegisterAtLayer"

!macro _FslUnregister EXE TITLE STATUS OUTPUT
  ${FslRun} "${EXE}" '-i- "${TITLE}"' ${STATUS} ${OUTPUT}
!macroend
!define FslUnregister "!insertmacro _FslUnregister"

!macro _FslRemoveFiles EXE FOLDER STATUS OUTPUT
  ${FslRun} "${EXE}" '-rf "${FOLDER}"' ${STATUS} ${OUTPUT}
!macroend
!define FslRemoveFiles "!insertmacro _FslRemoveFiles"

; Takes a copied folder out again whose registration failed: "-rf" removes only a folder
; the library holds. SIMULATOR is the folder ${FslFindSimulator} gave, FOLDER the copy's
; folder relative to it ("Addon Scenery\Harbour"). Use it only for a folder that your copy
; made (it did not exist before): everything below it is deleted. The error flag is set when
; the folder could not be removed. Nothing is deleted, and the error flag is set, when
; SIMULATOR is empty, or FOLDER is no folder at least two levels below the simulator folder
; written with "\" alone: empty, a first-level folder ("Addon Scenery"), a full path, a path
; with "/" or ":", an empty part (a trailing "\" too) or a part that starts with "." ("..").
!macro _FslUndoCopy SIMULATOR FOLDER
  ; The arguments are taken before any register changes: they may name those registers.
  Push "${SIMULATOR}"
  Push "${FOLDER}"
  Exch $1  ; FOLDER
  Exch
  Exch $0  ; SIMULATOR
  Push $2  ; the position in FOLDER
  Push $3  ; the character there
  Push $4  ; "ok" once a "\" with a name after it was seen; "bad" for a refused one
  StrCpy $4 ""
  StrCpy $3 $1 1
  ${If} $0 == ""
  ${OrIf} $3 == "\"
  ${OrIf} $3 == "."
    StrCpy $4 "bad"
  ${EndIf}
  StrCpy $2 0
  ${DoWhile} $4 != "bad"
    StrCpy $3 $1 1 $2
    ${If} $3 == ""
      ${Break}
    ${EndIf}
    IntOp $2 $2 + 1
    ${If} $3 == "/"
    ${OrIf} $3 == ":"
      StrCpy $4 "bad"
    ${ElseIf} $3 == "\"
      StrCpy $3 $1 1 $2
      ${If} $3 == ""
      ${OrIf} $3 == "\"
      ${OrIf} $3 == "."
        StrCpy $4 "bad"
      ${Else}
        StrCpy $4 "ok"
      ${EndIf}
    ${EndIf}
  ${Loop}
  ${If} $4 == "ok"
    StrCpy $3 $0 1 -1
    ${If} $3 != "\"
      StrCpy $0 "$0\"
    ${EndIf}
    ClearErrors
    RMDir /r "$0$1"
  ${Else}
    SetErrors
  ${EndIf}
  Pop $4
  Pop $3
  Pop $2
  Pop $0
  Pop $1
!macroend
!define FslUndoCopy "!insertmacro _FslUndoCopy"

!endif
