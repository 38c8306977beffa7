#!/usr/bin/env bash
# The start screen as a screen reader has it, under Wine in a fresh prefix on a private Xvfb with
# openbox: tessivar_msaa_client.exe, another process, reads the window's MSAA object while the
# program runs (the prefix set to the Windows version given: winxp for the 32-bit program and
# client, in a 32-bit prefix; winxp64 or win10 for the 64-bit ones).
#  - the tree: a push button for every tile that does something, named with the tile table's
#    caption letter for letter, a launching tile described by its command line; the labels
#    (the clock's two among them) as static text, the viewport and the canvas as panes, the two
#    scroll bars; the About symbol "About Tessivar";
#  - every element that shows is hit-tested where its location says it lies;
#  - "Calc" shows and "Update", beyond the viewport's right edge, is offscreen; once the canvas
#    is scrolled to its right end (a click in HScroll1's trough), "Update" shows and the tiles of
#    the left column are offscreen;
#  - Right moves the tile focus from "User" to "Dispalay properties", and an out-of-context
#    event hook hears EVENT_OBJECT_FOCUS for it, named so; the screenshot then is saved at
#    SCREENSHOT when one is given;
#  - accDoDefaultAction on "Calc" starts "C:\WINDOWS\system32\calc.exe " (a program planted
#    there, as Wine has none), and on "About Tessivar" opens About;
#  - once the start screen is closed while About keeps the program running, every call on the
#    object the client still holds fails (it prints the HRESULTs), and the program carries on
#    and ends cleanly when About closes.
# Skips (status 77) when Wine, Xvfb or mingw-w64 is missing, and for the 32-bit program where this
# machine's Wine cannot start 32-bit programs.
#   wine_msaa_test.sh TESSIVAR_EXE MSAA_CLIENT_EXE WINDOWS_VERSION [SCREENSHOT]
set -uo pipefail
exe=$(realpath "$1")
client=$(realpath "$2")
version=$3
screenshot=${4:-}
tile_table=$(dirname "$0")/../../src/forms/start/tile_table.cpp
source "$(dirname "$0")/wine_prefix.sh"

[[ -f $client ]] || fail "$client does not exist (tools/build-windows.sh makes it)"
if [[ $version == winxp ]]; then
  start_wine32_session "$exe"
else
  start_wine_session "$exe"
fi
set_windows_version "$version"
if [[ -n $screenshot ]]; then
  command -v import >/dev/null || { echo "SKIP: import (imagemagick) is not installed"; exit 77; }
fi

# Wine has no calculator; the one planted where the Calc tile's command line names it writes its
# own path into $planted_marker when it runs.
plant_program "$drive_c/windows/system32/calc.exe"

# The client, run to its end: its output (carriage returns dropped) in $client_out, its exit
# status returned.
ask() {
  timeout 60 wine "$client" "$@" >"$session_dir/client.out" 2>"$session_dir/client.err"
  local status=$?
  client_out=$(tr -d '\r' <"$session_dir/client.out")
  return $status
}
# The client in the background, for a command that waits for what the script does meanwhile:
# returns once it has printed the line matching $1.
ask_in_background() {
  local ready=$1
  shift
  wine "$client" "$@" >"$session_dir/background.out" 2>"$session_dir/background.err" &
  background_pid=$!
  session_pids+=("$background_pid")
  wait_for 30 grep -qs "$ready" "$session_dir/background.out" ||
    fail "the client did not get ready for $*: $(cat "$session_dir/background.out")"
}
background_result() {
  wait_for 30 sh -c "! kill -0 $background_pid 2>/dev/null" || fail "the client did not end"
  wait "$background_pid"
  background_status=$?
  background_out=$(tr -d '\r' <"$session_dir/background.out")
}

# Columns of a tree line: child, role, states, place, "name", "description", value, action.
row_named() { awk -F'\t' -v n="\"$1\"" '$5 == n' <<<"$tree"; }
states_of() { row_named "$1" | cut -f3; }
read_tree() {
  ask tree || fail "the client could not read the tree: $client_out $(cat "$session_dir/client.err")"
  tree=$client_out
}

(cd "$session_dir" && exec wine "$exe") >"$session_dir/program.out" 2>&1 &
app_pid=$!
session_pids+=("$app_pid")
wait_for 40 has_window_named 'Tessivar 1.0 (BETA)' || fail "the start screen did not appear"
start=$(windows_named 'Tessivar 1.0 (BETA)')
sleep 0.5
started=$SECONDS

# --- the tree ---
read_tree
echo "$tree"
rows_of_role() { awk -F'\t' -v r="$1" '$2 == r' <<<"$tree"; }
root=$(awk -F'\t' '$1 == 0' <<<"$tree")
[[ $(cut -f2 <<<"$root") == client && $(cut -f5 <<<"$root") == '"Tessivar 1.0 (BETA)"' ]] ||
  fail "the object itself is not the start screen's client area: $root"
# Every tile whose row does something, by the caption in its row (a picture's row ends with its
# caption and its action).
expected=$(sed -n 's/.*\.\(jpg\|bmp\)"), *"\([^"]*\)", *\([A-Za-z_]*\).*/\3\t\2/p' "$tile_table" |
  awk -F'\t' '$1 != "NoAction" {print $2}' | sort)
(($(wc -l <<<"$expected") == 48)) || fail "the tile table does not read as 48 tiles that act"
buttons=$(rows_of_role pushbutton | cut -f5 | sed 's/^"//; s/"$//' | sort)
[[ $buttons == "$expected" ]] ||
  fail "the push buttons are not the tiles' captions: $(diff <(echo "$expected") <(echo "$buttons") | tr '\n' ' ')"
