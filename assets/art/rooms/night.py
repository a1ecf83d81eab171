"""The rooms after dark."""

import math
import random

from art.rooms.terrain import *

LAMPLIGHT = rgb(0xFFD27A)


def _pagoda(c: Canvas, x: float, ground: float, width: float, storeys: int) -> None:
    for storey in range(storeys):
        wall = Box.around(x, ground - 11 - 24 * storey, width * (1 - 0.14 * storey), 22)
        c.rect(wall).fill(rgb(0x6B2440))
        for u in (0.25, 0.5, 0.75):
            c.rect(Box.around(*wall.at(u, 0.58), wall.w * 0.14, 9), 1).fill(LAMPLIGHT)
        c.curve(wall.at(-0.28, -0.05), wall.at(0, 0.05), wall.at(0.15, -0.2), wall.at(0.3, -0.45), wall.at(0.4, -0.45),
                wall.at(0.6, -0.45), wall.at(0.7, -0.45), wall.at(0.85, -0.2), wall.at(1, 0.05), wall.at(1.28, -0.05),
                wall.at(1.1, 0.32), wall.at(-0.1, 0.32), wall.at(-0.28, -0.05)).fill(rgb(0x221A4D))


def _lantern(c: Canvas, box: Box, color: Color = RED) -> None:
    glow(c, box.scaled(2.8), LAMPLIGHT.alpha(0.5))
    c.line(box.at(0.5, 0.9), box.at(0.5, 1.3)).stroke(GOLD, box.w * 0.07)
    c.rect(box.part(0.3, 0, 0.4, 1), 1).fill(GOLD.darker(0.15))
    body = box.part(0, 0.08, 1, 0.84)
    c.oval(body).fill(radial(box.cx, box.cy, box.w / 2, LAMPLIGHT.lighter(0.3), color))
    for width in (0.3, 0.7):
        c.oval(body.sized(body.w * width, body.h)).stroke(color.darker(0.2).alpha(0.45), box.w * 0.025)


def _firework(c: Canvas, x: float, y: float, radius: float, color: Color) -> None:
    glow(c, Box.around(x, y, radius * 2.6), color.alpha(0.3))
    for spoke in range(18):
        reach = radius * (1 if spoke % 2 else 0.7)
        c.line(polar(x, y, reach * 0.35, 20 * spoke), polar(x, y, reach * 0.85, 20 * spoke)).stroke(color.lighter(0.3), 1.1)
        c.circle(*polar(x, y, reach, 20 * spoke), 1.2).fill(color.lighter(0.7))


def lantern_festival(c: Canvas) -> None:
    sky(c, 270, 0x1B1A5C, 0x53308F, 0xD2578A, 0xFFB070)
    stars(c, 160, 80)
    glow(c, Box.around(430, 112, 170), CREAM.alpha(0.55))
    c.circle(430, 112, 29).fill(CREAM)
    _firework(c, 110, 112, 36, PINK)
    _firework(c, 190, 84, 22, GOLD)
    for x, width, height in ((110, 330, 96), (470, 300, 84), (300, 240, 62)):
        mountain(c, x, 272, width, height, rgb(0x6A3C8F))
    for x, width, storeys in ((44, 58, 5), (116, 52, 2), (176, 40, 1), (392, 42, 1), (450, 50, 2), (524, 56, 3)):
        _pagoda(c, x, 276, width, storeys)
    c.rect(below(274)).fill(vertical(below(274), rgb(0x9A4A8E), (0.35, rgb(0x42297E)), (1, rgb(0x1C1856))))
    c.curve((200, 276), (240, 238), (328, 238), (368, 276)).stroke(rgb(0xB8303A), 7)
    c.curve((200, 264), (240, 226), (328, 226), (368, 264)).stroke(rgb(0xE04A45), 2)
    for post in range(9):
        y = 276 - 28.5 * (1 - (post / 4 - 1) ** 2)
        c.line((200 + 21 * post, y), (200 + 21 * post, y - 13)).stroke(rgb(0xE04A45), 2)
    ripples(c, below(280), 70, LAMPLIGHT.alpha(0.3))
    for x, y, size in ((40, 340, 24), (130, 362, 18), (200, 310, 11), (400, 316, 13), (470, 360, 21), (536, 326, 17)):
        ripples(c, Box.around(x, y + size * 1.1, 8, size), 4, LAMPLIGHT.alpha(0.6), x)
        _lantern(c, Box.around(x, y, size), ORANGE)
    for x, y, size in scatter(Box(10, 130, 548, 80), 16, 9):
        _lantern(c, Box.around(x, y, 4 + 5 * size), ORANGE)
    for left in (0, 284):
        string = [(left + 284 * step / 20, 2 + 26 * math.sin(math.pi * step / 20)) for step in range(21)]
        c.line(*string).stroke(GOLD.darker(0.3), 1)
        for x, y in string[2::4]:
            _lantern(c, Box.around(x, y + 12, 24))


