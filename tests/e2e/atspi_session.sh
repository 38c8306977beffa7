# A private accessibility session for the end-to-end tests of what a screen reader gets: a
# session bus of the test's own, the accessibility bus that at-spi-bus-launcher starts for it
# (its address on the X root window as AT_SPI_BUS), and the registry on that bus. Sourced after
# x_session.sh; every process is stopped by its pid with the X session's, the last started first.
#
# Nothing reaches the user's own session: the environment names only the private buses, so no
# library falls back to $XDG_RUNTIME_DIR/bus or autolaunches one; the runtime, settings and
# cache folders are the session's own; GSettings (which the bus launcher keeps IsEnabled in, and
# which Orca reads) lives in memory, never in the user's dconf database.

# Xvfb resets when its last client leaves, and with it the root window's AT_SPI_BUS.
x_server_options+=(-noreset)

for dir in runtime config data cache; do mkdir -p "$session_dir/$dir"; done
chmod 700 "$session_dir/runtime"
export XDG_RUNTIME_DIR=$session_dir/runtime XDG_CONFIG_HOME=$session_dir/config
export XDG_DATA_HOME=$session_dir/data XDG_CACHE_HOME=$session_dir/cache
export GSETTINGS_BACKEND=memory
# Until start_session_bus gives it one, an address that connects nowhere rather than none at all.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$session_dir/no-bus-yet
unset AT_SPI_BUS_ADDRESS NO_AT_BRIDGE

# pyatspi and Orca are Debian's, seen by Debian's own interpreter only.
system_python=/usr/bin/python3
atspi_check=$(dirname "${BASH_SOURCE[0]}")/atspi_check.py
bus_launcher=/usr/libexec/at-spi-bus-launcher
registry_daemon=/usr/libexec/at-spi2-registryd

skip_unless_accessibility_tools() {
  local tool
  for tool in dbus-daemon dbus-send "$bus_launcher" "$registry_daemon" "$system_python" "$@"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
  done
  "$system_python" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: pyatspi is not installed"; exit 77; }
}

# A session bus that activates nothing: the only services on it are the ones started here, so
# none is started behind the test's back where it could not be stopped by its pid. $1 is where it
# listens (a folder of the session's own unless given), $2 the file its address is written to.
run_session_bus() {
  local listen=${1:-unix:dir=$session_dir} address_file=${2:-$session_dir/session-bus}
  cat >"$address_file.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>$listen</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
  dbus-daemon --config-file="$address_file.conf" --nofork --print-address=3 \
    3>"$address_file" 2>>"$session_dir/buses.log" &
  session_pids+=($!)
  wait_for 10 test -s "$address_file" || fail "the bus at $listen did not start"
}
start_session_bus() {
  run_session_bus
  export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$session_dir/session-bus")
}

# A bus where libdbus looks for the session bus when DBUS_SESSION_BUS_ADDRESS is unset
# ($XDG_RUNTIME_DIR/bus), for a test to see that nothing comes to it; fallback_bus_address.
start_fallback_session_bus() {
  run_session_bus "unix:path=$XDG_RUNTIME_DIR/bus" "$session_dir/fallback-bus"
  fallback_bus_address=$(head -n1 "$session_dir/fallback-bus")
}
# The pids of the processes connected to the bus at $1, but for the bus daemon itself.
processes_on_bus() {
  local name
  for name in $(dbus-send --bus="$1" --print-reply=literal --dest=org.freedesktop.DBus \
    /org/freedesktop/DBus org.freedesktop.DBus.ListNames | tr -s ' \n' '\n' | grep '^:'); do
    dbus-send --bus="$1" --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null | awk '{print $2}'
  done
}

session_bus_has_name() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}
root_window_has_bus_address() { xprop -root AT_SPI_BUS 2>/dev/null | grep -q 'unix:'; }

