#!/bin/bash
# The real program's menu on a real terminal: the bar's titles at their
# columns, arrows, Enter, Esc, F-keys, mouse clicks, Alt-M and the control
# keys that are the program's own (no signal, no frozen output), a resize
# redrawn, a click on Exit ending it with status 0 and the terminal as it was;
# and a terminal one line short, which gets the size notice until it fits.
# Usage: e2e_program_menu_input.sh PATH/TO/panelwise
set -u
. "$(dirname "$0")/tmux_harness.sh"
. "$(dirname "$0")/program_steps.sh"
program=$(realpath "$1")

bar="│ PANELWISE      Configuration        Help       Program Support       Exit │"

# click BUTTON COLUMN ROW: a button's press and release as the terminal reports
# them (SGR); the program acts on the release.
click() {
  local press="\e[<$1;$2;$3M" release="\e[<$1;$2;$3m"
  e2e_hex $(printf "$press$release" | od -An -tx1)
}

# highlighted TEXT: TEXT stands on line 2 in the bar's highlight, white on red.
highlighted() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until e2e_screen -e | sed -n 2p | grep -qF $'\e[41m'"$1"; do
    [ $SECONDS -lt $deadline ] ||
      e2e_fail "\"$1\" is not highlighted: $(e2e_screen -e | sed -n 2p | cat -v)"
    sleep 0.05
  done
}

# expect_help TEXT: the highlighted item's help line stands on line 25.
expect_help() {
  e2e_wait_for "$1"
  e2e_expect_line 25 "$1"
}

# The menu bar of a fresh folder, exactly.
e2e_start "$program"
e2e_ready
e2e_wait_for "Push Any Key to Continue"
e2e_keys Space
pw_wait_menu
[ "$(e2e_line 2)" = "$bar" ] || e2e_fail "the bar is \"$(e2e_line 2)\""
[ "$(e2e_line 1)" = "╒$(printf '═%.0s' {1..75})╕" ] || e2e_fail "the bar's frame: $(e2e_line 1)"
highlighted " PANELWISE "
expect_help "Enter all job information and perfrom the sheet layouts from this menu item"

# Keys: F1 (help, nothing to show) and F10 change nothing; the arrows walk
# the bar and the lists; Enter opens, Esc closes one list at a time.
e2e_keys F1
e2e_keys F10
e2e_keys Right
highlighted " Configuration "
expect_help "Configure the program parameters and reports to suit your needs"
e2e_keys Left
highlighted " PANELWISE "
expect_help "Enter all job information and perfrom the sheet layouts from this menu item"
e2e_keys Enter
expect_help "Save / Retrieve / Erase data files"
e2e_expect_line 4 "│ File "
e2e_keys Down
expect_help "Enter sheet material sizes and part sizes"
e2e_keys Enter
expect_help "Enter raw material sheet size and part size information in this menu item"
e2e_wait_for "│ Enter Part Sizes │"
pw_esc
expect_help "Enter sheet material sizes and part sizes"
! e2e_screen | grep -qF "Enter Part Sizes" || e2e_fail "Esc left the cascading list open"
e2e_expect_line 4 "│ File "
pw_esc
expect_help "Enter all job information and perfrom the sheet layouts from this menu item"
[ -z "$(e2e_screen | sed -n '4,24p' | tr -d ' \n')" ] || e2e_fail "Esc left a list open"

# Ctrl-S, Ctrl-C, Ctrl-Z, Ctrl-\, Ctrl-V, Ctrl-Y, Ctrl-O, Ctrl-Q then a letter:
# the program's own keys, none of which stops it or freezes its output.
e2e_keys C-s C-c C-z 'C-\' C-v C-y C-o C-q x Right
highlighted " Configuration "
expect_help "Configure the program parameters and reports to suit your needs"

