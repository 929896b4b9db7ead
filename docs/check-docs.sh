#!/usr/bin/env bash
# Keeps the manual and the man page in step with the program:
#   check-docs.sh OPTION_TABLE MANUAL MAN_PAGE VERSION
# - the manual's option table lists every option of the program's table, in its order, with
#   its number of words, its arguments and what it does (the usage's texts, which the manual
#   sets in italics and code), and its text gives their number, how many run an operation
#   and how many have none;
# - the man page has an entry for every option;
# - every example of the man page is a command that the manual runs;
# - the man page names the version.
set -euo pipefail
table=$1 manual=$2 man=$3 version=$4
status=0
fail() { echo "$*" >&2; status=1; }

# Rows of the program's table, two lines each from "TOptionRow kRows[] = {" to "};":
# {"-f", 3, akPathSwitch, ..., RunFindPath, (nullptr: no operation), then the usage's texts
# "folder switch", "find a layer by its folder; ..."},
body=$(sed -n '/TOptionRow [A-Za-z]*\[\] = {/,/^};/p' "$table")
rows=$(grep '^ *{' <<<"$body" || true)
texts=$(grep '^ *"' <<<"$body" | sed 's/^ *"\(.*\)", "\(.*\)"},.*/\1|\2/' || true)
count=$(grep -c . <<<"$rows" || true)
[ "$count" -gt 0 ] || fail "$table: no rows of the option table found"
program=$(grep -o '^ *{"-[^"]*", [0-9]*,' <<<"$rows" | sed 's/ *{"\([^"]*\)", \([0-9]*\),/\1 \2/')
[ "$(grep -c . <<<"$program")" -eq "$count" ] ||
  fail "$table: of $count rows only $(grep -c . <<<"$program") read as {\"-name\", words, ...}"
operations=$(grep -cv 'nullptr' <<<"$rows" || true)
# The rows without an operation but the batch options, which the main step runs.
idle=$(grep 'nullptr' <<<"$rows" | grep -cv 'akBatch' || true)
[ "$(grep -c . <<<"$texts")" -eq "$count" ] ||
  fail "$table: not every row has its arguments and description on its second line"

# Rows of the manual's table: | 1 | `-f` | 3 | ...
documented=$(sed -n 's/^| [0-9]* | `\([^`]*\)` | \([0-9]*\) |.*/\1 \2/p' "$manual")
diff <(echo "$program") <(echo "$documented") >&2 ||
  fail "$manual: the option table differs from the program's (< program, > manual)"
# The same rows' arguments and descriptions: | 1 | `-f` | 3 | *folder* *switch* | find ... |
described=$(sed -n 's/^| [0-9]* | `[^`]*` | [0-9]* |\([^|]*\)|\([^|]*\)|.*/\1|\2/p' "$manual" |
  sed -e 's/[*`]//g' -e 's/ *| */|/' -e 's/^ *//' -e 's/ *$//')
diff <(echo "$texts") <(echo "$described") >&2 ||
  fail "$manual: the options' arguments or descriptions differ from the usage's (< program, > manual)"
grep -q "^All $count options of the full command set" "$manual" ||
  fail "$manual: does not say \"All $count options of the full command set\""
grep -q "edition $operations of them run an operation" "$manual" ||
  fail "$manual: does not say that $operations of them run an operation"
grep -q "and $idle have no$" "$manual" ||
  fail "$manual: does not say that $idle have no operation"

# Man page entries: the first word of the line after each .TP in the OPTIONS section.
entries=$(awk '/^\.SH/ { options = ($0 ~ /^\.SH OPTIONS/) }
  options && tp && /^\.BI? / { print $2 } { tp = ($0 == ".TP") }' "$man" | sed 's/\\-/-/g')
diff <(cut -d' ' -f1 <<<"$program" | sort) <(sort <<<"$entries") >&2 ||
  fail "$man: the option entries differ from the program's options (< program, > man page)"

# Examples of the man page, as the manual types them (alone or before "; more commands").
while IFS= read -r example; do
  grep -F "    \$ $example" "$manual" | cut -c7- |
    grep -qxE "$(sed 's/[][\\.*^$+?(){}|/]/\\&/g' <<<"$example")( *;.*)?" ||
    fail "$man: example not run by the manual: $example"
done < <(awk '/^\.SH/ { examples = ($0 ~ /^\.SH EXAMPLES/) }
  examples && tp && /^\.B / { sub(/^\.B /, ""); print } { tp = ($0 == ".TP") }' "$man" |
  sed -e "s/\\\\(aq/'/g" -e 's/\\e/\\/g' -e 's/\\-/-/g')

grep -q "^\.TH FSLUMARA 1 .*\"fslumara $version\"" "$man" || fail "$man: .TH does not name version $version"
exit $status
