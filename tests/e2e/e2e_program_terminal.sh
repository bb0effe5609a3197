#!/bin/bash
# The real program on the terminal layer: it takes over an 80 x 25 terminal,
# draws something, and puts the terminal back when it is told to end.
# Usage: e2e_program_terminal.sh PATH/TO/panelwise
set -u
. "$(dirname "$0")/tmux_harness.sh"
program=$(realpath "$1")

e2e_start "$program"
e2e_ready
e2e_wait_format '#{alternate_on}' 1
deadline=$((SECONDS + E2E_TIMEOUT))
until [ -n "$(e2e_screen | tr -d ' \n')" ]; do
  [ $SECONDS -lt $deadline ] || e2e_fail "the program drew nothing"
  sleep 0.05
done
kill -s TERM "$(e2e_program_pid)"
e2e_wait_exit 143
e2e_expect_clean_modes
e2e_stop
e2e_pass "program start, SIGTERM"
