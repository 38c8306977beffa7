#!/usr/bin/env bash
# What a screen reader following the program is told as it happens, over AT-SPI: the focus moving
# to the tile an arrow key moves the tile focus to, the clock's name changes (each label at most
# once a second), and the windows' activation as the About window opens and the start screen is
# activated again.
set -uo pipefail
here=$(dirname "$0")
source "$here/x_session.sh"
source "$here/atspi_session.sh"
start_accessibility_session
start_program
await_start_screen
atspi_check wait-app >/dev/null || fail "the program is not on the accessibility bus"

# Starts a listener in the background (arguments as atspi_check listen's) and waits until it
# listens; listener_pid, its output in $session_dir/events.out.
start_listener() {
  rm -f "$session_dir/listening"
  atspi_check listen "$@" --ready "$session_dir/listening" >"$session_dir/events.out" 2>&1 &
  listener_pid=$!
  session_pids+=("$listener_pid")
  wait_for 10 test -s "$session_dir/listening" || fail "the listener did not start"
  # The program learns of a new listener from the registry's signal.
  sleep 0.3
}
await_listener() {
  wait "$listener_pid"
  local status=$?
  cat "$session_dir/events.out"
  ((status == 0)) || fail "$1"
}

# From a fresh start screen the tile focus is on User, top left; Right moves it to the wide
# Dispalay properties tile beside it.
start_listener object:state-changed:focused --timeout 5 \
  --expect "object:state-changed:focused=Dispalay properties"
xdotool windowactivate --sync "$start" key Right
await_listener "no focus event for the tile Right moved to"

# The clock's labels: the time changes every second, and is told no more often.
atspi_check name-changes --seconds 3.5 --at-least 2 --min-gap 0.9 ||
  fail "the clock's name changes"

about_title='About Tessivar  Version 1.0 (BETA)'
start_listener window:activate window:deactivate --timeout 5 \
  --expect "window:deactivate=Tessivar 1.0 (BETA)" --expect "window:activate=$about_title"
click_in_window "$start" 528 608
await_listener "no activation events as the About window opened"
wait_for 3 has_window_named "$about_title" || fail "no About window"
start_listener window:activate window:deactivate --timeout 5 \
  --expect "window:deactivate=$about_title" --expect "window:activate=Tessivar 1.0 (BETA)"
xdotool windowactivate "$start"
await_listener "no activation events as the start screen was activated again"
kill -0 "$app_pid" || fail "the program ended"
echo "PASS"
