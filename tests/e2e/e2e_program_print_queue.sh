#!/bin/bash
# LPT1 as a named pipe read by a print queue, one reader per job as the
# README's recipe has it: each printout (the printed layout run with its
# cover and summary, each label run) reaches the reader whole and ends
# there while the program runs on. A reader that leaves in the middle of a
# printout gets the printer notice shown; the program carries on, and the
# next printout reaches the next reader whole. A reader that stops reading
# and holds the pipe keeps the program waiting, but Esc stops the printout
# at once with the printer notice, and SIGTERM or a hang-up ends the
# program within a second, as anywhere else.
# Usage: e2e_program_print_queue.sh PATH/TO/panelwise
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
jobs_dir="$E2E_META/jobs"
mkdir -p "$jobs_dir"
# queue_reader N [READER...]: the queue's reader of job N (default: all of it).
queue_reader() {
  local n=$1
  shift
  if [ $# -eq 0 ]; then set -- cat; fi
  "$@" <LPT1 >"$jobs_dir/$n" 2>/dev/null &
  reader=$!
}
# job_done N: waits until the reader of job N has come to its end.
job_done() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  while kill -0 "$reader" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || e2e_fail "job $1 did not end while the program runs"
    sleep 0.05
  done
  reader=
}
labels_in() { grep -aoE 'Sheet Number +[0-9]+' "$jobs_dir/$1" | sed 's/  */ /g' | sort -u; }
start_labels() {  # MENU-LETTERS
  pw_menu "$1"
  pw_answer y "Ready to print labels.  Continue? "
  e2e_wait_for "Is the printer positioned at the first label."
  pw_esc
}

pw_start "$program"
pw_menu pfr
pw_file_name cabinet
pw_answer y "Replace Current Data"
pw_wait_menu "Retreive Data Files"

# Printer & Screen Output: cover, pattern pages and summary are one job.
queue_reader 1
pw_menu psp
e2e_wait_for "Esc Menu"  # the sheets are on the screen until Esc
job_done 1
pw_esc
pw_wait_menu "Perform the Sheet Layout calculations and print reports and/or labels"
for text in "Grain runs" "This is the piece layout for sheet number" "Summary Page"; do
  grep -aqF "$text" "$jobs_dir/1" || e2e_fail "the run's job misses \"$text\""
done
pw_expect_count 1 "Summary Page" "$jobs_dir/1"
sheets=$(($(stat -c %s BF.lbl) / 5200))

# Two label runs: two jobs, each with its own labels only.
queue_reader 2
start_labels pla
pw_wait_menu "labels"
job_done 2
[ "$(labels_in 2 | wc -l)" -eq "$sheets" ] || e2e_fail "all labels: $(labels_in 2 | tr '\n' ' ')"
! grep -aqF "Summary Page" "$jobs_dir/2" || e2e_fail "the labels' job holds the run"
queue_reader 3
pw_menu plpp
e2e_wait_for "Starting Page"
e2e_text 2
e2e_keys Enter
pw_answer y "Ready to print labels.  Continue? "
e2e_wait_for "Is the printer positioned at the first label."
pw_esc
pw_wait_menu "labels"
job_done 3
[ "$(labels_in 3)" = "Sheet Number 2" ] || e2e_fail "one sheet's job: $(labels_in 3 | tr '\n' ' ')"

# A reader that takes 100 bytes and leaves: the notice, and the program goes on.
queue_reader 4 dd bs=1 count=100
start_labels pla
e2e_wait_for "Printing stopped, the printer took no more text"
job_done 4
taken=$(stat -c %s "$jobs_dir/4")
[ "$taken" -eq 100 ] || e2e_fail "the leaving reader took $taken bytes"
pw_esc
pw_wait_menu "labels"
# The next job is the whole label run again, nothing of the broken one in it.
queue_reader 5
start_labels pla
pw_wait_menu "labels"
job_done 5
cmp -s "$jobs_dir/2" "$jobs_dir/5" || e2e_fail "the labels after the broken job differ from the first"

# A reader that takes 100 bytes, then holds the pipe without reading.
stalled_reader() {
  { head -c 100 >/dev/null; exec sleep 60; } <LPT1 &
  reader=$!
}
reader_done() {
  kill "$reader" 2>/dev/null
  wait "$reader" 2>/dev/null
  reader=
}
# labels_waiting: All Labels started; the program waits for the reader.
labels_waiting() {
  stalled_reader
  start_labels pla
  e2e_wait_for "Printing Labels for Sheet Layout"
  sleep 1
}
labels_waiting
e2e_keys Escape
E2E_TIMEOUT=2 e2e_wait_for "Printing stopped, the printer took no more text: Esc pressed"
pw_esc
pw_wait_menu "labels"
reader_done

pw_exit
e2e_wait_exit 0
e2e_stop

# SIGTERM while the program waits for the printer: it ends by it at once.
pw_start "$program"
labels_waiting
kill -TERM "$(e2e_program_pid)"
E2E_TIMEOUT=2 e2e_wait_exit 143
e2e_expect_clean_modes
reader_done
e2e_stop

# The terminal closed while the program waits for the printer.
printf -v run '%q' "$program"
e2e_start_line "exec $run"
e2e_wait_for "Push Any Key to Continue"
e2e_keys Space
labels_waiting
e2e_hang_up
deadline=$((SECONDS + 2))
while pgrep -f "^$program" >/dev/null; do
  [ $SECONDS -lt $deadline ] || e2e_fail "the program still runs 2 s after the hang-up"
  sleep 0.05
done
reader_done
e2e_pass "print queue on a pipe: one job per printout, a reader leaving or stalling is reported"
