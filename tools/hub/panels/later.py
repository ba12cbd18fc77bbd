"""The menus a later update fills (the lobby): each stands framed
and titled so that the hub reads whole."""
from panels.common import placeholder

PANELS = [
    ("Lobby", "Lobby", "lobby"),
]


def build(kit, name):
    _, caption, glyph_name = next(p for p in PANELS if p[0] == name)
    return placeholder(kit, name, caption, glyph_name)
