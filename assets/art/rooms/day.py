"""The rooms by daylight."""

from art.rooms.terrain import *


def _windmill(c: Canvas, x: float, ground: float) -> None:
    tower = Box(x - 15, ground - 52, 30, 52)
    c.polygon([tower.at(0.2, 0), tower.at(0.8, 0), tower.at(1, 1), tower.at(0, 1)]).fill(horizontal(tower, WHITE, SAND))
    c.polygon([tower.at(0.08, 0.02), tower.at(0.5, -0.28), tower.at(0.92, 0.02)]).outlined(RED, RED, 1)
    c.rect(tower.part(0.37, 0.72, 0.26, 0.28), 3).fill(WOOD)
    for sail in range(4):
        with c.turned(Box.around(x, tower.y + 3, 0), 25 + 90 * sail):
            c.rect(Box(x, tower.y - 32, 9, 27), 1).outlined(CREAM, WOOD, 0.6)
            c.line((x, tower.y + 3), (x, tower.y - 33)).stroke(WOOD.darker(0.2), 1.6)


def meadow(c: Canvas) -> None:
    sky(c, 220, 0x3FAAF5, 0xD4F1FF)
    with c.faded(0.5):
        for band, color in enumerate((RED, ORANGE, GOLD, GREEN, BLUE, PURPLE)):
            c.circle(190, 250, 176 - 7 * band).stroke(color.lighter(0.2), 7.5)
    sun(c, Box.around(480, 70, 52))
    clouds(c, (56, 96, 104), (320, 48, 66), (540, 132, 76), (372, 140, 50))
    land(c, 196, 0xB2E0B0, 0x8CCB8E, 15, 4, 1.4)
    _windmill(c, 470, 222)
    land(c, 222, 0xB7E378, 0x6FBF4B, 16, 1)
    for x, ground, size in ((110, 232, 34), (136, 230, 26), (372, 232, 30), (398, 238, 40), (530, 250, 36)):
        tree(c, standing(x, ground, size), rgb(0x5DB548))
    land(c, 272, 0x8ED457, 0x4AA836, 15, 3, 0.8)
    c.curve((318, 272), (240, 296), (330, 320), (196, 384), (260, 384), (300, 384), (330, 384), (400, 318), (286, 298), (330, 272))
    c.fill(vertical(below(268), SAND.alpha(0), (0.15, SAND.lighter(0.3)), (1, rgb(0xE8C889))))
    for x, y, kind in scatter(below(296), 120, 2):
        if not 205 < x < 360:
            if kind < 0.5:
                tuft(c, x, y, 7, rgb(0x3C9A30))
            else:
                flower(c, x, y, 1.6 + (y - 290) / 40, (WHITE, GOLD, PINK.lighter(0.3))[int(kind * 99) % 3])
    for rail in (300, 311):
        c.line((420, rail + 6), (568, rail - 4)).stroke(CREAM.darker(0.08), 3)
    for post in range(8):
        c.rect(Box(424 + post * 20, 296 - post * 1.35, 6, 29), 3).fill(WHITE)
    tree(c, standing(30, 318, 150))
    props(c, ("🐑", 480, 354, 44), ("🌻", 24, 382, 58), ("🌻", 58, 386, 42), ("🌷", 546, 382, 36))


def _palm(c: Canvas, x: float, ground: float, height: float, lean: float) -> None:
    top = (x + lean, ground - height)
    for step in range(14):
        t = step / 13
        ring = Box.around(x + lean * t * t, ground - height * t, height * (0.085 - 0.03 * t), height * 0.1)
        c.rect(ring, ring.w * 0.3).fill(vertical(ring, WOOD.lighter(0.3), WOOD.darker(0.1)))
    for index, degrees in enumerate((-128, 128, -92, 92, -52, 52, -14, 22)):
        frond(c, *top, height * 0.42, degrees, rgb(0x2FA84F).lighter(index * 0.02))
    for dx in (-0.03, 0.03):
        c.circle(top[0] + dx * height, top[1] + height * 0.04, height * 0.035).fill(BROWN)