def frosty_peaks(c: Canvas) -> None:
    sky(c, 250, 0x14286E, 0x2568B5, 0x9BE0F2)
    stars(c, 170, 90)
    for color, base, phase in ((rgb(0x63FFC2), 104, 0.4), (rgb(0xD08CFF), 66, 2.6)):
        for x in range(568):
            curtain = Box(x, base + 24 * math.sin(x / 74 + phase) - 80, 1, 92)
            strength = 0.42 + 0.1 * math.sin(x / 9) * math.sin(x / 23)
            c.rect(curtain).fill(vertical(curtain, color.alpha(0), (0.82, color.alpha(strength)), (1, color.alpha(0))))
    for x, width, height, color in ((200, 260, 130, 0x86AEE0), (400, 250, 120, 0x86AEE0), (70, 300, 166, 0x5F8BCF),
                                    (510, 280, 156, 0x5F8BCF), (296, 310, 178, 0x6C98D8)):
        mountain(c, x, 280, width, height, rgb(color), snow=True)
    land(c, 268, 0xE4F4FF, 0x9FC8EE, 10, 2, 1.3)
    for x, y, vary in scatter(Box(0, 276, 568, 12), 26, 8):
        pine(c, standing(x, y, 22 + 16 * vary), rgb(0x3E86A0), snow=True)
    land(c, 310, 0xFFFFFF, 0xC4E0F8, 13, 5, 0.9)
    pond = Box.around(290, 352, 220, 36)
    c.oval(pond).outlined(vertical(pond, rgb(0x7CC8F0), rgb(0xC9F0FF)), WHITE, 2)
    ripples(c, pond.scaled(0.6), 7, WHITE.alpha(0.8))
    for x, ground, size in ((66, 336, 84), (18, 366, 138), (550, 350, 124)):
        pine(c, standing(x, ground, size), rgb(0x1F7A6B), snow=True)
    props(c, ("🦭", 486, 370, 48), ("🐧", 112, 374, 36))
    for x, y, size in scatter(STAGE, 110, 12):
        c.circle(x, y, 0.7 + 1.3 * size).fill(WHITE.alpha(0.8))


def _dome(c: Canvas, x: float, ground: float, radius: float) -> None:
    glow(c, Box.around(x, ground - radius / 3, radius * 3), TEAL.lighter(0.4).alpha(0.4))
    with c.arc(x, ground, radius, -90, 90).clipped():
        c.circle(x, ground, radius).fill(radial(x - radius / 3, ground - radius * 0.7, radius * 1.4, ICE, rgb(0x3FA9DD)))
        for width in (0.7, 1.45, 2):
            c.oval(Box.around(x, ground, radius * width, radius * 2)).stroke(WHITE.alpha(0.7), 1)
        c.oval(Box.around(x, ground - radius, radius * 2.2, radius * 1.1)).stroke(WHITE.alpha(0.7), 1)
    base = Box.around(x, ground + 2, radius * 2.2, 10)
    c.rect(base, 3).fill(vertical(base, WHITE, GREY))
    for light in range(5):
        c.circle(*base.at(0.14 + 0.18 * light, 0.5), 1.5).fill(ORANGE)


