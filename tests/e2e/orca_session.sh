# Orca, the screen reader, on the private X server and accessibility bus of atspi_session.sh:
# speech, braille and sounds off, so no speech server is started or needed, and everything it
# would say written to its debug file as "SPEECH OUTPUT: '...'" lines. Its settings live in a
# folder of the session's own (--user-prefs); stopped by its pid with the rest of the session.

orca_dir=$session_dir/orca
orca_debug=$session_dir/orca-debug.out

skip_unless_orca() {
  command -v orca >/dev/null || { echo "SKIP: orca is not installed"; exit 77; }
}

orca_has_started() { grep -q 'ORCA: Starting registry' "$orca_debug" 2>/dev/null; }

# Starts Orca and waits until it listens; orca_pid. Orca refuses to start beside another Orca of
# the same user; that is the machine's state, not a fault of the program under test, so the test
# skips.
start_orca() {
  mkdir -p "$orca_dir"
  # Two things Orca does not do for a test, set right by the customisation module it loads from
  # its settings folder: it writes its debug file through a block buffer, and the test reads the
  # file while Orca runs; and its main loop runs in C, so its handler of SIGTERM would wait for
  # the next accessibility event. A signal now wakes the loop through Python's wakeup pipe.
  cat >"$orca_dir/orca-customizations.py" <<'PY'
import os
import signal

from gi.repository import GLib
import orca.debug

if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)

_signalled, _wakeup = os.pipe()
os.set_blocking(_wakeup, False)
signal.set_wakeup_fd(_wakeup)
GLib.io_add_watch(_signalled, GLib.PRIORITY_HIGH, GLib.IO_IN,
                  lambda fd, _condition: bool(os.read(fd, 64)))
PY
  LC_ALL=C.UTF-8 LANGUAGE= orca --user-prefs "$orca_dir" --debug-file "$orca_debug" \
    --disable speech --disable braille --disable sound >"$session_dir/orca.out" 2>&1 &
  orca_pid=$!
  trap 'stop_orca; stop_session' EXIT
  if ! wait_for 20 orca_has_started; then
    if ! kill -0 "$orca_pid" 2>/dev/null &&
      grep -q 'Another screen reader process is already running' "$session_dir/orca.out"; then
      echo "SKIP: another Orca is running for this user"
      exit 77
    fi
    fail "Orca did not start: $(cat "$session_dir/orca.out")"
  fi
}

# Orca is asked to end and, should it not within three seconds, made to: never a test's exit
# left waiting on it.
stop_orca() {
  [[ -n ${orca_pid:-} ]] || return 0
  kill "$orca_pid" 2>/dev/null
  wait_for 3 sh -c "! kill -0 $orca_pid 2>/dev/null" || kill -KILL "$orca_pid" 2>/dev/null
  wait "$orca_pid" 2>/dev/null
  orca_pid=
}

# What Orca has said so far, one utterance a line.
orca_spoken() {
  # Each line: the text in quotes, the voice when not the default, then the voice's settings.
  sed -nE "s/^.* - SPEECH OUTPUT: '(.*)'( voice=[a-z]+)? ?\{.*\}\$/\1/p" "$orca_debug" 2>/dev/null
}

# Whether Orca has said something beginning with $1 (after `orca_spoken_before` lines).
orca_has_said() { orca_spoken | tail -n +"$((${orca_spoken_before:-0} + 1))" | grep -qF -- "$1"; }
