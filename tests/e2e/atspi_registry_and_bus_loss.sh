#!/usr/bin/env bash
# The accessibility bus's troubles are not the user's: when the registry restarts the program
# embeds itself again and is read as before, and when the bus goes away the windows stay and the
# tiles still start their programs.
set -uo pipefail
here=$(dirname "$0")
source "$here/x_session.sh"
source "$here/atspi_session.sh"
source "$here/wine_standin.sh"
start_accessibility_session
install_wine_standin
start_program
await_start_screen
atspi_check wait-app >/dev/null || fail "the program is not on the accessibility bus"

restart_registry
atspi_check wait-app --timeout 5 || fail "the program did not embed itself again after the registry restarted"
atspi_check showing Calc=yes Update=no || fail "the start screen after the registry restarted"
atspi_check do-action Calc || fail "the press after the registry restarted"
wait_for 3 wine_started 1 || fail "the press after the registry restarted started nothing"

# The bus daemon goes; the launcher that started it is left alone, as a desktop's would be.
stop_session_process "$registry_pid"
stop_session_process "$a11y_bus_pid"
sleep 0.5
kill -0 "$app_pid" 2>/dev/null || fail "the program ended when the accessibility bus went away"
has_window_named 'Tessivar 1.0 (BETA)' || fail "the start screen went with the accessibility bus"
sleep 0.3
click_in_window "$start" 216 248
wait_for 3 wine_started 2 || fail "a click on Calc started nothing after the bus went away"
last_wine_start_is "$calc_start" || fail "the click on Calc started $(tail -n1 "$wine_log")"
xdotool windowactivate --sync "$start" key Right Return
wait_for 3 wine_started 3 || fail "Enter on the focused tile started nothing after the bus went away"
click_in_window "$start" 528 608
wait_for 3 has_window_named 'About Tessivar  Version 1.0 (BETA)' ||
  fail "the About window did not open after the bus went away"
kill -0 "$app_pid" || fail "the program ended"
echo "PASS"
