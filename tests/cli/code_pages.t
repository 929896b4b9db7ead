The ANSI code page follows the locale, as Wine chooses it for Windows programs: in a Polish
locale (1250) titles and folders are written in that code page and its letters compare
without case; both builds write the same bytes. Skipped where the machine lacks the locale.

  $ locale -a 2>/dev/null | grep -qix 'pl_PL.utf-\?8' || exit 80
  $ . "$TESTDIR/setup.sh"
  $ use_prefix fsx
  $ cd "$FSX_DIR"
  $ sim_folders "$FSX_DIR" 'Scenery\World' 'Addon Scenery\Łódź'
  $ cfg '[General]' 'Title=FS Scenery' 'Description=FSX' 'Clean_on_Exit=TRUE' '' \
  >   '[Area.001]' 'Title=World' 'Local=Scenery\World' 'Layer=1' 'Active=TRUE' \
  >   'Required=TRUE' '' > "$FSX_CFG"
  $ LC_ALL=pl_PL.UTF-8 fsl -i 'Addon Scenery\Łódź' 'Łódź Żerań' 2 > /dev/null
  $ sed -n '/^\[Area.002\]/,$p' "$FSX_CFG" | iconv -f CP1250 -t UTF-8 | sed 's/\r$//'
  [Area.002]
  Title=Łódź Żerań
  Local=Addon Scenery\Łódź
  Layer=2
  Active=TRUE
  Required=FALSE
  

The title is found without case in the Polish code page; in the C locale the letters are
not even in the code page (1252).

  $ LC_ALL=pl_PL.UTF-8 fsl -ft 'ŁÓDŹ żerań' 0 | grep Result
    Result (-1 = no): 2
  $ fsl -ft 'ŁÓDŹ żerań' 0 | grep Result
    Result (-1 = no): -1
