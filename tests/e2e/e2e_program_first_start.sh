#!/bin/bash
# The first start in an empty folder: the introduction, the menu, every
# help and information page opened and left with Esc or F10, Esc and F10 on
# the menu bar leaving nothing, and Exit without changes ending at once.
# Usage: e2e_program_first_start.sh PATH/TO/panelwise
set -u
. "$(dirname "$0")/tmux_harness.sh"
. "$(dirname "$0")/program_steps.sh"
program=$(realpath "$1")

e2e_start "$program"
e2e_wait_for "Push Any Key to Continue"
e2e_expect_line 25 "                            Push Any Key to Continue"
e2e_expect_line 3 "Version 1.03"
[[ "$(e2e_line 3)" == "      ║                                     Version 1.03"* ]] ||
  e2e_fail "the version is not at column 53: $(e2e_line 3)"
# Yellow on the blue the line is drawn in (tmux sends only what changes).
e2e_screen -e | sed -n 3p | grep -qE $'\e\\[44m.*\e\\[93m1\\.03' ||
  e2e_fail "the version is not yellow on blue: $(e2e_screen -e | sed -n 3p | cat -v)"
e2e_keys Enter
pw_wait_menu "Enter all job information and perfrom the sheet layouts from this menu item"

# Esc and F10 on the bar run nothing; the menu stays.
e2e_keys F10
pw_esc
pw_wait_menu
e2e_text c
pw_wait_menu "Define operational parameters"
pw_esc
e2e_keys F10
pw_wait_menu

# Each page: open it from the menu, check a line of it, leave it.
check_page() {  # MENU-STEP TEXT-ON-THE-PAGE KEY-TO-LEAVE
  $1
  e2e_wait_for "$2"
  if [ "$3" = Escape ]; then pw_esc; else e2e_keys "$3"; fi
  pw_wait_menu
  ! e2e_screen | grep -qF -- "$2" || e2e_fail "the page \"$2\" is still on the screen"
}
check_page "pw_menu pfh" "═ File Help ═" Escape
check_page "pw_menu pph" "═ Part Sizes Help ═" F10
check_page "pw_menu psh" "═ Sheet Layout Help ═" Escape
check_page "pw_menu hg" "═ General Help ═" F10
check_page "pw_support_menu s" "═ Program Support ═" Escape
check_page "pw_support_menu i" "═ Improvements ═" F10
check_page "pw_support_menu r" "═ Registration Schedule ═" Escape
check_page "pw_support_menu o" "═ Order and Comment Form ═" F10

# Nothing was changed: Exit ends without a question, and leaves no file.
pw_exit
e2e_wait_exit 0
e2e_expect_clean_modes
files=$(cd "$E2E_DIR" && ls)
[ -z "$files" ] || e2e_fail "the first start left files: $files"
e2e_stop
e2e_pass "first start, menu, help pages, exit"
