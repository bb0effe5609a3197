#!/bin/bash
# The terminal closed under the program (the tmux session killed) after a
# job was retrieved and its customer changed: the change is in the
# emergency file beside the job, whole, and no temporary file is left. Run
# as the terminal's own process (exec) and under a shell that goes on
# after it (the shell dies of the hang-up first; the program then gets its
# SIGHUP and SIGCONT in the middle of its work).
# Usage: e2e_program_hangup.sh PATH/TO/panelwise
set -u
. "$(dirname "$0")/tmux_harness.sh"
. "$(dirname "$0")/program_steps.sh"
program=$(realpath "$1")
sample=$(realpath "$(dirname "$0")/../../samples/CABINET.usr")
cd "$E2E_DIR" || exit 1

# hang_up_after_an_edit HOW LINE: LINE starts the program in the terminal.
hang_up_after_an_edit() {
  rm -f CABINET.SAV.* .pwsave-*.tmp
  cp "$sample" CABINET.usr
  e2e_start_line "$2"
  e2e_wait_for "Push Any Key to Continue"
  e2e_keys Space
  pw_menu pfr
  pw_file_name CABINET.usr
  pw_answer y "Replace Current Data"
  pw_wait_menu "Retreive Data Files"
  pw_menu pc
  e2e_wait_for "Customer"
  local before
  before=$(e2e_screen)
  e2e_text "Zed"
  pw_wait_change "$before"
  pw_esc
  pw_wait_menu
  e2e_hang_up
  local deadline=$((SECONDS + E2E_TIMEOUT))
  while pgrep -f "^$program" >/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.05; done
  # The job's name as DOS keeps it decides the letter case.
  local saved
  saved=$(ls -A | grep -ix 'CABINET\.SAV\.usr')
  [ -n "$saved" ] || e2e_fail "$1: no emergency file (left: $(ls -A | tr '\n' ' '))"
  [ "$(stat -c %s "$saved")" -eq 2603 ] || e2e_fail "$1: the emergency file is not whole"
  head -c 4 "$saved" | grep -aq "Zed" || e2e_fail "$1: the edit is not in the emergency file"
  cmp -s CABINET.usr "$sample" || e2e_fail "$1: the job file itself was changed"
  ! ls -A | grep -q '^\.pwsave-' || e2e_fail "$1: a temporary file was left"
}

printf -v dir '%q' "$E2E_DIR"
printf -v run '%q' "$program"
for round in 1 2; do
  hang_up_after_an_edit "exec, round $round" "exec $run"
  hang_up_after_an_edit "under a shell, round $round" "sh -c 'cd $dir && $run; echo done'"
done
e2e_pass "hang-up after an edit: the emergency file is written, with exec and under a shell"
