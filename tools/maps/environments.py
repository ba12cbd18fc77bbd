"""The eight map environments: scenery layers (bands drawn along splines, with silhouettes that
wrap around the camera), ground strips, an effect that travels with the hunter, the ground
line with its collider, four footstep sounds and an ambience loop for each map."""
import math
import random

from common import compact, hexcolor, mix, readable

# The ground line: hazards burst and shadows lie here.
GROUND_Y = -3.5

# Each map: palette, silhouettes and sound. Colours are (r, g, b) in 0..1.
MAPS = [
    {"folder": "Forest", "name": "Forest", "sky": (0.56, 0.76, 0.88), "far": (0.42, 0.58, 0.52), "near": (0.22, 0.42, 0.24),
     "soil": (0.33, 0.24, 0.15), "top": (0.36, 0.62, 0.22), "far_shape": "hills", "near_shape": "pines", "deco": "grass",
     "effect": "motes", "effect_color": (1.0, 0.95, 0.55), "steps": "grass", "ambience": "birds"},
    {"folder": "Cave", "name": "Cave", "sky": (0.09, 0.08, 0.12), "far": (0.20, 0.18, 0.24), "near": (0.30, 0.26, 0.32),
     "soil": (0.22, 0.19, 0.22), "top": (0.42, 0.38, 0.44), "far_shape": "stalactites", "near_shape": "pillars", "deco": "crystals",
     "effect": "drips", "effect_color": (0.55, 0.75, 0.95), "steps": "stone", "ambience": "cave"},
    {"folder": "Swamp", "name": "Swamp", "sky": (0.42, 0.50, 0.40), "far": (0.30, 0.38, 0.30), "near": (0.18, 0.28, 0.20),
     "soil": (0.20, 0.22, 0.14), "top": (0.28, 0.40, 0.22), "far_shape": "deadtrees", "near_shape": "reeds", "deco": "puddles",
     "effect": "fireflies", "effect_color": (0.70, 1.0, 0.40), "steps": "mud", "ambience": "frogs"},
    {"folder": "Desert", "name": "Desert", "sky": (0.96, 0.80, 0.52), "far": (0.88, 0.66, 0.40), "near": (0.80, 0.56, 0.32),
     "soil": (0.78, 0.58, 0.34), "top": (0.92, 0.76, 0.48), "far_shape": "mesas", "near_shape": "cacti", "deco": "stones",
     "effect": "sand", "effect_color": (0.95, 0.85, 0.60), "steps": "sand", "ambience": "wind"},
    {"folder": "RainForest", "name": "RainForest", "sky": (0.36, 0.46, 0.44), "far": (0.16, 0.36, 0.30), "near": (0.08, 0.28, 0.16),
     "soil": (0.24, 0.17, 0.11), "top": (0.12, 0.46, 0.20), "far_shape": "canopy", "near_shape": "palms", "deco": "ferns",
     "effect": "rain", "effect_color": (0.75, 0.85, 0.95), "steps": "wet", "ambience": "rain"},
    {"folder": "Volcano", "name": "Volcano", "sky": (0.22, 0.08, 0.07), "far": (0.46, 0.19, 0.13), "near": (0.18, 0.10, 0.10),
     "soil": (0.14, 0.10, 0.10), "top": (0.60, 0.20, 0.06), "far_shape": "volcanoes", "near_shape": "spires", "deco": "lava",
     "effect": "embers", "effect_color": (1.0, 0.55, 0.15), "steps": "ash", "ambience": "rumble"},
    {"folder": "Snow", "name": "Snow", "sky": (0.74, 0.82, 0.92), "far": (0.82, 0.88, 0.96), "near": (0.50, 0.62, 0.70),
     "soil": (0.78, 0.84, 0.90), "top": (0.96, 0.98, 1.0), "far_shape": "peaks", "near_shape": "firs", "deco": "drifts",
     "effect": "snow", "effect_color": (1.0, 1.0, 1.0), "steps": "snow", "ambience": "blizzard"},
    {"folder": "Training", "name": "TrainingGround", "sky": (0.66, 0.82, 0.94), "far": (0.58, 0.70, 0.60), "near": (0.50, 0.40, 0.28),
     "soil": (0.44, 0.34, 0.22), "top": (0.52, 0.68, 0.30), "far_shape": "hills", "near_shape": "fence", "deco": "targets",
     "effect": "leaves", "effect_color": (0.85, 0.60, 0.25), "steps": "dirt", "ambience": "camp"},
]


