#!/usr/bin/env bash
# Figures for the Linux program as a native Wayland client, on a private headless sway (as user
# 65534, as the tests run it), each beside what it is compared with in the same run:
#   - time to the splash's first frame on the screen (sway's "new window" event, which comes when
#     the window is mapped with its first buffer), beside foot's or weston-terminal's when one is
#     installed;
#   - idle CPU of the start screen with its clock running, over 30 seconds, and of the start
#     screen hidden on another workspace, where no frame is drawn;
#   - peak resident memory and its split (anonymous, files, shared memory), and the private part
#     (anonymous and shared memory, which the system cannot drop and read back from a file); the
#     shared memory is the window's buffers, two while the compositor holds the one it shows.
# Run tools/measure_x11.sh in the same session for the X11 program's figures.
# Usage: tools/measure_wayland.sh [SCALE]   (1 unless given)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TESSIVAR_BUILD:-$root/build}
export TESSIVAR_PROGRAM=${TESSIVAR_PROGRAM:-$build/tessivar}
export TESSIVAR_WAYLAND_POINTER=${TESSIVAR_WAYLAND_POINTER:-$build/tests/e2e/tessivar-wayland-pointer}
source "$root/tests/e2e/wayland_session.sh"
start_sway "${1:-1}"
echo "scale: $wayland_scale"

memory_of() {
  awk '/^VmHWM/ {h=$2} /^RssAnon/ {a=$2} /^RssFile/ {f=$2} /^RssShmem/ {s=$2}
       END {printf "peak %d KiB (anonymous %d, files %d, shared memory %d; private %d)\n", h, a, f, s, a + s}' \
    "/proc/$1/status"
}
cpu_ms_over() {
  local pid=$1 seconds=$2 u1 s1 u2 s2
  read -r u1 s1 < <(awk '{print $14, $15}' "/proc/$pid/stat")
  sleep "$seconds"
  read -r u2 s2 < <(awk '{print $14, $15}' "/proc/$pid/stat")
  echo $(((u2 + s2 - u1 - s1) * 1000 / $(getconf CLK_TCK)))
}

# Starts the command and sets launched_ms, the milliseconds to its first window on the screen as
# sway's window events tell, and launched_pid.
timed=0
time_to_window() {
  local events=$session_dir/window-events-$((++timed)) started line
  : >"$events"
  # Each event, one a line (raw), stamped as it arrives: the figure is not rounded to a polling
  # interval.
  swaymsg -r -t subscribe -m '["window"]' 2>/dev/null |
    while IFS= read -r line; do printf '%s %s\n' "$(date +%s%N)" "$line"; done >"$events" &
  session_pids+=($!)
  sleep 0.3
  started=$(date +%s%N)
  "$@" >/dev/null 2>&1 &
  launched_pid=$!
  session_pids+=("$launched_pid")
  launched_ms="no window within 10 s"
  wait_for 10 grep -aq '"change": *"new"' "$events" || return
  line=$(grep -am1 '"change": *"new"' "$events")
  launched_ms=$(((${line%% *} - started) / 1000000))
}

for terminal in foot weston-terminal; do
  if command -v "$terminal" >/dev/null; then
    time_to_window "$terminal"
    echo "$terminal mapped after $launched_ms ms (for reference)"
    kill "$launched_pid" 2>/dev/null
    break
  fi
done
time_to_window "$TESSIVAR_PROGRAM"
echo "splash mapped after $launched_ms ms"
app_pid=$launched_pid
wait_for 5 sway_has_window_named "$start_title" || echo "the start screen did not appear"
sleep 2
echo "idle CPU over 30 s: $(cpu_ms_over "$app_pid" 30) ms of CPU"
echo "tessivar: $(memory_of "$app_pid")"
start=$(sway_windows_named "$start_title")
swaymsg "[con_id=$start] move to workspace 2" >/dev/null
sleep 1
echo "idle CPU over 30 s, the start screen on a workspace not shown: $(cpu_ms_over "$app_pid" 30) ms of CPU"
kill "$app_pid" 2>/dev/null
