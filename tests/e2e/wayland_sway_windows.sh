#!/usr/bin/env bash
# The program as a native client of sway at scale $1 (1 or 2): the splash appears with no title
# bar, and about a second later the start screen replaces it with sway's own title bar
# (server-side decorations); both carry the desktop entry's app_id, keep their fixed size, and
# show what the driver renders at the same density (96 dpi times the scale), pixel for pixel, at
# load and after Page Down. The program runs with WAYLAND_DEBUG=1 and is never sent a protocol
# error.
set -uo pipefail
source "$(dirname "$0")/wayland_session.sh"
start_sway "${1:-1}"
s=$wayland_scale
wayland_debug=1
start_wayland_program
await_first_wayland_window sway_program_has_a_window
shown_at=$SECONDS

# The first window is the splash: floating at its own size, no title bar and no border, since
# the program asked sway to draw none. Its picture comes first, as it shows for a second only.
splash=$(sway_program_views | jq -r '.id' | head -n1)
sway_shot "$splash" "$session_dir/splash.png" "$splash_frame"
[[ $(sway_window "$splash" .name) != "$start_title" ]] || fail "the start screen came before the splash"
read -r _ _ w h < <(sway_client_rect "$splash")
[[ "$w $h" == "${splash_size[*]}" ]] || fail "the splash is ${w}x$h, not ${splash_size[0]}x${splash_size[1]} logical pixels"
decorations=$(sway_window "$splash" '"\(.border) \(.deco_rect.height) \(.window_rect.x) \(.window_rect.y)"')
[[ $decorations == "csd 0 0 0" || $decorations == "none 0 0 0" ]] ||
  fail "sway decorates the splash (border, title bar height, client offset: $decorations)"
[[ $(sway_window "$splash" .app_id) == "$app_id" ]] || fail "the splash's app_id is $(sway_window "$splash" .app_id)"
keep_shot "$session_dir/splash.png" "wayland-splash-scale-$s.png"
driver_pictures
matches_driver_picture "$session_dir/splash.png" splash || fail "the splash does not look as the driver draws it"

# The hand-over, within 3 seconds of the splash.
wait_for 5 sway_has_window_named "$start_title" || fail "the start screen did not appear"
start=$(sway_windows_named "$start_title")
splash_gone() { [[ -z $(sway_window "$splash" .id) ]]; }
wait_for 2 splash_gone || fail "the splash stayed"
((SECONDS - shown_at <= 3)) || fail "the hand-over took more than 3 seconds"

# The start screen: floating (a fixed size), decorated by sway with a title bar.
[[ $(sway_window "$start" .type) == floating_con ]] || fail "sway tiles the start screen: its size is not fixed"
read -r _ _ w h < <(sway_client_rect "$start")
[[ "$w $h" == "${start_size[*]}" ]] || fail "the start screen is ${w}x$h, not ${start_size[0]}x${start_size[1]} logical pixels"
decorations=$(sway_window "$start" '"\(.border) \(.deco_rect.height > 0)"')
[[ $decorations == "normal true" ]] || fail "sway draws no title bar on the start screen (border, title bar: $decorations)"
[[ $(sway_window "$start" .app_id) == "$app_id" ]] || fail "the start screen's app_id is $(sway_window "$start" .app_id)"
start_is_focused() { [[ $(sway_focused_window) == "$start" ]]; }
wait_for 2 start_is_focused || fail "the start screen does not have the focus"

sleep 0.3 # the clock's first ticks
sway_shot "$start" "$session_dir/at-load.png"
keep_shot "$session_dir/at-load.png" "wayland-start-screen-scale-$s.png"
matches_driver_picture "$session_dir/at-load.png" at-load || fail "the start screen at load does not look as the driver draws it"
sway_key Next
sleep 0.3
sway_shot "$start" "$session_dir/page-down.png"
keep_shot "$session_dir/page-down.png" "wayland-start-screen-page-down-scale-$s.png"
matches_driver_picture "$session_dir/page-down.png" page-down || fail "after Page Down the start screen does not look as the driver draws it"

kill -0 "$app_pid" 2>/dev/null || fail "the program ended: $(tail -n3 "$session_dir/program.err")"
errors=$(protocol_errors) && fail "sway sent protocol errors: $errors"
echo "PASS"