def poly(points, color):
    return {"polygon": [[round(x, 3), round(y, 3)] for x, y in points], "color": hexcolor(color)}


def circle(cx, cy, r, color, seg=20):
    return {"center": [round(cx, 3), round(cy, 3)], "radius": round(r, 3), "color": hexcolor(color), "segments": seg}


# ---- silhouettes, drawn with the base line at y = 0 ----

def silhouette(kind, color, rng):
    dark = mix(color, (0, 0, 0), 0.25)
    light = mix(color, (1, 1, 1), 0.15)
    s = []
    if kind == "hills":
        w, h = rng.uniform(9, 14), rng.uniform(2.5, 4)
        pts = [(-w / 2, 0)] + [(-w / 2 + w * i / 12, h * math.sin(math.pi * i / 12) ** 1.5) for i in range(1, 12)] + [(w / 2, 0)]
        s.append(poly(pts, color))
    elif kind == "stalactites":
        for i in range(3):
            x = rng.uniform(-3, 3)
            l = rng.uniform(2.5, 5.5)
            s.append(poly([(x - 0.7, 9), (x + 0.7, 9), (x + 0.1, 9 - l)], dark))
        s.append(poly([(-4, 9), (4, 9), (4, 10), (-4, 10)], dark))
        s.append(poly([(-2.5, 0), (-1.8, 1.8), (-1.2, 0)], color))
    elif kind == "deadtrees":
        h = rng.uniform(4, 6)
        s.append(poly([(-0.25, 0), (0.25, 0), (0.15, h), (-0.1, h)], dark))
        s.append(poly([(0, h * 0.6), (1.8, h * 0.9), (1.9, h * 0.95), (0.1, h * 0.7)], dark))
        s.append(poly([(0, h * 0.45), (-1.5, h * 0.75), (-1.6, h * 0.8), (-0.05, h * 0.55)], dark))
        s.append(poly([(-3, 0), (3, 0), (2.4, 0.5), (-2.6, 0.45)], color))
    elif kind == "mesas":
        w, h = rng.uniform(5, 8), rng.uniform(2.5, 4)
        s.append(poly([(-w / 2 - 1, 0), (-w / 2, h), (w / 2, h), (w / 2 + 1, 0)], color))
        s.append(poly([(-w / 2, h), (w / 2, h), (w / 2 - 0.2, h - 0.4), (-w / 2 + 0.2, h - 0.4)], light))
    elif kind == "canopy":
        # The trunk first, under the crowns: drawn over them it floats as a dark bar in the leaves.
        s.append(poly([(-0.3, 0), (0.3, 0), (0.3, 4), (-0.3, 4)], dark))
        for i in range(4):
            s.append(circle(rng.uniform(-3, 3), rng.uniform(3.5, 5.5), rng.uniform(1.5, 2.4), color))
    elif kind == "volcanoes":
        w, h = rng.uniform(10, 14), rng.uniform(4, 6)
        s.append(poly([(-w / 2, 0), (-0.9, h), (0.9, h), (w / 2, 0)], color))
        # A glowing crater rim and two lava runs down the flanks.
        s.append(poly([(-0.9, h), (0.9, h), (0.75, h - 0.25), (-0.75, h - 0.25)], (1.0, 0.45, 0.1)))
        s.append(poly([(-0.6, h - 0.2), (-0.35, h - 0.2), (-1.6, h - 2.6), (-1.9, h - 2.6)], (0.95, 0.35, 0.08)))
        s.append(poly([(0.3, h - 0.2), (0.55, h - 0.2), (1.3, h - 1.8), (1.05, h - 1.8)], (0.95, 0.35, 0.08)))
    elif kind == "peaks":
        w, h = rng.uniform(9, 13), rng.uniform(4.5, 6.5)
        s.append(poly([(-w / 2, 0), (0, h), (w / 2, 0)], color))
        s.append(poly([(-w / 8, h * 0.75), (0, h), (w / 8, h * 0.75), (0, h * 0.68)], (1, 1, 1)))
    elif kind == "pines":
        h = rng.uniform(3.5, 5.5)
        s.append(poly([(-0.15, 0), (0.15, 0), (0.15, 1), (-0.15, 1)], (0.3, 0.2, 0.12)))
        for k in range(3):
            y0 = 0.8 + k * h * 0.25
            wk = 1.4 - k * 0.35
            s.append(poly([(-wk, y0), (wk, y0), (0, y0 + h * 0.42)], mix(color, (0, 0, 0), 0.1 * k)))
    elif kind == "pillars":
        w = rng.uniform(0.8, 1.4)
        s.append(poly([(-w, 0), (w, 0), (w * 0.6, 10), (-w * 0.6, 10)], color))
        s.append(poly([(-w, 0), (-w * 0.4, 0), (-w * 0.3, 10), (-w * 0.6, 10)], dark))
    elif kind == "reeds":
        for i in range(5):
            x = rng.uniform(-1, 1)
            h = rng.uniform(1.2, 2.4)
            s.append(poly([(x - 0.05, 0), (x + 0.05, 0), (x + 0.2, h), (x + 0.12, h)], color))
            s.append(poly([(x + 0.1, h - 0.6), (x + 0.24, h - 0.55), (x + 0.26, h), (x + 0.12, h - 0.05)], (0.36, 0.24, 0.12)))
    elif kind == "cacti":
        h = rng.uniform(1.6, 2.6)
        g = (0.36, 0.52, 0.28)
        s.append(poly([(-0.2, 0), (0.2, 0), (0.2, h), (-0.2, h)], g))
        s.append(poly([(0.2, h * 0.4), (0.7, h * 0.45), (0.7, h * 0.8), (0.5, h * 0.8), (0.5, h * 0.58), (0.2, h * 0.55)], g))
        s.append(poly([(-0.2, h * 0.5), (-0.6, h * 0.55), (-0.6, h * 0.9), (-0.42, h * 0.9), (-0.42, h * 0.66), (-0.2, h * 0.64)], g))
    elif kind == "palms":
        h = rng.uniform(3.5, 5)
        s.append(poly([(-0.15, 0), (0.15, 0), (0.45, h), (0.25, h)], (0.30, 0.22, 0.12)))
        for a in range(6):
            ang = math.pi * (0.1 + a * 0.16)
            ex, ey = 0.35 + 1.8 * math.cos(ang), h + 1.0 * math.sin(ang) - 0.4
            s.append(poly([(0.35, h), (ex, ey), (ex * 0.9 + 0.05, ey - 0.3)], color))
    elif kind == "spires":
        h = rng.uniform(2.5, 4.5)
        s.append(poly([(-0.8, 0), (0.8, 0), (0.1, h)], color))
        s.append(poly([(0.0, 0), (0.3, 0), (0.05, h * 0.6)], (0.9, 0.3, 0.05)))
    elif kind == "firs":
        h = rng.uniform(3, 4.5)
        for k in range(3):
            y0 = 0.4 + k * h * 0.28
            wk = 1.2 - k * 0.3
            s.append(poly([(-wk, y0), (wk, y0), (0, y0 + h * 0.4)], mix(color, (0, 0, 0), 0.08 * k)))
            s.append(poly([(-wk, y0), (wk, y0), (wk * 0.6, y0 + 0.2), (-wk * 0.6, y0 + 0.2)], (0.95, 0.97, 1.0)))
    elif kind == "fence":
        for x in (-1.5, 0, 1.5):
            s.append(poly([(x - 0.1, 0), (x + 0.1, 0), (x + 0.1, 1.2), (x - 0.1, 1.2)], color))
        s.append(poly([(-1.7, 0.8), (1.7, 0.8), (1.7, 0.95), (-1.7, 0.95)], color))
        s.append(poly([(-1.7, 0.4), (1.7, 0.4), (1.7, 0.55), (-1.7, 0.55)], color))
    return {"shapes": s}


