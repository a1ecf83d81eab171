"""The shop: its tabs, badges and the combo card, and a picture for every package of the catalogue."""

from art.cards import CELL_EFFECT, cell_effects, item_lands
from builder import sheet
from builder.catalogue import read
from kit import *

items, products = read("items"), read("products")
FINGERPRINT = repr((items, products))

shop = sheet("shop.plist")
shop.add("shop_tab.png", 75, 34, plate, BLUE)
shop.add("shop_tab_chosen.png", 75, 34, plate, ORANGE)


@shop.picture("shop_band.png", 36, 36)
def band(c: Canvas, box: Box) -> None:
    c.rect(box.inset(1), 8).outlined(vertical(box, WHITE, GOLD.lighter(0.78)), SAND, 0.8)


@shop.picture("menu_tab_sale_tag.png", 62, 40)
def sale_tag(c: Canvas, box: Box) -> None:
    """The tab's middle lies just below and to the right of this picture's; the tag sits on the tab's corner."""
    tag = Box(box.x + 2, box.y + 3, 36, 17)
    with c.turned(tag, -10):
        plate(c, tag, RED, label="SALE", size=9.5)


@shop.picture("discount_line.png", 30, 10)
def strike(c: Canvas, box: Box) -> None:
    c.line(box.at(0.08, 0.75), box.at(0.92, 0.25)).stroke(RED, 1.6)


@shop.picture("dotline_red.png", 176, 4)
def dotted_line(c: Canvas, box: Box) -> None:
    for x in range(2, int(box.w), 6):
        c.circle(box.x + x, box.cy, 1).fill(RED.alpha(0.6))


@shop.picture("vip_combo.png", 300, 280)
def combo_card(c: Canvas, box: Box) -> None:
    """The game writes the title 50 points above the middle, and the rows from 22 above it to 78 below."""
    card = Box(box.cx - 116, box.cy - 74, 232, 178)
    # Nothing veils the tiles behind the card, so it stands out by a halo of its own.
    with c.shadowed(11, 0, INK.alpha(0.9)):
        c.rect(card.inset(2), 16).fill(INK)
    panel(c, card, PURPLE)
    well(c, Box(card.x + 10, box.cy - 40, card.w - 20, 132))
    for dx, shape in ((-52, coin), (42, chip), (-32, key), (22, gem)):
        shape(c, Box.around(box.cx + dx, box.cy - (76 if abs(dx + 5) < 30 else 72), 26))
    gift(c, Box.around(box.cx - 5, box.cy - 83, 42))
    ribbon(c, Box.around(box.cx - 5, box.cy - 47, 180, 34), RED)
    round_button(c, Box.around(card.right - 10, card.y + 8, 30), "close", RED)


def badge(c: Canvas, box: Box, color: Color, upper: str, lower: str) -> None:
    with c.turned(box, 10):
        seal(c, box, color)
        edge = color.darker(0.55)
        text(c, box.part(0.14, 0.24, 0.72, 0.3), upper, 10, WHITE, edge)
        text(c, box.part(0.2, 0.54, 0.6, 0.2), lower, 6.5, GOLD.lighter(0.5), edge)


shop.add("bestvalue.png", 34, 34, badge, RED, "BEST", "VALUE")
for percent in (*range(5, 101, 5), 150, 200):
    shop.add(f"{percent:02}.png", 34, 34, badge, PURPLE, f"{percent}%", "MORE")

# The power page plays the cards' effects over its stock. A double payout never lands on a card, so its effect is here.
cell_effects.animation("ingame_ani_effect_2X_give_%d.png", 5, *CELL_EFFECT, item_lands, multiplier)

# Packages

PACKAGE_SIZE = (84, 48)
CURRENCIES = {"chips": chip, "coins": coin, "power": power, "keys": key, "gems": gem}
BOOSTS = {"multiplier": lambda c, box: multiplier(c, box, "2x", PURPLE), "unlimited": ITEMS["unlimited"]}


def backlit(c: Canvas, box: Box, color: Color = WHITE) -> Box:
    """Returns the room that is left for the goods."""
    glow(c, box, color)
    return box.inset(5, 3)


# The pieces in each row from the back, and their size. Tiles have more width than height to spare, so piles spread.
PILES = (((1,), 30), ((2,), 29), ((1, 2), 27), ((2, 3), 26), ((3, 4), 25), ((2, 3, 4), 24), ((3, 4, 5), 22), ((4, 5, 6), 22))


def pile(c: Canvas, box: Box, shape: Shape, size: int) -> None:
    goods = backlit(c, box)
    rows, piece = PILES[size - 1]
    step = min(piece * 0.58, (box.w - 4 - piece) / max(rows[-1] - 1, 1))
    with c.shadowed():
        for row, count in enumerate(rows):
            y = goods.cy + (row - (len(rows) - 1) / 2) * piece * 0.42
            for offset in sorted((index - (count - 1) / 2 for index in range(count)), key=abs, reverse=True):
                shape(c, Box.around(goods.cx + offset * step, y, piece))
    for u, v, scale in ((0.08, 0.3, 0.3), (0.9, 0.2, 0.24), (0.2, 0.08, 0.2))[:max(0, size - 5)]:
        sparkle(c, goods.spot(u, v, scale), GOLD.lighter(0.3))


def present(c: Canvas, box: Box, shape: Shape) -> None:
    goods = backlit(c, box)
    gift(c, goods.spot(0.44, 0.5, 1))
    shape(c, goods.spot(0.7, 0.72, 0.56))


def boost(c: Canvas, box: Box, shape: Shape, symbol: str) -> None:
    goods = backlit(c, box)
    icon(c, goods.spot(0.68, 0.46, 0.84), symbol)
    shape(c, goods.spot(0.35, 0.52, 0.98))


def combo(c: Canvas, box: Box, symbol: str, contents: list[str]) -> None:
    goods = backlit(c, box)
    icon(c, goods.spot(0.5, 0.44, 0.92), symbol)
    for u, kind in zip((0.16, 0.84, 0.32, 0.68), contents):
        CURRENCIES[kind](c, goods.spot(u, 0.8, 0.46))


def frame_name(package: dict) -> str:
    in_folder = package["type"] == "keys" and "product" in package
    return f"{'popup/package/key_package/' if in_folder else ''}{package['id']}.png"


def add(package: dict, draw: Shape, *arguments) -> None:
    sheet("package.plist").add(frame_name(package), *PACKAGE_SIZE, draw, *arguments)


for kind, shape in CURRENCIES.items():
    offered = [package for package in items + products if package["type"] == kind and "amount" in package]
    sold = sorted((package for package in offered if not package.get("gift")), key=lambda package: package["amount"])
    for rank, package in enumerate(sold):
        add(package, pile, shape, 1 + round(7 * rank / (len(sold) - 1)))
    for package in offered:
        if package.get("gift"):
            add(package, present, shape)

for package in items + products:
    if package["type"] in BOOSTS:
        add(package, boost, BOOSTS[package["type"]], package["emoji"])
    elif package["type"] == "combo":
        add(package, combo, package["emoji"], list(package["contents"]))
