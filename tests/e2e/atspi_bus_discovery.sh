#!/usr/bin/env bash
# The program finds the accessibility bus where a desktop announces it, in this order:
# AT_SPI_BUS_ADDRESS, then the root window's AT_SPI_BUS, then org.a11y.Bus.GetAddress on the
# session bus; a second bus, announced only by the earlier way, shows which one it took. Where
# DBUS_SESSION_BUS_ADDRESS names no session bus it goes looking for none. It
# joins only while org.a11y.Status says a screen reader or assistive technology wants it
# (IsEnabled or ScreenReaderEnabled), following their changes, and never with NO_AT_BRIDGE=1.
set -uo pipefail
here=$(dirname "$0")
source "$here/x_session.sh"
source "$here/atspi_session.sh"
start_accessibility_session
start_spare_accessibility_bus
launcher_bus=$a11y_bus_address

restart_program() {
  if [[ -n ${app_pid:-} ]]; then stop_session_process "$app_pid"; fi
  wait_for 5 has_no_window_named 'Tessivar 1.0 (BETA)' || fail "the start screen stayed"
  start_program
  await_start_screen
}
# The program is on the bus at $1 and not on the bus at $2.
on_bus_not_on() {
  local case=$1 here_bus=$2 other_bus=$3
  AT_SPI_BUS_ADDRESS=$here_bus atspi_check wait-app --timeout 5 ||
    fail "$case: the program is not on the bus it should have found"
  AT_SPI_BUS_ADDRESS=$other_bus atspi_check absent --seconds 0.5 ||
    fail "$case: the program is on a bus it should not have taken"
}

echo "== AT_SPI_BUS_ADDRESS first"
AT_SPI_BUS_ADDRESS=$spare_bus_address restart_program
on_bus_not_on "AT_SPI_BUS_ADDRESS" "$spare_bus_address" "$launcher_bus"

echo "== the root window's AT_SPI_BUS before the session bus"
xprop -root -f AT_SPI_BUS 8s -set AT_SPI_BUS "$spare_bus_address"
restart_program
on_bus_not_on "AT_SPI_BUS on the root window" "$spare_bus_address" "$launcher_bus"

echo "== org.a11y.Bus.GetAddress when nothing else says"
xprop -root -remove AT_SPI_BUS
restart_program
on_bus_not_on "org.a11y.Bus.GetAddress" "$launcher_bus" "$spare_bus_address"

echo "== no DBUS_SESSION_BUS_ADDRESS: no session bus is looked for"
start_fallback_session_bus
session_bus=$DBUS_SESSION_BUS_ADDRESS
unset DBUS_SESSION_BUS_ADDRESS
restart_program
export DBUS_SESSION_BUS_ADDRESS=$session_bus
sleep 1
[[ " $(processes_on_bus "$fallback_bus_address" | xargs) " != *" $app_pid "* ]] ||
  fail "with no DBUS_SESSION_BUS_ADDRESS the program went to the bus at \$XDG_RUNTIME_DIR/bus"

echo "== NO_AT_BRIDGE=1"
NO_AT_BRIDGE=1 restart_program
atspi_check absent --seconds 2 || fail "NO_AT_BRIDGE=1: the program joined the accessibility bus"

echo "== IsEnabled and ScreenReaderEnabled, and their changes"
# The launcher turns IsEnabled on with ScreenReaderEnabled, as desktops do; IsEnabled can be
# turned off again on its own.
is_absent() { atspi_check absent --seconds 0.2 >/dev/null; }
set_accessibility_status IsEnabled false
restart_program
atspi_check absent --seconds 2 || fail "the program joined with IsEnabled and ScreenReaderEnabled false"
set_accessibility_status IsEnabled true
atspi_check wait-app --timeout 5 || fail "the program did not join when IsEnabled became true"
atspi_check showing Calc=yes >/dev/null || fail "the start screen could not be read after joining late"
set_accessibility_status IsEnabled false
wait_for 5 is_absent || fail "the program stayed on the bus after IsEnabled became false"
set_accessibility_status ScreenReaderEnabled true
atspi_check wait-app --timeout 5 || fail "the program did not join when ScreenReaderEnabled became true"
set_accessibility_status IsEnabled false
sleep 1
atspi_check wait-app --timeout 1 || fail "the program left the bus while ScreenReaderEnabled was still true"
kill -0 "$app_pid" || fail "the program ended"
echo "PASS"