def decoration(kind, rng):
    s = []
    if kind == "grass":
        for i in range(4):
            x = rng.uniform(-0.6, 0.6)
            s.append(poly([(x - 0.08, 0), (x + 0.08, 0), (x + rng.uniform(-0.2, 0.2), rng.uniform(0.3, 0.6))], (0.30, 0.55, 0.18)))
        s.append(circle(0.3, 0.2, 0.1, (0.95, 0.85, 0.3), 10))
    elif kind == "crystals":
        for i in range(3):
            x = rng.uniform(-0.5, 0.5)
            h = rng.uniform(0.4, 0.9)
            s.append(poly([(x - 0.15, 0), (x + 0.15, 0), (x + 0.05, h), (x - 0.05, h * 0.9)], (0.45, 0.7, 0.95)))
    elif kind == "puddles":
        s.append(poly([(-0.9, 0.02), (0.9, 0.02), (0.6, -0.12), (-0.7, -0.1)], (0.30, 0.36, 0.30)))
        s.append(circle(0.5, 0.15, 0.15, (0.40, 0.55, 0.25), 10))
    elif kind == "stones":
        s.append(poly([(-0.5, 0), (0.5, 0), (0.35, 0.3), (-0.2, 0.38)], (0.62, 0.50, 0.36)))
        s.append(circle(0.7, 0.08, 0.12, (0.70, 0.56, 0.40), 10))
    elif kind == "ferns":
        for a in range(5):
            ang = math.pi * (0.15 + a * 0.17)
            s.append(poly([(0, 0), (0.9 * math.cos(ang), 0.8 * math.sin(ang)), (0.8 * math.cos(ang) + 0.08, 0.7 * math.sin(ang))], (0.16, 0.52, 0.22)))
    elif kind == "lava":
        s.append(poly([(-1.1, 0.02), (1.1, 0.02), (0.8, -0.15), (-0.9, -0.12)], (1.0, 0.42, 0.08)))
        s.append(poly([(-0.6, 0.02), (0.5, 0.02), (0.3, -0.07), (-0.4, -0.06)], (1.0, 0.8, 0.3)))
    elif kind == "drifts":
        s.append(poly([(-1.2, 0), (1.2, 0), (0.6, 0.35), (-0.4, 0.4)], (0.97, 0.98, 1.0)))
    elif kind == "targets":
        s.append(poly([(-0.06, 0), (0.06, 0), (0.06, 1.0), (-0.06, 1.0)], (0.45, 0.32, 0.18)))
        s.append(circle(0, 1.3, 0.42, (0.95, 0.95, 0.9), 20))
        s.append(circle(0, 1.3, 0.28, (0.85, 0.2, 0.15), 20))
        s.append(circle(0, 1.3, 0.12, (0.95, 0.95, 0.9), 14))
    return {"shapes": s}


