#!/usr/bin/env bash
# With two monitors, the window is centred on the one that holds the pointer; so is the message
# window of a failed start, frame and all.
set -uo pipefail
source "$(dirname "$0")/x_session.sh"
skip_unless_tools xrandr
start_x_session
# The 1280x800 screen as two monitors side by side, 640 pixels wide each.
xrandr --setmonitor tessivar-left 640/169x800/267+0+0 none >/dev/null 2>&1 &&
  xrandr --setmonitor tessivar-right 640/169x800/267+640+0 none >/dev/null 2>&1 ||
  { echo "SKIP: this X server cannot describe monitors"; exit 77; }
# A stand-in for Wine whose every start fails, as for a program that is missing.
mkdir -p "$session_dir/bin"
printf '#!/bin/sh\nexit 1\n' >"$session_dir/bin/wine"
chmod +x "$session_dir/bin/wine"
export PATH="$session_dir/bin:$PATH"
xdotool mousemove 1000 400
start_program

wait_for 5 has_window_of_type SPLASH || fail "no splash window appeared"
read -r x y w h < <(client_geometry "$(window_of_type SPLASH)")
[[ "$x $y" == "$((640 + (640 - w) / 2)) $(((800 - h) / 2))" ]] ||
  fail "splash at $x,$y, not centred on the right-hand monitor"

await_start_screen
sleep 0.3
click_in_window "$start" 216 248
wait_for 5 has_window_named Tessivar || fail "no message window for the failed start"
sleep 0.3
message=$(windows_named Tessivar)
pointer_x=$(xdotool getmouselocation | sed 's/x:\([0-9]*\).*/\1/')
monitor_x=$((pointer_x < 640 ? 0 : 640))
read -r centred_x centred_y < <(frame_centred_position "$message" 640 800)
read -r x y w h < <(client_geometry "$message")
[[ "$x $y" == "$((monitor_x + centred_x)) $centred_y" ]] ||
  fail "message window at $x,$y, not centred on the monitor at $monitor_x under the pointer"
echo "PASS"
