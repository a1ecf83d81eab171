"""Scene files ship unchanged: screens under the ending that the game asks for, shared pieces under their own."""

from pathlib import Path

from builder import Copy, package

SCENES = Path(__file__).parent.parent / "scenes"

for scene in sorted(SCENES.glob("*.xml")):
    package(Copy(f"ccbi/{scene.stem}.ccbi", scene))
for piece in sorted(SCENES.glob("shared/*.xml")):
    package(Copy(f"ccbi/shared/{piece.name}", piece))
