#!/bin/bash
# The terminal layer on a real terminal (tmux): keys and clicks decoded to
# PC codes, glyphs and colours shown, the size notice, and the terminal left
# clean on every way out. Usage: e2e_terminal_demo.sh PATH/TO/pw-terminal-demo
set -u
. "$(dirname "$0")/tmux_harness.sh"
demo=$(realpath "$1")

events=0
# expect_event TMUX-KEY-ARGS... -- TEXT: one key or raw report gives TEXT.
expect_event() {
  local args=()
  while [ "$1" != "--" ]; do args+=("$1"); shift; done
  shift
  "${args[@]}"
  events=$((events + 1))
  e2e_wait_for "Events: $events "
  e2e_expect_line 4 "Last: $1 "
}

# Keys, clicks, glyphs and colours.
e2e_start "$demo"
e2e_ready
e2e_wait_for "Events: 0"
e2e_expect_line 6 "Glyphs: │─█░☺⌂"
e2e_screen -e | sed -n 7p | grep -qF $'\e[93m\e[41mColour' ||
  e2e_fail "colour line: $(e2e_screen -e | sed -n 7p | cat -v)"
while read -r key text; do
  expect_event e2e_keys "$key" -- "key $text"
done <<'KEYS'
F1 0/59
F10 0/68
S-F1 0/84
S-F10 0/93
C-F5 0/98
M-F3 0/106
Up 0/72
Down 0/80
Left 0/75
Right 0/77
C-Left 0/115
C-Right 0/116
Home 0/71
End 0/79
PPage 0/73
NPage 0/81
IC 0/82
DC 0/83
BTab 0/15
M-m 0/50
M-a 0/30
Enter 13/0
Tab 9/0
BSpace 8/0
C-c 3/0
C-s 19/0
C-q 17/0
C-z 26/0
C-v 22/0
C-y 25/0
C-@ 0/3
KP- 45/74
KP+ 43/78
- 45/0
+ 43/0
KEYS
expect_event e2e_keys Escape -- "key 27/0"
expect_event e2e_text "é" -- "key 130/0"
expect_event e2e_text "€" -- "key 0/255"
expect_event e2e_hex 1b 5b 3c 30 3b 31 30 3b 35 6d -- "click left 10,5"
expect_event e2e_hex 1b 5b 3c 32 3b 33 3b 34 6d -- "click right 3,4"
# A press, a wheel turn and a release: only the release counts.
expect_event e2e_hex 1b 5b 3c 30 3b 37 3b 38 4d 1b 5b 3c 36 34 3b 37 3b 38 4d \
  1b 5b 3c 30 3b 37 3b 38 6d -- "click left 7,8"
e2e_keys C-F10
e2e_wait_exit 0
e2e_expect_clean_modes
e2e_stop
e2e_pass "keys, clicks, glyphs, colours, normal exit"

# Too small: the notice, typing ignored, then the screen once it fits.
E2E_ROWS=24 e2e_start "$demo"
e2e_wait_for "80 x 25 or larger."
e2e_wait_for "(now 80 x 24)"
e2e_keys F1
e2e_resize 80 25
e2e_wait_for "Events: 0 "
e2e_expect_line 1 "╔════"
e2e_expect_line 25 "╚════"
e2e_resize 60 25
e2e_wait_for "(now 60 x 25)"
e2e_resize 80 25
e2e_wait_for "Last: none"
e2e_keys C-x
e2e_wait_exit 3
e2e_expect_clean_modes
e2e_stop
e2e_pass "size notice, resize, exit()"

# Larger: the screen at the top left, the rest clear.
e2e_start "$demo"
e2e_ready
e2e_resize 100 30
e2e_wait_format '#{pane_width}x#{pane_height}' 100x30
e2e_hex 1b 5b 3c 30 3b 39 30 3b 35 6d  # a click at column 90, off the screen
e2e_keys F2
e2e_wait_for "Last: key 0/60"
e2e_expect_line 3 "Events: 1 "
line1=$(e2e_line 1)
[ ${#line1} -eq 80 ] || e2e_fail "line 1 is ${#line1} characters wide"
[ -z "$(e2e_screen | sed -n '26,30p' | tr -d ' \n')" ] || e2e_fail "rows below 25 are not clear"
e2e_keys '!'
e2e_wait_exit 134
e2e_expect_clean_modes
e2e_stop
e2e_pass "larger terminal, abort"

# Termination signals: the emergency hook runs, the terminal is put back.
for signal in TERM HUP INT; do
  e2e_start "$demo"
  e2e_ready
  rm -f "$E2E_DIR/emergency.txt"
  kill -s "$signal" "$(e2e_program_pid)"
  number=$(kill -l "$signal")
  e2e_wait_exit $((128 + number))
  [ "$(cat "$E2E_DIR/emergency.txt" 2>/dev/null)" = "signal $number" ] ||
    e2e_fail "SIG$signal: no emergency file"
  e2e_expect_clean_modes
  e2e_stop
done
e2e_pass "SIGTERM, SIGHUP, SIGINT"

# Stopped from outside: the terminal is the shell's meanwhile; on SIGCONT the
# program takes it over again and redraws.
e2e_start "$demo"
e2e_ready
pid=$(e2e_program_pid)
kill -s TSTP "$pid"
e2e_wait_format '#{keypad_flag}#{mouse_sgr_flag}#{alternate_on}' 000
kill -s CONT "$pid"
e2e_ready
e2e_wait_for "Events: 0"
e2e_keys F3
e2e_wait_for "Last: key 0/61"
e2e_keys C-F10
e2e_wait_exit 0
e2e_expect_clean_modes
e2e_stop
e2e_pass "SIGTSTP, SIGCONT"

# A crash signal from outside.
e2e_start "$demo"
e2e_ready
kill -s SEGV "$(e2e_program_pid)"
e2e_wait_exit 139
e2e_expect_clean_modes
e2e_stop
e2e_pass "SIGSEGV"

# Truecolour where the terminal says so: the CGA colours exactly.
E2E_COLORTERM=truecolor e2e_start "$demo"
e2e_wait_for "Events: 0"
e2e_screen -e | sed -n 7p | grep -qF $'\e[38;2;255;255;85m\e[48;2;170;0;0mColour' ||
  e2e_fail "truecolour line: $(e2e_screen -e | sed -n 7p | cat -v)"
e2e_stop
e2e_pass "truecolour"

# Eight colours (a VT220): bright foregrounds as bold, no bright colour codes.
E2E_COLORTERM= e2e_start env TERM=vt220 "$demo"
e2e_wait_for "Events: 0"
screen=$(e2e_screen -e)
! grep -qE $'\e\\[9[0-7]m' <<<"$screen" || e2e_fail "bright colour codes on 8 colours"
sed -n 7p <<<"$screen" | grep -qF $'\e[33m\e[41mColour' ||
  e2e_fail "8-colour line: $(sed -n 7p <<<"$screen" | cat -v)"
head -n 1 <<<"$screen" | grep -qF $'\e[1m' || e2e_fail "bright white is not bold: $(head -n 1 <<<"$screen" | cat -v)"
e2e_stop
e2e_pass "eight colours"
