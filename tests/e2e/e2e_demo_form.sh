#!/bin/bash
# The demonstration form on a real terminal: typing, refused values, moving
# between fields, choices with automatic menus on and off, the F2 legend,
# Print to a disk file, and Esc out with the values reported.
# Usage: e2e_demo_form.sh PATH/TO/pw-demo-form
set -u
. "$(dirname "$0")/tmux_harness.sh"
program=$(realpath "$1")

# type TEXT NEXT: types TEXT and Enter, then waits for NEXT on the screen.
type_and_wait() {
  e2e_text "$1"
  e2e_keys Enter
  e2e_wait_for "$2"
}

e2e_start "$program"
e2e_ready
e2e_wait_for "PANELWISE demonstration form"
e2e_wait_for "Enter the name of the customer"
e2e_expect_line 13 "Finish        : Painted"

type_and_wait "Acme Tables" "Enter the customer's telephone number"
type_and_wait 6125551234 "Enter the zip code"
type_and_wait 55401 "Enter the date the order is due"
type_and_wait 023093 "Invalid Date!"
type_and_wait 070493 "Only valid two character state codes are accepted"
type_and_wait mn "Enter the number of pieces, 1 to 500"
type_and_wait 600 "Too Large -->   Upper Bound:             500"
type_and_wait 12 "Enter the price of one piece"
type_and_wait -3 "Too Small -->   Lower Bound:            0.00"
type_and_wait 12.5 "│ Painted  │"   # the finish's list opens by itself

e2e_keys Down Enter
e2e_wait_for "│ Yes │"               # and so does the urgent field's
e2e_keys M-m                         # automatic menus off, from inside the list
e2e_wait_for "Space Bar-Next item    Alt-M-Automatic menus"
e2e_keys Space
e2e_wait_for "Urgent        : Yes"
e2e_keys BTab Space
e2e_wait_for "Finish        : Raw wood"
e2e_keys Enter M-m                   # automatic menus on again, from the field
e2e_wait_for "│ No  │"
e2e_text n                           # No, and on to the first field
e2e_wait_for "Enter the name of the customer"
e2e_expect_line 14 "Urgent        : No"

e2e_keys F2
e2e_wait_for " 1 Help  2BotmLn 3Ins/Ov"
e2e_keys F2
e2e_wait_for "Enter the name of the customer"

e2e_keys F8
e2e_wait_for "Send form to: P-Printer, D-Disk File."
e2e_text D
e2e_wait_for "Destination File"
e2e_text order
e2e_keys Enter
deadline=$((SECONDS + E2E_TIMEOUT))
until [ -s "$E2E_DIR/ORDER.TXT" ] && ! e2e_screen | grep -qF "Destination File"; do
  [ $SECONDS -lt $deadline ] || e2e_fail "the form was not printed to ORDER.TXT"
  sleep 0.05
done
printed=$(iconv -f CP437 -t UTF-8 "$E2E_DIR/ORDER.TXT" | tr -d '\r')
for expected in "╔══════════════ PANELWISE demonstration form" \
  "Customer name : Acme Tables" "Telephone     : (612) 555-1234" \
  "Due date      : 07/04/93" "Quantity      :  12" "Unit price    :    12.50" \
  "Finish        : Raw wood" "Urgent        : No"; do
  grep -qF -- "$expected" <<<"$printed" || e2e_fail "ORDER.TXT lacks \"$expected\":
$printed"
done
[ "$(sed -n 5p <<<"$printed")" = "          ╔══════════════ PANELWISE demonstration form ══════════════╗" ] ||
  e2e_fail "ORDER.TXT does not start at the window's place: $(sed -n 1,5p <<<"$printed")"

e2e_keys Escape
e2e_wait_exit 0
for expected in "Name: Acme Tables" "Phone: 6125551234" "Zip: 55401" "Due: 070493" "State: MN" \
  "Quantity: 12" "Price: 12.50" "Finish: Raw wood" "Urgent: No" "Changed: yes"; do
  e2e_screen | grep -qxF -- "$expected" || e2e_fail "the report lacks \"$expected\""
done
e2e_expect_clean_modes
e2e_stop
e2e_pass "demonstration form: fields, choices, legend, print to a file, Esc"