[[ $(row_named "About Tessivar" | cut -f2) == pushbutton ]] || fail "the About symbol is no push button"
[[ $(row_named Calc | cut -f6) == '"C:\WINDOWS\system32\calc.exe "' ]] ||
  fail "Calc is not described by its command line: $(row_named Calc)"
[[ $(row_named "About Tessivar" | cut -f8) == Press && $(row_named Calc | cut -f8) == Press ]] ||
  fail "a tile has no default action"
for label in Start Tessivar; do
  [[ $(row_named "$label" | cut -f2) == statictext ]] || fail "the label \"$label\" is not static text"
done
# The clock's labels: the time (digits and colons) and the date.
(($(rows_of_role statictext | cut -f5 | grep -c '[0-9]') >= 2)) ||
  fail "the clock's labels are not static text with the time and date: $(rows_of_role statictext)"
(($(rows_of_role pane | wc -l) == 2)) || fail "not two panes (the viewport and the canvas)"
[[ $(rows_of_role scrollbar | cut -f5,7 | sort | tr '\t\n' '  ') == '"Horizontal" 0 "Vertical" 0 ' ]] ||
  fail "the scroll bars are not Horizontal and Vertical at 0 percent: $(rows_of_role scrollbar)"
! grep -q FAILED <<<"$tree" || fail "a property could not be read: $(grep FAILED <<<"$tree")"
[[ $(states_of Calc) != *offscreen* && $(states_of Calc) != *invisible* ]] ||
  fail "Calc, in the viewport, is $(states_of Calc)"
[[ $(states_of Update) == *offscreen* ]] || fail "Update, beyond the viewport, is $(states_of Update)"

# --- locations hit the same elements ---
ask hits || fail "hit-testing: $client_out"
tail -n1 <<<"$client_out"

# --- the focus event of a tile the arrow keys move to ---
ask_in_background "watching focus events" focus-events "Dispalay properties" 20000
xdotool windowactivate --sync "$start" key Right 2>/dev/null
background_result
echo "$background_out"
((background_status == 0)) || fail "no focus event for \"Dispalay properties\" was heard"
read_tree
[[ $(states_of "Dispalay properties") == *focused* && $(states_of User) != *focused* ]] ||
  fail "after Right, \"Dispalay properties\" is $(states_of "Dispalay properties") and User $(states_of User)"
if [[ -n $screenshot ]]; then
  import -window "$start" "$screenshot" || fail "no screenshot of the start screen"
  echo "the start screen after Right: $screenshot"
fi

# --- pressing a tile ---
ask press Calc || fail "Calc could not be pressed: $client_out"
echo "$client_out"
wait_for 15 test -s "$planted_marker" || fail "pressing Calc started no calculator"
grep -qi 'system32\\calc\.exe' "$planted_marker" || fail "pressing Calc started $(cat "$planted_marker")"
echo "pressing Calc started $(tr -d '\r\n' <"$planted_marker")"
has_window_named 'Tessivar 1.0 (BETA)' || fail "the start screen went away after Calc started"

# --- offscreen once the canvas is scrolled to its right end ---
read -r across_x across_y across_w across_h < <(row_named Horizontal |
  awk -F'\t' '{split($4, p, "[ ,x]"); print p[1], p[2], p[3], p[4]}')
[[ -n ${across_w:-} ]] || fail "no horizontal scroll bar in the tree"
# In the trough, right of the thumb (which stands at the left end) and left of the right arrow.
xdotool windowactivate --sync "$start" 2>/dev/null
click_in_window "$start" $((across_x + across_w - across_h * 2 - 4)) $((across_y + across_h / 2))
scrolled() { read_tree && [[ $(states_of Update) != *offscreen* ]]; }
wait_for 10 scrolled || fail "after a click in HScroll1's trough, Update is still $(states_of Update)"
for left_column in User Documents Cmd Regedit; do
  [[ $(states_of "$left_column") == *offscreen* ]] ||
    fail "scrolled to the right end, $left_column (left column) is $(states_of "$left_column")"
done
[[ $(row_named Horizontal | cut -f7) == 100 ]] ||
  fail "scrolled to the right end, HScroll1 reads $(row_named Horizontal | cut -f7) percent"
echo "scrolled to the right end: Update is $(states_of Update), User is $(states_of User)"
ask hits || fail "hit-testing, scrolled: $client_out"
tail -n1 <<<"$client_out"

# --- calls after the window has gone ---
about_title='About Tessivar  Version 1.0 (BETA)'
ask press "About Tessivar" || fail "About Tessivar could not be pressed: $client_out"
wait_for 10 has_window_named "$about_title" || fail "pressing About Tessivar opened no About window"
ask_in_background "holding the object" after-close 20000
xdotool windowactivate --sync "$start" key alt+F4 2>/dev/null
wait_for 10 has_no_window_named 'Tessivar 1.0 (BETA)' || fail "the start screen did not close"
background_result
echo "$background_out"
((background_status == 0)) || fail "a call succeeded on the object of a window that has gone"
sleep 0.5
kill -0 "$app_pid" 2>/dev/null || fail "the program ended after the calls on its gone window"
has_window_named "$about_title" || fail "the About window went with the start screen"
xdotool windowactivate --sync "$(windows_named "$about_title")" key alt+F4 2>/dev/null
wait_program_end 10 || fail "the program did not end after its last window closed"
((app_status == 0)) || fail "exit status $app_status"
echo "the program's part took $((SECONDS - started)) s"
echo "PASS"
