# What a user does at the program, on top of tmux_harness.sh. Source both:
#
#   . "$(dirname "$0")/tmux_harness.sh"
#   . "$(dirname "$0")/program_steps.sh"
#   pw_start "$program"          # past the introduction, at the menu
#   pw_menu pss                  # hot letters from the bar: Screen Output
#   pw_wait_menu "Display the Sheet Layouts"
#   pw_exit; e2e_wait_exit 0
#
# The terminal reads ESC and a byte that follows at once as an Alt key, so
# every Esc is sent on its own, and the next key only once it has been taken.

# pw_workshop_settings: writes a workshop's Op.set and Labl.set here: one
# layout per page, cover and summary printed, one trial per sheet; labels two
# across, 30 characters, 6 lines high.
pw_workshop_settings() {
  printf '\x01\x01\x01\0\0\0\0\0\0\x87\0\0\0\0\x48\0\0\x01\0\x01\0\x87\0\0\0\0\x34' >Op.set
  { printf '\0\0\0\0\0\x02\0\x02\0\x01\0\x06\0\x1e\0'; head -c 50 /dev/zero; } >Labl.set
}

# pw_start PROGRAM: starts it and gets past the introduction.
pw_start() {
  e2e_start "$1"
  e2e_wait_for "Push Any Key to Continue"
  e2e_keys Space
  pw_wait_menu
}

# pw_wait_menu [HELP-TEXT]: waits for the menu bar and, when given, the help
# line of the highlighted item.
pw_wait_menu() {
  e2e_wait_for "PANELWISE      Configuration"
  [ $# -eq 0 ] || e2e_wait_for "$1"
}

# pw_wait_change SCREEN [SECONDS]: waits until the screen differs from SCREEN,
# or the time (default 2 s) is up.
pw_wait_change() {
  local deadline=$((SECONDS + ${2:-2}))
  while [ "$(e2e_screen)" = "$1" ] && [ $SECONDS -lt $deadline ]; do sleep 0.02; done
}

# pw_esc: one Esc, and the time for the program to have taken it as the Esc
# key (the screen changes), so that the next key cannot join it.
pw_esc() {
  local before
  before=$(e2e_screen)
  e2e_keys Escape
  pw_wait_change "$before"
}

# pw_menu LETTERS: closes the open lists back to the bar and chooses by the
# items' hot letters (pss = PANELWISE, Sheet Layout, Screen Output).
pw_menu() {
  pw_wait_menu
  # A list is open while its frame cuts into the bar's lower edge.
  while e2e_line 3 | grep -qF "┌"; do pw_esc; done
  e2e_text "$1"
}

# "Program Support" shares its hot letter with "PANELWISE", so its items are
# reached from the Help pull-down with Right: pw_support_menu LETTER.
pw_support_menu() {
  pw_menu h
  e2e_keys Right
  e2e_text "$1"
}

pw_exit() { pw_menu ee; }

# pw_all_part_sizes: opens Part Sizes, All Part Sizes from the menu.
pw_all_part_sizes() {
  pw_menu pp
  e2e_wait_for "│ All Part Sizes   │"
  e2e_keys Down
  pw_wait_menu "Enter all 48 part sizes in a table that scrolls"
  e2e_keys Enter
  e2e_wait_for " All Part Sizes "
}

# pw_type_field TEXT: types into the current field and goes on with Enter.
pw_type_field() {
  e2e_text "$1"
  e2e_keys Enter
}

# pw_answer KEY TEXT: waits for the question TEXT and answers it.
pw_answer() {
  e2e_wait_for "$2"
  e2e_keys "$1"
}

# pw_retrieve NAME: retrieves the job NAME.usr through the File menu.
pw_retrieve() {
  pw_menu pfr
  pw_file_name "$1"
  pw_answer y "Replace Current Data"
  pw_wait_menu "Retreive Data Files"
}

# pw_file_name NAME: types NAME into the file-name prompt (the first key
# replaces what it shows) and accepts it.
pw_file_name() {
  e2e_wait_for "File Name"
  e2e_text "$1"
  e2e_keys Enter
}

# pw_count TEXT FILE: how often TEXT stands in FILE.
pw_count() { grep -aoF -- "$1" "$2" 2>/dev/null | wc -l; }

# pw_expect_count N TEXT FILE
pw_expect_count() {
  local n
  n=$(pw_count "$2" "$3")
  [ "$n" -eq "$1" ] || e2e_fail "$3 holds \"$2\" $n times, expected $1"
}

# pw_wait_file_size FILE BYTES: waits until FILE has that size.
pw_wait_file_size() {
  local deadline=$((SECONDS + E2E_TIMEOUT)) size
  until size=$(stat -c %s "$1" 2>/dev/null) && [ "$size" -eq "$2" ]; do
    [ $SECONDS -lt $deadline ] || e2e_fail "$1 is ${size:-missing} bytes, expected $2"
    sleep 0.05
  done
}
