# A private Wayland session for one end-to-end test: sway or weston, headless, with what the
# tests ask of it: where the program's windows are, a screenshot of a window's client area, keys,
# and clicks at a client pixel. Sourced by the test scripts, which call start_sway or start_weston
# first. It brings x_session.sh: the session's pids, stopped by their ids on exit whatever the
# outcome, wait_for and fail, and an X server for a test that wants one beside the compositor.
#
# sway refuses to run as root, so both compositors run as user 65534 with a runtime directory of
# their own; the program and the tools, running as root, reach their sockets there. The session's
# environment has WAYLAND_DISPLAY and no DISPLAY, so no X server is involved.

source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The program's windows at scale 1, in client pixels; scale N multiplies each. The splash's
# surface is its client area and the one-line frame the program draws round it, as on X11.
splash_size=(563 302)
splash_frame=1
start_size=(1016 647)
about_size=(453 443)
start_title='Tessivar 1.0 (BETA)'
about_title='About Tessivar  Version 1.0 (BETA)'
app_id=org.example.tessivar
# The layout the sway session's one output shows, in logical pixels at every scale.
layout_size=(1280 800)
wayland_scale=1
unset DISPLAY

skip_unless_wayland_tools() {
  local tool
  for tool in setpriv jq "$@"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
  done
}

# A runtime directory that user 65534 owns, inside the session's folder (made passable for it).
make_wayland_runtime() {
  chmod 711 "$session_dir"
  wayland_runtime=$session_dir/runtime
  mkdir -m 700 "$wayland_runtime" && chown 65534:65534 "$wayland_runtime"
  export XDG_RUNTIME_DIR=$wayland_runtime
}

# Runs "$@" as user 65534 in the background with nothing of this environment but PATH and the
# runtime directory, and adds its pid to the session's.
run_as_compositor_user() {
  local log=$1
  shift
  env -i PATH="$PATH" HOME="$wayland_runtime" XDG_RUNTIME_DIR="$wayland_runtime" "$@" \
    >"$log" 2>&1 &
  session_pids+=($!)
}

# Starts sway 1.7 headless with one output showing a 1280 by 800 layout at scale $1 (1 unless
# given): the output is 1280·N by 800·N pixels. No bar, no wallpaper, no idle, no Xwayland. Sets
# SWAYSOCK and WAYLAND_DISPLAY.
start_sway() {
  wayland_scale=${1:-1}
  compositor=sway
  skip_unless_wayland_tools sway swaymsg grim wtype
  [[ -x ${TESSIVAR_WAYLAND_POINTER:-} ]] ||
    { echo "SKIP: tessivar-wayland-pointer was not built (libwayland-client or the protocol description missing)"; exit 77; }
  make_wayland_runtime
  cat >"$wayland_runtime/sway.config" <<CONFIG
output * resolution $((layout_size[0] * wayland_scale))x$((layout_size[1] * wayland_scale)) position 0 0 scale $wayland_scale
xwayland disable
# Focus moves by clicks and new windows alone, as the tests expect.
focus_follows_mouse no
# A window a program asks to activate (xdg-activation, with the token of the user's click) is
# raised and focused, as the About symbol asks for the About window; sway's own default only
# marks it urgent.
focus_on_window_activation focus
CONFIG
  chmod 644 "$wayland_runtime/sway.config"
  run_as_compositor_user "$session_dir/sway.log" WLR_BACKENDS=headless WLR_RENDERER=pixman \
    WLR_LIBINPUT_NO_DEVICES=1 setpriv --reuid=65534 --regid=65534 --clear-groups \
    sway --config "$wayland_runtime/sway.config"
  sway_pid=${session_pids[-1]}
  sway_ready() { compgen -G "$wayland_runtime/sway-ipc.*.sock" >/dev/null && [[ -S $wayland_runtime/wayland-1 ]]; }
  wait_for 10 sway_ready || fail "sway did not start: $(tail -n3 "$session_dir/sway.log")"
  SWAYSOCK=$(compgen -G "$wayland_runtime/sway-ipc.*.sock")
  export SWAYSOCK WAYLAND_DISPLAY=wayland-1
  local scale
  scale=$(swaymsg -t get_outputs | jq '.[0].scale') || fail "sway does not answer on its socket"
  ((scale == wayland_scale)) || fail "sway's output has scale $scale, not $wayland_scale"
}

