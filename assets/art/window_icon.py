"""The desktop window's icon."""

from builder import Image, package
from kit import ball

package(Image("icon.png", 256, 256, ball, "B", "7")).scaled = False
