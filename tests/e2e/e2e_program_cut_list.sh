#!/bin/bash
# A cut list from another cutting program, in millimetres: imported from the
# File pull-down (the material asked for, the sheet asked for since the new
# job has no stock), laid out with Printer & Screen Output, and its labels
# printed; row 30 is on All Part Sizes, and the pages and the labels carry the
# list's sizes and labels.
# Usage: e2e_program_cut_list.sh PATH/TO/panelwise
set -u
. "$(dirname "$0")/tmux_harness.sh"
. "$(dirname "$0")/program_steps.sh"
program=$(realpath "$1")
samples=$(realpath "$(dirname "$0")/../../samples")
cd "$E2E_DIR" || exit 1
cp "$samples/Op.set" "$samples/Labl.set" .

# Thirty sizes of birch, a switched-off row and two of MDF that stay out.
{
  echo "Length,Width,Qty,Material,Label,Enabled"
  for n in $(seq 1 30); do
    echo "$((180 + 20 * n)),$((140 + 10 * n)),$((n % 3 + 1)),Birch 18,Panel $n,true"
  done
  echo "900,600,5,Birch 18,Left out,false"
  echo "600,400,1,MDF 16,Back,true"
  echo "500,400,2,MDF 16,Base,true"
} >parts.csv
pieces=0
for n in $(seq 1 30); do pieces=$((pieces + n % 3 + 1)); done

pw_start "$program"
pw_menu pfi
pw_file_name parts
e2e_wait_for "Choose the Material to Cut"
e2e_wait_for "MDF 16"
e2e_keys Enter  # Birch 18, the first
e2e_wait_for "Sheet Length"
e2e_text 2440
e2e_keys Enter
e2e_wait_for "Sheet Height"
e2e_text 1220
e2e_keys Enter
e2e_wait_for "Sheets in Stock"
e2e_text 20
e2e_keys Enter
e2e_wait_for "Cut List Notes"
e2e_wait_for "only the rows of Birch 18 were read"
pw_esc
pw_wait_menu "Read part sizes from a Cut List"

pw_menu psp
e2e_wait_for "Esc Menu"  # the sheets are on the screen until Esc
pw_esc
pw_wait_menu "Perform the Sheet Layout calculations and print reports and/or labels"
pw_expect_count 1 "Summary Page" LPT1
grep -aqF "The Sheet Size is   2440.0 by   1220.0" LPT1 || e2e_fail "LPT1 misses the sheet asked for"
for n in 1 17 30; do
  grep -aqE "Panel $n([^0-9]|\$)" LPT1 || e2e_fail "the pages miss the piece Panel $n"
done
grep -aqF "Left out" LPT1 && e2e_fail "the switched-off row was laid out"
grep -aqF "Back" LPT1 && e2e_fail "a piece of the other material was laid out"
[ -s BF.lbl ] || e2e_fail "no placements"

offset=$(stat -c %s LPT1)
pw_menu pla
pw_answer y "Ready to print labels.  Continue? "
e2e_wait_for "Is the printer positioned at the first label."
pw_esc
pw_wait_menu "Print All labels"
tail -c +$((offset + 1)) LPT1 >labels
labels=$(pw_count "Sheet Number" labels)
[ "$labels" -eq "$pieces" ] || e2e_fail "$labels labels for $pieces pieces"
[ "$(grep -aoE "Panel 30([^0-9]|\$)" labels | wc -l)" -eq $((30 % 3 + 1)) ] || e2e_fail "labels of Panel 30"

# The imported part sizes are not saved yet: the exit says so, and Y goes back
# to the menu.
pw_exit
pw_answer y "Warning - Data and/or Label Changes are NOT Saved. Save them?"
pw_wait_menu "Save Data File"

# All thirty sizes on All Part Sizes, largest first: the smallest, Panel 1, is
# row 30, on the table's second page.
pw_menu ppa
e2e_wait_for " All Part Sizes "
e2e_wait_for "│  1. │  780.00 │  440.00 │   1 │ Panel 30"
e2e_keys PageDown
e2e_wait_for "│ 30. │  200.00 │  150.00 │   2 │ Panel 1 "
pw_esc
pw_wait_menu "Enter all 48 part sizes"

# That visit changed nothing, but the import it did not see stays unsaved:
# the exit warns again, and N ends the program.
pw_exit
pw_answer n "Warning - Data and/or Label Changes are NOT Saved. Save them?"
e2e_wait_exit 0
e2e_expect_clean_modes
e2e_stop
e2e_pass "cut list: import with material and sheet, layout, labels"
