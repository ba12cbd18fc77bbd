"""Icon sets the interface shows by index: materials, consumables and baits, as vector sprites.

Each icon is drawn from what the thing is (its name says: a pelt, a fang, a gem, a drink...) in a
colour of its own, on a round badge, so that two neighbouring materials never look alike.
"""

import colorsys
import json
import math

from items import BAITS, CONSUMABLES
from roster import MATERIALS

# Words in a name and the shape they call for; the first match wins.
SHAPES = [
    (("gem", "heart", "crystal", "shard", "stone", "salt", "core", "orb", "eye"), "gem"),
    (("fang", "tooth", "claw", "talon", "tusk", "horn", "barb", "spine", "quill", "stinger"), "fang"),
    (("shell", "carapace", "scale", "plate", "skin", "hoof"), "scale"),
    (("wing", "plume", "feather", "membrane", "fleece"), "feather"),
    (("root", "leaf", "vine", "liana", "sinew", "bristle", "thorn", "clover", "lily", "orchid"), "leaf"),
    (("sap", "slime", "venom", "gland", "sac", "dust", "ember", "nectar", "honey", "musk", "coal"), "drop"),
    (("bone", "marrow", "totem"), "bone"),
]
DEFAULT_SHAPE = "pelt"


def hex_colour(h, s, v):
    r, g, b = colorsys.hsv_to_rgb(h % 1.0, s, v)
    return "#%02x%02x%02x" % (round(r * 255), round(g * 255), round(b * 255))


def circle(cx, cy, r, colour):
    return {"center": [round(cx, 3), round(cy, 3)], "radius": round(r, 3), "color": colour, "segments": 28}


def poly(points, colour):
    return {"polygon": [[round(x, 3), round(y, 3)] for x, y in points], "color": colour}


def star(n, outer, inner, turn=0.0):
    pts = []
    for k in range(2 * n):
        a = turn + math.pi * k / n
        r = outer if k % 2 == 0 else inner
        pts.append((r * math.cos(a), r * math.sin(a)))
    return pts


def figure(kind, main, light):
    if kind == "gem":
        return [poly([(0, 0.34), (0.26, 0.08), (0, -0.34), (-0.26, 0.08)], main),
                poly([(0, 0.34), (0.1, 0.08), (0, -0.2), (-0.1, 0.08)], light)]
    if kind == "fang":
        return [poly([(-0.16, 0.3), (0.16, 0.3), (0.06, -0.1), (0, -0.34), (-0.06, -0.1)], light),
                poly([(-0.16, 0.3), (0.16, 0.3), (0.12, 0.2), (-0.12, 0.2)], main)]
    if kind == "scale":
        return [poly([(math.cos(a) * 0.3, math.sin(a) * 0.3) for a in [math.pi / 6 + k * math.pi / 3 for k in range(6)]],
                     main),
                poly([(math.cos(a) * 0.16, math.sin(a) * 0.16) for a in [math.pi / 6 + k * math.pi / 3 for k in range(6)]],
                     light)]
    if kind == "feather":
        return [poly([(0, 0.36), (0.16, 0.1), (0.1, -0.2), (0, -0.34), (-0.1, -0.2), (-0.16, 0.1)], main),
                poly([(-0.02, 0.3), (0.02, 0.3), (0.02, -0.34), (-0.02, -0.34)], light)]
    if kind == "leaf":
        return [poly([(0, 0.34), (0.2, 0.12), (0.18, -0.14), (0, -0.3), (-0.18, -0.14), (-0.2, 0.12)], main),
                poly([(-0.02, 0.26), (0.02, 0.26), (0.02, -0.3), (-0.02, -0.3)], light)]
    if kind == "drop":
        return [circle(0, -0.08, 0.22, main),
                poly([(0, 0.34), (0.19, -0.02), (-0.19, -0.02)], main),
                circle(-0.07, -0.02, 0.06, light)]
    if kind == "bone":
        return [poly([(-0.22, 0.05), (0.22, 0.05), (0.22, -0.05), (-0.22, -0.05)], light),
                circle(-0.24, 0.07, 0.07, light), circle(-0.24, -0.07, 0.07, light),
                circle(0.24, 0.07, 0.07, light), circle(0.24, -0.07, 0.07, light)]
    return [poly([(-0.26, 0.2), (0.26, 0.24), (0.3, -0.18), (0, -0.28), (-0.3, -0.2)], main),
            poly([(-0.14, 0.1), (0.14, 0.12), (0.16, -0.08), (-0.16, -0.1)], light)]


def shape_of(name):
    lower = name.lower()
    for words, kind in SHAPES:
        if any(w in lower for w in words):
            return kind
    return DEFAULT_SHAPE


def badge(hue, ring):
    return [circle(0, 0, 0.5, ring), circle(0, 0, 0.44, hex_colour(hue, 0.35, 0.22))]


def sprite(shapes):
    return json.dumps({"shapes": shapes}, separators=(", ", ": ")) + "\n"


def material_icon(index, name):
    hue = (index * 0.618034) % 1.0  # golden-ratio steps keep neighbours apart
    return sprite(badge(hue, "#c9b27a") + figure(shape_of(name), hex_colour(hue, 0.55, 0.85),
                                                  hex_colour(hue, 0.25, 1.0)))


# Consumables by what they do: a flask for drinks and potions, a blade for coatings.
EFFECT_HUE = {"Power Drink": 0.0, "Critical Drink": 0.13, "Defence Drink": 0.6, "Full Potion": 0.33,
              "Potion": 0.36, "Double Potion": 0.3, "Energy Juice": 0.16, "Power Coating": 0.02,
              "Critical Coating": 0.12, "Poison Coating": 0.78, "Antidote": 0.5}


def consumable_icon(c):
    hue = EFFECT_HUE.get(c.effect, 0.0)
    main, light = hex_colour(hue, 0.7, 0.9), hex_colour(hue, 0.2, 1.0)
    if "Coating" in c.effect:
        figure_shapes = [poly([(-0.05, -0.34), (0.05, -0.34), (0.05, 0.22), (0, 0.34), (-0.05, 0.22)], "#d8d8e0"),
                         poly([(-0.16, -0.18), (0.16, -0.18), (0.16, -0.24), (-0.16, -0.24)], "#6b4a2a"),
                         circle(0, 0.1, 0.1, main)]
    else:
        figure_shapes = [circle(0, -0.1, 0.22, main),
                         poly([(-0.07, 0.1), (0.07, 0.1), (0.07, 0.3), (-0.07, 0.3)], light),
                         poly([(-0.1, 0.3), (0.1, 0.3), (0.1, 0.36), (-0.1, 0.36)], "#6b4a2a"),
                         circle(-0.08, -0.04, 0.05, light)]
    rare = "#e8c050" if c.rare else "#c9b27a"
    return sprite(badge(hue, rare) + figure_shapes)


def bait_icon(index, bait):
    hue = (0.08 + index * 0.381966) % 1.0
    return sprite(badge(hue, "#8fb070") + figure(shape_of(bait.name.en), hex_colour(hue, 0.6, 0.8),
                                                  hex_colour(hue, 0.2, 1.0)) +
                  [poly(star(5, 0.1, 0.04, math.pi / 2), "#f0e0a0")])


def icon_files(files):
    for index, name, _ in MATERIALS:
        files["OtherItems/material/%d.sprite" % index] = material_icon(index, name)
    for index, c in enumerate(CONSUMABLES):
        files["OtherItems/otherItems/%d.sprite" % index] = consumable_icon(c)
    for index, b in enumerate(BAITS):
        files["OtherItems/baits/%d.sprite" % index] = bait_icon(index, b)
