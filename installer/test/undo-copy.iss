; Test setup for the Inno Setup include: writes to undo.txt beside itself which folders
; FslIsCopyFolder takes, one "FOLDER=0|1" a line, then what FslUndoCopy did below the
; simulator folder given as /SIM=FOLDER, which holds Addon Scenery\Undo\scenery\undo.bgl.
; It stops in InitializeSetup (exit code 1) and so needs no display.
;   ISCC /O... undo-copy.iss

#include "..\fslumara.iss"

[Setup]
AppName=fslumara include test
AppVersion=1
DefaultDirName={tmp}\unused
PrivilegesRequired=lowest
Uninstallable=no
OutputBaseFilename=undo-copy

[Code]
var
	Lines: String;

procedure Take(const Folder: String);
begin
	Lines := Lines + Folder + '=' + IntToStr(Ord(FslIsCopyFolder(Folder))) + #13#10;
end;

procedure Undo(const Name, Simulator, Folder: String);
begin
	Lines := Lines + Name + ': ' + IntToStr(Ord(FslUndoCopy(Simulator, Folder)));
	if DirExists(ExpandConstant('{param:sim}') + '\Addon Scenery\Undo') then
		Lines := Lines + ' kept' + #13#10
	else
		Lines := Lines + ' deleted' + #13#10;
end;

function InitializeSetup(): Boolean;
var
	Sim: String;
begin
	Take('');
	Take('Addon Scenery');
	Take('Addon Scenery\');
	Take('Addon Scenery\Harbour');
	Take('Addon Scenery\Harbour\scenery');
	Take('Addon Scenery\Har.bour');
	Take('\Addon Scenery\Harbour');
	Take('C:\FSX\Addon Scenery\Harbour');
	Take('C:Addon Scenery\Harbour');
	Take('Addon Scenery/Harbour');
	Take('Addon Scenery\\Harbour');
	Take('Addon Scenery\Harbour\');
	Take('Addon Scenery\..');
	Take('..\Addon Scenery\Harbour');
	Take('Addon Scenery\.Harbour');
	Sim := ExpandConstant('{param:sim}');
	Undo('no simulator', '', 'Addon Scenery\Undo');
	Undo('first level', Sim, 'Addon Scenery');
	Undo('copy', Sim, 'Addon Scenery\Undo');
	if DirExists(Sim + '\Addon Scenery') then Lines := Lines + 'addon scenery kept' + #13#10;
	SaveStringToFile(ExpandConstant('{src}\undo.txt'), Lines, False);
	Result := False;
end;