# ---- effects that travel with the hunter ----

def effect(kind, color):
    base = {"looping": True, "playOnAwake": True, "startColor": hexcolor(color), "maxParticles": 200, "sortingOrder": 40}
    fade = {"useColorOverLifetime": True,
            "colorOverLifetime": {"colorKeys": [{"color": hexcolor(color), "time": 0}, {"color": hexcolor(color), "time": 1}],
                                  "alphaKeys": [{"alpha": 0, "time": 0}, {"alpha": 0.9, "time": 0.2}, {"alpha": 0, "time": 1}]}}
    if kind == "motes":
        return {"at": [0, 0.5], **base, **fade, "startLifetime": 4, "startSpeed": 0.3, "startSize": 0.08, "emissionRate": 6,
                "spread": 360, "shapeRadius": 9, "gravityModifier": -0.005}
    if kind == "drips":
        return {"at": [0, 6.5], **base, "startLifetime": 1.2, "startSpeed": 0.5, "startSize": 0.06, "emissionRate": 5,
                "angle": -90, "spread": 4, "shapeRadius": 10, "gravityModifier": 0.8, "stretched": True, "lengthScale": 2}
    if kind == "fireflies":
        return {"at": [0, -1], **base, **fade, "startLifetime": 5, "startSpeed": 0.4, "startSize": 0.1, "emissionRate": 5,
                "spread": 360, "shapeRadius": 8, "gravityModifier": -0.01}
    if kind == "sand":
        return {"at": [-12, -2.5], **base, **fade, "startLifetime": 3, "startSpeed": 9, "startSize": 0.05, "emissionRate": 40,
                "angle": 0, "spread": 10, "shapeRadius": 3, "stretched": True, "lengthScale": 3}
    if kind == "rain":
        return {"at": [2, 7], **base, "startLifetime": 1, "startSpeed": 16, "startSize": 0.04, "emissionRate": 120,
                "angle": -100, "spread": 3, "shapeRadius": 13, "stretched": True, "lengthScale": 6, "maxParticles": 300}
    if kind == "embers":
        return {"at": [0, -3.5], **base, **fade, "startLifetime": 3, "startSpeed": 1.2, "startSize": 0.07, "emissionRate": 14,
                "angle": 90, "spread": 40, "shapeRadius": 10, "gravityModifier": -0.02}
    if kind == "snow":
        return {"at": [1, 7], **base, "startLifetime": 5, "startSpeed": 1.4, "startSize": 0.09, "emissionRate": 30,
                "angle": -100, "spread": 25, "shapeRadius": 13, "maxParticles": 250}
    return {"at": [0, 6], **base, "startLifetime": 4, "startSpeed": 1.0, "startSize": 0.1, "emissionRate": 3,
            "angle": -120, "spread": 30, "shapeRadius": 10, "gravityModifier": 0.02}


