#!/usr/bin/env bash
# The program as a native client of weston, which draws no title bars and has no seat here: the
# splash appears and hands over to the start screen, drawn as the driver draws it, with a title
# bar of libdecor's above it and none above the splash; with WAYLAND_DEBUG=1 weston never sends
# it a protocol error. A second run without libdecor has windows with no title bar, says why
# on standard error, and gets no protocol error either. Then, in a third run, weston killed by its pid ends the program with
# status 1 and one line on standard error.
set -uo pipefail
source "$(dirname "$0")/wayland_session.sh"
skip_unless_wayland_tools convert
start_weston
wayland_debug=1
start_wayland_program
await_first_wayland_window weston_program_has_a_window

IFS=$'\t' read -r x y w h app title < <(weston_program_windows)
[[ $title != "$start_title" ]] || fail "the start screen came before the splash"
[[ "$w $h" == "${splash_size[*]}" ]] || fail "the splash is ${w}x$h, not ${splash_size[0]}x${splash_size[1]}"
[[ $app == "$app_id" ]] || fail "the splash's app_id is '$app'"
weston_has_title_bar "$x $y $w $h" && fail "the splash has a title bar"

driver_pictures
wait_for 5 weston_has_window_named "$start_title" || fail "the start screen did not appear"
splash_gone() { [[ $(weston_program_windows | wc -l) == 1 ]]; }
wait_for 2 splash_gone || fail "the splash stayed"
IFS=$'\t' read -r x y w h app _ < <(weston_windows_named "$start_title")
[[ "$w $h" == "${start_size[*]}" ]] || fail "the start screen is ${w}x$h, not ${start_size[0]}x${start_size[1]}"
[[ $app == "$app_id" ]] || fail "the start screen's app_id is '$app'"
weston_has_title_bar "$x $y $w $h" || fail "libdecor drew no title bar above the start screen"
sleep 0.3 # the clock's first ticks
weston_shot "$x" "$y" "$w" "$h" "$session_dir/at-load.png"
keep_shot "$session_dir/at-load.png" wayland-weston-start-screen.png
matches_driver_picture "$session_dir/at-load.png" at-load || fail "the start screen does not look as the driver draws it"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended: $(tail -n3 "$session_dir/program.err")"
errors=$(protocol_errors) && fail "weston sent protocol errors: $errors"
kill "$app_pid"
wait "$app_pid" 2>/dev/null

# Without libdecor the windows work all the same, with no title bar.
if without_libdecor; then
  start_wayland_program "${hide_libdecor[@]}"
  wait_for 5 weston_has_window_named "$start_title" || fail "without libdecor the start screen did not appear"
  read -r x y w h _ < <(weston_windows_named "$start_title")
  [[ "$w $h" == "${start_size[*]}" ]] || fail "without libdecor the start screen is ${w}x$h"
  weston_has_title_bar "$x $y $w $h" && fail "a title bar without libdecor"
  grep -q 'the windows have no title bar' "$session_dir/program.err" ||
    fail "without libdecor the program did not say why its windows have no title bar"
  sleep 0.3
  kill -0 "$app_pid" 2>/dev/null || fail "without libdecor the program ended: $(tail -n3 "$session_dir/program.err")"
  errors=$(protocol_errors) && fail "without libdecor weston sent protocol errors: $errors"
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null
else
  echo "no mount namespace here: the run without libdecor is left out"
fi

# The compositor goes away under the program.
wayland_debug=0
start_wayland_program
wait_for 5 weston_has_window_named "$start_title" || fail "the start screen did not appear again"
kill "$weston_pid"
wait_program_end 5 || fail "the program outlived the compositor"
((app_status == 1)) || fail "the program ended with status $app_status, not 1"
lines=$(wc -l <"$session_dir/program.err")
((lines == 1)) || fail "the program wrote $lines lines on standard error, not one: $(cat "$session_dir/program.err")"
echo "PASS ($(cat "$session_dir/program.err"))"
