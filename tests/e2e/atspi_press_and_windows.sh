#!/usr/bin/env bash
# A screen reader reads every window while it is the active one: the splash's texts in the second
# it shows, the About dialog's once it opens; and its press (the tile's one action, "click")
# starts a tile's command line as a click does, and opens the About window from its tile.
set -uo pipefail
here=$(dirname "$0")
source "$here/x_session.sh"
source "$here/atspi_session.sh"
source "$here/wine_standin.sh"
start_accessibility_session
install_wine_standin

# The splash shows for about a second: the reader waits for it from before the program starts.
atspi_check window-texts window "Tessivar 1.0" "Tessivar" "Version : 1.0" \
  "Please wait Loading......" --timeout 10 >"$session_dir/splash.out" 2>&1 &
splash_reader=$!
session_pids+=("$splash_reader")
start_program
wait "$splash_reader"
splash_status=$?
cat "$session_dir/splash.out"
((splash_status == 0)) || fail "the splash's texts were not read while it was active"
await_start_screen

atspi_check do-action Calc || fail "the press on Calc"
wait_for 3 wine_started 1 || fail "the press on Calc started nothing"
[[ $(cat "$wine_log") == "$calc_start" ]] || fail "the press on Calc started $(cat "$wine_log")"

about_title='About Tessivar  Version 1.0 (BETA)'
atspi_check do-action "About Tessivar" || fail "the press on the About symbol"
wait_for 3 has_window_named "$about_title" || fail "the press on the About symbol opened no window"
atspi_check window-texts dialog "$about_title" "Tessivar" "© 2026 Tessivar developers" \
  "Website: " "https://tessivar.example.org/blog" "Email:" "Reach us on:" \
  "https://social.example.org/@tessivar" || fail "the About window's texts"
kill -0 "$app_pid" || fail "the program ended"
echo "PASS"
