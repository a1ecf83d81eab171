"""What the tables under art/ and audio/ use to declare the files that they want built."""

from .bitmap_font import BitmapFont
from .files import Copy, File, Image, Pack, image, property_list, server_image
from .picture import Picture
from .sheet import Sheet, sheet
from .target import AssetError, Target, package, serve

__all__ = [
    "AssetError", "BitmapFont", "Copy", "File", "Image", "Pack", "Picture", "Sheet", "Target",
    "image", "package", "property_list", "serve", "server_image", "sheet",
]
