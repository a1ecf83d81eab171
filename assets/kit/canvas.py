"""A drawing surface measured in design points, with the origin at the top left and y growing downwards."""

from __future__ import annotations

import math
from contextlib import contextmanager
from typing import Iterable, Iterator, NamedTuple

import cairo
import PIL.Image
import PIL.ImageFilter

from .colors import BLACK, INK, Color

WINDOW = (568, 384)
Point = tuple[float, float]
Paint = Color | cairo.Pattern


class Box(NamedTuple):
    x: float
    y: float
    w: float
    h: float

    @staticmethod
    def around(x: float, y: float, w: float, h: float | None = None) -> Box:
        h = w if h is None else h
        return Box(x - w / 2, y - h / 2, w, h)

    @property
    def cx(self) -> float:
        return self.x + self.w / 2

    @property
    def cy(self) -> float:
        return self.y + self.h / 2

    @property
    def right(self) -> float:
        return self.x + self.w

    @property
    def bottom(self) -> float:
        return self.y + self.h

    @property
    def side(self) -> float:
        """The shorter one."""
        return min(self.w, self.h)

    def inset(self, dx: float, dy: float | None = None) -> Box:
        return self.sized(self.w - 2 * dx, self.h - 2 * (dx if dy is None else dy))

    def moved(self, dx: float, dy: float) -> Box:
        return Box(self.x + dx, self.y + dy, self.w, self.h)

    def sized(self, w: float, h: float | None = None) -> Box:
        return Box.around(self.cx, self.cy, w, h)

    def scaled(self, factor: float) -> Box:
        return self.sized(self.w * factor, self.h * factor)

    def at(self, u: float, v: float) -> Point:
        """A point given in fractions of the box."""
        return self.x + u * self.w, self.y + v * self.h

    def part(self, u: float, v: float, w: float, h: float) -> Box:
        """A rectangle given in fractions of the box."""
        return Box(*self.at(u, v), w * self.w, h * self.h)

    def spot(self, u: float, v: float, size: float) -> Box:
        """A square centred on at(u, v), its size a fraction of the shorter side."""
        return Box.around(*self.at(u, v), size * self.side)


def _with_stops(gradient: cairo.Gradient, stops: tuple[Color | tuple[float, Color], ...]) -> cairo.Gradient:
    for index, stop in enumerate(stops):
        offset, color = (index / (len(stops) - 1), stop) if isinstance(stop, Color) else stop
        gradient.add_color_stop_rgba(offset, *color)
    return gradient


def vertical(box: Box, *stops: Color | tuple[float, Color]) -> cairo.Gradient:
    """Stops are colours, evenly spread, or (offset, colour) pairs."""
    return _with_stops(cairo.LinearGradient(0, box.y, 0, box.bottom), stops)


def horizontal(box: Box, *stops: Color | tuple[float, Color]) -> cairo.Gradient:
    return _with_stops(cairo.LinearGradient(box.x, 0, box.right, 0), stops)


def radial(x: float, y: float, radius: float, *stops: Color | tuple[float, Color]) -> cairo.Gradient:
    return _with_stops(cairo.RadialGradient(x, y, 0, x, y, radius), stops)


