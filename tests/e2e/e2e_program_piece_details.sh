#!/bin/bash
# Grain and edges as a user sets them: a door typed on All Part Sizes gets
# its grain and two edge bands on Grain and Edges (Shift-F5), the job is
# saved (KITCHEN.usr stays 2603 bytes, the details go to KITCHEN.dtl), and
# after the program is started again and the job retrieved the door still
# keeps its grain and its bands.
# Usage: e2e_program_piece_details.sh PATH/TO/panelwise
set -u
. "$(dirname "$0")/tmux_harness.sh"
. "$(dirname "$0")/program_steps.sh"
program=$(realpath "$1")
cd "$E2E_DIR" || exit 1

door_details='│  1.│ 715 x 596      │ Yes │PVC2    │        │        │ABS1    │DOOR-01     │'

all_part_sizes() {
  pw_all_part_sizes
  e2e_wait_for "Shift-F5 grain/edges"
}

pw_start "$program"
all_part_sizes
pw_type_field 715; pw_type_field 596; pw_type_field 6; pw_type_field Door
e2e_wait_for "│  1. │  715.00 │  596.00 │   6 │ Door"
# Back to the door's row, then its details.
e2e_keys Up
e2e_keys S-F5
e2e_wait_for " Grain and Edges "
e2e_wait_for "Yes: the piece keeps its direction"
e2e_wait_for "│  1.│ 715 x 596      │ No  │"
e2e_text Y
e2e_wait_for "The band on the first edge along the length (L1)"
pw_type_field pvc2; e2e_keys Enter; e2e_keys Enter; pw_type_field abs1; e2e_text DOOR-01
e2e_wait_for "$door_details"
# Esc leaves a text field with what it holds.
pw_esc
e2e_wait_for " All Part Sizes "
e2e_wait_for "Shift-F5 grain/edges"
pw_esc
pw_wait_menu

pw_menu pfs
pw_file_name kitchen
pw_wait_file_size KITCHEN.usr 2603
pw_wait_file_size KITCHEN.dtl 2412
pw_exit
e2e_wait_exit 0
e2e_stop

# A new session: the job retrieved brings its details back.
pw_start "$program"
pw_menu pfr
pw_file_name kitchen
pw_answer y "Replace Current Data"
pw_wait_menu "Retreive Data Files"
all_part_sizes
e2e_wait_for "│  1. │  715.00 │  596.00 │   6 │ Door"
e2e_keys S-F5
e2e_wait_for " Grain and Edges "
e2e_wait_for "$door_details"
# The grain field's choices open by themselves: the first Esc closes them.
pw_esc
pw_esc
e2e_wait_for " All Part Sizes "
pw_esc
pw_wait_menu
pw_exit
e2e_wait_exit 0
e2e_expect_clean_modes
e2e_stop
e2e_pass "piece details: grain and bands set on the screen, saved beside the job, retrieved in a new session"