# Starts weston 10 headless with pixman on the socket $1 (wayland-1 unless given), its debug
# protocol on (which weston-debug and weston-screenshooter need). Sets WAYLAND_DISPLAY.
start_weston() {
  local socket=${1:-wayland-1}
  compositor=weston
  skip_unless_wayland_tools weston weston-debug weston-screenshooter
  make_wayland_runtime
  run_as_compositor_user "$session_dir/weston.log" setpriv --reuid=65534 --regid=65534 \
    --clear-groups weston --backend=headless-backend.so --use-pixman --width="${layout_size[0]}" \
    --height="${layout_size[1]}" --socket="$socket" --debug --idle-time=0 --no-config
  weston_pid=${session_pids[-1]}
  weston_ready() { weston-debug -l 2>&1 | grep -q scene-graph; }
  export WAYLAND_DISPLAY=$socket
  wait_for 10 weston_ready || fail "weston did not start: $(tail -n3 "$session_dir/weston.log")"
}

# Starts the program under test in the background (pid in app_pid), its standard output in
# program.out and its standard error in program.err of the session's folder. With wayland_debug=1
# set, libwayland writes every message to standard error as well. Any arguments are a command
# that runs the program in its place (and execs it, so that app_pid stays the program's).
start_wayland_program() {
  local debug=()
  [[ ${wayland_debug:-0} == 1 ]] && debug=(WAYLAND_DEBUG=1)
  # env by its full name: a test may give the program a PATH where nothing is found.
  /usr/bin/env "${debug[@]}" "$@" "$TESSIVAR_PROGRAM" >"$session_dir/program.out" \
    2>"$session_dir/program.err" &
  app_pid=$!
  session_pids+=("$app_pid")
}

# A command for start_wayland_program that runs the program as if libdecor were not installed:
# its library is hidden in a mount namespace of the program's own. Returns 1 where the system
# lets no namespace be made.
without_libdecor() {
  local library
  library=$(ldconfig -p | awk '/libdecor-0\.so\.0 / { print $NF; exit }')
  [[ -n $library ]] && unshare -m true 2>/dev/null || return 1
  hide_libdecor=(unshare -m sh -c 'mount --bind /dev/null "$0" && exec "$@"' "$(readlink -f "$library")")
}

# Whether the build made the program with its Wayland backend (TESSIVAR_WAYLAND_BACKEND=1, as
# CTest gives it).
build_has_wayland_backend() { [[ ${TESSIVAR_WAYLAND_BACKEND:-0} == 1 ]]; }

# Waits for the condition "$@" (the program's first window) for 5 seconds. A program that ended
# asking for an X display has no Wayland backend: the test is skipped where the build made none,
# and fails where it did. Any other end fails.
await_first_wayland_window() {
  local end=$((SECONDS + 5)) status said
  until "$@"; do
    if ! kill -0 "$app_pid" 2>/dev/null; then
      wait "$app_pid"
      status=$?
      said=$(grep -m1 'cannot open an X display' "$session_dir/program.err")
      if [[ -n $said ]]; then
        build_has_wayland_backend &&
          fail "the program was built with its Wayland backend, yet with WAYLAND_DISPLAY set and no DISPLAY it said: $said"
        echo "SKIP: the program opens no Wayland windows; with WAYLAND_DISPLAY set and no DISPLAY" \
          "it said: $said"
        exit 77
      fi
      fail "the program ended (status $status) before its first window: $(tail -n3 "$session_dir/program.err")"
    fi
    ((SECONDS < end)) || fail "no window of the program appeared on $compositor"
    sleep 0.05
  done
}