def polar(x: float, y: float, radius: float, degrees: float) -> Point:
    """0 degrees is straight up; angles run clockwise."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def _to_image(surface: cairo.ImageSurface) -> PIL.Image.Image:
    surface.flush()
    size = (surface.get_width(), surface.get_height())
    return PIL.Image.frombuffer("RGBA", size, bytes(surface.get_data()), "raw", "BGRa", surface.get_stride(), 1)


def _to_surface(image: PIL.Image.Image) -> cairo.ImageSurface:
    pixels = bytearray(image.convert("RGBa").tobytes("raw", "BGRa"))
    return cairo.ImageSurface.create_for_data(pixels, cairo.FORMAT_ARGB32, *image.size)


class Canvas:
    """Paths chain into paint: c.rect(box, 4).fill(RED, keep=True).stroke(WHITE, 1). `ctx` is cairo's own context."""

    def __init__(self, width: float, height: float, scale: int) -> None:
        self.box = Box(0, 0, width, height)
        self._begin(round(width * scale), round(height * scale), cairo.Matrix(xx=scale, yy=scale))

    def _begin(self, width: int, height: int, matrix: cairo.Matrix) -> None:
        self._surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
        self.ctx = cairo.Context(self._surface)
        self.ctx.set_matrix(matrix)
        self.ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        self.ctx.set_line_cap(cairo.LINE_CAP_ROUND)

    def image(self) -> PIL.Image.Image:
        return _to_image(self._surface)

    def pixels(self, points: float) -> float:
        return math.hypot(*self.ctx.user_to_device_distance(points, 0))

    def rect(self, box: Box, radius: float = 0) -> Canvas:
        radius = max(0, min(radius, box.side / 2))
        inner = box.inset(radius)
        self.ctx.new_sub_path()
        for quarter, corner in enumerate(((1, 1), (0, 1), (0, 0), (1, 0))):
            self.ctx.arc(*inner.at(*corner), radius, quarter * math.pi / 2, (quarter + 1) * math.pi / 2)
        self.ctx.close_path()
        return self

    def circle(self, x: float, y: float, radius: float) -> Canvas:
        return self.arc(x, y, radius, 0, 360)

    def arc(self, x: float, y: float, radius: float, start: float, end: float) -> Canvas:
        """Angles as for `polar`."""
        self.ctx.new_sub_path()
        self.ctx.arc(x, y, radius, math.radians(start - 90), math.radians(end - 90))
        return self

    def oval(self, box: Box) -> Canvas:
        if box.side > 0:
            with self.saved():
                self.ctx.translate(box.cx, box.cy)
                self.ctx.scale(box.w / 2, box.h / 2)
                self.circle(0, 0, 1)
        return self

    def line(self, *points: Point) -> Canvas:
        self.ctx.new_sub_path()
        for point in points:
            self.ctx.line_to(*point)
        return self

    def polygon(self, points: Iterable[Point]) -> Canvas:
        self.line(*points).ctx.close_path()
        return self

    def curve(self, start: Point, *points: Point) -> Canvas:
        """Cubic segments: two control points and an end point each."""
        self.ctx.move_to(*start)
        for first, second, end in zip(points[::3], points[1::3], points[2::3]):
            self.ctx.curve_to(*first, *second, *end)
        return self

    def _use(self, paint: Paint) -> None:
        self.ctx.set_source(cairo.SolidPattern(*paint) if isinstance(paint, Color) else paint)

    def fill(self, paint: Paint, keep: bool = False) -> Canvas:
        self._use(paint)
        (self.ctx.fill_preserve if keep else self.ctx.fill)()
        return self

    def stroke(self, paint: Paint, width: float, keep: bool = False) -> Canvas:
        self._use(paint)
        self.ctx.set_line_width(width)
        (self.ctx.stroke_preserve if keep else self.ctx.stroke)()
        return self

    def outlined(self, paint: Paint, outline: Paint, width: float) -> Canvas:
        """Fills the path, with an outline wholly outside it."""
        return self.stroke(outline, 2 * width, keep=True).fill(paint)

    def erase(self) -> Canvas:
        with self.saved():
            self.ctx.set_operator(cairo.OPERATOR_CLEAR)
            self.ctx.fill()
        return self

    def paste(self, image: PIL.Image.Image, box: Box) -> None:
        size = (max(1, round(self.pixels(box.w))), max(1, round(self.pixels(box.h))))
        with self.saved():
            self.ctx.translate(box.x, box.y)
            self.ctx.scale(box.w / size[0], box.h / size[1])
            self.ctx.set_source_surface(_to_surface(image.resize(size, PIL.Image.Resampling.LANCZOS)))
            self.ctx.paint()

    @contextmanager
    def saved(self) -> Iterator[None]:
        self.ctx.save()
        yield
        self.ctx.restore()

    @contextmanager
    def clipped(self) -> Iterator[None]:
        """To the current path: with c.rect(box, 8).clipped(): ..."""
        with self.saved():
            self.ctx.clip()
            yield

    @contextmanager
    def turned(self, box: Box, degrees: float = 0, sx: float = 1, sy: float = 1) -> Iterator[None]:
        """Rotated clockwise and stretched about the centre of the box."""
        with self.saved():
            self.ctx.translate(box.cx, box.cy)
            self.ctx.rotate(math.radians(degrees))
            self.ctx.scale(sx or 1e-3, sy or 1e-3)
            self.ctx.translate(-box.cx, -box.cy)
            yield

    @contextmanager
    def faded(self, opacity: float) -> Iterator[None]:
        self.ctx.push_group()
        yield
        self.ctx.pop_group_to_source()
        self.ctx.paint_with_alpha(max(0, min(1, opacity)))

    @contextmanager
    def shaded(self, amount: float, color: Color = BLACK) -> Iterator[None]:
        """Moves what is drawn towards a colour; 1 leaves a silhouette."""
        with self.faded(1):
            yield
            self.ctx.set_operator(cairo.OPERATOR_ATOP)
            self._use(color.alpha(amount))
            self.ctx.paint()

    @contextmanager
    def shadowed(self, blur: float = 1, drop: float = 1, color: Color = INK.alpha(0.45)) -> Iterator[None]:
        """Puts a soft shadow under what is drawn; a light colour without a drop makes it a halo."""
        surface, ctx = self._surface, self.ctx
        self._begin(surface.get_width(), surface.get_height(), ctx.get_matrix())
        yield
        layer, self._surface, self.ctx = self._surface, surface, ctx

        shape = _to_image(layer).getchannel("A").filter(PIL.ImageFilter.GaussianBlur(self.pixels(blur)))
        mask = _to_surface(PIL.Image.merge("RGBA", (shape,) * 4))
        offset = self.pixels(drop)
        with self.saved():
            ctx.identity_matrix()
            self._use(color)
            ctx.mask_surface(mask, 0, offset)
            ctx.set_source_surface(layer)
            ctx.paint()
