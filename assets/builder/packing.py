"""Packs many small images into one."""

import PIL.Image

from .target import AssetError

MAX_SIDE = 4096
PADDING = 2
Places = dict[str, tuple[int, int]]


def _shelve(images: dict[str, PIL.Image.Image], width: int) -> tuple[Places, int, int]:
    places: Places = {}
    x = y = right = bottom = 0
    for name in sorted(images, key=lambda name: (-images[name].height, -images[name].width, name)):
        w, h = (side + 2 * PADDING for side in images[name].size)
        if x + w > width:
            x, y = 0, bottom
        places[name] = (x + PADDING, y + PADDING)
        x += w
        right, bottom = max(right, x), max(bottom, y + h)
    return places, right, bottom


def pack(name: str, images: dict[str, PIL.Image.Image]) -> tuple[PIL.Image.Image, Places]:
    layouts = [_shelve(images, width) for width in (256, 512, 768, 1024, 1536, 2048, MAX_SIDE)]
    places, width, height = min(layouts, key=lambda layout: (max(layout[1:]), layout[1] * layout[2]))
    if max(width, height) > MAX_SIDE:
        raise AssetError(f"{name} does not fit into a texture of {MAX_SIDE} pixels a side")

    page = PIL.Image.new("RGBA", (max(width, 1), max(height, 1)))
    for frame, (x, y) in places.items():
        # Repeating the edge pixels keeps filtering from blending a stretched frame with the gap around it.
        for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1), (-1, 0), (1, 0), (0, -1), (0, 1), (0, 0)):
            page.paste(images[frame], (x + dx, y + dy))
    return page, places
