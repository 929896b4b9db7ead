The usage with every option, and the version (usage.t shows it): asked for with words that
are no options of the table, and answered before the settings and the simulator check, so that they work
without a simulator.

  $ . "$TESTDIR/setup.sh"
  $ use_prefix none
  $ cd "$FSX_DIR"

"--help" lists every option of the table with its arguments and what it does, with exit
status 0, although no simulator is installed.

  $ fslb --help
   Usage: fslumara < command line option >
   Options, their arguments and what they do:
    -g                           no operation
    -f folder switch             find a layer by its folder; activate it when switch is 1
    -s                           number the layers 1, 2, 3... in their order
    -md layer                    move a layer down (swap with the next lower one)
    -mu layer                    move a layer up (swap with the next higher one)
    -i folder title layer        insert an area
    -d layer                     delete a layer
    -di                          delete all inactive layers
    -a layer                     activate a layer
    -t layer                     toggle a layer between active and inactive
    -c source target mode        copy a scenery folder tree
    -r layer                     delete the files and folders of a layer's folder
    -ia folder                   no operation
    -x switch                    check the library; remove broken areas when switch is 1
    -ft title switch             find a layer by its title; activate it when switch is 1
    -dt title                    delete the layer with this title
    -b file                      run a batch file
    -bu file destination title   run a batch file as an installer (any number of words: it asks)
    -rf folder                   -r for the layer whose folder this is
    -v- layer number number      no operation
    -v+ layer number number      no operation
    -p text                      pause until a line is entered
    -il folder                   no operation
    -vl folder                   no operation
    -gc                          no operation
    -sg                          no operation
    -sa                          no operation
    -gu number                   no operation
    -gd number                   no operation
    -gr                          no operation
    -ca file                     activate a saved configuration
    -cs file                     save the configuration to a file
    -ta                          no operation
    -gf folder                   no operation
    -sc                          no operation
    -k                           enter console mode
    -kq                          leave console mode
    -ks file                     save the console command list
    -kl file                     load a console command list
    -ka file                     append the console command list to a file
    -aa switch                   set Active of every area below Addon Scenery
    -ag number switch            no operation
    -as text switch              set Active of every area whose folder contains text
    -i+ folder title             insert an area, with a backup of scenery.cfg
    -i- title                    delete the area inserted by -i+, and its backup
    -ws file                     write the simulator it works on to a file, for installers
    --help, -h, /?               show this list of options
    --version                    show the program's version
   The manual describes each option with examples (man fslumara, docs/manual.md).
  $ fslb --help > help.txt; echo $?
  0

"-h", "/?" and the words in other letter cases print the same; words after them change
nothing.

  $ for words in '-h' '/?' '--HELP' '-H' '--help -s' '-h extra words here'; do
  >   fslb $words | cmp -s - help.txt || echo "differs: $words"
  > done

With a simulator forced in the settings file that is not installed, a run ends with the
setup error; the usage and the version do not look at the settings, and nothing is written.

  $ printf '[Main]\r\nForceVersion=10\r\n' > fslumara.ini
  $ fslb -s
   Error while determining FS application path and/or simobject/scenery paths!
   Please check your "fslumara.ini" settings and registry entries!
  $ fslb -h | cmp - help.txt
  $ fslb --version | sed 's/ [0-9.]*$/ N/'
   fslumara version N
  $ ls
  fslumara.ini
  help.txt

The same words inside a batch file or at the console prompt are no options: they are
refused like any unknown word.

  $ use_prefix fsx
  $ cd "$FSX_DIR"
  $ two_areas > "$FSX_CFG"
  $ printf '%s\n' '--help' '-h' | fslb -k
   >  Usage: fslumara < command line option >
   Valid command line options are listed in the manual/readme file!
   >  Usage: fslumara < command line option >
   Valid command line options are listed in the manual/readme file!
   >  (no-eol)