def bay(c: Canvas) -> None:
    sky(c, 185, 0x2FA8F2, 0xDDF8FF)
    sun(c, Box.around(150, 66, 50))
    clouds(c, (36, 140, 90), (300, 60, 70), (420, 150, 84), (230, 160, 48))
    c.oval(Box.around(90, 186, 150, 44)).fill(rgb(0x74C9A4)).oval(Box.around(160, 188, 100, 26)).fill(rgb(0x5DBB98))
    c.rect(below(184)).fill(vertical(Box(0, 184, 1, 110), rgb(0x149BD8), rgb(0x2CCBDD), rgb(0x9BF2E4)))
    ripples(c, Box(0, 190, 568, 80), 60, WHITE.alpha(0.45))
    emoji(c, standing(384, 218, 54), "⛵")
    ridge(c, below(276), WHITE.alpha(0.45), 9, 5, 2.4)
    ridge(c, below(285), WHITE, 9, 2, 1.9)
    land(c, 291, 0xE6C88C, 0xE6C88C, 9, 2, 1.9)
    land(c, 301, 0xFFEDB8, 0xF6CF85, 8, 2, 1.5)
    for x, y, size in scatter(below(312), 160, 4):
        c.circle(x, y, 0.4 + size * 0.7).fill(WOOD.alpha(0.25))
    _palm(c, 556, 350, 220, -36)
    _palm(c, 8, 330, 130, 22)
    props(c, ("⛱️", 70, 366, 78), ("🐚", 150, 372, 24), ("🦀", 484, 370, 34), ("🪣", 24, 378, 28))
    star(c, Box.around(420, 350, 20), rgb(0xFF8566))


def _lollipop(c: Canvas, x: float, ground: float, height: float, color: Color) -> None:
    head = Box.around(x, ground - height * 0.72, height * 0.56)
    c.line((x, ground), (x, head.cy)).stroke(CREAM.darker(0.1), height * 0.05, keep=True).stroke(WHITE, height * 0.03)
    c.oval(head).outlined(color, color.darker(0.15), height * 0.008)
    c.line(*(polar(head.cx, head.cy, head.w * 0.45 * step / 90, step * 11) for step in range(91))).stroke(WHITE, head.w * 0.075)
    c.oval(head).fill(radial(*head.at(0.35, 0.3), head.w * 0.75, WHITE.alpha(0.3), WHITE.alpha(0), INK.alpha(0.15)))


def _frosted_hill(c: Canvas, box: Box, cake: Color, icing: Color) -> None:
    with c.oval(box).clipped():
        c.rect(box).fill(vertical(box, cake, cake.darker(0.2)))
        c.rect(box.part(0, 0, 1, 0.13))
        for index in range(14):
            c.rect(box.part(index / 14, 0, 1 / 14, 0.17 + 0.045 * (index * 5 % 3) + 0.1 * abs(index - 6.5) / 7), 20)
        c.fill(vertical(box.part(0, 0, 1, 0.3), icing.lighter(0.5), icing))
        confetti(c, box.part(0.2, 0, 0.6, 0.15), 16, round(box.x))


def candy_lane(c: Canvas, colors: tuple[int, ...] = (0xFF9FD0, 0xFFD6E8, 0xFFF4DC)) -> None:
    mint = rgb(0x7FE3C4)
    sky(c, 240, *colors)
    sun(c, Box.around(290, 170, 64), WHITE)
    clouds(c, (70, 70, 104), (470, 56, 88), (360, 112, 52), (190, 128, 46), color=rgb(0xFFF6FB))
    for x, y, width, cake, icing in ((290, 196, 240, 0xE7B58A, CREAM), (90, 160, 270, 0xA9693F, PINK.lighter(0.3)), (490, 170, 260, 0xF3C98B, mint)):
        _frosted_hill(c, Box(x - width / 2, y, width, 250), rgb(cake), icing)
    emoji(c, standing(96, 168, 26), "🍒")
    land(c, 276, 0xB4F3DC, 0x55CFAE, 10, 2)
    with c.curve((270, 276), (200, 310), (260, 330), (150, 384), (250, 384), (300, 384), (400, 384), (400, 320), (290, 312), (310, 276)).clipped():
        for stripe in range(10):
            c.rect(Box(0, 274 + stripe * (4 + stripe * 0.85), 568, 30)).fill(WHITE if stripe % 2 else PINK)
    for x, ground, height, color in ((170, 292, 56, PURPLE), (410, 290, 64, ORANGE), (30, 350, 160, PINK), (540, 346, 140, BLUE)):
        _lollipop(c, x, ground, height, color)
    for x, y, kind in scatter(below(306), 44, 7):
        if not 150 < x < 410:
            orb(c, Box.around(x, y, 7 + (y - 300) / 14), (PINK, GOLD, PURPLE, ORANGE)[int(kind * 4)])
    props(c, ("🧁", 76, 378, 54), ("🍩", 494, 378, 46))


