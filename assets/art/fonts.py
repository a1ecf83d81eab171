"""Bitmap fonts, and the typefaces behind the font names that the game asks for."""

from builder import BitmapFont, Copy, package
from kit import BROWN, GOLD_LEAF, INK, WHITE, rgb

SLATE = rgb(0x3C4654)

# The number in a name is the size in HD pixels: twice the size in points.
for pixels in (20, 24, 26, 28, 30, 32, 48):
    package(BitmapFont(f"ag_book_{pixels}_o2_blue.fnt", pixels / 2, WHITE, INK, 0.4 + pixels / 36, pixels / 64))
package(BitmapFont("ag_book_28_yellow_o2_deepred.fnt", 14, GOLD_LEAF, rgb(0x7D1410), 1.2, 0.5))
package(BitmapFont("ag_book_32_s_grey.fnt", 16, WHITE, SLATE, 0.6, 1))
package(BitmapFont("ag_book_36_o4_grad.fnt", 18, (WHITE, rgb(0xFFEFB0)), INK, 1.8, 0.5))
package(BitmapFont("arial_18_o2_grey.fnt", 9, WHITE, SLATE, 0.9))

for pixels in (20, 24, 28, 36):
    package(BitmapFont(f"ink_{pixels}.fnt", pixels / 2, INK))
for pixels in (18, 22, 26, 36):
    package(BitmapFont(f"white_{pixels}.fnt", pixels / 2, WHITE))
for pixels in (22, 32, 48, 72):
    package(BitmapFont(f"gold_{pixels}.fnt", pixels / 2, GOLD_LEAF, BROWN, 0.4 + pixels / 32, pixels / 56))

QUICKSAND_BOLD = "quicksand/Quicksand-Bold.ttf"
TYPEFACES = {
    "default.ttf": QUICKSAND_BOLD,
    "AG Book Rounded.ttf": QUICKSAND_BOLD,
    "ChaparralPro-Bold.otf": QUICKSAND_BOLD,
    "ChaparralPro-Semibold.otf": QUICKSAND_BOLD,
    "ChaparralPro-Regular.otf": "quicksand/Quicksand-Medium.ttf",
    "fallback-1.ttf": "dejavu/DejaVuSans-Bold.ttf",
    "fallback-2.ttf": "droid/DroidSansFallbackFull.ttf",
    "fallback-3.ttf": "noto/NotoColorEmoji.ttf",
}
for name, file in TYPEFACES.items():
    package(Copy(f"Fonts/{name}", f"/usr/share/fonts/truetype/{file}"))