# Protocol errors the compositor sent the program, as libwayland's debug log shows them.
protocol_errors() { grep -E 'wl_display@1\.error\(' "$session_dir/program.err"; }

# --- sway ---------------------------------------------------------------------------------------

# The program's windows (its views in sway's tree), one JSON object a line.
sway_program_views() {
  swaymsg -t get_tree |
    jq -c --argjson pid "$app_pid" '.. | objects | select(.pid? == $pid and .type? != null)'
}

# The ids of the program's windows titled exactly $1.
sway_windows_named() {
  sway_program_views | jq -r --arg title "$1" 'select(.name == $title) | .id'
}
sway_has_window_named() { [[ -n $(sway_windows_named "$1") ]]; }
sway_has_no_window_named() { [[ -z $(sway_windows_named "$1") ]]; }
sway_program_has_a_window() { [[ -n $(sway_program_views) ]]; }

# The value of the jq expression $2 on the window with id $1.
sway_window() {
  sway_program_views | jq -r --argjson id "$1" "select(.id == \$id) | $2"
}

# "X Y WIDTH HEIGHT" of the client area of window $1 in the layout, in logical pixels: the
# container's rectangle, frame and all, and the client area's place inside it.
sway_client_rect() {
  sway_window "$1" '"\(.rect.x + .window_rect.x) \(.rect.y + .window_rect.y) \(.window_rect.width) \(.window_rect.height)"'
}

# Saves the client area of window $1 as PNG file $2, at the output's scale: one picture pixel
# for each of the program's pixels. $3 logical pixels of the program's own frame (the splash's)
# are left out all round.
sway_shot() {
  local x y w h inset=${3:-0}
  read -r x y w h < <(sway_client_rect "$1")
  [[ -n $h ]] || fail "no window $1 to take a picture of"
  grim -s "$wayland_scale" -g "$((x + inset)),$((y + inset)) $((w - 2 * inset))x$((h - 2 * inset))" "$2" ||
    fail "grim took no picture of window $1"
}

# Clicks $4 times (once unless given) at client pixel ($2, $3) of window $1. Client pixels are
# the program's own, twice the logical ones at scale 2, so the position is given to the virtual
# pointer in a box of the layout's size in pixels.
sway_click() {
  local x y w h
  read -r x y w h < <(sway_client_rect "$1")
  [[ -n $h ]] || fail "no window $1 to click in"
  "$TESSIVAR_WAYLAND_POINTER" $((x * wayland_scale + $2)) $((y * wayland_scale + $3)) \
    $((layout_size[0] * wayland_scale)) $((layout_size[1] * wayland_scale)) "${4:-1}" ||
    fail "the virtual pointer could not click"
}

# Presses and releases the key named $1 (an XKB keysym name such as Next) in the focused window.
# wtype's keyboard is new to the seat each time: the pause before the key lets the program ask
# for its wl_keyboard and take the focus, or the press would reach no one.
sway_key() { wtype -s 150 -k "$1" || fail "wtype could not press $1"; }

# Asks window $1 to close, as its close button would (xdg_toplevel.close).
sway_close() { swaymsg "[con_id=$1] kill" >/dev/null || fail "sway could not close window $1"; }

sway_focused_window() { swaymsg -t get_tree | jq -r '.. | objects | select(.focused? == true) | .id'; }

# --- weston -------------------------------------------------------------------------------------

