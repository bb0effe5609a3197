#!/bin/bash
# Esc and F10 everywhere: every entry and settings screen, the file-name
# prompts, the starting page prompt and the label questions are left with
# Esc or F10, and the job and the folder come out as they went in.
# Usage: e2e_program_escape.sh PATH/TO/panelwise
set -u
. "$(dirname "$0")/tmux_harness.sh"
. "$(dirname "$0")/program_steps.sh"
program=$(realpath "$1")
sample=$(realpath "$(dirname "$0")/../../samples/CABINET.usr")
cd "$E2E_DIR" || exit 1
cp "$sample" CABINET.usr

# F10 aborts; a screen may ask to confirm it first.
abort() {
  e2e_keys F10
  local deadline=$((SECONDS + E2E_TIMEOUT)) screen
  while :; do
    screen=$(e2e_screen)
    if [[ "$screen" == *"Abort (Y/N)?"* ]]; then e2e_keys y; return; fi
    [[ "$screen" == *"PANELWISE      Configuration"* ]] && return
    [ $SECONDS -lt $deadline ] || e2e_fail "F10 did not leave"
    sleep 0.05
  done
}

# leave MENU-LETTERS TEXT-ON-THE-SCREEN KEY: opens, waits for the text, leaves
# with the key (Escape twice where the first field is a choice list).
leave() {
  pw_menu "$1"
  e2e_wait_for "$2"
  case $3 in
    Escape) pw_esc ;;
    Escape2) pw_esc; pw_esc ;;
    F10) abort ;;
  esac
  pw_wait_menu
}

pw_start "$program"
pw_menu pfr
pw_file_name cabinet
pw_answer y "Replace Current Data"
pw_wait_menu "Retreive Data Files"

for key in F10 Escape; do
  leave ppe "Enter the length of the Raw Material Sheet" "$key"
  leave pc "Enter the Name/Address of your customer's company" "$key"
  leave pm "Manufacturing Messages" "$key"
done
leave co "Operation Settings" F10
leave co "Operation Settings" Escape2
leave cc "Enter the Name/Address of Your Company" F10
leave cc "Enter the Name/Address of Your Company" Escape
leave cl "Save and/or select label formats" F10
leave cl "Save and/or select label formats" Escape2
for letters in pfr pfs pfe; do leave "$letters" "File Name" Escape; done
# The list of job files behind the prompt: Esc closes it, a second the prompt.
pw_menu pfr
e2e_wait_for "File Name"
e2e_keys Enter
e2e_wait_for "CABINET.USR"
pw_esc
pw_esc
pw_wait_menu "Retreive Data Files"

pw_menu plpp
e2e_wait_for "Starting Page"
pw_esc
e2e_wait_for "There are no sheet layouts to label yet."  # no layout run here yet
pw_esc
pw_wait_menu "Print only the labels"

# Nothing was changed, so nothing is asked; the settings files were not
# written and the job is what was retrieved.
pw_exit
e2e_wait_exit 0
e2e_expect_clean_modes
e2e_stop
[ "$(ls)" = CABINET.usr ] || e2e_fail "files appeared: $(ls | tr '\n' ' ')"
pw_start "$program"
pw_menu pfr
pw_file_name cabinet
pw_answer y "Replace Current Data"
pw_wait_menu "Retreive Data Files"
pw_menu pfs
pw_file_name again
pw_wait_menu "Save Data File"
pw_wait_file_size AGAIN.usr 2603
cmp -s AGAIN.usr CABINET.usr || e2e_fail "the job changed on its way through the screens"
pw_exit
e2e_wait_exit 0
e2e_stop
e2e_pass "Esc and F10 everywhere leave the job and the folder as they were"
