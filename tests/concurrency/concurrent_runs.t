Many runs at once on one library, as installers started together make them: processes
that each insert areas one run at a time, batch files of inserts, and sorting runs beside
them. Every insert a run reports is in the library afterwards, no area number is used
twice, and the library always loads. (Under Wine, where a run takes far longer, fewer.)

  $ . "$TESTDIR/../cli/setup.sh"
  $ use_prefix fsx
  $ cd "$FSX_DIR"
  $ if [ "$FSL_TARGET" = windows ]; then procs=4 inserts=5 batches=3 lines=5 sorts=3
  > else procs=16 inserts=20 batches=8 lines=20 sorts=20; fi
  $ cfg '[General]' 'Title=FS' 'Description=FSX' 'Clean_on_Exit=TRUE' '' > "$FSX_CFG"
  $ for p in $(seq $procs); do for i in $(seq $inserts); do
  >   mkdir -p "P$p/A$i/scenery"; done; done
  $ for b in $(seq $batches); do for i in $(seq $lines); do
  >   mkdir -p "B$b/A$i/scenery"; printf -- '-i C:\\FSX\\B%s\\A%s B%s-A%s -1\r\n' $b $i $b $i
  > done > "batch$b.txt"; done

Each process inserts its folders one run at a time and notes each insert that succeeded.

  $ for p in $(seq $procs); do
  >   (for i in $(seq $inserts); do
  >     fsl -i "C:\\FSX\\P$p\\A$i" "P$p-A$i" -1 >/dev/null 2>&1 && echo "P$p\\A$i"
  >   done > "reported$p") &
  > done; wait
  $ cat reported* | wc -l | grep -qx $((procs * inserts)) && echo every run succeeded
  every run succeeded

Batch files, with sorting runs beside them:

  $ for b in $(seq $batches); do
  >   (fsl -b "batch$b.txt" >/dev/null 2>&1 && for i in $(seq $lines); do echo "B$b\\A$i"; done > "reported-b$b") &
  > done
  $ (for s in $(seq $sorts); do fsl -s >/dev/null 2>&1 || echo "sort $s failed"; done) &
  $ wait
  $ cat reported-b* | wc -l | grep -qx $((batches * lines)) && echo every batch succeeded
  every batch succeeded

The library holds every reported folder once, under distinct area numbers, and loads.

  $ sed 's/\r$//' "$FSX_CFG" | sed -n 's/^Local=//p' | sort > listed
  $ cat reported* | sort | comm -13 listed -
  $ sort listed | uniq -d
  $ wc -l < listed | grep -qx $((procs * inserts + batches * lines)) && echo all there
  all there
  $ sed 's/\r$//' "$FSX_CFG" | grep '^\[Area\.' | sort | uniq -d
  $ fsl -x >/dev/null && echo loads
  loads
