#!/bin/bash
# The cuts in the sheet view: the sample job laid out with a quarter-inch
# edge trim (Panelwise.cfg); C shows the numbered cuts on sheet 1 with its
# totals, C again its cut list (the trim first), which holds on the next
# sheet, and C once more hides them; the summary then has no cut totals.
# Usage: e2e_program_sheet_cuts.sh PATH/TO/panelwise
set -u
. "$(dirname "$0")/tmux_harness.sh"
. "$(dirname "$0")/program_steps.sh"
program=$(realpath "$1")
sample=$(realpath "$(dirname "$0")/../../samples/CABINET.usr")
cd "$E2E_DIR" || exit 1
cp "$sample" CABINET.usr
printf 'edge_trim = 0.25\n' >Panelwise.cfg

totals='^ Cut sequence: [0-9]+ cuts, cut length [0-9]+\.[0-9]{2}, [0-9] stages$'

pw_start "$program"
pw_menu pfr
pw_file_name cabinet
pw_answer y "Replace Current Data"
pw_wait_menu "Retreive Data Files"

pw_menu pss
e2e_wait_for "Esc Menu  C Cuts"
e2e_line 2 | grep -qF "Cut sequence" && e2e_fail "cuts shown before C"

e2e_text c
e2e_wait_for "C Cut list"
e2e_line 1 | grep -qE "^ Sheet 1 " || e2e_fail "not sheet 1: $(e2e_line 1)"
e2e_line 2 | grep -qE "$totals" || e2e_fail "no totals under the heading: $(e2e_line 2)"
e2e_screen | grep -qF "│" || e2e_fail "no cut lines on the drawing"
sheet1=$(e2e_line 2)

e2e_text c
e2e_wait_for "C Drawing"
e2e_expect_line 3 "  Cut Stage  Direction        Fence      Length  Part"
e2e_line 4 | grep -qE '^ +1 +0  Trim edge +0\.13 +96\.00  Sheet$' || e2e_fail "the trim first: $(e2e_line 4)"
[ "$(e2e_line 2)" = "$sheet1" ] || e2e_fail "the list's totals differ from the drawing's"

before=$(e2e_screen)
e2e_keys NPage
pw_wait_change "$before"
e2e_line 1 | grep -qE "^ Sheet [2-9]" || e2e_fail "PgDn: $(e2e_line 1)"
e2e_expect_line 3 "  Cut Stage  Direction        Fence      Length  Part"

e2e_text c
e2e_wait_for "C Cuts"
e2e_line 2 | grep -qF "Cut sequence" && e2e_fail "cuts still shown after the third C"

e2e_keys End
e2e_wait_for "Summary of the sheet layouts"
e2e_screen | grep -qF "Cut totals for the job" && e2e_fail "job cut totals with the cuts hidden"
pw_esc
pw_wait_menu "Display the Sheet Layouts to the screen"
pw_exit
e2e_wait_exit 0
e2e_expect_clean_modes
e2e_stop
e2e_pass "sheet view: C shows the cuts, their list and hides them on the sample job"
