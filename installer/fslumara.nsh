; fslumara.nsh: NSIS macros that register a scenery with fslumara.exe.
;
;   !include "fslumara.nsh"
;
; Every macro that runs the program takes the path of fslumara.exe first and gives back the
; program's exit status and everything it printed (its banner and messages, in the console's
; OEM code page). The exit status is 0 when the command ran, also when it was refused (a
; folder that does not exist, an area that is already there): read the output for that. 1
; means an error of the system, such as a scenery.cfg that cannot be written; "error" means
; the program could not be started.
;
;   ${FslFindSimulator}   FOLDER VERSION          FSX, else FS9, as fslumara chooses
;   ${FslRun}             EXE ARGUMENTS STATUS OUTPUT
;   ${FslCopyScenery}     EXE SOURCE TARGET STATUS OUTPUT     -c SOURCE TARGET 0
;   ${FslRegister}        EXE FOLDER TITLE STATUS OUTPUT      -i+ FOLDER TITLE (with a backup)
;   ${FslRegisterAtLayer} EXE FOLDER TITLE LAYER STATUS OUTPUT  -i FOLDER TITLE LAYER
;   ${FslUnregister}      EXE TITLE STATUS OUTPUT             -i- TITLE (and its backup)
;   ${FslRemoveFiles}     EXE FOLDER STATUS OUTPUT            -rf FOLDER
;
; Folders may use fslumara's path variables: "%a\Harbour" is the Harbour folder below the
; simulator's Addon Scenery. "-rf" wants the folder as the library holds it, relative to the
; simulator folder ("Addon Scenery\Harbour"). The program reads fslumara.ini from the
; installer's current folder (the last SetOutPath).

!ifndef FSLUMARA_NSH
!define FSLUMARA_NSH

!include "LogicLib.nsh"

; FOLDER: the simulator's folder, ending with "\"; empty when neither is installed.
; VERSION: "FSX", "FS9" or empty.
!macro _FslFindSimulator FOLDER VERSION
  StrCpy ${VERSION} ""
  ReadRegStr ${FOLDER} HKCU "Software\Microsoft\Microsoft Games\Flight Simulator\10.0" "AppPath"
  ${If} ${FOLDER} != ""
    StrCpy ${VERSION} "FSX"
  ${Else}
    ReadRegStr ${FOLDER} HKCU "Software\Microsoft\Microsoft Games\Flight Simulator\9.0" "AppPath"
    ${If} ${FOLDER} == ""
      ; FS9 installations that never ran under this user are registered machine-wide only.
      ReadRegStr ${FOLDER} HKLM "Software\Microsoft\Microsoft Games\Flight Simulator\9.0" "EXE Path"
    ${EndIf}
    ${If} ${FOLDER} != ""
      StrCpy ${VERSION} "FS9"
    ${EndIf}
  ${EndIf}
  ${If} ${FOLDER} != ""
  ${AndIf} ${FOLDER} != "\"
    StrCpy $R9 ${FOLDER} 1 -1
    ${If} $R9 != "\"
      StrCpy ${FOLDER} "${FOLDER}\"
    ${EndIf}
  ${EndIf}
!macroend
!define FslFindSimulator "!insertmacro _FslFindSimulator"

!macro _FslRun EXE ARGUMENTS STATUS OUTPUT
  nsExec::ExecToStack '"${EXE}" ${ARGUMENTS}'
  Pop ${STATUS}
  Pop ${OUTPUT}
!macroend
!define FslRun "!insertmacro _FslRun"

!macro _FslCopyScenery EXE SOURCE TARGET STATUS OUTPUT
  ${FslRun} "${EXE}" '-c "${SOURCE}" "${TARGET}" 0' ${STATUS} ${OUTPUT}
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

!endif
