#!/usr/bin/env bash
# The program on KWin at 150%, a fractional scale: each window is drawn at 144 dots per inch in a
# buffer one and a half times its logical size, shown through a viewport, so that KWin shows the
# program's own pixels, as the driver draws them at that density, and nothing is upscaled. The
# start screen is 647 logical pixels high, 970.5 at 150%: its buffer has 971 rows, as the
# protocol rounds, and KWin 5.27 spreads them over 970.5, blending neighbouring rows; the picture
# is held to the driver's with that blending allowed, which a window drawn at 96 dots per inch
# and scaled up still fails. KWin says 100% and then 150% as a new window enters its output; the windows end at
# 150% all the same. With WAYLAND_DEBUG=1, KWin sends the program no protocol error. KWin offers
# no virtual pointer or keyboard here: input is held to its rules on sway.
set -uo pipefail
source "$(dirname "$0")/wayland_session.sh"
start_kwin 1.5
wayland_debug=1
# No accessibility bus on this session bus: nothing is started that the session does not stop.
start_wayland_program NO_AT_BRIDGE=1
await_first_wayland_window grep -q 'xdg_toplevel@[0-9]*\.set_title' "$session_dir/program.err"

# The start screen at 144 dots per inch: 1524 by 971 pixels for its 1016 by 647 logical ones.
wayland_scale=1.5
"$TESSIVAR_DRIVE" <<<"scale 144
wait 1100
shot Pellomark $session_dir/expected-at-load.png" >"$session_dir/drive.out" 2>&1 ||
  fail "the driver made no pictures: $(tail -n2 "$session_dir/drive.out")"
start_screen_shown() {
  [[ $(kwin_shot "$session_dir/at-load.png" 2>/dev/null) == "1524 971 1.5" ]]
}
wait_for 5 start_screen_shown ||
  fail "KWin shows no start screen of 1524 by 971 pixels at 1.5: $(kwin_shot "$session_dir/at-load.png" 2>&1)"
sleep 0.3 # the clock's first ticks, then a picture of the settled window
[[ $(kwin_shot "$session_dir/at-load.png") == "1524 971 1.5" ]] || fail "the start screen changed size"
keep_shot "$session_dir/at-load.png" wayland-kwin-start-screen-150.png
# The clock tile (92, 452, 171 by 73 pixels at 96 dpi) shows the real time.
/usr/bin/python3 "$e2e_dir/matches_reference.py" "$session_dir/at-load.png" \
  "$session_dir/expected-at-load.png" --ignore 137,677,259,112 --rows-blended ||
  fail "the start screen at 150% does not look as the driver draws it at 144 dpi"

# The program drew it so: its last buffer is 1524 by 971, shown at 1016 by 647.
last_buffer=$(grep -oE 'create_buffer\(new id wl_buffer@[0-9]+, 0, [0-9]+, [0-9]+' \
  "$session_dir/program.err" | tail -n1 | awk -F', ' '{print $3 "x" $4}')
[[ $last_buffer == 1524x971 ]] || fail "the start screen's last buffer is $last_buffer"
grep -q 'wp_viewport@[0-9]*\.set_destination(1016, 647)' "$session_dir/program.err" ||
  fail "the start screen was not shown at 1016 by 647 through its viewport"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended: $(tail -n3 "$session_dir/program.err")"
errors=$(protocol_errors) && fail "KWin sent protocol errors: $errors"
kill "$app_pid"
wait "$app_pid" 2>/dev/null
echo "PASS: the start screen is drawn at 150% on KWin, one pixel for one"
