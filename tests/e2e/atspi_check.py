#!/usr/bin/python3
"""Reads the running program as a screen reader does, through pyatspi, for the end-to-end tests.

Run by Debian's /usr/bin/python3 (pyatspi is seen by no other) on the private accessibility bus
of atspi_session.sh. Each sub-command prints what it found and exits 0 when the program is as
asked, 1 with a line starting "FAIL:" when it is not. Elements are named by their accessible
name; the application by --app ("Tessivar 1.0" unless given).
"""

import argparse
import re
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

ELEMENT_PATH = re.compile(r"^/org/a11y/atspi/accessible/(\d+)/(\d+)$")
PANEL_ROLES = (pyatspi.ROLE_PANEL, pyatspi.ROLE_SCROLL_PANE)


class CheckFailed(Exception):
    pass


def pump(seconds):
    """Lets libatspi take in the bus's signals (new applications, events) for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def applications_named(name):
    desktop = pyatspi.Registry.getDesktop(0)
    found = []
    for app in desktop:
        try:
            if app is not None and app.name == name:
                found.append(app)
        except GLib.Error:
            pass  # an application that went away between the listing and the question
    return found


def find_application(name, timeout):
    end = time.monotonic() + timeout
    while True:
        apps = applications_named(name)
        if apps:
            return apps[0]
        if time.monotonic() >= end:
            raise CheckFailed(f'no application named "{name}" on the accessibility bus '
                              f"within {timeout} s")
        pump(0.1)


def walk(accessible, depth=0):
    yield accessible, depth
    for child in accessible:
        if child is not None:
            yield from walk(child, depth + 1)


def state_names(accessible):
    states = accessible.getState().getStates()
    return [pyatspi.stateToString(s) for s in states]


def has_state(accessible, state):
    return accessible.getState().contains(state)


def extents(accessible):
    """(x, y, width, height) on the screen, or None when it has no Component."""
    try:
        return tuple(accessible.queryComponent().getExtents(pyatspi.XY_SCREEN))
    except NotImplementedError:
        return None


def bus_name(accessible):
    return accessible.app.bus_name if accessible.app is not None else "?"


def element_path(accessible):
    return getattr(accessible, "path", "?")


def describe(accessible):
    """One element in a line: role, name, states, screen extents, then what only some have."""
    parts = [accessible.getRoleName(), f'"{accessible.name}"', "[" + " ".join(state_names(accessible)) + "]"]
    box = extents(accessible)
    if box is not None:
        parts.append("(%d,%d %dx%d)" % box)
    try:
        value = accessible.queryValue()
        parts.append(f"value {value.currentValue:g} of {value.minimumValue:g}..{value.maximumValue:g}")
    except NotImplementedError:
        pass
    try:
        action = accessible.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        parts.append("actions " + ",".join(names))
    except NotImplementedError:
        pass
    if accessible.description:
        parts.append(f'"{accessible.description}"')
    parts.append(element_path(accessible))
    return " ".join(parts)


def print_tree(app):
    print(f'application "{app.name}" on {bus_name(app)}, toolkit {app.get_toolkit_name()} '
          f"{app.get_toolkit_version()}, id {app.get_id()}, pid {app.get_process_id()}")
    for accessible, depth in walk(app):
        if depth:
            print("  " * depth + describe(accessible))


def windows_of(app):
    return [w for w in app if w is not None]


def window_named(app, name):
    for window in windows_of(app):
        if window.name == name:
            return window
    raise CheckFailed(f'no window named "{name}"; the windows are '
                      + ", ".join(f'"{w.name}"' for w in windows_of(app)))


def element_named(app, name, role=None):
    """The one element named `name` (of `role` when given) in any of the application's windows."""
    found = [a for a, depth in walk(app)
             if depth and a.name == name and (role is None or a.getRole() == role)]
    if len(found) != 1:
        raise CheckFailed(f'{len(found)} elements named "{name}", not one')
    return found[0]


# The start screen's tiles, read from the tile table itself so that nothing is written twice:
# each row's caption (the column after its picture) and its action.
TILE_ROW = re.compile(r'^\s*\{"Image\d+",.*\.(?:jpg|bmp)"\),\s*"([^"]*)",\s*(.*)\},\s*$')
LAUNCH = re.compile(r'^launch\(R"\((.*)\)"')
LAUNCH_APPLET = re.compile(r'^launch_applet\(R"\((.*)\)"')
CONTROL_PANEL = re.compile(r'kControlPanelProgram\s*=\s*R"\((.*)\)"')


