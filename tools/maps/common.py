"""Small helpers shared by the map and monster generators: colours and file writers."""
import json
import os


def hexcolor(rgb, a=1.0):
    r, g, b = (max(0, min(255, int(round(c * 255)))) for c in rgb)
    if a >= 1.0:
        return "#%02x%02x%02x" % (r, g, b)
    return "#%02x%02x%02x%02x" % (r, g, b, int(round(a * 255)))


def mix(a, b, t):
    return tuple(a[i] * (1 - t) + b[i] * t for i in range(3))


def _write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def dump(path, obj):
    """Prefabs and controllers: indented, so that reviews read them."""
    _write(path, json.dumps(obj, indent=1) + "\n")


def sprite_file(path, obj):
    _write(path, json.dumps(obj, separators=(",", ":")) + "\n")


def sound_file(path, obj):
    _write(path, json.dumps(obj, indent=1) + "\n")