# ---- sounds ----

def env(a, d, s, r):
    return {"attack": a, "decay": d, "sustain": s, "release": r}


STEP_SOUND = {"grass": (900, 0.25), "stone": (2600, 0.35), "mud": (300, 0.3), "sand": (1400, 0.2), "wet": (600, 0.32),
              "ash": (500, 0.22), "snow": (1800, 0.28), "dirt": (700, 0.25)}


def step_sound(kind, k):
    f, amp = STEP_SOUND[kind]
    layers = [{"wave": "noise", "frequency": f * (1 + 0.08 * k), "amplitude": amp, "length": 0.09,
               "envelope": env(0.002, 0.05, 0.3, 0.03)}]
    if kind in ("stone", "wet"):
        layers.append({"wave": "sine", "frequency": 180 + 20 * k, "frequencyEnd": 120, "amplitude": 0.12, "length": 0.07,
                       "envelope": env(0.001, 0.04, 0.2, 0.02)})
    return {"sampleRate": 22050, "length": 0.14, "seed": 10 + k, "layers": layers}


def ambience(kind):
    rng = random.Random(kind)
    layers = []
    bed = {"birds": (700, 0.05), "cave": (160, 0.07), "frogs": (300, 0.05), "wind": (500, 0.09), "rain": (3000, 0.12),
           "rumble": (90, 0.14), "blizzard": (1200, 0.11), "camp": (600, 0.04)}[kind]
    layers.append({"wave": "noise", "frequency": bed[0], "amplitude": bed[1], "envelope": env(0.5, 0, 1, 0.5)})
    for i in range(6):
        t = 0.3 + i * 0.62 + rng.uniform(0, 0.2)
        if kind == "birds":
            f = rng.uniform(2200, 3400)
            layers.append({"wave": "sine", "frequency": f, "frequencyEnd": f * 1.3, "amplitude": 0.07, "start": t, "length": 0.12,
                           "envelope": env(0.01, 0.05, 0.4, 0.04)})
        elif kind == "frogs":
            layers.append({"wave": "square", "frequency": rng.uniform(110, 160), "amplitude": 0.05, "start": t, "length": 0.16,
                           "envelope": env(0.01, 0.1, 0.3, 0.05)})
        elif kind == "cave":
            layers.append({"wave": "sine", "frequency": rng.uniform(900, 1400), "frequencyEnd": 500, "amplitude": 0.06,
                           "start": t, "length": 0.3, "envelope": env(0.002, 0.2, 0.1, 0.08)})
        elif kind == "camp":
            layers.append({"wave": "noise", "frequency": 4000, "amplitude": 0.05, "start": t, "length": 0.05,
                           "envelope": env(0.001, 0.03, 0.1, 0.02)})
        elif kind == "rumble" and i % 2 == 0:
            layers.append({"wave": "sine", "frequency": 45, "frequencyEnd": 38, "amplitude": 0.12, "start": t, "length": 1.0,
                           "envelope": env(0.3, 0.3, 0.5, 0.3)})
        elif kind in ("wind", "blizzard") and i % 3 == 0:
            layers.append({"wave": "noise", "frequency": 800, "amplitude": 0.06, "start": t, "length": 1.4,
                           "envelope": env(0.6, 0.2, 0.6, 0.6)})
    return {"sampleRate": 22050, "length": 4.0, "seed": 3, "layers": layers}


# ---- the environment prefab ----

def band(name, y, width, color, order, layer, extra=None):
    node = {"name": name, "sortingLayer": layer, "transform": {"position": [0, round(y, 3), 0]},
            "components": [{"type": "SplineSprite", "fields": {
                "width": width, "color": hexcolor(color), "sortingOrder": order,
                "points": [{"position": [-1, 0, 0]}, {"position": [1, 0, 0]}]}}]}
    if extra:
        node.update(extra)
    return node