# The bus launcher with the accessibility bus started at once; $1 is IsEnabled at the start (1
# unless given). Sets a11y_bus_address and a11y_bus_pid: the bus daemon is the launcher's child,
# found by the launcher's pid and stopped before it.
start_accessibility_bus() {
  "$bus_launcher" --launch-immediately --a11y="${1:-1}" --screen-reader=0 \
    >>"$session_dir/buses.log" 2>&1 &
  bus_launcher_pid=$!
  session_pids+=("$bus_launcher_pid")
  wait_for 10 session_bus_has_name org.a11y.Bus || fail "at-spi-bus-launcher did not take org.a11y.Bus"
  # Under Wayland alone there is no root window: clients ask org.a11y.Bus.
  if [[ -n ${DISPLAY:-} ]]; then
    wait_for 10 root_window_has_bus_address || fail "no AT_SPI_BUS on the root window"
  fi
  a11y_bus_address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress | tr -d ' ')
  [[ $a11y_bus_address == unix:* ]] || fail "org.a11y.Bus.GetAddress answered '$a11y_bus_address'"
  read -r a11y_bus_pid _ <"/proc/$bus_launcher_pid/task/$bus_launcher_pid/children"
  [[ $a11y_bus_pid =~ ^[0-9]+$ ]] || fail "the bus launcher started no bus daemon"
  session_pids+=("$a11y_bus_pid")
}

# Whether the name $1 has an owner on the accessibility bus (or the bus at $2).
a11y_bus_has_name() {
  dbus-send --bus="${2:-$a11y_bus_address}" --print-reply --dest=org.freedesktop.DBus \
    /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null |
    grep -q 'boolean true'
}

process_is_gone() { [[ ! -e /proc/$1 || $(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) == Z ]]; }

# Stops one process of the session by its pid, now, and takes it off the list stopped at the end,
# so that the exit never signals another process given the same pid.
stop_session_process() {
  local i
  kill "$1" 2>/dev/null
  wait "$1" 2>/dev/null
  # One that is not this shell's child (a registry the bus started) is waited for by its pid.
  wait_for 5 process_is_gone "$1" || fail "process $1 did not stop"
  for i in "${!session_pids[@]}"; do [[ ${session_pids[i]} == "$1" ]] && unset 'session_pids[i]'; done
  session_pids=("${session_pids[@]}")
}

# The registry on the bus at $1 (the accessibility bus unless given), started here rather than
# activated by the bus, so that its pid is known: registry_pid. Should a client have asked for
# the registry first, the bus has started one itself, and ours, finding the name taken, ends:
# then the bus's is the one, found by its pid on the bus and stopped by it in the end.
start_registry() {
  local address=${1:-$a11y_bus_address} owner
  AT_SPI_BUS_ADDRESS=$address "$registry_daemon" >>"$session_dir/registry.log" 2>&1 &
  registry_pid=$!
  session_pids+=("$registry_pid")
  wait_for 10 a11y_bus_has_name org.a11y.atspi.Registry "$address" || fail "the registry did not start"
  owner=$(dbus-send --bus="$address" --print-reply=literal --dest=org.freedesktop.DBus \
    /org/freedesktop/DBus org.freedesktop.DBus.GetConnectionUnixProcessID \
    string:org.a11y.atspi.Registry | awk '{print $2}')
  if [[ $owner =~ ^[0-9]+$ && $owner != "$registry_pid" ]]; then
    stop_session_process "$registry_pid"
    registry_pid=$owner
    session_pids+=("$registry_pid")
  fi
}
# The registry stops and another takes its place, as after a crash.
restart_registry() {
  stop_session_process "$registry_pid"
  start_registry
}

# A second accessibility bus, with a registry of its own, that no launcher announces: a program
# told of it (AT_SPI_BUS_ADDRESS, the root window) shows on it and not on the launcher's.
# Sets spare_bus_address.
start_spare_accessibility_bus() {
  dbus-daemon --config-file=/usr/share/defaults/at-spi2/accessibility.conf --nofork \
    --address="unix:dir=$session_dir" --print-address=3 3>"$session_dir/spare-bus" \
    2>>"$session_dir/buses.log" &
  session_pids+=($!)
  wait_for 10 test -s "$session_dir/spare-bus" || fail "the spare accessibility bus did not start"
  spare_bus_address=$(head -n1 "$session_dir/spare-bus")
  start_registry "$spare_bus_address"
}

# The whole private desktop: X with openbox, the session bus, the accessibility bus with
# IsEnabled $1 (1 unless given), and the registry.
start_accessibility_session() {
  skip_unless_accessibility_tools
  start_x_session
  start_session_bus
  start_accessibility_bus "${1:-1}"
  start_registry
}

# Sets org.a11y.Status.$1 (IsEnabled or ScreenReaderEnabled) to $2 (true or false).
set_accessibility_status() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status "string:$1" "variant:boolean:$2" \
    >/dev/null || fail "could not set org.a11y.Status.$1"
}

# Runs the pyatspi checker (atspi_check.py) with the arguments given.
atspi_check() { "$system_python" "$atspi_check" "$@"; }
