#!/usr/bin/python3 -B
"""Draws a contact sheet of sheets, loose images and bitmap fonts, straight from their sources."""

import argparse
import sys
from fnmatch import fnmatch
from pathlib import Path

from builder import Picture, pipeline
from kit import INK, WHITE, Box, Canvas, rgb, text

WIDTH = 900
GAP = 8
CAPTION_HEIGHT = 16


def contact_sheet(pictures: dict[str, Picture], scale: int, backdrop: int) -> Canvas:
    cells: dict[str, Box] = {}
    x = y = bottom = GAP
    for name, picture in pictures.items():
        width = max(picture.width, 3.1 * len(name))
        if x > GAP and x + width > WIDTH:
            x, y = GAP, bottom
        cells[name] = Box(x, y, width, picture.height)
        x += width + GAP
        bottom = max(bottom, y + picture.height + CAPTION_HEIGHT)

    c = Canvas(WIDTH, bottom, scale)
    c.rect(c.box).fill(rgb(backdrop))
    for name, cell in cells.items():
        picture = pictures[name]
        c.paste(picture.render(scale), cell.sized(picture.width, picture.height))
        text(c, Box(cell.x, cell.bottom + 2, cell.w, 8), name, 6, WHITE, INK)
    return c


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("patterns", nargs="+", help="names of sheets, images or fonts, such as 'common*'")
    parser.add_argument("--frames", default="*", help="only the frames whose names match")
    parser.add_argument("--list", action="store_true", help="print names and sizes in points instead")
    parser.add_argument("--scale", type=int, default=2)
    parser.add_argument("--backdrop", type=lambda value: int(value, 16), default=0x7C93A8, metavar="RRGGBB")
    parser.add_argument("-o", "--output", type=Path, default=Path(__file__).parent.parent / "build/preview.png")
    options = parser.parse_args()

    pictures = {
        name: picture
        for target in pipeline.discover()
        if any(fnmatch(target.name, pattern) for pattern in options.patterns)
        for name, picture in target.pictures().items()
        if fnmatch(name, options.frames)
    }
    if not pictures:
        print("nothing matches", file=sys.stderr)
        return 1
    if options.list:
        print("\n".join(f"{name} {picture.width}x{picture.height}" for name, picture in pictures.items()))
    else:
        options.output.parent.mkdir(parents=True, exist_ok=True)
        contact_sheet(pictures, options.scale, options.backdrop).image().save(options.output, compress_level=1)
        print(options.output)
    return 0


if __name__ == "__main__":
    sys.exit(main())