def pieces(folder, prefix, count, span, y, order, layer, scale_range, rng, color_jitter=None):
    """Children of a scenery layer, spread over one span; SceneryRepeat wraps them."""
    out = []
    for i in range(count):
        x = -span / 2 + span * (i + rng.uniform(0.1, 0.9)) / count
        sc = rng.uniform(*scale_range)
        out.append({"name": "%s%d" % (prefix, i), "sortingLayer": layer,
                    "transform": {"position": [round(x, 2), y, 0], "scale": [round(sc * rng.choice([1, -1]), 3), round(sc, 3), 1]},
                    "components": [{"type": "SpriteRenderer", "fields": {
                        "sprite": "asset:Environment/%s/%s%d" % (folder, prefix, i % 3), "sortingOrder": order}}]})
    return out


def files():
    """{path under assets/: file text} of every map."""
    out = {}
    for m in MAPS:
        folder, name = m["folder"], m["name"]
        rng = random.Random(name)
        at = "Environment/%s/" % folder
        for i in range(3):
            out[at + "Far%d.sprite" % i] = compact(silhouette(m["far_shape"], m["far"], rng))
            out[at + "Near%d.sprite" % i] = compact(silhouette(m["near_shape"], m["near"], rng))
            out[at + "Deco%d.sprite" % i] = compact(decoration(m["deco"], rng))
        for k in range(4):
            out[at + "Step%d.sound" % k] = readable(step_sound(m["steps"], k))
        out[at + "Ambience.sound"] = readable(ambience(m["ambience"]))

        far = band("Far", GROUND_Y + 0.8, 2.4, m["far"], -80, "Background",
                   {"children": pieces(folder, "Far", 6, 90, -1.2, -81, "Background", (0.9, 1.3), rng)})
        far["components"].append({"type": "SceneryRepeat", "fields": {"span": 90}})
        near = band("Near", GROUND_Y + 0.3, 1.2, m["near"], -60, "Background",
                    {"children": pieces(folder, "Near", 7, 70, -0.6, -61, "Background", (0.8, 1.2), rng)})
        near["components"].append({"type": "SceneryRepeat", "fields": {"span": 70}})
        sky = band("Sky", GROUND_Y + 14, 30, m["sky"], -100, "Background")
        fill = band("Soil", GROUND_Y - 5, 10, m["soil"], -20, "Environment")
        top = band("Top", GROUND_Y - 0.12, 0.3, m["top"], -19, "Environment",
                   {"children": pieces(folder, "Deco", 10, 48, 0.1, -18, "Environment", (0.8, 1.3), rng)})
        top["components"].append({"type": "SceneryRepeat", "fields": {"span": 48}})
        fx = effect(m["effect"], m["effect_color"])
        fx_at = fx.pop("at")
        # An emitter spreads its particles along its direction only: falling and rising
        # effects need a row of emitters across the view.
        row = m["effect"] in ("rain", "snow", "drips", "embers")
        offsets = [-12, -8, -4, 0, 4, 8, 12] if row else [0]
        if row:
            fx["emissionRate"] = round(fx["emissionRate"] / len(offsets) * 1.5, 2)
            fx["shapeRadius"] = 1.5
            fx["maxParticles"] = max(40, fx["maxParticles"] // 3)
        effects = [{"name": "Effect%d" % i, "sortingLayer": "Effects",
                    "transform": {"position": [fx_at[0] + dx, fx_at[1] + (0.6 * (i % 2) if row else 0)]},
                    "components": [{"type": "ParticleSystem", "fields": fx}]} for i, dx in enumerate(offsets)]
        prefab = {
            "name": name,
            "components": [{"type": "EnvironmentState", "fields": {
                "envSprite": ["@Sky:SplineSprite", "@Far:SplineSprite", "@Near:SplineSprite", "@Soil:SplineSprite", "@Top:SplineSprite"],
                "movementSpeed": [0.97, 0.8, 0.45, 0, 0],
                "environmentEffect": ["@%s:ParticleSystem" % e["name"] for e in effects],
                "ground": "@Ground",
                "playerSteps": ["asset:Environment/%s/Step%d" % (folder, k) for k in range(4)],
                "ambiance": "@Ambience:AudioSource",
                "ambiancevolume": 0.3}}],
            "children": [
                sky, far, near, fill, top] + effects + [
                {"name": "Ground", "layer": "Ground", "transform": {"position": [0, GROUND_Y, 0]},
                 "components": [{"type": "BoxCollider2D", "fields": {"size": [400, 6], "offset": [0, -3]}}]},
                {"name": "Ambience", "components": [{"type": "AudioSource", "fields": {
                    "clip": "asset:Environment/%s/Ambience" % folder, "volume": 0, "loop": True, "playOnAwake": True}}]},
            ]}
        out[at + name + ".prefab"] = readable(prefab)
    return out
