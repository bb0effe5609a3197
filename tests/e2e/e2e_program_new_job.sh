#!/bin/bash
# A new user's job from an empty folder: the settings start at zero; the
# operation settings, the company and a label format are entered, saved and
# read back after a restart; a sheet and pieces, the customer and a note are
# entered; leaving with unsaved changes warns (Y goes to Save, N leaves
# without saving); a printed layout and its labels carry what was entered.
# Usage: e2e_program_new_job.sh PATH/TO/panelwise
set -u
. "$(dirname "$0")/tmux_harness.sh"
. "$(dirname "$0")/program_steps.sh"
program=$(realpath "$1")
cd "$E2E_DIR" || exit 1

enter_times() { local i; for ((i = 0; i < $1; i++)); do e2e_keys Enter; done; }
# A settings screen: Esc twice (a choice field's list first), then the question.
leave_settings() {  # ANSWER
  pw_esc
  pw_esc
  pw_answer "$1" "Save data changes to disk? "
  pw_wait_menu
}

pw_start "$program"

# Operation settings: all zero on the first start.
pw_menu co
e2e_wait_for "Operation Settings"
e2e_wait_for "Square adjustment, 50 to 150 ...............   0"
e2e_wait_for "Efficiency target, 80 to 98 .................  0 %"
e2e_text yyy          # one layout per page, cover pages, summary page
enter_times 4         # printer mode, number format, cross hatch, intermediate layouts
pw_type_field 100        # square adjustment
enter_times 2         # pause, fixed orientation
pw_type_field 1          # size variation
pw_type_field 1          # trials per sheet
pw_type_field 90         # efficiency target
e2e_wait_for "│ Strong   │"  # the search's list opens by itself over the target
e2e_keys Escape
e2e_wait_for "Efficiency target, 80 to 98 ................. 90 %"
leave_settings y
pw_wait_file_size OP.set 27
[ "$(od -An -tx1 -N3 OP.set | tr -d ' ')" = 010101 ] || e2e_fail "OP.set: $(od -An -tx1 OP.set)"

# The company.
pw_menu cc
e2e_wait_for "Enter the Name/Address of Your Company"
pw_type_field "Birch Joinery"
pw_type_field "Unit 4, Mill Lane"
leave_settings y
pw_wait_file_size CO.set 150

# A label format: two across, 30 characters, 6 lines high, 1 between rows.
pw_menu cl
e2e_wait_for "Save and/or select label formats"
e2e_keys Enter        # setup 1
e2e_wait_for "Answering"
e2e_keys Enter        # no sample
e2e_wait_for "Enter the number of spaces to the first label"
pw_type_field 0; pw_type_field 2; pw_type_field 2; pw_type_field 1; pw_type_field 6; pw_type_field 30
e2e_wait_for "Save and/or select label formats"
leave_settings y
pw_wait_file_size Labl.set 65
[ "$(od -An -tx1 -j3 -N12 Labl.set | tr -d ' ')" = 000002000200010006001e00 ] ||
  e2e_fail "Labl.set: $(od -An -tx1 Labl.set)"

# Leave and start again: the settings are read back.
pw_exit
e2e_wait_exit 0
e2e_stop
pw_start "$program"
pw_menu co
e2e_wait_for "Efficiency target, 80 to 98 ................. 90 %"
e2e_wait_for "One sheet layout per page .................. Yes"
pw_esc
pw_esc
pw_wait_menu
pw_menu cc
e2e_wait_for "Birch Joinery"
pw_esc
pw_wait_menu

# The job: a sheet and three pieces, the customer, a note for both pages.
pw_menu ppe
e2e_wait_for "Enter the length of the Raw Material Sheet"
pw_type_field 48          # entered the short way round: the longer side goes first
pw_type_field 96
pw_type_field 10
pw_type_field 0.25        # kerf
pw_type_field 0.01        # cost per unit area
e2e_keys Enter         # cost basis: actual area
e2e_wait_for "Enter the length of piece required"
pw_type_field 30; pw_type_field 20; pw_type_field 4; pw_type_field Door
pw_type_field 20; pw_type_field 10; pw_type_field 3; pw_type_field Shelf
pw_type_field 48; pw_type_field 24; pw_type_field 2; pw_type_field "Side panel"
pw_esc
pw_wait_menu "Enter raw material sheet size"

pw_menu pc
e2e_wait_for "Enter the Name/Address of your customer's company"
pw_type_field "Alder Kitchens"
enter_times 6
e2e_wait_for "Enter a descriptive name for this job"
pw_type_field "Base units"
pw_esc
pw_wait_menu "Enter Customer information"

pw_menu pm
e2e_wait_for "Manufacturing Messages"
pw_type_field "Edge band the fronts"
e2e_keys Down Down Enter  # printed on both the cover and the layout pages
e2e_wait_for "Both"
pw_esc                    # from the second note
pw_wait_menu "Enter special notes"

# Exit warns; Y reopens the menu on Save, where Enter saves.
pw_exit
pw_answer y "Warning - Data and/or Label Changes are NOT Saved. Save them?"
pw_wait_menu "Save Data File - Push Enter to enter a file name"
e2e_keys Enter
pw_file_name job2
pw_wait_menu "Save Data File"
pw_wait_file_size JOB2.usr 2603
grep -aq "Alder Kitchens" JOB2.usr && grep -aq "Edge band the fronts" JOB2.usr ||
  e2e_fail "JOB2.usr misses the customer or the note"

# A printed layout of what was entered, then its sheets on the screen until Esc.
pw_menu psp
e2e_wait_for "Esc Menu"
pw_esc
pw_wait_menu "Perform the Sheet Layout calculations and print reports and/or labels"
for text in "Birch Joinery" "Alder Kitchens" "Base units" "Side panel" "Summary Page" \
  "The Sheet Size is     96.0 by     48.0"; do
  grep -aqF "$text" LPT1 || e2e_fail "LPT1 misses \"$text\""
done
[ "$(pw_count "Edge band the fronts" LPT1)" -ge 2 ] || e2e_fail "the note is not on cover and layout pages"

# Labels in the format entered: two to a row, the company on the last line.
pw_menu pla
pw_answer y "Ready to print labels.  Continue? "
e2e_wait_for "Is the printer positioned at the first label."
pw_esc
pw_wait_menu "Print All labels"
grep -aqE "^Door {26}  Door" LPT1 || e2e_fail "no row of two Door labels"
grep -aqE "^Mfg by Birch Joinery {10}  Mfg by Birch Joinery" LPT1 || e2e_fail "no company line"

# Saved: Exit ends at once.
pw_exit
e2e_wait_exit 0
e2e_stop

# A change left unsaved: N ends without writing anything.
pw_start "$program"
pw_menu pc
e2e_wait_for "Enter the Name/Address of your customer's company"
pw_type_field "Someone Else"
pw_esc
pw_wait_menu "Enter Customer information"
pw_exit
pw_answer n "Warning - Data and/or Label Changes are NOT Saved. Save them?"
e2e_wait_exit 0
e2e_expect_clean_modes
ls ./*.usr | grep -qv JOB2.usr && e2e_fail "N saved a job"
e2e_stop
e2e_pass "new job: settings saved and read back, job entered, exit warning, printed layout"
