#!/usr/bin/env bash
# The program's input and windows as a native client of sway at scale $1 (1 or 2): a click on
# the Calc tile, at the tile's client pixels at that scale, starts its command line through Wine;
# the About symbol, however often clicked, opens one About window (decorated by sway, the
# desktop entry's app_id, its fixed size, drawn as the driver draws it); closing the start
# screen leaves the program running with About, and closing About then ends it with status 0.
# The program runs with WAYLAND_DEBUG=1 and is never sent a protocol error.
set -uo pipefail
source "$(dirname "$0")/wayland_session.sh"
source "$(dirname "$0")/wine_standin.sh"
start_sway "${1:-1}"
s=$wayland_scale
install_wine_standin
wayland_debug=1
start_wayland_program
driver_pictures
await_first_wayland_window sway_program_has_a_window
wait_for 5 sway_has_window_named "$start_title" || fail "the start screen did not appear"
start=$(sway_windows_named "$start_title")
sleep 0.3

sway_click "$start" $((216 * s)) $((248 * s))
wait_for 3 wine_started 1 || fail "the Calc tile started nothing"
last_wine_start_is "$calc_start" || fail "Wine got: $(cat "$wine_log")"

# The About symbol, three times: the first opens About, the others bring the same window back.
sway_click "$start" $((528 * s)) $((608 * s))
wait_for 3 sway_has_window_named "$about_title" || fail "the About symbol opened no About window"
about=$(sway_windows_named "$about_title")
sleep 0.3
read -r _ _ w h < <(sway_client_rect "$about")
[[ "$w $h" == "${about_size[*]}" ]] || fail "About is ${w}x$h, not ${about_size[0]}x${about_size[1]} logical pixels"
[[ $(sway_window "$about" .type) == floating_con ]] || fail "sway tiles About: its size is not fixed"
[[ $(sway_window "$about" '"\(.border) \(.deco_rect.height > 0)"') == "normal true" ]] ||
  fail "sway draws no title bar on About"
[[ $(sway_window "$about" .app_id) == "$app_id" ]] || fail "About's app_id is $(sway_window "$about" .app_id)"
sway_shot "$about" "$session_dir/about.png"
keep_shot "$session_dir/about.png" "wayland-about-scale-$s.png"
matches_driver_picture "$session_dir/about.png" about || fail "About does not look as the driver draws it"
# The clicks on the start screen raise it over About; each asks for About to be activated again
# (xdg-activation with the click's token), which this session's sway grants with the focus. sway
# 1.7 focuses a floating window so without raising it.
about_is_focused() { [[ $(sway_focused_window) == "$about" ]]; }
for _ in 1 2; do
  sway_click "$start" $((528 * s)) $((608 * s))
  wait_for 3 about_is_focused || fail "a click on the About symbol did not bring About back"
done
count=$(sway_windows_named "$about_title" | wc -l)
((count == 1)) || fail "$count About windows are up"
count=$(sway_program_views | wc -l)
((count == 2)) || fail "the program has $count windows, not the start screen and About"

# Closing: the start screen first, then About, the last window.
sway_close "$start"
wait_for 3 sway_has_no_window_named "$start_title" || fail "the start screen did not close"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended with the About window open"
sway_close "$about"
wait_program_end 3 || fail "the program did not end after its last window closed"
((app_status == 0)) || fail "exit status $app_status: $(grep -v '^\[' "$session_dir/program.err" | tail -n3)"
errors=$(protocol_errors) && fail "sway sent protocol errors: $errors"
echo "PASS"
