#!/usr/bin/env bash
# The start screen as a screen reader reads it from another process over AT-SPI: the application
# "Tessivar 1.0" with its window, a frame holding a push button for every tile of the tile table,
# named by its caption and described by its command line, with its labels, panes and scroll bars;
# every element at the object path of its window and its number; which tiles show through the
# viewport, before and after a click in the scroll bar's trough pages the canvas to its right
# end; and the tile found under a point.
set -uo pipefail
here=$(dirname "$0")
source "$here/x_session.sh"
source "$here/atspi_session.sh"
start_accessibility_session
start_program
await_start_screen

atspi_check wait-app || fail "the program is not on the accessibility bus"
atspi_check tree || fail "the tree could not be read"
atspi_check start-screen --focused User --label Start --label Tessivar \
  --tile-table "$here/../../src/forms/start/tile_table.cpp" \
  --tile-slot "$here/../../src/forms/start/tile_slot.h" || fail "the start screen's tree"
atspi_check paths || fail "object paths"
atspi_check showing Calc=yes Update=no || fail "before scrolling"
atspi_check at-point Calc || fail "hit-testing Calc"
atspi_check at-point "Dispalay properties" || fail "hit-testing a wide tile"

# The trough right of the thumb (HScroll1 runs along the viewport's bottom, client y 528..536
# from x 88 to 929): a page to the right, which is the canvas's right end.
click_in_window "$start" 900 532
scrolled() { atspi_check showing Calc=no Update=yes >/dev/null; }
wait_for 3 scrolled
atspi_check showing Calc=no Update=yes || fail "after paging to the right end"
atspi_check at-point Update || fail "hit-testing Update once it shows"
kill -0 "$app_pid" || fail "the program ended"
echo "PASS"
