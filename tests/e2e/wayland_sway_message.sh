#!/usr/bin/env bash
# The message window as a native client of sway: a tile whose program cannot start (here no Wine
# is installed) shows the program's own message window, titled Tessivar, in front and focused,
# with what failed; Enter closes it and the start screen has the focus again. The program goes on
# and is never sent a protocol error.
set -uo pipefail
source "$(dirname "$0")/wayland_session.sh"
start_sway 1
wayland_debug=1
# No Wine anywhere the program looks.
PATH=/nonexistent start_wayland_program
await_first_wayland_window sway_program_has_a_window
wait_for 5 sway_has_window_named "$start_title" || fail "the start screen did not appear"
start=$(sway_windows_named "$start_title")
sleep 0.3

sway_click "$start" 216 248  # Calc
wait_for 3 sway_has_window_named Tessivar || fail "the failed start showed no message window"
message=$(sway_windows_named Tessivar)
message_is_focused() { [[ $(sway_focused_window) == "$message" ]]; }
wait_for 2 message_is_focused || fail "the message window does not have the focus"
grep -q 'Windows programs need Wine' "$session_dir/program.err" ||
  fail "the failure is not on standard error: $(grep -v '^\[' "$session_dir/program.err" | tail -n2)"
sway_key Return
wait_for 3 sway_has_no_window_named Tessivar || fail "Enter did not close the message window"
start_is_focused() { [[ $(sway_focused_window) == "$start" ]]; }
wait_for 2 start_is_focused || fail "the start screen did not get the focus back"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended: $(grep -v '^\[' "$session_dir/program.err" | tail -n3)"
errors=$(protocol_errors) && fail "sway sent protocol errors: $errors"
echo "PASS"
