What the command line takes: one option word and its arguments, or the usage.

  $ . "$TESTDIR/setup.sh"
  $ use_prefix fsx
  $ cd "$FSX_DIR"
  $ sim_folders "$FSX_DIR" 'Scenery\World' 'Addon Scenery\Lake Field'
  $ cfg '[General]' 'Title=FS Scenery' 'Description=FSX' 'Clean_on_Exit=TRUE' '' \
  >   '[Area.001]' 'Title=Default Terrain' 'Local=Scenery\World' 'Layer=1' 'Active=TRUE' 'Required=TRUE' \
  >   > "$FSX_CFG"
  $ cp "$FSX_CFG" before.cfg

Every run starts with the banner (the other transcripts leave it out: fslb). An empty
command line shows the usage, then an empty line; nothing else runs.

  $ fsl
   Orvik's FS Tessaro INSTALLER VERSION V3.0 - (c) 2026 The fslumara developers
   Usage: fslumara < command line option >
   Valid command line options are listed in the manual/readme file!
  

The same for an option without its dash (only batch files and the console add it), an
unknown option, a wrong number of words and a number word that is no number.

  $ for words in 's' '-nope' '-s extra' '-x' '-md 5 6' '-md x' '-a 1.5' '-a 99999999999'; do
  >   echo "== $words"; fslb $words
  > done
  == s
   Usage: fslumara < command line option >
   Valid command line options are listed in the manual/readme file!
  
  == -nope
   Usage: fslumara < command line option >
   Valid command line options are listed in the manual/readme file!
  
  == -s extra
   Usage: fslumara < command line option >
   Valid command line options are listed in the manual/readme file!
  
  == -x
   Usage: fslumara < command line option >
   Valid command line options are listed in the manual/readme file!
  
  == -md 5 6
   Usage: fslumara < command line option >
   Valid command line options are listed in the manual/readme file!
  
  == -md x
   Usage: fslumara < command line option >
   Valid command line options are listed in the manual/readme file!
  
  == -a 1.5
   Usage: fslumara < command line option >
   Valid command line options are listed in the manual/readme file!
  
  == -a 99999999999
   Usage: fslumara < command line option >
   Valid command line options are listed in the manual/readme file!
  

None of them touched the library.

  $ cmp before.cfg "$FSX_CFG"

The option word is found without regard to case; the command line command prints no
progress line, and a command that changes the library saves it.

  $ fslb -S
  $ cmp -s before.cfg "$FSX_CFG" || echo saved
  saved

Parameters beyond the fourth are dropped: this "-i" runs as the four-word command.

  $ fslb -i 'Addon Scenery\Lake Field' 'Lake Field' -1 'one more'
  $ show "$FSX_CFG" | tail -7
  [Area.002]
  Title=Lake Field
  Local=Addon Scenery\Lake Field
  Layer=2
  Active=TRUE
  Required=FALSE
  

Without a library there is nothing to work on: no simulator installed, or no scenery.cfg
where the simulator keeps it.

  $ rm "$FSX_CFG"
  $ fslb -s
   Could not determine installed FS versions or 'scenery.cfg' location!
  
  $ use_prefix none
  $ cd "$FSX_DIR"
  $ fslb
   Could not determine installed FS versions or 'scenery.cfg' location!
  

"--version" prints the banner and then the program's name and version, with exit status 0,
also without a simulator; words after it change nothing.

  $ fsl --version
   Orvik's FS Tessaro INSTALLER VERSION V3.0 - (c) 2026 The fslumara developers
   fslumara version 3.0
  $ fsl --VERSION -s; echo $?
   Orvik's FS Tessaro INSTALLER VERSION V3.0 - (c) 2026 The fslumara developers
   fslumara version 3.0
  0
