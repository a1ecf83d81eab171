"""Outlined text and emoji."""

import functools

import cairo
import gi
import PIL.Image

from .canvas import Box, Canvas, vertical
from .colors import INK, WHITE, Color

gi.require_version("Pango", "1.0")
gi.require_version("PangoCairo", "1.0")
from gi.repository import Pango, PangoCairo  # noqa: E402

FAMILY = "Quicksand"
CAP_HEIGHT = 0.7  # in ems, like the next
_WEIGHT = 0.022  # added all around: the typeface's boldest cut is still too light for a game
_EM = 200  # text is laid out large and scaled down, so that nothing is rounded to pixels
_EMOJI_EM = 109  # the size of the emoji font's own bitmaps


def _layout(ctx: cairo.Context, string: str, font: str) -> Pango.Layout:
    layout = PangoCairo.create_layout(ctx)
    options = cairo.FontOptions()
    options.set_hint_style(cairo.HINT_STYLE_NONE)
    options.set_hint_metrics(cairo.HINT_METRICS_OFF)
    PangoCairo.context_set_font_options(layout.get_context(), options)
    layout.set_font_description(Pango.FontDescription.from_string(font))
    attributes = Pango.AttrList()
    attributes.insert(Pango.attr_font_features_new("liga=0"))
    layout.set_attributes(attributes)
    layout.set_text(string, -1)
    return layout


@functools.cache
def _shape(string: str) -> tuple[cairo.Path, float]:
    # Unbounded, because cairo drops the glyphs that lie far outside a surface.
    ctx = cairo.Context(cairo.RecordingSurface(cairo.CONTENT_ALPHA, None))
    layout = _layout(ctx, string, f"{FAMILY} Bold {_EM}px")
    ctx.move_to(0, 0)
    PangoCairo.layout_line_path(ctx, layout.get_line_readonly(0))
    return ctx.copy_path(), layout.get_size()[0] / Pango.SCALE / _EM


def advance(string: str) -> float:
    """The width of one line, in ems."""
    return _shape(string)[1]


def letters(c: Canvas, x: float, baseline: float, string: str, size: float, fill: Color | tuple[Color, Color],
            outline: Color | None = None, width: float = 0, drop: float = 0) -> None:
    """One line from a pen position. `drop` repeats the outline further down, as a shadow."""

    def paint(color: Color | cairo.Pattern, spread: float, dy: float = 0) -> None:
        with c.saved():
            c.ctx.translate(x, baseline + dy)
            c.ctx.scale(size / _EM, size / _EM)
            c.ctx.append_path(_shape(string)[0])
        c.outlined(color, color, spread + size * _WEIGHT)

    if outline:
        if drop:
            paint(outline, width, drop)
        if width:
            paint(outline, width)
    capitals = Box(x, baseline - size * CAP_HEIGHT, 0, size * CAP_HEIGHT)
    paint(fill if isinstance(fill, Color) else vertical(capitals, *fill), 0)


def text(c: Canvas, box: Box, string: str, size: float | None = None, fill: Color | tuple[Color, Color] = WHITE,
         outline: Color | None = INK, width: float | None = None, align: float = 0.5) -> None:
    """Lines centred in the box and shrunk to its width. `align` is 0 for left and 1 for right."""
    lines = string.split("\n")
    size = min(size or box.h / len(lines), box.w / (max(map(advance, lines)) + 0.25))
    width = (size * 0.1 if width is None else width) if outline else 0
    for index, line in enumerate(lines):
        x = box.x + width + (box.w - 2 * width - advance(line) * size) * align
        baseline = box.cy + size * (CAP_HEIGHT / 2 + 1.12 * (index - (len(lines) - 1) / 2))
        letters(c, x, baseline, line, size, fill, outline, width, width * 0.5)


@functools.cache
def _emoji_image(symbol: str) -> PIL.Image.Image:
    c = Canvas(160, 160, 1)
    layout = _layout(c.ctx, symbol if len(symbol) > 1 else symbol + "\ufe0f", f"Noto Color Emoji {_EMOJI_EM}px")
    if layout.get_unknown_glyphs_count():
        raise ValueError(f"the emoji font has no {symbol!r}")
    PangoCairo.show_layout(c.ctx, layout)
    image = c.image()
    return image.crop(image.getchannel("A").getbbox())


def emoji(c: Canvas, box: Box, symbol: str, flip: bool = False, align: float = 0.5) -> None:
    """Fitted into the box; `align` 1 stands it on the bottom edge. It grows soft beyond about 80 points."""
    image = _emoji_image(symbol)
    fit = min(box.w / image.width, box.h / image.height)
    place = box.sized(image.width * fit, image.height * fit)
    with c.turned(box, sx=-1 if flip else 1):
        c.paste(image, place.moved(0, (box.h - place.h) * (align - 0.5)))
