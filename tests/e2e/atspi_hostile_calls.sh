#!/usr/bin/env bash
# A careless or hostile client on the accessibility bus (tessivar-atspi-hostile-client) gets an
# answer to every call: wrong signatures, child indexes out of range, elements that do not exist,
# unknown interfaces, methods and properties, read-only properties set, and the elements of the
# About window after it has closed. The program goes on: nothing was started by the bad presses,
# a click on a tile still starts its program, and the start screen is still read.
set -uo pipefail
here=$(dirname "$0")
source "$here/x_session.sh"
source "$here/atspi_session.sh"
source "$here/wine_standin.sh"
[[ -x ${TESSIVAR_ATSPI_HOSTILE_CLIENT:-} ]] || { echo "SKIP: the hostile client was not built"; exit 77; }
start_accessibility_session
install_wine_standin
start_program
await_start_screen
atspi_check wait-app >/dev/null || fail "the program is not on the accessibility bus"

hostile() { "$TESSIVAR_ATSPI_HOSTILE_CLIENT" "$a11y_bus_address" "$app_pid" "$@"; }
hostile calls || fail "the program did not answer every call as it should"

about_title='About Tessivar  Version 1.0 (BETA)'
click_in_window "$start" 528 608
wait_for 3 has_window_named "$about_title" || fail "no About window"
about_is_read() { hostile window-paths "$about_title" >"$session_dir/about-paths" 2>/dev/null; }
wait_for 5 about_is_read || fail "the About window is not on the accessibility bus"
about=$(windows_named "$about_title")
xdotool windowactivate --sync "$about" key alt+F4
wait_for 3 has_no_window_named "$about_title" || fail "the About window did not close"
sleep 0.3
hostile gone $(cat "$session_dir/about-paths") || fail "calls on the closed About window's elements"

kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
((($(wine_started_times)) == 0)) || fail "a bad press started $(cat "$wine_log")"
xdotool windowactivate --sync "$start"
click_in_window "$start" 216 248
wait_for 3 wine_started 1 || fail "a click on Calc started nothing after the hostile calls"
last_wine_start_is "$calc_start" || fail "the click on Calc started $(tail -n1 "$wine_log")"
atspi_check showing Calc=yes Update=no || fail "the start screen is not read after the hostile calls"
echo "PASS"
