#!/usr/bin/python3
"""Holds a screenshot to a reference picture by the project's one tolerance.

matches_reference.py SHOT REFERENCE [--ignore X,Y,W,H]... [--rows-blended]

The sizes must be equal, and every channel of at least 99.5% of the pixels within 24 of the
reference (tests/support/reference_image.h, which the scenario tests use). Rectangles given with
--ignore are left out of both: the clock tile of a real program shows the real time, where the
driver's virtual clock shows its own. With --rows-blended a pixel may also lie anywhere between
the reference's pixel and its neighbours above and below: a compositor that shows a window of an
odd logical height at 150% spreads its 971 rows over 970.5 and blends neighbouring rows, which
is its doing; a picture drawn at a lower density and scaled up still differs. Exits 0 when the pictures match, 1 with one line saying
how they differ when they do not, 2 when a picture cannot be read.
"""

import argparse
import sys

from PIL import Image, ImageChops, ImageDraw

TOLERANCE = 24
ALLOWED_SHARE = 1 / 200


def rectangle(text):
    try:
        x, y, w, h = (int(part) for part in text.split(","))
    except ValueError:
        raise argparse.ArgumentTypeError(f"not X,Y,W,H: {text}")
    return (x, y, x + w - 1, y + h - 1)


def outside_rows_around(shot, reference):
    """How far each channel of the shot lies outside the range that the reference's pixel and
    its neighbours above and below span."""
    above = reference.transform(reference.size, Image.AFFINE, (1, 0, 0, 0, 1, -1))
    below = reference.transform(reference.size, Image.AFFINE, (1, 0, 0, 0, 1, 1))
    low = ImageChops.darker(reference, ImageChops.darker(above, below))
    high = ImageChops.lighter(reference, ImageChops.lighter(above, below))
    return ImageChops.lighter(ImageChops.subtract(low, shot), ImageChops.subtract(shot, high))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("shot")
    parser.add_argument("reference")
    parser.add_argument("--ignore", type=rectangle, action="append", default=[])
    parser.add_argument("--rows-blended", action="store_true")
    args = parser.parse_args()
    try:
        shot = Image.open(args.shot).convert("RGB")
        reference = Image.open(args.reference).convert("RGB")
    except OSError as error:
        print(f"cannot read a picture: {error}")
        return 2
    if shot.size != reference.size:
        print(f"{args.shot} is {shot.size[0]}x{shot.size[1]}, "
              f"{args.reference} {reference.size[0]}x{reference.size[1]}")
        return 1
    for picture in (shot, reference):
        draw = ImageDraw.Draw(picture)
        for box in args.ignore:
            draw.rectangle(box, fill=(0, 0, 0))
    # A pixel differs when any one of its channels is more than TOLERANCE away.
    if args.rows_blended:
        difference = outside_rows_around(shot, reference)
    else:
        difference = ImageChops.difference(shot, reference)
    channels = difference.split()
    worst = ImageChops.lighter(ImageChops.lighter(channels[0], channels[1]), channels[2])
    histogram = worst.histogram()
    different = sum(histogram[TOLERANCE + 1:])
    pixels = shot.size[0] * shot.size[1]
    if different > pixels * ALLOWED_SHARE:
        print(f"{different} of {pixels} pixels of {args.shot} differ from {args.reference}")
        return 1
    print(f"{different} of {pixels} pixels differ (at most {int(pixels * ALLOWED_SHARE)} may)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
