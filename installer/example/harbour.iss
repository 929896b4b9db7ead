; Example installer for Inno Setup 6: puts the Harbour scenery below the Addon Scenery folder
; of the simulator that fslumara works on and registers it there; its uninstaller takes both
; out again. Run again over an installation, it updates the scenery's files and leaves the
; registration. The simulator it installed into is recorded in simulator.ini in the
; installation folder; the update and the uninstaller work on that one, whatever was
; installed since.
;   ISCC /DFSLUMARA_EXE=path\to\fslumara.exe harbour.iss
; Exit status: 0 when all went well; 7 when nothing was installed because fslumara has no
; simulator to work on or one of its steps failed (what it printed is shown, and kept in
; fslumara.log in the installation folder). The uninstaller ends with 1 and removes none of
; its files when a step of fslumara failed.

#ifndef FSLUMARA_EXE
	#error Define FSLUMARA_EXE, the path of fslumara.exe
#endif
#include "..\fslumara.iss"

[Setup]
AppId=HarbourScenery
AppName=Harbour scenery
AppVersion=1.0
DefaultDirName={localappdata}\HarbourScenery
PrivilegesRequired=lowest
DisableDirPage=yes
DisableProgramGroupPage=yes
OutputDir=.
OutputBaseFilename=harbour-setup

[Files]
; Taken out into {tmp} before anything is installed: the steps of fslumara run from there.
Source: "{#FSLUMARA_EXE}"; DestName: "fslumara.exe"; Flags: dontcopy
Source: "Harbour\*"; DestDir: "{tmp}\Harbour"; Flags: dontcopy recursesubdirs
; The uninstaller's copy.
Source: "{#FSLUMARA_EXE}"; DestDir: "{app}"; DestName: "fslumara.exe"; Flags: ignoreversion

[UninstallDelete]
Type: files; Name: "{app}\simulator.ini"

[Code]
var
	SimFolder, SimName, SimVersion, SimLibrary: String;
	NewInstall: Boolean;

procedure LogStep(const Line, Output: String);
begin
	ForceDirectories(ExpandConstant('{app}'));
	SaveStringToFile(ExpandConstant('{app}\fslumara.log'), Line + #13#10 + Output, True);
end;

// Logs one step; any status but 0 is shown and gives the text that stops the installer.
function StepFailed(const Line: String; Status: Integer; const Output: String;
	var Message: String): Boolean;
begin
	LogStep(Line + ': ' + IntToStr(Status), Output);
	Result := Status <> 0;
	if Result then begin
		Message := Format('fslumara failed (%d):'#13#10'%s', [Status, Output]);
		SuppressibleMsgBox(Message, mbCriticalError, MB_OK, IDOK);
	end;
end;

// All of fslumara's steps run before Setup installs anything: when one fails, the installer
// stops with nothing of it installed (Setup's exit status 7).
function PrepareToInstall(var NeedsRestart: Boolean): String;
var
	Exe, Output, RecordFile, Message: String;
	Status: Integer;
	NewFolder: Boolean;
begin
	Result := '';
	Message := '';
	ExtractTemporaryFile('fslumara.exe');
	Exe := ExpandConstant('{tmp}\fslumara.exe');
	// An update: this installer ran before (its record is there). It works on the simulator
	// recorded then; its copy replaces the old files (mode 3: files the old version had and
	// this one has not go too); the area registered then stays.
	RecordFile := ExpandConstant('{app}\simulator.ini');
	NewInstall := not FileExists(RecordFile);
	if not NewInstall then
		FslForceVersion(GetIniString('Simulator', 'Version', '', RecordFile));
	Status := FslFindSimulator(Exe, SimFolder, SimName, SimVersion, SimLibrary, Output);
	if SimFolder = '' then begin
		Result := 'fslumara has no simulator to install into (' + IntToStr(Status) + '):'#13#10 +
			Output;
		SuppressibleMsgBox(Result, mbCriticalError, MB_OK, IDOK);
		Exit;
	end;
	ExtractTemporaryFiles('{tmp}\Harbour\*');
	LogStep(Format('simulator: %s (%s), %s, %s', [SimName, SimVersion, SimFolder, SimLibrary]), '');
	if not NewInstall then begin
		Status := FslCopyScenery(Exe, ExpandConstant('{tmp}\Harbour'), '%a\Harbour', 3, Output);
		StepFailed('update', Status, Output, Message);
		Result := Message;
		Exit;
	end;
	NewFolder := not DirExists(SimFolder + 'Addon Scenery\Harbour');
	Status := FslCopyScenery(Exe, ExpandConstant('{tmp}\Harbour'), '%a\Harbour', 1, Output);
	if not StepFailed('copy', Status, Output, Message) then begin
		Status := FslRegister(Exe, '%a\Harbour', 'Harbour', Output);
		StepFailed('register', Status, Output, Message);
	end;
	Result := Message;
	// A registration that failed takes out again the folder that this installer's copy made.
	if (Result <> '') and NewFolder then
		FslUndoCopy(SimFolder, 'Addon Scenery\Harbour');
end;

procedure CurStepChanged(CurStep: TSetupStep);
var
	RecordFile: String;
begin
	if (CurStep <> ssPostInstall) or not NewInstall then Exit;
	RecordFile := ExpandConstant('{app}\simulator.ini');
	SetIniString('Simulator', 'Version', SimVersion, RecordFile);
	SetIniString('Simulator', 'Name', SimName, RecordFile);
	SetIniString('Simulator', 'Folder', SimFolder, RecordFile);
end;

// The uninstaller's steps run before it removes anything: when one fails, it stops and
// leaves its own files, to be run again.
function InitializeUninstall(): Boolean;
var
	Exe, Output, Message: String;
	Status: Integer;
begin
	Exe := ExpandConstant('{app}\fslumara.exe');
	// The simulator installed into, not the one the program would choose today.
	FslForceVersion(GetIniString('Simulator', 'Version', '',
		ExpandConstant('{app}\simulator.ini')));
	Status := FslFindSimulator(Exe, SimFolder, SimName, SimVersion, SimLibrary, Output);
	Result := not StepFailed('simulator', Status, Output, Message);
	// Run again after it stopped at the unregistration, the files are gone already ("-rf"
	// would refuse the missing folder).
	if Result and DirExists(SimFolder + 'Addon Scenery\Harbour') then begin
		Status := FslRemoveFiles(Exe, 'Addon Scenery\Harbour', Output);
		Result := not StepFailed('remove files', Status, Output, Message);
	end;
	if Result then begin
		Status := FslUnregister(Exe, 'Harbour', Output);
		Result := not StepFailed('unregister', Status, Output, Message);
	end;
end;