# F-keys and clicks in a form (Customer Information): F6 clears the field,
# F2 and a right click on line 25 switch between the prompt and the key
# legend, a click on a key of the legend is that key, F10 asks to abort.
legend=" 1 Help  2BotmLn 3Ins/Ov 4DelWrd 5ClrEOF 6Clear  7Restor 8 Print 9 Case 10Abort"
prompt="Enter the Name/Address of your customer's company"
name_is() { e2e_wait_for "║ Name       $1"; }
pw_menu pc
expect_help "$prompt"
e2e_text Acme
name_is "Acme "
e2e_keys F6
name_is "       "
e2e_text Acme
name_is "Acme "
e2e_keys F2
e2e_wait_for "$legend"
click 0 44 25  # "6Clear"
name_is "       "
e2e_expect_line 25 "$legend"
click 2 10 25
expect_help "$prompt"
e2e_text Acme
e2e_keys F10
pw_answer y "Abort (Y/N)?"
pw_wait_menu "Enter Customer information used on printed reports"

# Mouse: a click on a bar title opens its pull-down, a right click closes it,
# a click on a pull-down item runs it.
click 0 40 2
e2e_wait_for "│ General Help │"
expect_help "General information about this programs operation"
click 2 10 12
expect_help "Help on the program operation"
! e2e_screen | grep -qF "General Help" || e2e_fail "the right click left the pull-down open"
click 0 20 2
e2e_wait_for "│ Operation        │"
expect_help "Define operational parameters"
click 0 20 4

# Alt-M on the Operation Settings screen: the automatic list of the first
# choice field closes, the next field opens none, Alt-M there opens it again.
e2e_wait_for "Operation Settings"
expect_help "Print one sheet layout per page"
e2e_wait_for "│ Yes │"
e2e_keys M-m
deadline=$((SECONDS + E2E_TIMEOUT))
while e2e_screen | grep -qF "│ Yes │"; do
  [ $SECONDS -lt $deadline ] || e2e_fail "Alt-M did not close the automatic list"
  sleep 0.05
done
e2e_keys Down
expect_help "Print the following information; company, customer, sheet layout data, etc."
! e2e_screen | grep -qF "│ Yes │" || e2e_fail "automatic menus are still on"
e2e_keys M-m
e2e_wait_for "│ Yes │"
pw_esc
pw_esc
pw_wait_menu "Define operational parameters"

# Resized too small and back: the notice, then the whole screen drawn again.
e2e_resize 70 25
e2e_wait_for "(now 70 x 25)"
e2e_resize 80 25
e2e_wait_for "$bar"
expect_help "Define operational parameters"
e2e_wait_for "│ Operation        │"

# Exit by mouse: its bar title, then its item.
click 0 73 2
e2e_wait_for "│ Exit       │"
expect_help "Exit the program"
click 0 70 4
e2e_wait_exit 0
e2e_expect_clean_modes
e2e_stop
e2e_pass "bar, keys, clicks, Alt-M, control keys, resize, exit by mouse"

# One line short: the notice instead of the screen; keys typed meanwhile
# are dropped; once the pane has 25 lines the program starts at its beginning.
E2E_ROWS=24 e2e_start "$program"
e2e_wait_for "80 x 25 or larger."
e2e_expect_line 1 "Please make the terminal"
e2e_expect_line 3 "(now 80 x 24)"
! e2e_screen | grep -qF "PANELWISE" || e2e_fail "the program drew on a terminal too small"
# The key is read and dropped by the time the notice shows the new size.
e2e_keys Space
e2e_resize 79 24
e2e_wait_for "(now 79 x 24)"
e2e_resize 80 25
e2e_wait_for "Push Any Key to Continue"
e2e_expect_line 25 "                            Push Any Key to Continue"
e2e_keys Space
pw_wait_menu "Enter all job information and perfrom the sheet layouts from this menu item"
[ "$(e2e_line 2)" = "$bar" ] || e2e_fail "the bar is \"$(e2e_line 2)\""
pw_exit
e2e_wait_exit 0
e2e_expect_clean_modes
e2e_stop
e2e_pass "80 x 24: size notice, then the program once the pane is 80 x 25"