def candy_lane_at_sunset(c: Canvas) -> None:
    candy_lane(c, (0x9B7BEA, 0xFF9FC6, 0xFFE0A6))
    for left in (-8, 284):
        bunting(c, Box(left, 0, 292, 34), 11)


def _temple(c: Canvas, x: float, ground: float) -> None:
    stone = rgb(0xD2BC72)
    for level in range(5):
        tier = Box.around(x, ground - 11 - 22 * level, 250 - 42 * level, 22)
        c.rect(tier, 2).fill(vertical(tier, stone.lighter(0.25), (0.2, stone), (1, stone.mix(rgb(0x4E6B3A), 0.5))))
        for joint in range(1, 10 - level):
            c.line(tier.at(joint / (10 - level), 0.25), tier.at(joint / (10 - level), 0.95)).stroke(BROWN.alpha(0.18), 1)
        for u in (0.06 + 0.05 * (level % 2), 0.88):
            c.oval(Box.around(*tier.at(u, 0.05), 24, 8)).fill(rgb(0x6DB04B))
    shrine = Box.around(x, ground - 126, 52, 32)
    c.rect(shrine, 2).fill(stone).rect(shrine.part(-0.1, -0.15, 1.2, 0.25), 2).fill(stone.lighter(0.25))
    c.rect(shrine.part(0.32, 0.3, 0.36, 0.7), 3).fill(rgb(0x3C4524))
    glow(c, shrine.spot(0.5, 0.7, 1.1), GOLD)
    for step in range(18):
        c.rect(Box.around(x, ground - 107 + step * 6.1, 26 + step * 1.7, 6)).fill(stone.lighter(0.35 if step % 2 else 0.08))


def jungle(c: Canvas) -> None:
    sky(c, 260, 0x58B99A, 0xC9EDB0, 0xF7F5C4)
    for ground, size, color, seed in ((250, 130, 0x9AD3A2, 1), (290, 120, 0x62B782, 2)):
        for x, y, vary in scatter(Box(-20, ground, 608, 12), 16, seed):
            tree(c, standing(x, y, size * (0.7 + 0.5 * vary)), rgb(color))
    c.rect(below(190)).fill(vertical(Box(0, 190, 1, 110), WHITE.alpha(0), rgb(0xEEFBD8, 0.75)))
    _temple(c, 284, 300)
    land(c, 300, 0x6DBB4A, 0x22753A, 6, 3, 2)
    for degrees in (152, 166, 182):
        beam(c, 170, -70, degrees, 3.5, rgb(0xFFFBC8, 0.55))
    for x, length in ((58, 150), (112, 84), (452, 104), (520, 176)):
        c.line((x, 0), (x, length)).stroke(rgb(0x2B6B35), 2)
        for y in range(20, length + 1, 12):
            frond(c, x, y, 15, 130 if y % 24 == 8 else -130, rgb(0x3E9C45))
    for x, y, vary in scatter(Box(-10, -14, 588, 10), 46, 5):
        frond(c, x, y, 38 + abs(x - 284) * 0.16, 140 + 80 * vary, rgb(0x1C7040).lighter(vary * 0.14))
    for x, lean in ((-4, 1), (572, -1)):
        for index, degrees in enumerate((4, 26, 48, 72)):
            frond(c, x, 390, 160 - 12 * index, degrees * lean, rgb(0x1E8A45).lighter(index * 0.05))
    for x, y, _ in scatter(Box(130, 320, 310, 64), 30, 6):
        tuft(c, x, y, 9, rgb(0x8AD058))
    props(c, ("🗿", 452, 346, 58), ("🌺", 40, 378, 32), ("🐸", 130, 372, 24))
    emoji(c, Box.around(524, 196, 50), "🦜")
    emoji(c, Box.around(56, 168, 46), "🐒", flip=True)