def starlight_station(c: Canvas) -> None:
    sky(c, 300, 0x120C3C, 0x2E1A70, 0x6A35A8)
    for x, y, size, color in ((120, 130, 330, PINK), (330, 70, 280, BLUE), (480, 220, 300, TEAL)):
        glow(c, Box.around(x, y, size), color.alpha(0.32))
    stars(c, 290, 220)
    planet = Box.around(470, 96, 84)
    with c.turned(planet, -18):
        ring = planet.sized(158, 36)
        c.oval(ring).stroke(SAND.alpha(0.8), 7)
        c.oval(planet).fill(vertical(planet, *map(rgb, (0xFFD89A, 0xF5A45C, 0xFFD08A, 0xE5804F, 0xF7B872, 0xB9563F))))
        c.oval(planet).fill(radial(*planet.at(0.3, 0.3), 74, INK.alpha(0), INK.alpha(0.05), INK.alpha(0.6)))
        with c.rect(Box(ring.x - 6, ring.cy, ring.w + 12, 40)).clipped():
            c.oval(ring).stroke(SAND.lighter(0.3), 7)
    glow(c, Box.around(70, 110, 110), BLUE)
    emoji(c, Box.around(70, 110, 58), "🌍")
    emoji(c, Box.around(230, 52, 32), "🛰️")
    land(c, 268, 0x9A8CCB, 0x5B4C96, 12, 6, 3.2)
    c.line((440, 286), (520, 286)).stroke(GREY.lighter(0.4), 10)
    for x, ground, radius in ((436, 290, 28), (516, 290, 46), (150, 288, 22)):
        _dome(c, x, ground, radius)
    land(c, 302, 0xDDD9F0, 0x8F88BD, 6, 2, 1.4)
    for x, y, width in ((110, 356, 64), (216, 326, 34), (300, 364, 52), (390, 332, 40), (470, 366, 46), (20, 374, 30), (548, 326, 26)):
        crater = Box.around(x, y, width, width * 0.28)
        c.oval(crater.moved(0, 1.5).inset(-2)).fill(WHITE.alpha(0.4)).oval(crater).fill(vertical(crater, rgb(0x6A619F), rgb(0xABA4D2)))
    props(c, ("📡", 40, 330, 58), ("👽", 534, 364, 28))


def _crystals(c: Canvas, x: float, ground: float, size: float, color: Color) -> None:
    glow(c, Box.around(x, ground - size / 2, size * 2.4), color.alpha(0.55))
    for degrees, length in ((-32, 0.66), (30, 0.74), (-3, 1)):
        with c.turned(Box.around(x, ground, 0), degrees):
            shard = Box(x - size * 0.13, ground - size * length, size * 0.26, size * length)
            c.polygon(shard.at(*point) for point in ((0.5, 0), (1, 0.22), (0.8, 1), (0.2, 1), (0, 0.22)))
            c.fill(horizontal(shard, color.lighter(0.65), (0.5, color.lighter(0.3)), (0.5, color), (1, color.darker(0.2))))


def _gold_heap(c: Canvas, x: float, ground: float, width: float, height: float) -> None:
    def top(u: float) -> float:
        return ground - height * pulse(u) ** 0.7

    box = Box(x - width / 2, ground - height, width, height)
    c.polygon((box.x + width * step / 40, top(step / 40)) for step in range(41)).fill(vertical(box, GOLD, GOLD.darker(0.35)))
    for px, py, vary in scatter(box, round(width * height / 36), round(x)):
        if py > top((px - box.x) / width):
            with c.turned(Box.around(px, py, 0), 50 * vary - 25):
                c.oval(Box.around(px, py, 10, 5)).outlined(GOLD.lighter(0.5 * vary), GOLD.darker(0.3), 0.6)


