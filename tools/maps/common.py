"""Small helpers shared by the map and monster generators: colours and file texts."""
import json


def hexcolor(rgb, a=1.0):
    r, g, b = (max(0, min(255, int(round(c * 255)))) for c in rgb)
    if a >= 1.0:
        return "#%02x%02x%02x" % (r, g, b)
    return "#%02x%02x%02x%02x" % (r, g, b, int(round(a * 255)))


def mix(a, b, t):
    return tuple(a[i] * (1 - t) + b[i] * t for i in range(3))


def readable(obj):
    """Prefabs, controllers and sounds: indented, so that reviews read them."""
    return json.dumps(obj, indent=1) + "\n"


def compact(obj):
    """Sprites: one line of points."""
    return json.dumps(obj, separators=(",", ":")) + "\n"
