#!/usr/bin/python3
"""Saves KWin's active window, at the output's own pixels and without its title bar, as a PNG.

kwin_shot.py FILE

Prints "WIDTH HEIGHT SCALE" of the picture. Asks KWin's screenshot interface on the session bus
(org.kde.KWin.ScreenShot2, which writes the raw pixels into a pipe); KWin must run with its
permission check off (KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1), as no desktop file vouches for a
test. Exits 1 with one line when KWin gives no picture.
"""

import os
import sys

import dbus
from PIL import Image

# QImage's formats, as the interface names them: 32 bits a pixel, blue first in memory.
QIMAGE_FORMATS = {4: "BGRX", 5: "BGRA", 6: "BGRA"}


def main():
    pipe_out, pipe_in = os.pipe()
    try:
        screenshots = dbus.Interface(
            dbus.SessionBus().get_object("org.kde.KWin", "/org/kde/KWin/ScreenShot2"),
            "org.kde.KWin.ScreenShot2")
        options = {"native-resolution": True, "include-decoration": False,
                   "include-cursor": False}
        meta = screenshots.CaptureActiveWindow(options, dbus.types.UnixFd(pipe_in))
    except dbus.DBusException as failure:
        print(f"KWin gave no picture: {failure.get_dbus_message()}", file=sys.stderr)
        return 1
    os.close(pipe_in)
    chunks = []
    while chunk := os.read(pipe_out, 1 << 20):
        chunks.append(chunk)
    os.close(pipe_out)
    width, height, stride = int(meta["width"]), int(meta["height"]), int(meta["stride"])
    layout = QIMAGE_FORMATS.get(int(meta["format"]))
    data = b"".join(chunks)
    if layout is None or len(data) < stride * height:
        print(f"KWin's picture is not one this reads: {dict(meta)}", file=sys.stderr)
        return 1
    Image.frombuffer("RGBA", (width, height), data, "raw", layout, stride, 1).convert(
        "RGB").save(sys.argv[1])
    print(width, height, meta.get("scale", ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
