"""A small card for each winning pattern, drawn from the very tables that the game judges by."""

import json
import re
from pathlib import Path

from builder import sheet
from kit import *

_ROOT = Path(__file__).resolve().parents[2]
_TABLES = [_ROOT / "Classes/Ingame/GameLogic3.cpp",
           *sorted(_ROOT.glob("assets/catalogue/data_files/*/pattern/win_patterns.txt"))]
_ENTRY = re.compile(r'\{\s*"id":\s*\d+,\s*"pattern":\s*\[[\d,\s]*\]\s*\}')

PATTERNS = [json.loads(entry) for table in _TABLES for entry in _ENTRY.findall(table.read_text("utf-8"))]
FINGERPRINT = repr(PATTERNS)


def pattern_card(c: Canvas, box: Box, positions: tuple[int, ...]) -> None:
    tile(c, box, CREAM, 6, WHITE)
    grid = box.inset(4.5).moved(0, -0.5)
    for index in range(25):
        cell = grid.part(index // 5 / 5, index % 5 / 5, 0.2, 0.2).inset(0.5)
        winning = index + 1 in positions
        c.rect(cell, 1.8).fill(vertical(cell, RED.lighter(0.2), RED) if winning else CREAM.darker(0.14))


sheet("common.plist").add("Pattern_0.png", 50, 50, pattern_card, ())
for pattern in PATTERNS:
    sheet("common.plist").add(f"Pattern_{pattern['id']}.png", 50, 50, pattern_card, tuple(pattern["pattern"]))
