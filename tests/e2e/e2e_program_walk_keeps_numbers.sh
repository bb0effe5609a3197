#!/bin/bash
# Walking through the part sizes of the sample job without typing changes
# nothing: saved under a new name, its kerf (an eighth, more decimals than
# the field shows) is the same six bytes as in the file retrieved.
# Usage: e2e_program_walk_keeps_numbers.sh PATH/TO/panelwise
set -u
. "$(dirname "$0")/tmux_harness.sh"
. "$(dirname "$0")/program_steps.sh"
program=$(realpath "$1")
sample=$(realpath "$(dirname "$0")/../../samples/CABINET.usr")
cd "$E2E_DIR" || exit 1
cp "$sample" CABINET.usr

kerf() { od -An -tx1 -j 252 -N 6 "$1" | tr -d ' \n'; }  # after the customer's 180 bytes
[ "$(kerf CABINET.usr)" = 7e0000000000 ] || e2e_fail "the sample's kerf is $(kerf CABINET.usr)"

pw_start "$program"
pw_menu pfr
pw_file_name cabinet
pw_answer y "Replace Current Data"
pw_wait_menu "Retreive Data Files"

pw_menu ppe
e2e_wait_for "Enter the length of the Raw Material Sheet"
e2e_wait_for "    0.13"   # the kerf, rounded as the cover page prints it
for prompt in "Height of the Raw Material Sheet" "Quantity of Raw Material Sheets" \
  "width of material removed by the saw blade" "The cost of the raw material"; do
  e2e_keys Down
  e2e_wait_for "$prompt"
done
pw_esc
pw_wait_menu "Enter raw material sheet size"

pw_menu pfs
pw_file_name walked
pw_wait_menu "Save Data File"
pw_wait_file_size WALKED.usr 2603
[ "$(kerf WALKED.usr)" = "$(kerf CABINET.usr)" ] || e2e_fail "the kerf was saved as $(kerf WALKED.usr)"
cmp -s CABINET.usr WALKED.usr || e2e_fail "the saved job differs from the one retrieved"
pw_exit
e2e_wait_exit 0
e2e_stop
e2e_pass "part sizes walked through: the job saved is the job retrieved"
