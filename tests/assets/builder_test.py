"""Runs a copy of the builder on small tables of its own."""

import json
import os
import plistlib
import shutil
import subprocess
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path

import PIL.Image

ASSETS = Path(__file__).resolve().parents[2] / "assets"
PREAMBLE = """
from builder import *
from kit import *
def flat(c, box, color): c.rect(box).fill(color)
"""


class BuilderTest(unittest.TestCase):
    def setUp(self) -> None:
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.resources = self.root / "build/resources"
        for folder in ("builder", "kit"):
            shutil.copytree(ASSETS / folder, self.root / "assets" / folder)
        shutil.copy(ASSETS / "build.py", self.root / "assets")
        (self.root / "assets/art").mkdir()

    def build(self, **tables: str) -> str:
        """Returns what the builder complained of."""
        for name, code in tables.items():
            (self.root / f"assets/art/{name}.py").write_text(PREAMBLE + code)
        environment = {name: value for name, value in os.environ.items() if name != "MERROWDALE_ASSET_CACHE"}
        run = subprocess.run([sys.executable, "-B", self.root / "assets/build.py"], env=environment, text=True,
                             capture_output=True)
        self.assertEqual(run.returncode != 0, bool(run.stderr), run.stderr)
        return run.stderr

    def test_frames_lie_where_the_sheet_says_with_straight_alpha_and_their_trim(self) -> None:
        self.build(one='sheet("s.plist").add("red.png", 10, 6, flat, rgb(0xFF0000, 0.5))',
                   two='sheet("s.plist").animation("a%d.png", 2, 20, 20, lambda c, b, t: flat(c, Box(10 * t, 3, 4, 5), WHITE))')
        for resolution, scale in (("HD", 2), ("SD", 1)):
            folder = self.resources / "asset" / resolution
            sheet = plistlib.loads((folder / "s.plist").read_bytes())
            red, moved = sheet["frames"]["red.png"], sheet["frames"]["a2.png"]
            with PIL.Image.open(folder / sheet["texture"]) as page:
                padded = page.crop((red["x"] - 1, red["y"] - 1, red["x"] + red["width"] + 1, red["y"] + red["height"] + 1))
            self.assertEqual(padded.getcolors(), [((10 * scale + 2) * (6 * scale + 2), (255, 0, 0, 128))])
            self.assertEqual([moved[key] / scale for key in ("offsetX", "offsetY", "width", "height", "sourceWidth")],
                             [10, 3, 4, 5, 20])

    def test_only_what_changed_is_rebuilt_and_only_its_own_stale_files_are_removed(self) -> None:
        self.build(shades="TINT = RED", user='from art.shades import TINT\nimage("tinted.png", 2, 2, flat, TINT)',
                   steady='image("steady.png", 2, 2, flat, RED)\nimage("lost.png", 2, 2, flat, RED)',
                   gone='image("gone.png", 2, 2, flat, RED)')
        folder = self.resources / "asset/HD"
        (folder / "foreign.db").touch()
        (folder / "lost.png").unlink()
        steady = (folder / "steady.png").stat().st_ino

        self.build(shades="TINT = WHITE", gone="")
        self.assertEqual({path.name for path in folder.iterdir()}, {"foreign.db", "lost.png", "steady.png", "tinted.png"})
        self.assertEqual((folder / "steady.png").stat().st_ino, steady)
        with PIL.Image.open(folder / "tinted.png") as tinted:
            self.assertEqual(tinted.getpixel((0, 0)), (255, 255, 255, 255))

    def test_one_name_for_two_pictures_is_refused_unless_deliberate(self) -> None:
        table = 'sheet("a.plist").add("x.png", 2, 2, flat, RED)\npackage(Sheet("b.plist", {})).add("x.png", 2, 2, flat, {})'
        self.assertIn("x.png", self.build(table=table.format(False, "BLUE")))
        self.assertEqual(self.build(table=table.format(False, "RED")), "")
        self.assertEqual(self.build(table=table.format(True, "BLUE")), "")

    def test_a_pack_lists_its_members_in_each_resolution(self) -> None:
        self.build(table='serve(Pack("packs/7", "room/7")).add(Image("bg.png", 5, 4, flat, RED))')
        for suffix, size in (("hd", (10, 8)), ("sd", (5, 4))):
            with zipfile.ZipFile(self.root / f"build/server-files/packs/7_{suffix}.zip") as pack:
                self.assertEqual(json.loads(pack.read("room/7/file_list.txt")), {"file_list": ["bg.png"]})
                self.assertEqual(PIL.Image.open(pack.open("room/7/bg.png")).size, size)


if __name__ == "__main__":
    unittest.main()
