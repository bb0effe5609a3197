#!/bin/bash
# The strong layout search chosen in the settings file: the sample job printed and
# viewed with its strong layout and labels printed from it; then a job of
# many small sizes whose search would take its whole minute, where the
# progress box shows and Esc keeps the best layout so far.
# Usage: e2e_program_strong_search.sh PATH/TO/panelwise PATH/TO/panelwise-batch
set -u
. "$(dirname "$0")/tmux_harness.sh"
. "$(dirname "$0")/program_steps.sh"
program=$(realpath "$1")
batch=$(realpath "$2")
sample=$(realpath "$(dirname "$0")/../../samples/CABINET.usr")
cd "$E2E_DIR" || exit 1
cp "$sample" CABINET.usr

pw_workshop_settings
printf 'search = strong\nstrong_seconds = 60\n' >Panelwise.cfg

# The layouts the program's own search and the strong one find for the sample.
"$batch" layout CABINET.usr --optimizer standard --seed 1 --placements own.lbl 2>/dev/null ||
  e2e_fail "batch layout"
"$batch" layout CABINET.usr --optimizer strong --seed 1 --placements strong.lbl 2>/dev/null ||
  e2e_fail "batch strong layout"
own_sheets=$(($(stat -c %s own.lbl) / 5200))
strong_sheets=$(($(stat -c %s strong.lbl) / 5200))
[ "$strong_sheets" -lt "$own_sheets" ] || e2e_fail "strong $strong_sheets sheets, own $own_sheets"

pw_start "$program"
pw_retrieve cabinet

# Printer & Screen Output with the strong search: its sheets on the page and
# the screen. The program's own search makes no random choice with one trial
# a sheet, so a layout other than its own is the strong one; how few sheets
# that takes depends on the time of day the program seeds its search with.
pw_menu psp
e2e_wait_for "Esc Menu"
e2e_keys End
e2e_wait_for "A total of"
pw_esc
pw_wait_menu "Perform the Sheet Layout calculations and print reports and/or labels"
cmp -s BF.lbl own.lbl && e2e_fail "BF.lbl is the program's own layout"
sheets=$(($(stat -c %s BF.lbl) / 5200))
[ "$sheets" -ge "$strong_sheets" ] && [ "$sheets" -le "$own_sheets" ] ||
  e2e_fail "$sheets sheets, the strong search found $strong_sheets, the program's $own_sheets"
grep -aqE "A total of +$sheets sheets of raw material were used" LPT1 ||
  e2e_fail "LPT1's summary is not of $sheets sheets"

# Labels from it: the last is of the strong layout's last sheet.
pw_menu pla
pw_answer y "Ready to print labels.  Continue? "
e2e_wait_for "Is the printer positioned at the first label."
pw_esc
pw_wait_menu "labels"
last=$(grep -aoE 'Sheet Number +[0-9]+' LPT1 | tail -n 1 | sed 's/  */ /g')
[ "$last" = "Sheet Number $sheets" ] || e2e_fail "labels end with $last"
pw_exit
e2e_wait_exit 0
e2e_stop

# 48 small sizes that never fill a sheet exactly: 14,400 pieces.
{
  echo "Kind,Length,Height,Quantity,Value"
  echo "sheet,97,49,999,"
  echo "kerf,,,,0.125"
  for i in $(seq 0 47); do
    printf 'piece,%s,%s,300,\n' "$(echo "2 * (1 + $i % 8) - 0.125" | bc)" "$(echo "2 * (1 + $i / 8) - 0.125" | bc)"
  done
} >many.csv
"$batch" import many.csv MANY.usr >/dev/null 2>&1 || e2e_fail "import of the many sizes"

pw_start "$program"
pw_menu pfr
pw_file_name many
pw_answer y "Replace Current Data"
pw_wait_menu "Retreive Data Files"
started=$SECONDS
pw_menu pss
e2e_wait_for " Strong search "
e2e_wait_for "Esc stops the search, keeping the best so far"
e2e_wait_for "of 60 s"
e2e_wait_for "Best so far  "
pw_esc
e2e_wait_for "Esc Menu"
[ $((SECONDS - started)) -lt 30 ] || e2e_fail "Esc did not stop the search"
e2e_screen | grep -qF " Strong search " && e2e_fail "the box is still on the sheet view"
pw_esc
pw_wait_menu "Display the Sheet Layouts"
# The placement file holds every piece: a record's first 200 numbers are
# the pieces on its sheet, 0 for an empty place.
placed=$(od -An -v -td2 -w5200 BF.lbl | awk '{ for (i = 1; i <= 200; i++) if ($i != 0) n++ } END { print n }')
[ "$placed" -eq 14400 ] || e2e_fail "$placed of the 14400 pieces placed"
pw_exit
e2e_wait_exit 0
e2e_expect_clean_modes
e2e_stop
e2e_pass "strong search: sample job printed, viewed and labelled; Esc keeps the best so far"
