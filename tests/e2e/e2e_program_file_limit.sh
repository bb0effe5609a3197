#!/bin/bash
# A file-size limit (ulimit -f) under the program: a Save that outgrows it
# is a write error like a full disk (its message, the old file kept, the
# program goes on), not the end of the program. Signals that end a program
# by default (SIGUSR1 here, SIGQUIT) end it as SIGTERM does: the job goes
# to its emergency file where it fits, the terminal gets its modes back, no
# temporary file is left, and the status is that of the signal.
# Usage: e2e_program_file_limit.sh PATH/TO/panelwise
set -u
. "$(dirname "$0")/tmux_harness.sh"
. "$(dirname "$0")/program_steps.sh"
program=$(realpath "$1")
sample=$(realpath "$(dirname "$0")/../../samples/CABINET.usr")
cd "$E2E_DIR" || exit 1
cp "$sample" CABINET.usr

no_temporary_left() {
  ! ls -A | grep -q '^\.pwsave-' || e2e_fail "$1: a temporary file was left"
}

change_the_customer() {
  pw_menu pc
  e2e_wait_for "Enter the Name/Address of your customer's company"
  local before
  before=$(e2e_screen)
  e2e_text "Zed"
  pw_wait_change "$before"
  pw_esc
  pw_wait_menu "Enter Customer information"
}

# changed_under_limit LIMIT: the program under `ulimit LIMIT`, the sample
# job retrieved and its customer changed.
changed_under_limit() {
  e2e_start bash -c "ulimit $1; exec $(printf '%q' "$program")"
  e2e_wait_for "Push Any Key to Continue"
  e2e_keys Space
  pw_menu pfr
  pw_file_name cabinet
  pw_answer y "Replace Current Data"
  pw_wait_menu "Retreive Data Files"
  change_the_customer
}

# Files of at most 2 KB: the job's 2603 bytes do not fit.
changed_under_limit "-f 2"
pw_menu pfs
pw_file_name cabinet
pw_answer y "File Exists.  Over write existing file?"
e2e_wait_for "Disk write error."
pw_esc
pw_wait_menu "Save Data File"
cmp -s CABINET.usr "$sample" || e2e_fail "the job file was changed"
no_temporary_left "the failed save"

# Ended by SIGUSR1 with the change unsaved: the emergency file does not fit
# either, and the program still ends by the signal with the terminal restored.
kill -USR1 "$(e2e_program_pid)"
e2e_wait_exit 138
e2e_expect_clean_modes
no_temporary_left "SIGUSR1"
! ls -A | grep -qi 'SAV' || e2e_fail "a torn emergency file: $(ls -A | tr '\n' ' ')"
e2e_stop

# Without the limit, SIGQUIT saves the unsaved job beside the one retrieved;
# the program ended in order, so no core file is dumped even where allowed.
changed_under_limit "-c unlimited"
kill -QUIT "$(e2e_program_pid)"
e2e_wait_exit 131
e2e_expect_clean_modes
saved=$(ls -A | grep -ix 'CABINET\.SAV\.usr')
[ -n "$saved" ] || e2e_fail "SIGQUIT: no emergency file (left: $(ls -A | tr '\n' ' '))"
head -c 4 "$saved" | grep -aq "Zed" || e2e_fail "SIGQUIT: the edit is not in the emergency file"
! ls -A | grep -q '^core' || e2e_fail "SIGQUIT left a core file"
no_temporary_left "SIGQUIT"
e2e_stop
e2e_pass "file-size limit: a save is a write error; SIGUSR1 and SIGQUIT end as SIGTERM does"
