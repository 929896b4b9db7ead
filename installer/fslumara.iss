; fslumara.iss: Pascal Script functions for Inno Setup installers that register a scenery
; with fslumara.exe, the twins of the NSIS macros in fslumara.nsh.
;
;   #include "fslumara.iss"
;
; at the top level of the script (it opens a [Code] section of its own; a script may have
; several). Every function that runs the program takes the path of fslumara.exe first,
; gives back the program's exit status and puts everything it printed (its banner and
; messages) into Output. The program runs hidden, in the folder of that fslumara.exe, and so
; reads the fslumara.ini beside it. The functions run it with detailed exit statuses (they
; set FSLUMARA_EXIT_CODES=detailed in the installer's environment), so the status says what
; happened:
;   0  the command did what it asked
;   1  an error of the system (a scenery.cfg that cannot be written, ...); nothing changed
;   2  the command was refused before it ran (a folder that does not exist, ...)
;   3  the command ran and changed nothing it was asked to (the area is there already, ...)
;   4  no simulator, the forced one is not installed, or no library
;   FslNotStarted (-1)  the program could not be started (Output says why)
; Anything but 0 is a step that did not happen: stop, and show the output.
;
;   FslFindSimulator(Exe, Folder, Name, Version, LibraryFile, Output)  the simulator ("-ws")
;   FslForceVersion(Version)              later runs work on that simulator ('' lets it choose)
;   FslRun(Exe, Params, Output)
;   FslCopyScenery(Exe, Source, Target, Mode, Output)  -c SOURCE TARGET MODE
;   FslRegister(Exe, Folder, Title, Output)            -i+ FOLDER TITLE (with a backup)
;   FslRegisterAtLayer(Exe, Folder, Title, Layer, Output)  -i FOLDER TITLE LAYER
;   FslUnregister(Exe, Title, Output)                  -i- TITLE (and its backup)
;   FslRemoveFiles(Exe, Folder, Output)                -rf FOLDER
;   FslUndoCopy(Simulator, Folder): Boolean            takes out a copy never registered
;
; Folders may use fslumara's path variables: '%a\Harbour' is the Harbour folder below the
; simulator's Addon Scenery. "-rf" and FslUndoCopy want the folder as the library holds it,
; relative to the simulator folder ('Addon Scenery\Harbour'). A folder argument must not end
; with "\" (the quote after it would be taken as part of the word).

#ifndef FSLUMARA_ISS
#define FSLUMARA_ISS

[Code]
const
	FslNotStarted = -1;

function FslSetEnvironmentVariable(Name, Value: String): Boolean;
external 'SetEnvironmentVariableW@kernel32.dll stdcall';

function FslRun(const Exe, Params: String; var Output: String): Integer;
var
	Captured: TExecOutput;
	Code, I: Integer;
begin
	// Inherited by the program; setting it each time keeps it set whatever the installer did
	// to its environment meanwhile.
	FslSetEnvironmentVariable('FSLUMARA_EXIT_CODES', 'detailed');
	Output := '';
	try
		if not ExecAndCaptureOutput(Exe, Params, ExtractFileDir(Exe), SW_HIDE,
			ewWaitUntilTerminated, Code, Captured) then begin
			Output := SysErrorMessage(Code);
			Result := FslNotStarted;
			Exit;
		end;
	except
		Output := GetExceptionMessage;
		Result := FslNotStarted;
		Exit;
	end;
	for I := 0 to GetArrayLength(Captured.StdOut) - 1 do
		Output := Output + Captured.StdOut[I] + #13#10;
	for I := 0 to GetArrayLength(Captured.StdErr) - 1 do
		Output := Output + Captured.StdErr[I] + #13#10;
	Result := Code;
end;

// Makes every later run of the program work on the simulator of that number (Version as
// FslFindSimulator gives it, the numbers of "ForceVersion"), over any fslumara.ini: what an
// update and an uninstaller need to work on the simulator that was installed into. An
// empty Version lets the program choose again.
procedure FslForceVersion(const Version: String);
begin
	FslSetEnvironmentVariable('FSLUMARA_FORCE_VERSION', Version);
end;

// Asks the program which simulator it works on ("-ws", which writes an INI file): Folder,
// the simulator's folder, ending with "\"; Name: 'FSX', 'FS9', 'FSX: Steam Edition',
// 'Prepar3D v1' ... 'Prepar3D v6'; Version: its number as "ForceVersion" takes it ('10');
// LibraryFile: the path of its scenery.cfg. All are empty when the program has nothing to
// work on (no simulator, the forced version not installed, no library): the status and
// Output say why.
function FslFindSimulator(const Exe: String; var Folder, Name, Version, LibraryFile,
	Output: String): Integer;
var
	FileName: String;
begin
	FileName := ExpandConstant('{tmp}\fslumara-simulator.ini');
	DeleteFile(FileName);
	Result := FslRun(Exe, '-ws "' + FileName + '"', Output);
	Folder := '';
	Name := '';
	Version := '';
	LibraryFile := '';
	if Result = 0 then begin
		Folder := GetIniString('Simulator', 'Folder', '', FileName);
		Name := GetIniString('Simulator', 'Name', '', FileName);
		Version := GetIniString('Simulator', 'Version', '', FileName);
		LibraryFile := GetIniString('Simulator', 'Library', '', FileName);
	end;
	DeleteFile(FileName);
end;

// Mode for a file that exists in the target: 0 keep it, 1 overwrite it, 2 overwrite it
// unless it is newer, 3 delete every file of the target first. A first install takes 1, an
// update of your own folder 3 (see the manual).
function FslCopyScenery(const Exe, Source, Target: String; Mode: Integer;
	var Output: String): Integer;
begin
	Result := FslRun(Exe, '-c "' + Source + '" "' + Target + '" ' + IntToStr(Mode), Output);
end;

function FslRegister(const Exe, Folder, Title: String; var Output: String): Integer;
begin
	Result := FslRun(Exe, '-i+ "' + Folder + '" "' + Title + '"', Output);
end;

function FslRegisterAtLayer(const Exe, Folder, Title: String; Layer: Integer;
	var Output: String): Integer;
begin
	Result := FslRun(Exe, '-i "' + Folder + '" "' + Title + '" ' + IntToStr(Layer), Output);
end;

function FslUnregister(const Exe, Title: String; var Output: String): Integer;
begin
	Result := FslRun(Exe, '-i- "' + Title + '"', Output);
end;

function FslRemoveFiles(const Exe, Folder: String; var Output: String): Integer;
begin
	Result := FslRun(Exe, '-rf "' + Folder + '"', Output);
end;

// True for a folder at least two levels below the simulator folder written with "\" alone:
// not empty, no first-level folder ('Addon Scenery'), no full path, no "/" or ":", no empty
// part and no part that starts with "." ('..').
function FslIsCopyFolder(const Folder: String): Boolean;
var
	I, Levels: Integer;
	PartStart: Boolean;
begin
	Result := False;
	Levels := 0;
	PartStart := True;
	for I := 1 to Length(Folder) do begin
		if (Folder[I] = '/') or (Folder[I] = ':') then Exit;
		if PartStart and ((Folder[I] = '\') or (Folder[I] = '.')) then Exit;
		PartStart := Folder[I] = '\';
		if PartStart then Levels := Levels + 1;
	end;
	Result := (Levels > 0) and not PartStart;
end;

// Takes a copied folder out again whose registration failed: "-rf" removes only a folder
// the library holds. Simulator is the folder FslFindSimulator gave, Folder the copy's folder
// relative to it ('Addon Scenery\Harbour'). Use it only for a folder that your copy made (it
// did not exist before): everything below it is deleted. False when the folder could not be
// removed; nothing is deleted, and the result is false, when Simulator is empty or Folder is
// refused by FslIsCopyFolder.
function FslUndoCopy(const Simulator, Folder: String): Boolean;
var
	Path: String;
begin
	Result := False;
	if (Simulator = '') or not FslIsCopyFolder(Folder) then Exit;
	Path := AddBackslash(Simulator) + Folder;
	Result := DelTree(Path, True, True, True) or not DirExists(Path);
end;

#endif
