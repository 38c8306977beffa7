#!/usr/bin/env bash
# Which display the one program file takes, with an X server and a compositor both running: X11
# when WAYLAND_DISPLAY is unset (`env -u WAYLAND_DISPLAY tessivar`), even though a compositor
# answers on wayland-0, the socket libwayland tries when none is named; X11 when WAYLAND_DISPLAY
# names a socket where nothing answers; Wayland when it names the compositor, where the build made
# the program with its Wayland backend.
set -uo pipefail
source "$(dirname "$0")/wayland_session.sh"
start_x_session
start_weston wayland-0
on_weston() { WAYLAND_DISPLAY=wayland-0 weston_program_windows; }

# Case: what WAYLAND_DISPLAY is ("unset" for none), and where the start screen must appear.
cases=("unset x11" "wayland-none x11")
if build_has_wayland_backend; then
  cases+=("wayland-0 wayland")
else
  echo "the build has no Wayland backend: only the X11 cases run"
fi
for case in "${cases[@]}"; do
  read -r display expected <<<"$case"
  if [[ $display == unset ]]; then unset WAYLAND_DISPLAY; else export WAYLAND_DISPLAY=$display; fi
  start_program
  if [[ $expected == x11 ]]; then
    wait_for 5 has_window_named "$start_title" ||
      fail "WAYLAND_DISPLAY $display: no X11 start screen: $(tail -n2 "$session_dir/program.out")"
    [[ -z $(on_weston) ]] || fail "WAYLAND_DISPLAY $display: the program opened windows on weston"
  else
    on_weston_start() { on_weston | awk -F '\t' -v t="$start_title" '$6 == t' | grep -q .; }
    wait_for 5 on_weston_start ||
      fail "WAYLAND_DISPLAY $display: no start screen on weston: $(tail -n2 "$session_dir/program.out")"
    [[ -z $(windows_named "$start_title") ]] || fail "WAYLAND_DISPLAY $display: the program opened X11 windows"
  fi
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null
done
echo "PASS"
