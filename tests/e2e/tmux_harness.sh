# End-to-end harness: runs a program in a detached tmux session of exactly
# 80 x 25 on a private server, in a fresh temporary folder, types keys into it
# and reads its screen back. Source it from a test script:
#
#   . "$(dirname "$0")/tmux_harness.sh"
#   e2e_start "$program"              # or: E2E_ROWS=24 e2e_start ...
#   e2e_wait_for "Events: 0"
#   e2e_keys F1                       # tmux key names: F1 S-F1 C-Left M-m Escape ...
#   e2e_hex 1b 5b 3c 30 3b 31 30 3b 35 6d   # raw bytes (a mouse report)
#   e2e_wait_for "key 0/59"
#   e2e_expect_line 4 "Last: key 0/59"
#   e2e_wait_exit 0
#
# A shell waits behind the program, so its exit status and the modes it
# left can be checked. Everything is removed when the script ends.
# Exit status 77 means tmux is missing (CTest reports the test as skipped).

unset TMUX  # a test run from inside tmux still gets its own server
command -v tmux >/dev/null || { echo "tmux is not installed" >&2; exit 77; }

E2E_TIMEOUT=${E2E_TIMEOUT:-10}
E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/pw-e2e.XXXXXX")
# Kept apart from the program's folder, whose contents the tests check.
E2E_META=$(mktemp -d "${TMPDIR:-/tmp}/pw-e2e-meta.XXXXXX")
E2E_SOCKET="pw-e2e-$$-$RANDOM"
E2E_TARGET="e2e:0.0"
E2E_FAILED=0

_e2e_tmux() { tmux -L "$E2E_SOCKET" -f "$E2E_DIR/.tmux.conf" "$@"; }

_e2e_cleanup() {
  _e2e_tmux kill-server 2>/dev/null
  rm -rf "$E2E_DIR" "$E2E_META"
}
trap _e2e_cleanup EXIT

cat >"$E2E_DIR/.tmux.conf" <<'CONF'
set -g remain-on-exit on
set -g status off
set -g default-terminal "tmux-256color"
set -g escape-time 0
CONF

# e2e_start COMMAND [ARGS...]: starts the program in $E2E_DIR, $E2E_ROWS
# (default 25) rows by 80 columns, COLORTERM unset unless $E2E_COLORTERM.
# A shell waits behind it and, when it ends, prints "[exit status N]" (128 + n
# for signal n) and keeps the pane open, so the modes it left can be read; the
# tty's settings (stty -a) are noted before the program starts and after it ends.
e2e_start() {
  local rows=${E2E_ROWS:-25} quoted meta
  printf -v quoted '%q ' "$@"
  printf -v meta '%q' "$E2E_META"
  rm -f "$E2E_META"/stty.*
  _e2e_tmux new-session -d -s e2e -x 80 -y "$rows" -c "$E2E_DIR" \
    "stty -a >$meta/stty.before 2>&1; COLORTERM=${E2E_COLORTERM:-} $quoted; status=\$?; \
stty -a >$meta/stty.after 2>&1; echo \"[exit status \$status]\"; exec sleep 100000" ||
    e2e_fail "tmux did not start"
  local size
  size=$(e2e_format '#{pane_width}x#{pane_height}')
  [ "$size" = "80x$rows" ] || e2e_fail "pane is $size, not 80x$rows"
}

# e2e_start_line LINE: runs the shell command LINE in $E2E_DIR, 80 x 25, with
# nothing waiting behind it: the pane dies with it. For tests of what happens
# when the terminal goes away (e2e_hang_up).
e2e_start_line() {
  _e2e_tmux new-session -d -s e2e -x 80 -y 25 -c "$E2E_DIR" "$1" || e2e_fail "tmux did not start"
}

# e2e_hang_up: closes the terminal under whatever runs in it, as closing the
# window does.
e2e_hang_up() { _e2e_tmux kill-session -t e2e; }

e2e_format() { _e2e_tmux display-message -p -t "$E2E_TARGET" "$1"; }
e2e_keys() { _e2e_tmux send-keys -t "$E2E_TARGET" "$@"; }
# -- lets the text start with a minus sign.
e2e_text() { _e2e_tmux send-keys -t "$E2E_TARGET" -l -- "$1"; }
e2e_hex() { _e2e_tmux send-keys -t "$E2E_TARGET" -H "$@"; }
e2e_resize() { _e2e_tmux resize-window -t e2e -x "$1" -y "$2"; }
# The screen as text (UTF-8, trailing blanks removed); with -e, SGR colours too.
e2e_screen() { _e2e_tmux capture-pane -p -t "$E2E_TARGET" "$@"; }
# e2e_line N: screen line N (1-based).
e2e_line() { e2e_screen | sed -n "${1}p"; }

e2e_fail() {
  echo "FAIL: $*" >&2
  echo "---- screen ----" >&2
  e2e_screen >&2 2>/dev/null
  echo "----------------" >&2
  exit 1
}

# e2e_wait_for TEXT: waits until TEXT (fixed string) is on the screen.
e2e_wait_for() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until e2e_screen | grep -qF -- "$1"; do
    [ $SECONDS -lt $deadline ] || e2e_fail "\"$1\" did not appear"
    sleep 0.05
  done
}

# e2e_wait_format FORMAT VALUE: waits until the tmux format reads VALUE.
e2e_wait_format() {
  local deadline=$((SECONDS + E2E_TIMEOUT)) value
  until value=$(e2e_format "$1"); [ "$value" = "$2" ]; do
    [ $SECONDS -lt $deadline ] || e2e_fail "$1 is \"$value\", expected \"$2\""
    sleep 0.05
  done
}

# e2e_ready: waits until the program has switched on its keypad and mouse modes.
e2e_ready() { e2e_wait_format '#{keypad_flag}#{mouse_sgr_flag}' 11; }

e2e_expect_line() {
  local line
  line=$(e2e_line "$1")
  [[ "$line" == *"$2"* ]] || e2e_fail "line $1 is \"$line\", expected it to hold \"$2\""
}

# e2e_wait_exit STATUS: waits for the program to end with STATUS.
e2e_wait_exit() { e2e_wait_for "[exit status $1]"; }

# e2e_program_pid: the process id of the program (the pane's shell's child).
e2e_program_pid() { pgrep -P "$(e2e_format '#{pane_pid}')" -f . | head -n 1; }

_e2e_tty_settings() { sed -E 's/rows [0-9]+; columns [0-9]+;//' "$E2E_META/stty.$1"; }

# e2e_expect_clean_modes: after the program has ended, no mode of its is left
# on, and the tty's settings (echo, line editing, signals, ...) are as before.
e2e_expect_clean_modes() {
  local modes
  modes=$(e2e_format "keypad=#{keypad_flag} cursor-keys=#{keypad_cursor_flag} \
mouse=#{mouse_any_flag} sgr=#{mouse_sgr_flag} alternate=#{alternate_on} \
wrap=#{wrap_flag} cursor=#{cursor_flag}")
  [ "$modes" = "keypad=0 cursor-keys=0 mouse=0 sgr=0 alternate=0 wrap=1 cursor=1" ] ||
    e2e_fail "modes left behind: $modes"
  local changed
  # The window size is the test's doing, not the program's.
  changed=$(diff <(_e2e_tty_settings before) <(_e2e_tty_settings after) 2>&1) ||
    e2e_fail "the tty's settings changed: $changed"
}

e2e_pass() { echo "PASS: $*"; }

# e2e_stop: ends the session, so the next e2e_start begins afresh.
e2e_stop() { _e2e_tmux kill-session -t e2e 2>/dev/null; }
