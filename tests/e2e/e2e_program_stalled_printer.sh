#!/bin/bash
# LPT1 a named pipe whose reader takes a little and then stops reading,
# holding the pipe open: the program waits for the printer, but Esc stops
# the printout at once with the printer notice, and SIGTERM or a hang-up
# ends the program within a second, as they do anywhere else.
# Usage: e2e_program_stalled_printer.sh PATH/TO/panelwise
set -u
. "$(dirname "$0")/tmux_harness.sh"
. "$(dirname "$0")/program_steps.sh"
program=$(realpath "$1")
sample=$(realpath "$(dirname "$0")/../../samples/CABINET.usr")
cd "$E2E_DIR" || exit 1
cp "$sample" CABINET.usr
pw_workshop_settings
mkfifo LPT1

reader=
trap '[ -z "$reader" ] || kill "$reader" 2>/dev/null; _e2e_cleanup' EXIT
# stalled_reader: takes 100 bytes, then holds the pipe without reading.
stalled_reader() {
  { head -c 100 >/dev/null; exec sleep 60; } <LPT1 &
  reader=$!
}
reader_done() {
  kill "$reader" 2>/dev/null
  wait "$reader" 2>/dev/null
  reader=
}
# labels_waiting: All Labels started; the program is waiting for the reader.
labels_waiting() {
  stalled_reader
  pw_menu pla
  pw_answer y "Ready to print labels.  Continue? "
  e2e_wait_for "Is the printer positioned at the first label."
  pw_esc
  e2e_wait_for "Printing Labels for Sheet Layout"
  sleep 1
}
# ended_within SECONDS WHAT: the program is gone within SECONDS.
ended_within() {
  local deadline=$((SECONDS + $1))
  while pgrep -f "^$program" >/dev/null; do
    [ $SECONDS -lt $deadline ] || e2e_fail "$2: the program still runs after $1 s"
    sleep 0.05
  done
}

# The placements of a run on the screen, for the labels.
pw_start "$program"
pw_menu pfr
pw_file_name cabinet
pw_answer y "Replace Current Data"
pw_wait_menu "Retreive Data Files"
pw_menu pss
e2e_wait_for "Esc Menu"
pw_esc
pw_wait_menu "Display the Sheet Layouts"

# Esc while the program waits: the notice at once, and the menu goes on.
labels_waiting
e2e_keys Escape
E2E_TIMEOUT=2 e2e_wait_for "Printing stopped, the printer took no more text: Esc pressed"
pw_esc
pw_wait_menu "labels"
reader_done

# SIGTERM while it waits: the program ends by it at once, the terminal restored.
labels_waiting
kill -TERM "$(e2e_program_pid)"
E2E_TIMEOUT=2 e2e_wait_exit 143
e2e_expect_clean_modes
reader_done
e2e_stop

# The terminal closed while it waits.
printf -v run '%q' "$program"
e2e_start_line "exec $run"
e2e_wait_for "Push Any Key to Continue"
e2e_keys Space
labels_waiting
e2e_hang_up
ended_within 2 "hang-up"
reader_done
e2e_pass "stalled printer: Esc stops the printout, SIGTERM and a hang-up end the program"
