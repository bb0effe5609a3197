#!/bin/bash
# The sheets on the screen: View Layouts before any run says there are none;
# Screen Output on the sample job draws sheet 1 with its pieces, pages on to
# the summary and back to the menu; after a restart View Layouts shows the
# same sheets from the placement file, and a click on the key line leaves.
# Usage: e2e_program_sheet_view.sh PATH/TO/panelwise
set -u
. "$(dirname "$0")/tmux_harness.sh"
. "$(dirname "$0")/program_steps.sh"
program=$(realpath "$1")
sample=$(realpath "$(dirname "$0")/../../samples/CABINET.usr")
cd "$E2E_DIR" || exit 1
cp "$sample" CABINET.usr

# pw_page_to_summary: PgDn until the summary shows (a run of the sample
# takes a few sheets; more than 20 pages would be a fault).
pw_page_to_summary() {
  local pages=0 before
  until e2e_screen | grep -qF "Summary of the sheet layouts"; do
    [ $pages -lt 20 ] || e2e_fail "no summary after $pages pages"
    before=$(e2e_screen)
    e2e_keys NPage
    pw_wait_change "$before"
    pages=$((pages + 1))
  done
}

pw_start "$program"
pw_menu psv
pw_answer Escape "There are no sheet layouts yet."
pw_wait_menu "View the Sheet Layouts of the last job"

pw_menu pfr
pw_file_name cabinet
pw_answer y "Replace Current Data"
pw_wait_menu "Retreive Data Files"

pw_menu pss
e2e_wait_for "Esc Menu"
e2e_line 1 | grep -qE "^ Sheet 1 .*Stock 96\.0 x 48\.0 .*Efficiency [0-9.]+%" ||
  e2e_fail "heading of sheet 1: $(e2e_line 1)"
e2e_screen | grep -qE "[0-9]+\.[0-9]{2} x [0-9]+\.[0-9]{2}" || e2e_fail "no piece size on sheet 1"
e2e_screen | grep -qF "Door" || e2e_fail "no piece description on sheet 1"
e2e_screen -e | grep -qE $'\e\\[4[1-6]m' || e2e_fail "no coloured piece on sheet 1"
pw_page_to_summary
sheets=$(($(stat -c %s BF.lbl) / 5200))
e2e_screen | grep -qE "A total of +$sheets sheets of raw material were used" ||
  e2e_fail "the summary does not count the $sheets sheets of BF.lbl"
pw_esc
pw_wait_menu "Display the Sheet Layouts to the screen"
pw_exit
e2e_wait_exit 0
e2e_stop

# A restart reads the sheets back from BF.lbl without laying out again.
cp BF.lbl placements.before
pw_start "$program"
pw_menu psv
e2e_wait_for "Esc Menu"
e2e_line 1 | grep -qE "^ Sheet 1 " || e2e_fail "View Layouts heading: $(e2e_line 1)"
pw_page_to_summary
e2e_screen | grep -qE "A total of +$sheets sheets of raw material were used" || e2e_fail "summary after restart"
# A left click on "Esc Menu" of the key line leaves the view.
column=$(e2e_line 25 | awk '{ print index($0, "Esc Menu") }')
[ "$column" -gt 0 ] || e2e_fail "no Esc on the key line"
printf -v sgr '\e[<0;%d;25m' $((column + 1))
e2e_hex $(printf '%s' "$sgr" | od -An -tx1)
pw_wait_menu "View the Sheet Layouts of the last job"
cmp -s BF.lbl placements.before || e2e_fail "View Layouts changed the placement file"
pw_exit
e2e_wait_exit 0
e2e_expect_clean_modes
e2e_stop
e2e_pass "sheet view: Screen Output pages to the summary, View Layouts after a restart"
