#!/usr/bin/env bash
# Orca itself, the screen reader, reads the program: running before the program starts, as a
# blind user's is, it reads the splash's texts, presents the start screen when it comes up, says
# "Dispalay properties" when Right moves the tile focus from User to the tile beside it, and
# reads the About window's texts when the About tile opens it. Orca runs with no speech server;
# what it would say is read from its debug file.
set -uo pipefail
here=$(dirname "$0")
source "$here/x_session.sh"
source "$here/atspi_session.sh"
source "$here/orca_session.sh"
skip_unless_orca
start_accessibility_session
set_accessibility_status ScreenReaderEnabled true
start_orca
start_program
await_start_screen
atspi_check wait-app >/dev/null || fail "the program is not on the accessibility bus"
wait_for 10 orca_has_said "Tessivar 1.0 (BETA)" ||
  fail "Orca did not present the start screen: $(orca_spoken)"
orca_has_said "Please wait Loading......" || fail "Orca did not read the splash: $(orca_spoken)"
orca_spoken_before=$(orca_spoken | wc -l)
xdotool windowactivate --sync "$start" key Right
spoke_tile() { orca_has_said "Dispalay properties"; }
wait_for 5 spoke_tile || fail "Orca did not say the tile Right moved to"
# The About symbol, at client pixel (528, 608).
click_in_window "$start" 528 608
spoke_about() { orca_has_said "Tessivar is a free application program"; }
wait_for 5 spoke_about || fail "Orca did not read the About window: $(orca_spoken)"
echo "Orca said:"
orca_spoken | sed 's/^/  /'
kill -0 "$app_pid" || fail "the program ended"
echo "PASS"