def dragons_hoard(c: Canvas) -> None:
    c.rect(STAGE).fill(radial(284, 240, 340, rgb(0xFFC061), (0.3, rgb(0xE5583A)), (0.7, rgb(0x6F2060)), (1, rgb(0x2B1145))))
    rays(c, Box.around(284, 250, 620), LAMPLIGHT.alpha(0.25), 16)
    for reach, color in ((236, rgb(0x7A2458, 0.6)), (280, rgb(0x491752, 0.85)), (322, rgb(0x2A0F40))):
        chance = random.Random(reach)
        mouth = [polar(284, 260, reach * (1 - 0.13 * chance.random() * (step % 2)), step * 5 - 130) for step in range(53)]
        c.polygon([*((x, 260 + (y - 260) * 0.8) for x, y in mouth), (700, 500), (700, -50), (-130, -50), (-130, 500)]).fill(color)
    for x, _, vary in scatter(STAGE, 22, 4):
        c.polygon([(x - 12, -2), (x + 12, -2), (x + 1, 26 + 50 * vary)]).fill(vertical(Box(0, 0, 1, 76), rgb(0x2A0F40), rgb(0x6B2866)))
    land(c, 310, 0x6A2750, 0x2A0F40, 6, 1, 2)
    for heap_place in ((284, 384, 560, 146), (70, 390, 290, 92), (500, 390, 290, 100)):
        _gold_heap(c, *heap_place)
    _crystals(c, 26, 330, 78, PURPLE.lighter(0.15))
    _crystals(c, 548, 316, 62, TEAL)
    chest(c, standing(84, 378, 64), 1)
    for x, y, color in ((180, 356, RED), (400, 362, GREEN), (330, 290, PURPLE), (228, 282, BLUE)):
        gem(c, Box.around(x, y, 17), color)
    props(c, ("👑", 500, 366, 40))
    for x, y, size in scatter(Box(20, 110, 528, 250), 34, 2):
        sparkle(c, Box.around(x, y, 4 + 10 * size), LAMPLIGHT.lighter(0.6))


def champions_hall(c: Canvas) -> None:
    sky(c, 280, 0x0F1F66, 0x2350C4, 0x4F96F2)
    stars(c, 130, 50)
    chance = random.Random(1)
    for row in range(6):
        curve = [(x, 178 + row * 19 - (x - 284) ** 2 / 1900) for x in range(-6 - row % 2 * 6, 586, 12)]
        for x, y in curve:
            shirt = chance.choice([GOLD, WHITE, *COLUMN_COLORS.values()]).mix(INK, 0.55 - row * 0.06)
            c.circle(x, y, 5).fill(shirt).circle(x, y - 7, 3.2).fill(chance.choice((SAND, WOOD, CREAM)).mix(INK, 0.4))
        c.polygon([*((x, y + 2) for x, y in curve), (590, 384), (-20, 384)]).fill(rgb(0x18348C).lighter(row * 0.025))
        c.line(*((x, y + 2) for x, y in curve)).stroke(GOLD if row == 5 else BLUE, 3 if row == 5 else 1)
    floor = Box.around(284, 372, 800, 170)
    c.oval(floor).outlined(radial(284, 340, 340, rgb(0x7FC0FF), rgb(0x1F4DB8)), GOLD, 3)
    for width, y in ((400, 326), (330, 310)):
        step = Box.around(284, y, width, width * 0.15)
        c.oval(step.moved(0, 11)).rect(Box(step.x, y, width, 11)).fill(horizontal(step, GOLD.darker(0.3), GOLD.lighter(0.4), GOLD.darker(0.3)))
        c.oval(step).outlined(vertical(step, RED.darker(0.15), RED.lighter(0.15)), GOLD.lighter(0.5), 1)
    for x, degrees in ((110, 156), (220, 172), (348, 188), (458, 204)):
        beam(c, x, -10, degrees, 8, WHITE.alpha(0.5), 460)
        glow(c, Box.around(x, 0, 70))
    for x, color in ((28, RED), (76, PURPLE), (492, PURPLE), (540, RED)):
        flag = Box(x - 18, -2, 36, 128 if color == RED else 96)
        c.polygon(flag.at(*point) for point in ((0, 0), (1, 0), (1, 1), (0.5, 0.84), (0, 1)))
        c.outlined(vertical(flag, color.darker(0.25), color), GOLD, 1.5)
        star(c, flag.spot(0.5, 0.56, 0.66))
    confetti(c, STAGE, 90)
    props(c, ("🏆", 40, 374, 58), ("🏆", 528, 374, 58))