def read_tiles(table_path, slot_header_path):
    """[(caption, command line or None)] for every tile that can be clicked."""
    with open(slot_header_path, encoding="utf-8") as header:
        control_panel = CONTROL_PANEL.search(header.read()).group(1)
    tiles = []
    with open(table_path, encoding="utf-8") as table:
        for line in table:
            row = TILE_ROW.match(line)
            if not row or not row.group(1):
                continue
            caption, action = row.groups()
            if m := LAUNCH.match(action):
                tiles.append((caption, m.group(1)))
            elif m := LAUNCH_APPLET.match(action):
                tiles.append((caption, control_panel + m.group(1)))
            else:
                tiles.append((caption, None))
    if not tiles:
        raise CheckFailed(f"no tiles read from {table_path}")
    return tiles


def check_start_screen(app, args):
    problems = []
    if app.getRole() != pyatspi.ROLE_APPLICATION:
        problems.append(f"the application's root is a {app.getRoleName()}")
    frame = window_named(app, args.title)
    if frame.getRole() != pyatspi.ROLE_FRAME:
        problems.append(f"the start screen is a {frame.getRoleName()}, not a frame")
    elements = [a for a, depth in walk(frame) if depth]

    tiles = read_tiles(args.tile_table, args.tile_slot)
    buttons = {}
    for a in elements:
        if a.getRole() == pyatspi.ROLE_PUSH_BUTTON:
            buttons.setdefault(a.name, []).append(a)
    captions = [caption for caption, _ in tiles]
    missing = [c for c in captions if c not in buttons]
    extra = [n for n in buttons if n not in captions]
    doubled = [n for n, found in buttons.items() if len(found) > 1]
    for what, names in (("no push button for", missing), ("push buttons not in the tile table:", extra),
                        ("more than one push button named", doubled)):
        if names:
            problems.append(what + " " + ", ".join(f'"{n}"' for n in names))
    count = sum(len(found) for found in buttons.values())
    print(f"{count} push buttons, {len(captions)} tiles in the table")

    for caption, command_line in tiles:
        for button in buttons.get(caption, []):
            if command_line is not None and button.description != command_line:
                problems.append(f'"{caption}" is described as "{button.description}", '
                                f'not "{command_line}"')
            if not has_state(button, pyatspi.STATE_FOCUSABLE):
                problems.append(f'"{caption}" is not focusable')
            try:
                action = button.queryAction()
                names = [action.getName(i) for i in range(action.nActions)]
                if names != ["click"]:
                    problems.append(f'"{caption}" has the actions {names}, not ["click"]')
            except NotImplementedError:
                problems.append(f'"{caption}" has no Action interface')

    focused = [a.name for a in elements if has_state(a, pyatspi.STATE_FOCUSED)]
    print("focused:", ", ".join(f'"{n}"' for n in focused) or "nothing")
    if args.focused is not None and focused != [args.focused]:
        problems.append(f'the focused elements are {focused}, not ["{args.focused}"]')

    labels = [a.name for a in elements if a.getRole() == pyatspi.ROLE_LABEL]
    print("labels:", ", ".join(f'"{n}"' for n in labels))
    for label in args.label:
        if label not in labels:
            problems.append(f'no label "{label}"')
    panels = [a for a in elements if a.getRole() in PANEL_ROLES]
    if len(panels) < 2:
        problems.append(f"{len(panels)} panels or panes, not the viewport and the canvas")
    bars = [a for a in elements if a.getRole() == pyatspi.ROLE_SCROLL_BAR]
    if len(bars) != 2:
        problems.append(f"{len(bars)} scroll bars, not two")
    for bar in bars:
        try:
            value = bar.queryValue()
            print(f"scroll bar {value.currentValue:g} of {value.minimumValue:g}..{value.maximumValue:g}")
        except NotImplementedError:
            problems.append("a scroll bar has no Value interface")
    if problems:
        raise CheckFailed("; ".join(problems))


def check_paths(app, _args):
    """Every element's object path names its window and its number in the window's model, the
    window itself being number 0; the application is the root."""
    problems = []
    if element_path(app) != "/org/a11y/atspi/accessible/root":
        problems.append(f"the application is at {element_path(app)}")
    windows = set()
    for window in windows_of(app):
        m = ELEMENT_PATH.match(element_path(window))
        if not m or m.group(2) != "0":
            problems.append(f'window "{window.name}" is at {element_path(window)}')
            continue
        windows.add(m.group(1))
        seen = set()
        for accessible, depth in walk(window):
            if not depth:
                continue
            e = ELEMENT_PATH.match(element_path(accessible))
            if not e or e.group(1) != m.group(1):
                problems.append(f'"{accessible.name}" of window {m.group(1)} is at {element_path(accessible)}')
            elif e.group(2) in seen:
                problems.append(f"two elements at {element_path(accessible)}")
            else:
                seen.add(e.group(2))
        print(f'window "{window.name}" is number {m.group(1)} with {len(seen)} elements')
    if len(windows) != len(windows_of(app)):
        problems.append("two windows share a number")
    if problems:
        raise CheckFailed("; ".join(problems))


