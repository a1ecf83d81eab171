"""Icons of currencies, items and powers, and the pictures of items that have none of their own."""

from builder import image, sheet
from kit import *

icons = sheet("icon.plist")

# The game tells an icon's sizes apart by a number after its name.
SIZES = {"": 26, "2": 16, "4": 36, "6": 15, "7": 26}
CURRENCIES = {"coin": coin, "chip": chip, "ticket": key, "thunderbox": power, "token": gem}
for name, shape in CURRENCIES.items():
    for suffix, size in SIZES.items():
        icons.add(f"{name}{suffix}.png", size, size, shape)

for name, size, shape in (
    ("xp2", 26, experience), ("xp4", 36, experience), ("dauber4", 32, dauber), ("rewardgift4", 36, gift),
    ("gift4", 36, gift), ("box", 28, chest), ("box4", 32, chest), ("bingo5", 30, instant_bingo),
    ("x2", 28, multiplier), ("locker", 56, padlock), ("locker2", 16, padlock), ("locker3", 28, padlock),
):
    icons.add(f"{name}.png", size, size, shape)
icons.add("locker_unlock.png", 30, 30, padlock, True)
icons.add("shop.png", 36, 36, icon, "🛒")
icons.add("clock1.png", 26, 26, icon, "⏰")

for name, shape in ITEMS.items():
    icons.add(f"item_{name}.png", 48, 48, shape)
for name, shape in POWERS.items():
    icons.add(f"power_{name}.png", 48, 48, shape)
for name, shape in {"star": star, "bolt": bolt, "card": bingo_card, "chest": chest, "lock": padlock}.items():
    icons.add(f"icon_{name}.png", 48, 48, shape)
for name, symbol in {"trophy": "🏆", "medal": "🏅", "tip": "💡", "warning": "⚠️", "chat": "💬", "party": "🎉"}.items():
    icons.add(f"icon_{name}.png", 48, 48, icon, symbol)
for column in COLUMN_COLORS:
    icons.add(f"icon_ball_{column.lower()}.png", 48, 48, ball, column)

PACKAGE_SIZE = (64, 44)
for name, shape, file in (
    ("coin", coin, "coin_package/161001"), ("chip", chip, "chip_package/160001"), ("key", key, "key_package/163000"),
    ("power", power, "power_package/162000"), ("token", gem, "token/166001"),
):
    sheet("package.plist").add(f"default_{name}.png", *PACKAGE_SIZE, heap, shape, 3)
    image(f"popup/package/{file}.png", *PACKAGE_SIZE, heap, shape, 3)
for file, item in {"collection": "treasure", "dauber": "dauber", "avatar": "frame", "wildcard": "wildcard"}.items():
    image(f"common/{file}.png", 44, 44, ITEMS[item])
