#!/bin/bash
# The two table screens, the 48 piece rows and the six stock sizes, as a
# user meets them: a piece typed into row 30 of All Part Sizes is found again
# after paging away and back, and is the largest piece, so it leads the list next time;
# Stock Sheets takes the six sizes, lays upright ones down on leaving, and
# its first size is the sheet of Enter Part Sizes. Saved, the job holds both.
# Usage: e2e_program_table_screens.sh PATH/TO/panelwise
set -u
. "$(dirname "$0")/tmux_harness.sh"
. "$(dirname "$0")/program_steps.sh"
program=$(realpath "$1")
cd "$E2E_DIR" || exit 1

row_shows() {  # ROW TEXT...: waits for the table row that starts "ROW. │"
  local row=$1
  shift
  e2e_wait_for "$(printf '│ %2d. │ %s' "$row" "$*")"
}

pw_start "$program"

pw_all_part_sizes
e2e_wait_for "Enter the length of piece required"
e2e_wait_for " PgDn "
row_shows 16 "   0.00"
# Two pages down is row 33; twelve fields back is the length of row 30.
e2e_keys PageDown PageDown
row_shows 48 "   0.00"
e2e_keys Up Up Up Up Up Up Up Up Up Up Up Up
pw_type_field 40; pw_type_field 25; pw_type_field 120; pw_type_field "Row thirty"
row_shows 30 "  40.00 │   25.00 │ 120 │ Row thirty"
e2e_wait_for " PgUp/PgDn "

# Away to row 1 and back by pages: row 30 still holds what was typed.
e2e_keys C-Home
row_shows 1 "   0.00"
e2e_wait_for " PgDn "
e2e_screen | grep -qF "Row thirty" && e2e_fail "row 30 is still shown on the first page"
e2e_keys PageDown
e2e_wait_for " PgUp/PgDn "
row_shows 30 "  40.00 │   25.00 │ 120 │ Row thirty"

# F1: the screen's own help; Esc goes back to the field.
e2e_keys F1
e2e_wait_for " All Part Sizes Help "
pw_esc
row_shows 30 "  40.00 │   25.00 │ 120 │ Row thirty"
pw_esc
pw_wait_menu "Enter all 48 part sizes"

# Sorted by area on leaving: the only piece leads the list.
e2e_keys Enter
row_shows 1 "  40.00 │   25.00 │ 120 │ Row thirty"
pw_esc
pw_wait_menu

# The stock: size 1 upright, size 2 the right way round.
pw_menu pps
e2e_wait_for " Stock Sheets "
e2e_wait_for "Sheet sizes are taken 1 to 6 in turn"
e2e_wait_for "Enter the length of the Raw Material Sheet"
pw_type_field 48; pw_type_field 96; pw_type_field 10
pw_type_field 120; pw_type_field 60; pw_type_field 3
e2e_wait_for "│  2.  │    120.0 │     60.0 │         3       │"
pw_esc
pw_wait_menu "Enter the six raw material sheet sizes"
e2e_keys Enter
e2e_wait_for "│  1.  │     96.0 │     48.0 │        10       │"
e2e_wait_for "│  2.  │    120.0 │     60.0 │         3       │"
pw_esc
pw_wait_menu

# Enter Part Sizes shows size 1 and the first piece rows of the same job.
pw_menu ppe
e2e_wait_for "Sheet Length     96.0     Sheet Height     48.0     Sheets in Stock   10"
e2e_wait_for "Row thirty"
pw_esc
pw_wait_menu

# Saved: piece 1 has 120 pieces, size 2 three sheets.
pw_menu pfs
pw_file_name tables
pw_wait_file_size TABLES.usr 2603
[ "$(od -An -tx1 -j$((180 + 1715)) -N2 TABLES.usr | tr -d ' ')" = 7800 ] ||
  e2e_fail "piece 1 quantity: $(od -An -tx1 -j$((180 + 1715)) -N2 TABLES.usr)"
[ "$(od -An -tx1 -j$((180 + 84)) -N4 TABLES.usr | tr -d ' ')" = 0a000300 ] ||
  e2e_fail "sheet quantities: $(od -An -tx1 -j$((180 + 84)) -N4 TABLES.usr)"
pw_exit
e2e_wait_exit 0
e2e_expect_clean_modes
e2e_stop
e2e_pass "table screens: row 30 typed and found after paging, sorted on leaving, six stock sizes, saved"