def check_showing(app, args):
    problems = []
    for spec in args.expect:
        name, _, wanted = spec.partition("=")
        if wanted not in ("yes", "no"):
            raise CheckFailed(f"bad expectation {spec}: NAME=yes or NAME=no")
        accessible = element_named(app, name)
        showing = has_state(accessible, pyatspi.STATE_SHOWING)
        visible = has_state(accessible, pyatspi.STATE_VISIBLE)
        print(f'"{name}": showing {"yes" if showing else "no"}, visible {"yes" if visible else "no"}, '
              f"at %s" % (extents(accessible),))
        if showing != (wanted == "yes"):
            problems.append(f'"{name}" is {"" if showing else "not "}showing')
    if problems:
        raise CheckFailed("; ".join(problems))


def check_at_point(app, args):
    """The element a screen reader finds under the centre of the named element's extents, asking
    each container in turn for its child at that point, as a screen reader's mouse review does."""
    target = element_named(app, args.name)
    x, y, width, height = extents(target)
    point = (x + width // 2, y + height // 2)
    window = target
    while window.parent is not None and window.parent.getRole() != pyatspi.ROLE_APPLICATION:
        window = window.parent
    found, trail = window, []
    for _ in range(16):
        child = found.queryComponent().getAccessibleAtPoint(point[0], point[1], pyatspi.XY_SCREEN)
        if child is None or child == found:
            break
        found = child
        trail.append(f'{found.getRoleName()} "{found.name}"')
    print(f"at {point}: " + " > ".join(trail or ["nothing"]))
    if found != target:
        raise CheckFailed(f'the element at the centre of "{args.name}" is '
                          f'{found.getRoleName()} "{found.name}"')
    contains = target.queryComponent().contains(point[0], point[1], pyatspi.XY_SCREEN)
    if not contains:
        raise CheckFailed(f'"{args.name}" says it does not contain its own centre')


def do_action(app, args):
    accessible = element_named(app, args.name)
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    print(f'"{args.name}" actions: {names}; doAction({args.index})')
    if not action.doAction(args.index):
        raise CheckFailed(f'doAction({args.index}) on "{args.name}" answered false')


def window_texts(app, args):
    """Waits for the window of that role and name to be active, then reads its labels."""
    end = time.monotonic() + args.timeout
    while True:
        window = None
        try:
            for w in windows_of(app):
                if w.name == args.title and w.getRoleName() == args.role:
                    window = w
            if window is not None and has_state(window, pyatspi.STATE_ACTIVE):
                labels = [a.name for a, depth in walk(window) if depth and a.getRole() == pyatspi.ROLE_LABEL]
                print(f'{args.role} "{args.title}" active; labels: '
                      + ", ".join(f'"{n}"' for n in labels))
                missing = [t for t in args.text if t not in labels]
                if missing:
                    raise CheckFailed("no label " + ", ".join(f'"{t}"' for t in missing))
                return
        except GLib.Error:
            pass  # the window went while it was being read; try again
        if time.monotonic() >= end:
            raise CheckFailed(f'no active {args.role} "{args.title}" within {args.timeout} s')
        pump(0.05)
        app.clearCache()


def listen(args):
    """Prints the events of the types asked for, one a line, until every one of --expect
    (TYPE=NAME: an event of that type from an element of that name, detail1 1 for a state change)
    has come, or the time is up. Writes "ready" to --ready once it listens."""
    expected = [spec.partition("=")[::2] for spec in args.expect]
    start = time.monotonic()
    state = {"result": 1}

    def on_event(event):
        try:
            name, role = event.source.name, event.source.getRoleName()
        except GLib.Error:
            name, role = "?", "?"
        print(f"{time.monotonic() - start:7.3f} {event.type} {role} \"{name}\" "
              f"{event.detail1} {event.any_data if isinstance(event.any_data, str) else ''}".rstrip(),
              flush=True)
        for i, (kind, wanted) in enumerate(expected):
            if event.type == kind and name == wanted and (
                    not kind.startswith("object:state-changed") or event.detail1 == 1):
                del expected[i]
                break
        if args.expect and not expected:
            state["result"] = 0
            pyatspi.Registry.stop()

    def time_up():
        if not args.expect:
            state["result"] = 0
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(on_event, *args.event)
    GLib.timeout_add(int(args.timeout * 1000), time_up)
    if args.ready:
        with open(args.ready, "w", encoding="utf-8") as ready:
            ready.write("ready\n")
    pyatspi.Registry.start()
    if state["result"]:
        raise CheckFailed("never came: " + ", ".join(f"{k}={n}" for k, n in expected))


def name_changes(args):
    """Counts the name changes of each element for --seconds: none may follow the same
    element's last one by less than --min-gap seconds, and at least --at-least come."""
    times = {}
    start = time.monotonic()

    def on_event(event):
        try:
            key = f'{event.source.getRoleName()} {getattr(event.source, "path", "?")}'
        except GLib.Error:
            key = "?"
        now = time.monotonic() - start
        print(f'{now:7.3f} {key} "{event.any_data}"', flush=True)
        times.setdefault(key, []).append(now)

    pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-name")
    GLib.timeout_add(int(args.seconds * 1000), lambda: pyatspi.Registry.stop() and False)
    pyatspi.Registry.start()
    total = sum(len(t) for t in times.values())
    if total < args.at_least:
        raise CheckFailed(f"{total} name changes in {args.seconds} s, not at least {args.at_least}")
    for key, moments in times.items():
        gaps = [b - a for a, b in zip(moments, moments[1:])]
        if gaps and min(gaps) < args.min_gap:
            raise CheckFailed(f"{key} changed its name twice within {min(gaps):.3f} s")


def main():
    common = argparse.ArgumentParser(add_help=False)
    common.add_argument("--app", default="Tessivar 1.0", help="the application's name")
    common.add_argument("--timeout", type=float, default=10, help="seconds to wait for it")
    parser = argparse.ArgumentParser(description=__doc__)
    sub = parser.add_subparsers(dest="command", required=True)
    add_parser = sub.add_parser
    sub.add_parser = lambda *a, **k: add_parser(*a, parents=[common], **k)
    sub.add_parser("tree", help="print the application's tree")
    sub.add_parser("wait-app", help="wait for the application to be on the bus")
    absent = sub.add_parser("absent", help="the application stays off the bus for --seconds")
    absent.add_argument("--seconds", type=float, default=3)
    start_screen = sub.add_parser("start-screen", help="the start screen's frame and tiles")
    start_screen.add_argument("--title", default="Tessivar 1.0 (BETA)")
    start_screen.add_argument("--tile-table", required=True)
    start_screen.add_argument("--tile-slot", required=True)
    start_screen.add_argument("--focused", help="the one element that must have the focus")
    start_screen.add_argument("--label", action="append", default=[])
    sub.add_parser("paths", help="every element's object path")
    showing = sub.add_parser("showing", help="NAME=yes|no: whether each named element shows")
    showing.add_argument("expect", nargs="+")
    at_point = sub.add_parser("at-point", help="the element under the named element's centre")
    at_point.add_argument("name")
    action = sub.add_parser("do-action", help="run an action of the named element")
    action.add_argument("name")
    action.add_argument("--index", type=int, default=0)
    texts = sub.add_parser("window-texts", help="an active window's labels")
    texts.add_argument("role", help="frame, dialog or window")
    texts.add_argument("title")
    texts.add_argument("text", nargs="*")
    events = sub.add_parser("listen", help="print events of the given types")
    events.add_argument("event", nargs="+")
    events.add_argument("--expect", action="append", default=[], metavar="TYPE=NAME")
    events.add_argument("--ready", metavar="FILE")
    names = sub.add_parser("name-changes", help="how often elements change their names")
    names.add_argument("--seconds", type=float, default=3.5)
    names.add_argument("--at-least", type=int, default=2)
    names.add_argument("--min-gap", type=float, default=0.9)
    args = parser.parse_args()

    try:
        if args.command == "listen":
            listen(args)
        elif args.command == "name-changes":
            name_changes(args)
        elif args.command == "absent":
            end = time.monotonic() + args.seconds
            while time.monotonic() < end:
                apps = applications_named(args.app)
                if apps:
                    raise CheckFailed(f'"{args.app}" is on the accessibility bus as '
                                      f"{bus_name(apps[0])}")
                pump(0.1)
            print(f'no "{args.app}" on the accessibility bus for {args.seconds} s')
        else:
            app = find_application(args.app, args.timeout)
            if args.command == "wait-app":
                print(f'"{args.app}" is on the accessibility bus as {bus_name(app)}')
            else:
                {"tree": lambda a, _: print_tree(a), "start-screen": check_start_screen,
                 "paths": check_paths, "showing": check_showing, "at-point": check_at_point,
                 "do-action": do_action, "window-texts": window_texts}[args.command](app, args)
    except CheckFailed as failure:
        print(f"FAIL: {failure}", flush=True)
        return 1
    except GLib.Error as error:
        print(f"FAIL: the accessibility bus answered {error.message}", flush=True)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
