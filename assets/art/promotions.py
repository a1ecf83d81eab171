"""The sale and the special offer: as the server offers them for download, and as the app falls back to them."""

import plistlib
from typing import Any

from builder import File, image, package, property_list, serve, server_image
from builder.catalogue import read
from kit import *

WORLD = read("world")
OFFER = next(product for product in read("products") if product["product"] == WORLD["special_offer"]["product"])
FINGERPRINT = repr((WORLD["promotion"], OFFER))

POSTER = (350, 260)
PRICES = {"usd": "$1.99", "hkd": "HK$15", "eur": "€1.99", "aud": "A$2.99", "cad": "C$2.79", "dkk": "15 kr"}
SHAPES = {"coins": coin, "chips": chip, "gems": gem, "power": power}


def poster(c: Canvas, box: Box, color: Color, title: str) -> None:
    frame = box.inset(2, 4).moved(0, 4)
    panel(c, frame, color, 18)
    with c.rect(frame.inset(5), 14).clipped():
        with c.faded(0.55):
            rays(c, box.sized(460), WHITE)
        confetti(c, box, 46)
    ribbon(c, Box.around(box.cx, 24, 250, 46), RED, title)


def sale(c: Canvas, box: Box, title: str, headline: str, shapes: tuple[str, ...]) -> None:
    poster(c, box, PURPLE, title)
    text(c, Box.around(box.cx, 70, 310, 40), headline, 36, GOLD_LEAF, BROWN, 3.2)
    for index, name in enumerate(shapes):
        width = 290 / len(shapes)
        heap(c, Box(30 + index * width, 92, width, 104), SHAPES[name], 8 if len(shapes) == 1 else 5)


def contents(c: Canvas, box: Box) -> None:
    for index, (name, amount) in enumerate(OFFER["contents"].items()):
        card = box.part(index / 4, 0, 1 / 4, 1).inset(2, 0)
        tile(c, card, CREAM, rim=GOLD)
        heap(c, card.part(0.06, 0.06, 0.88, 0.54), SHAPES[name], 3)
        text(c, card.part(0, 0.6, 1, 0.2), f"{amount:,}", 19)
        text(c, card.part(0, 0.8, 1, 0.14), name.title(), 12, INK, None)


def clock(c: Canvas, box: Box) -> None:
    pill(c, box.inset(0, 4))
    icon(c, Box(0, 0, box.h, box.h), "⏰")


def doubled(c: Canvas, box: Box, draw: Any, *args: Any) -> None:
    """A download has one resolution, two pixels to a point."""
    half = Box(0, 0, box.w / 2, box.h / 2)
    with c.turned(Box(0, 0, 0, 0), 0, 2, 2):
        draw(c, half, *args)


def publish(folder: str, pictures: dict[str, tuple[Any, ...]], layout_name: str, layout: dict[str, Any]) -> None:
    for name, (width, height, draw, *args) in pictures.items():
        if folder == "ads":
            image(f"ads/{name}", width, height, draw, *args)
        else:
            server_image(f"{folder}/{name}", 2 * width, 2 * height, doubled, draw, *args)
    if folder == "ads":
        package(property_list(f"ads/{layout_name}", layout))
    else:
        serve(File(f"{folder}/{layout_name}", plistlib.dumps(layout)))


COUNTDOWN = {"bg-file": "clock.png", "bg-position-x": -78, "bg-position-y": -94, "position-x": -66, "position-y": -94,
             "color_r": 255, "color_g": 255, "color_b": 255}
CLOCK = {"clock.png": (120, 34, clock)}

SALE_PARTS = {"button.png": (136, 42, plate, GREEN)}
SALE_LAYOUT = {"countdown-label": COUNTDOWN,
               "button": {"bg-file": "button.png", "position-x": 74, "position-y": -94, "text": "Shop now"}}
promotion = WORLD["promotion"]
headline = f"{promotion['bonus_percent']}% more {promotion['type']}!"
publish("ads_media/1/promo",
        {promotion["image"]: (*POSTER, sale, "Flash Sale", headline, (promotion["type"],)), **SALE_PARTS, **CLOCK},
        promotion["image"] + ".plist", SALE_LAYOUT)
publish("ads", {"promo.png": (*POSTER, sale, "Sale", "Get more for less!", ("coins", "chips", "gems")), **SALE_PARTS},
        "promo.png.plist", SALE_LAYOUT)

OFFER_PICTURES = {
    "background.png": (*POSTER, poster, TEAL.darker(0.1), OFFER["name"]),
    "offer.png": (316, 124, contents),
    **{f"price_{code}.png": (136, 42, plate, GREEN, None, price) for code, price in PRICES.items()},
    **CLOCK,
}
OFFER_LAYOUT = {
    "background": {"file": "background.png"},
    "offer": {"file": "offer.png", "position-x": 0, "position-y": 6},
    "price": {"file": "price_", "position-x": 74, "position-y": -94},
    "countdown-label": COUNTDOWN,
}
for offer_folder in (f"ads_media/1/special_offer/{WORLD['special_offer']['id']:05}", "ads"):
    publish(offer_folder, OFFER_PICTURES, "meta.plist", OFFER_LAYOUT)
