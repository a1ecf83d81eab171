"""The shapes that all of the game's art is made of. Each is called as shape(canvas, box, ...)."""

from .canvas import *
from .colors import *
from .effects import *
from .items import *
from .lettering import *
from .scenery import *
from .shapes import *
