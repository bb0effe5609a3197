#!/bin/bash
# The sample job from retrieving to labels: a printed layout whose LPT1
# holds the cover, the pattern pages and the summary; labels for all
# sheets, one sheet and from a sheet to the end; saving, leaving, starting
# again, retrieving and printing the same labels from the companion file.
# Usage: e2e_program_sample_job.sh PATH/TO/panelwise
set -u
. "$(dirname "$0")/tmux_harness.sh"
. "$(dirname "$0")/program_steps.sh"
program=$(realpath "$1")
sample=$(realpath "$(dirname "$0")/../../samples/CABINET.usr")
cd "$E2E_DIR" || exit 1
cp "$sample" CABINET.usr

pw_workshop_settings
[ "$(stat -c %s Op.set)$(stat -c %s Labl.set)" = 2765 ] || e2e_fail "settings fixtures"

# labels_since OFFSET: the "Sheet Number" lines LPT1 received after OFFSET bytes.
labels_since() { tail -c +$(($1 + 1)) LPT1 | grep -aoE 'Sheet Number +[0-9]+' | sed 's/  */ /g'; }
print_labels() {  # MENU-LETTERS [STARTING-PAGE]
  pw_menu "$1"
  if [ $# -gt 1 ]; then
    e2e_wait_for "Starting Page"
    e2e_text "$2"
    e2e_keys Enter
  fi
  pw_answer y "Ready to print labels.  Continue? "
  e2e_wait_for "Is the printer positioned at the first label."
  pw_esc
  pw_wait_menu "labels"
}

pw_start "$program"
pw_menu pfr
pw_file_name cabinet
pw_answer y "Replace Current Data"
pw_wait_menu "Retreive Data Files"

# A printer that does not answer (LPT1 leads nowhere): N gives up, and
# nothing is printed or laid out.
ln -s "$E2E_DIR/no-such-printer" LPT1
pw_menu psp
pw_answer n "Printer Not Ready, Continue Printing? "
pw_wait_menu "Perform the Sheet Layout calculations and print reports and/or labels"
[ ! -e BF.lbl ] || e2e_fail "the layout ran although the printer was not ready"
rm LPT1

# Printer & Screen Output: once printed, the sheets are on the screen until Esc.
pw_menu psp
e2e_wait_for "Esc Menu"
pw_esc
pw_wait_menu "Perform the Sheet Layout calculations and print reports and/or labels"
[ -s LPT1 ] || e2e_fail "nothing was printed"
sheets=$(($(stat -c %s BF.lbl) / 5200))
[ "$sheets" -ge 2 ] || e2e_fail "the sample took $sheets sheets"
patterns=$(pw_count "This is the piece layout for sheet number" LPT1)
[ "$patterns" -ge 1 ] && [ "$patterns" -le "$sheets" ] || e2e_fail "$patterns pattern pages for $sheets sheets"
pw_expect_count 1 "Summary Page" LPT1
grep -aqE "A total of +$sheets sheets of raw material were used" LPT1 || e2e_fail "summary sheet count"
cover=$(grep -abo "Grain runs" LPT1 | head -n 1 | cut -d: -f1)  # a note of the cover page
first_page=$(grep -abo "This is the piece layout" LPT1 | head -n 1 | cut -d: -f1)
summary=$(grep -abo "Summary Page" LPT1 | cut -d: -f1)
[ -n "$cover" ] && [ "$cover" -lt "$first_page" ] && [ "$first_page" -lt "$summary" ] ||
  e2e_fail "cover ($cover), pattern pages ($first_page) and summary ($summary) out of order"
# One page per pattern: a form feed ends each.
feeds=$(head -c "$summary" LPT1 | tail -c +$((first_page + 1)) | tr -cd '\f' | wc -c)
[ "$feeds" -eq "$patterns" ] || e2e_fail "$feeds form feeds between $patterns pattern pages"

# Labels: all, sheet 2 only, sheet 2 to the end.
offset=$(stat -c %s LPT1)
print_labels pla
labels_since "$offset" >all_labels
[ "$(head -n 1 all_labels)" = "Sheet Number 1" ] || e2e_fail "labels start with $(head -n 1 all_labels)"
[ "$(tail -n 1 all_labels)" = "Sheet Number $sheets" ] || e2e_fail "labels end with $(tail -n 1 all_labels)"
offset=$(stat -c %s LPT1)
print_labels plpp 2
labels_since "$offset" | sort -u >one_sheet
[ "$(cat one_sheet)" = "Sheet Number 2" ] || e2e_fail "one sheet printed: $(cat one_sheet)"
offset=$(stat -c %s LPT1)
print_labels plpl 2
labels_since "$offset" >to_end
diff <(grep -v "Sheet Number 1$" all_labels) to_end >/dev/null || e2e_fail "sheet 2 to the end differs"

# Save as JOB1 (Esc in the prompt first changes nothing), then leave.
pw_menu pfs
e2e_wait_for "File Name"
pw_esc
pw_wait_menu "Save Data File"
[ ! -e JOB1.usr ] || e2e_fail "Esc saved"
pw_menu pfs
pw_file_name job1
pw_wait_menu "Save Data File"
pw_wait_file_size JOB1.usr 2603
cmp -s BF.lbl JOB1.LbL || e2e_fail "JOB1.LbL is not the placement file"
pw_exit
e2e_wait_exit 0
e2e_stop

# Start again without the placement file: retrieving brings it back.
rm BF.lbl
pw_start "$program"
pw_menu pfr
pw_file_name job1
pw_answer y "Replace Current Data"
pw_wait_menu "Retreive Data Files"
cmp -s BF.lbl JOB1.LbL || e2e_fail "retrieving did not bring back the placements"
offset=$(stat -c %s LPT1)
print_labels pla
labels_since "$offset" | diff all_labels - >/dev/null || e2e_fail "the labels differ after retrieving"
pw_exit
e2e_wait_exit 0
e2e_expect_clean_modes
e2e_stop
e2e_pass "sample job: layout, labels, save, retrieve, labels again"
