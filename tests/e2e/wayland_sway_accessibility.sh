#!/usr/bin/env bash
# A screen reader on sway, with no X server: the program, a native Wayland client, finds the
# accessibility bus through org.a11y.Bus on the session bus and serves its Wayland windows there
# as it serves X11 ones: the start screen's frame with a push button for every tile of the tile
# table, the press that starts a tile's command line, and the About window it opens, read while
# it is the active window.
set -uo pipefail
here=$(dirname "$0")
source "$here/wayland_session.sh"
start_sway 1
source "$here/atspi_session.sh"
source "$here/wine_standin.sh"
skip_unless_accessibility_tools
start_session_bus
start_accessibility_bus 1
start_registry
install_wine_standin

start_wayland_program
await_first_wayland_window sway_program_has_a_window
wait_for 5 sway_has_window_named "$start_title" || fail "the start screen did not appear"
atspi_check wait-app || fail "the program is not on the accessibility bus"
atspi_check start-screen --focused User --label Start --label Tessivar \
  --tile-table "$here/../../src/forms/start/tile_table.cpp" \
  --tile-slot "$here/../../src/forms/start/tile_slot.h" || fail "the start screen's tree"

atspi_check do-action Calc || fail "the press on Calc"
wait_for 3 wine_started 1 || fail "the press on Calc started nothing"
[[ $(cat "$wine_log") == "$calc_start" ]] || fail "the press on Calc started $(cat "$wine_log")"

atspi_check do-action "About Tessivar" || fail "the press on the About symbol"
wait_for 3 sway_has_window_named "$about_title" || fail "the press on the About symbol opened no window"
atspi_check window-texts dialog "$about_title" "Tessivar" "© 2026 Tessivar developers" \
  "Website: " "https://tessivar.example.org/blog" "Email:" "Reach us on:" \
  "https://social.example.org/@tessivar" || fail "the About window's texts"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended: $(tail -n3 "$session_dir/program.err")"
echo "PASS"
