#!/bin/bash
# The terminal closed while an entry screen is open and a value is being
# typed: the hang-up save holds what the screen holds, the fields entered
# before and the value being typed, as if Enter had been pressed. On each of
# All Part Sizes, Enter Part Sizes, Customer Info, Mfg Messages and Grain
# and Edges, for a new job (saved as PANELWISE.SAV.usr, its details as
# PANELWISE.SAV.dtl).
# Usage: e2e_program_hangup_open_screen.sh PATH/TO/panelwise
set -u
. "$(dirname "$0")/tmux_harness.sh"
. "$(dirname "$0")/program_steps.sh"
program=$(realpath "$1")
cd "$E2E_DIR" || exit 1
printf -v run '%q' "$program"

# bytes_at OFFSET COUNT: those bytes of the emergency file, in hex.
bytes_at() { od -An -tx1 -j "$1" -N "$2" PANELWISE.SAV.usr | tr -d ' \n'; }

# start_on LETTERS: starts the program afresh, without a hang-up save, and
# opens the menu item of those hot letters.
start_on() {
  rm -f PANELWISE.SAV.* .pwsave-*.tmp
  e2e_start_line "exec $run"
  e2e_wait_for "Push Any Key to Continue"
  e2e_keys Space
  pw_menu "$1"
}

# hang_up_while_typing NAME LETTERS WAIT FIRST SECOND [ENTERS]: opens the
# screen by its hot letters, waits for WAIT, types FIRST and Enter (ENTERS
# times, default 1, to pass fields between), then SECOND, and closes the
# terminal before SECOND is entered.
hang_up_while_typing() {
  start_on "$2"
  e2e_wait_for "$3"
  e2e_text "$4"
  local enters
  for ((enters = 0; enters < ${6:-1}; enters++)); do
    e2e_keys Enter
    sleep 0.2
  done
  local before
  before=$(e2e_screen)
  e2e_text "$5"
  pw_wait_change "$before"
  e2e_screen | grep -qF "$5" || e2e_fail "$1: $5 is not on the screen"
  hang_up_and_check "$1"
}

# hang_up_and_check NAME: closes the terminal, waits for the program to end
# and checks the emergency save is there, whole.
hang_up_and_check() {
  e2e_hang_up
  local deadline=$((SECONDS + E2E_TIMEOUT))
  while pgrep -f "^$program" >/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.05; done
  [ -f PANELWISE.SAV.usr ] || e2e_fail "$1: no hang-up save (left: $(ls -A | tr '\n' ' '))"
  [ "$(stat -c %s PANELWISE.SAV.usr)" -eq 2603 ] || e2e_fail "$1: the hang-up save is not whole"
  ! ls -A | grep -q '^\.pwsave-' || e2e_fail "$1: a temporary file was left"
}

# The job's records: CustomerInfo at 0, JobData at 180, MessageSet at 1993;
# sizes are 6-byte reals (720: 8a 00 00 00 00 34, 560: ... 0c, 96: 87 ... 40).
hang_up_while_typing "All Part Sizes" ppa " All Part Sizes " 720 560
[ "$(bytes_at $((180 + 1127)) 6)" = 8a0000000034 ] || e2e_fail "All Part Sizes: length $(bytes_at 1307 6)"
[ "$(bytes_at $((180 + 1421)) 6)" = 8a000000000c ] || e2e_fail "All Part Sizes: height $(bytes_at 1601 6)"

hang_up_while_typing "Enter Part Sizes" ppe "Enter the length of the Raw Material Sheet" 720 96
[ "$(bytes_at 180 6)" = 8a0000000034 ] || e2e_fail "Enter Part Sizes: sheet length $(bytes_at 180 6)"
[ "$(bytes_at $((180 + 36)) 6)" = 870000000040 ] || e2e_fail "Enter Part Sizes: sheet height $(bytes_at 216 6)"

hang_up_while_typing "Customer Info" pc "Customer" "Alder Kitchens" "Birch Lane"
[ "$(head -c 15 PANELWISE.SAV.usr | tail -c 14)" = "Alder Kitchens" ] || e2e_fail "Customer Info: name 1"
[ "$(head -c 45 PANELWISE.SAV.usr | tail -c 10)" = "Birch Lane" ] || e2e_fail "Customer Info: name 2"

# Past the first note's "Printed on" choice to the second note.
hang_up_while_typing "Mfg Messages" pm "Manufacturing Messages" "Edge band the fronts" "Oil the tops" 2
[ "$(head -c $((1993 + 21)) PANELWISE.SAV.usr | tail -c 20)" = "Edge band the fronts" ] ||
  e2e_fail "Mfg Messages: note 1"
grep -aqF "Oil the tops" PANELWISE.SAV.usr || e2e_fail "Mfg Messages: the note being typed"

# hang_up_on_grain_and_edges NAME [BACK]: types a band into Edge L1 of the
# first row of Grain and Edges and closes the terminal there, or, with BACK,
# after Enter and Esc back to All Part Sizes.
hang_up_on_grain_and_edges() {
  start_on ppa
  e2e_wait_for "Shift-F5 grain/edges"
  e2e_keys S-F5
  e2e_wait_for " Grain and Edges "
  e2e_keys Enter
  sleep 0.2
  local before
  before=$(e2e_screen)
  e2e_text abs2
  pw_wait_change "$before"
  e2e_screen | grep -qF "ABS2" || e2e_fail "$1: ABS2 is not on the screen"
  if [ -n "${2:-}" ]; then
    e2e_keys Enter
    sleep 0.2
    e2e_keys Escape
    e2e_wait_for "Shift-F5 grain/edges"
  fi
  hang_up_and_check "$1"
  [ -f PANELWISE.SAV.dtl ] || e2e_fail "$1: no details saved"
  # Piece size 1's band of L1: a string[8] from byte 1 of the details, 8 past the header.
  [ "$(od -An -c -j 9 -N 5 PANELWISE.SAV.dtl | tr -d ' \n')" = '004ABS2' ] ||
    e2e_fail "$1: band $(od -An -c -j 9 -N 5 PANELWISE.SAV.dtl)"
}

hang_up_on_grain_and_edges "Grain and Edges"
hang_up_on_grain_and_edges "All Part Sizes after Grain and Edges" back

e2e_pass "hang-up with an entry screen open: the save holds the screen's values and the one being typed"
