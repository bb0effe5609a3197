#!/bin/bash
# The file selector on a real folder, through the program's Retrieve prompt:
# the list sorted with "../" first, down into a folder and back up, a job
# picked there and retrieved (saved again, it is the same job); a name with
# an accent saved and listed under that name; and a folder
# of more than 128 entries, listed with "Too Many Files" and paged with PgDn
# and PgUp as Ctrl-C and Ctrl-R.
# Usage: e2e_program_file_selector.sh PATH/TO/panelwise
set -u
. "$(dirname "$0")/tmux_harness.sh"
. "$(dirname "$0")/program_steps.sh"
program=$(realpath "$1")
sample=$(realpath "$(dirname "$0")/../../samples/CABINET.usr")
cd "$E2E_DIR" || exit 1
mkdir Sub zeta many
cp "$sample" Sub/cabinet.usr
echo b >b.usr
echo a >Alpha.usr
for i in $(seq 1000 1139); do echo x >"many/f$i.dat"; done

# first_row: the first row of the list box's entries.
first_row() { e2e_screen | grep -m1 -A1 -F "┌─" | sed -n '2s/^ *//p'; }

top_row="│ ../            ALPHA.USR      B.USR          MANY/         │"
# turn_page KEY: the key, and the list's first row changes.
turn_page() {
  local before deadline=$((SECONDS + E2E_TIMEOUT))
  before=$(first_row)
  e2e_keys "$1"
  while [ "$(first_row)" = "$before" ]; do
    [ $SECONDS -lt $deadline ] || e2e_fail "$1 did not turn the page"
    sleep 0.05
  done
}

pw_start "$program"
pw_menu pfr
pw_file_name '*'
e2e_wait_for "/*.* ─"
e2e_wait_for "$top_row"
e2e_wait_for "│ SUB/           ZETA/                                       │"

# Down into SUB/, up by "../", down again and the job picked.
e2e_keys S Enter
e2e_wait_for "/Sub/*.* ─"
e2e_wait_for "│ ../            CABINET.USR   │"
e2e_keys Home Enter
e2e_wait_for "$top_row"
! e2e_screen | grep -qF "/Sub/" || e2e_fail "\"../\" did not go up"
e2e_keys S Enter
e2e_wait_for "│ ../            CABINET.USR   │"
e2e_keys C Enter
pw_answer y "Replace Current Data"
pw_wait_menu "Retreive Data Files"
pw_menu pfs
pw_file_name copy
pw_wait_menu "Save Data File"
pw_wait_file_size COPY.usr "$(stat -c %s "$sample")"
cmp -s COPY.usr "$sample" || e2e_fail "the job picked in SUB/ is not the one retrieved"

# An accented name is the file's name on disk, and listed as typed.
pw_menu pfs
pw_file_name brötchen
pw_wait_menu "Save Data File"
pw_wait_file_size BRöTCHEN.usr "$(stat -c %s "$sample")"
pw_menu pfr
e2e_wait_for "File Name"
e2e_keys Enter
e2e_wait_for "│ ALPHA.USR      B.USR          BRöTCHEN.USR   COPY.USR      │"
pw_esc
e2e_wait_for "File Name"
pw_esc
pw_wait_menu "Retreive Data Files"

# 140 files and "../": 128 of them listed (in the order the folder gives
# them, then sorted), on four pages of 36.
pw_menu pfr
pw_file_name many/
e2e_wait_for "─ Too Many Files ─"
e2e_wait_for "/many/*.* ─"
page1=$(first_row)
turn_page C-c
[[ "$(first_row)" == "│ F1"* ]] || e2e_fail "the second page starts \"$(first_row)\""
# The last page holds entries 109 to 128: five full rows.
turn_page C-c
turn_page C-c
e2e_keys C-c  # past the last page: it stays
rows=$(e2e_screen | grep -cE '│ F1[0-9]{3}\.DAT +F1[0-9]{3}\.DAT +F1[0-9]{3}\.DAT +F1[0-9]{3}\.DAT +│')
[ "$rows" -eq 5 ] || e2e_fail "the last page has $rows full rows, not 5"
e2e_wait_for "─ Too Many Files ─"
e2e_keys C-r C-r C-r C-r
e2e_wait_for "$page1"
pw_esc
e2e_wait_for "File Name"
pw_esc
pw_wait_menu "Retreive Data Files"

pw_exit
e2e_wait_exit 0
e2e_expect_clean_modes
e2e_stop
e2e_pass "file selector: sorted list, walking, picking, Too Many Files, paging"