# The program's surfaces on weston that show, one a line, tab-separated: the role (xdg_toplevel
# for a window, wl_subsurface for a part of one, such as the title bar libdecor draws), X, Y,
# WIDTH, HEIGHT, the app_id (- for none) and the title. A window's place is its main surface's, which is its
# client area: decorations are subsurfaces around it. From the compositor's scene graph.
weston_program_surfaces() {
  weston-debug scene-graph 2>/dev/null | awk -v pid="$app_pid" '
    # View 0 (role xdg_toplevel, PID 12, surface ID 13, top-level window, its title quoted, of
    # APP_ID, 0x55d):
    /^\t*View [0-9]+ \(role [a-z_]+, PID / {
      role = $0
      sub(/.*\(role /, "", role)
      sub(/,.*/, "", role)
      split($0, parts, "PID ")
      mine = (parts[2] + 0 == pid)
      label = $0
      title = ""
      app = ""
      if (sub(/.*top-level window ?/, "", label)) {
        sub(/, 0x[0-9a-f]+\):$/, "", label)
        if (match(label, /^\x27.*\x27/)) {
          title = substr(label, 2, RLENGTH - 2)
          label = substr(label, RLENGTH + 1)
        }
        app = label
        sub(/^ ?of /, "", app)
      }
      next
    }
    #   position: (403, 262) -> (903, 662)
    mine && /position: \(/ {
      place = $0
      sub(/.*position: \(/, "", place)
      sub(/\) -> \(/, ",", place)
      sub(/\).*/, "", place)
      split(place, n, ", *")
      printf "%s\t%d\t%d\t%d\t%d\t%s\t%s\n", role, n[1], n[2], n[3] - n[1], n[4] - n[2],
        app == "" ? "-" : app, title
      mine = 0
    }'
}
# The program's windows, one a line, tab-separated: X, Y, WIDTH, HEIGHT, the app_id and the title.
weston_program_windows() { weston_program_surfaces | awk -F '\t' -v OFS='\t' '$1 == "xdg_toplevel" { $1 = ""; print substr($0, 2) }'; }
weston_windows_named() { weston_program_windows | awk -F '\t' -v title="$1" '$6 == title'; }
weston_has_window_named() { [[ -n $(weston_windows_named "$1") ]]; }
weston_has_no_window_named() { [[ -z $(weston_windows_named "$1") ]]; }
weston_program_has_a_window() { [[ -n $(weston_program_windows) ]]; }

# Whether the window at "X Y WIDTH HEIGHT" ($1) has a title bar: a surface of the program that
# ends at the client area's top edge and spans its width.
weston_has_title_bar() {
  local x y w h
  read -r x y w h <<<"$1"
  weston_program_surfaces | awk -F '\t' -v x="$x" -v y="$y" -v w="$w" '
    $1 == "wl_subsurface" && $3 < y && $3 + $5 == y && $2 <= x && $2 + $4 >= x + w { found = 1 }
    END { exit !found }'
}

# Saves the area X ($1), Y ($2), WIDTH ($3), HEIGHT ($4) of the output as PNG file $5.
weston_shot() {
  local x=$1 y=$2 w=$3 h=$4 shots=$session_dir/weston-shots
  rm -rf "$shots" && mkdir "$shots"
  (cd "$shots" && weston-screenshooter >/dev/null 2>&1) || fail "weston took no screenshot"
  convert "$shots"/wayland-screenshot-*.png -crop "${w}x$h+$x+$y" +repage "$5" ||
    fail "the screenshot could not be cut to the window"
}

# --- KWin ---------------------------------------------------------------------------------------

# Starts KWin 5.27's virtual backend with one output of 1280 by 800 logical pixels at scale $1
# (1.5 unless given), which offers wp_fractional_scale_v1 and wp_viewporter, and a session bus of
# its own for its screenshot interface. Sets WAYLAND_DISPLAY and DBUS_SESSION_BUS_ADDRESS.
# Debian's kwin_wayland carries the file capability cap_sys_resource, which a container may not
# grant (it then fails to start with "Operation not permitted"): it runs from a copy without it,
# which must keep its name, as KWin's platform plugin looks for it. It runs as root, which KWin
# allows, with a runtime directory of its own.
start_kwin() {
  kwin_scale=${1:-1.5}
  compositor=kwin
  local tool
  for tool in kwin_wayland dbus-daemon; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
  done
  /usr/bin/python3 -c 'import dbus, PIL' 2>/dev/null ||
    { echo "SKIP: python3-dbus or python3-pil is not installed"; exit 77; }
  wayland_runtime=$session_dir/runtime
  mkdir -m 700 "$wayland_runtime" "$session_dir/kwin-bin"
  export XDG_RUNTIME_DIR=$wayland_runtime
  cp "$(command -v kwin_wayland)" "$session_dir/kwin-bin/kwin_wayland"
  # A bus that starts no services of its own, so that every process of the session is one of
  # session_pids.
  cat >"$session_dir/bus.conf" <<BUS
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$session_dir/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/>
  </policy>
</busconfig>
BUS
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$session_dir/bus
  dbus-daemon --config-file="$session_dir/bus.conf" --nofork --nopidfile \
    >"$session_dir/dbus.log" 2>&1 &
  session_pids+=($!)
  bus_ready() { [[ -S $session_dir/bus ]]; }
  wait_for 5 bus_ready || fail "the session bus did not start: $(tail -n3 "$session_dir/dbus.log")"
  env -i PATH="$PATH" HOME="$wayland_runtime" XDG_RUNTIME_DIR="$wayland_runtime" \
    DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" QT_QPA_PLATFORM=offscreen \
    KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 "$session_dir/kwin-bin/kwin_wayland" --virtual \
    --scale "$kwin_scale" --width "${layout_size[0]}" --height "${layout_size[1]}" \
    --socket wayland-1 >"$session_dir/kwin.log" 2>&1 &
  session_pids+=($!)
  kwin_pid=$!
  export WAYLAND_DISPLAY=wayland-1
  kwin_ready() {
    [[ -S $wayland_runtime/wayland-1 ]] &&
      dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.kde.KWin 2>/dev/null | grep -q 'boolean true'
  }
  wait_for 20 kwin_ready || fail "KWin did not start: $(tail -n3 "$session_dir/kwin.log")"
}

# Saves KWin's active window, client area only, at the output's pixels as PNG file $1, and prints
# "WIDTH HEIGHT SCALE" of it.
kwin_shot() { /usr/bin/python3 "$e2e_dir/kwin_shot.py" "$1"; }

# --- pictures -----------------------------------------------------------------------------------

# Renders the windows with the driver at the session's scale, each picture in
# $session_dir/expected-STATE.png: "splash" as it appears, "at-load" (the start screen 100 ms
# after it loaded), "page-down" (after Page Down), "about" (opened by the About symbol). The
# driver's pictures are held to the committed references by the scenario tests.
driver_pictures() {
  local s=$wayland_scale
  local script="scale $((96 * s))
shot frmSplash $session_dir/expected-splash.png
wait 1100
shot Pellomark $session_dir/expected-at-load.png
key PageDown
shot Pellomark $session_dir/expected-page-down.png
click Pellomark $((528 * s)) $((608 * s))
shot frmAbout $session_dir/expected-about.png"
  "$TESSIVAR_DRIVE" <<<"$script" >"$session_dir/drive.out" 2>&1 ||
    fail "the driver made no pictures: $(tail -n2 "$session_dir/drive.out")"
}

# Whether screenshot $1 matches the driver's picture of state $2 at the session's scale. The
# start screen's clock tile is left out: the program's clock reads the real time, the driver's
# its own.
matches_driver_picture() {
  local s=$wayland_scale ignore=()
  case $2 in
    at-load) ignore=(--ignore "$((92 * s)),$((452 * s)),$((171 * s)),$((73 * s))") ;;
    page-down) ignore=(--ignore "$((92 * s)),$((380 * s)),$((171 * s)),$((73 * s))") ;;
  esac
  /usr/bin/python3 "$e2e_dir/matches_reference.py" "$1" "$session_dir/expected-$2.png" "${ignore[@]}"
}

# TESSIVAR_KEEP_SHOTS=DIR keeps the screenshot $1 as DIR/$2, for a person to look at.
keep_shot() {
  [[ -n ${TESSIVAR_KEEP_SHOTS:-} ]] && cp "$1" "$TESSIVAR_KEEP_SHOTS/$2"
  return 0
}
