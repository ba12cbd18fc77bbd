"""The small monsters of the roster: for each a prefab (cutout skeleton of vector parts, body
and hit zone, shadow, sound channels, EnemyState values from the roster table, SmallMonsterMovement
tuning), an animator controller whose clip events drive the behaviour, an attack hazard for the
attackers, and sounds. Also one portrait per roster index, the picture by which hunts, panels
and kill counts know a monster kind.

Pictures face right (+x); the root's origin is at the feet, in world units."""
import math

from common import compact, hexcolor, mix, readable

GROUND_Y = -3.5
CLASS_RING = {"Small": (0.55, 0.75, 0.45), "Mid": (0.45, 0.60, 0.85), "Big": (0.85, 0.55, 0.30), "Legendary": (0.85, 0.35, 0.75)}


def poly(points, color):
    return {"polygon": [[round(x, 3), round(y, 3)] for x, y in points], "color": hexcolor(color)}


def circle(cx, cy, r, color, seg=20):
    return {"center": [round(cx, 3), round(cy, 3)], "radius": round(r, 3), "color": hexcolor(color), "segments": seg}


def ellipse(cx, cy, rx, ry, color, seg=22, rot=0.0):
    c, s = math.cos(rot), math.sin(rot)
    pts = []
    for i in range(seg):
        a = 2 * math.pi * i / seg
        x, y = rx * math.cos(a), ry * math.sin(a)
        pts.append((cx + x * c - y * s, cy + x * s + y * c))
    return poly(pts, color)


def eye(cx, cy, r=0.07):
    return [circle(cx, cy, r, (1, 1, 1), 12), circle(cx + r * 0.3, cy, r * 0.55, (0.05, 0.05, 0.08), 10)]


# ---- the nine kinds: how each looks, moves and attacks ----
# kind: walker, hopper, forward, random. attack: None, "spit", "wave", "area".
KINDS = {
    "Burrowhop": {"kind": "hopper", "attack": None, "color": (0.62, 0.46, 0.30), "accent": (0.90, 0.78, 0.62),
                  "speed": 22, "jumpRate": 0.55, "jumpForce": 330, "attackRange": 0, "attackRate": 1.2},
    "Sapbeetle": {"kind": "walker", "attack": "spit", "color": (0.30, 0.45, 0.20), "accent": (0.95, 0.65, 0.15),
                  "speed": 10, "jumpRate": 0.3, "jumpForce": 0, "attackRange": 7, "attackRate": 2.2,
                  "hazard": {"damage": 6, "color": (0.95, 0.65, 0.15), "force": 330, "up": 160, "gravity": 1}},
    "Glidemoth": {"kind": "forward", "attack": None, "color": (0.85, 0.82, 0.66), "accent": (0.55, 0.45, 0.70),
                  "speed": 0.35, "limit": 0.5, "jumpRate": 0, "jumpForce": 11, "attackRange": 0, "attackRate": 1.5},
    "Duskflitter": {"kind": "random", "attack": "wave", "color": (0.36, 0.22, 0.44), "accent": (0.85, 0.35, 0.55),
                    "speed": 0, "limit": 1.5, "jumpRate": 0, "jumpForce": 11, "attackRange": 9, "attackRate": 2.5,
                    "hazard": {"damage": 4, "darkDamage": 8, "color": (0.55, 0.25, 0.75), "force": 260, "up": 0, "gravity": 0}},
    "Bogtoadling": {"kind": "hopper", "attack": "spit", "color": (0.35, 0.50, 0.25), "accent": (0.80, 0.85, 0.35),
                    "speed": 18, "jumpRate": 0.8, "jumpForce": 300, "attackRange": 7, "attackRate": 2.4,
                    "hazard": {"damage": 5, "posionDamage": 3, "posionGudge": 0.4, "color": (0.60, 0.30, 0.75),
                               "force": 300, "up": 180, "gravity": 1}},
    "Duneskitter": {"kind": "walker", "attack": "area", "color": (0.80, 0.62, 0.36), "accent": (0.55, 0.35, 0.20),
                    "speed": 14, "jumpRate": 0.25, "jumpForce": 0, "attackRange": 2.2, "attackRate": 1.6,
                    "hazard": {"damage": 6, "acidDamage": 10, "color": (0.65, 0.90, 0.30), "size": [1.6, 1.0], "at": [1.1, 0.5]}},
    "Jadehopper": {"kind": "hopper", "attack": "spit", "color": (0.20, 0.62, 0.45), "accent": (0.95, 0.85, 0.30),
                   "speed": 20, "jumpRate": 0.7, "jumpForce": 320, "attackRange": 8, "attackRate": 2.2,
                   "hazard": {"damage": 8, "posionDamage": 4, "posionGudge": 0.45, "color": (0.65, 0.30, 0.80),
                              "force": 340, "up": 170, "gravity": 1}},
    "Cindernewt": {"kind": "walker", "attack": "spit", "color": (0.55, 0.14, 0.10), "accent": (1.0, 0.55, 0.15),
                   "speed": 12, "jumpRate": 0.3, "jumpForce": 0, "attackRange": 7, "attackRate": 2.0,
                   "hazard": {"damage": 6, "fireDamge": 14, "color": (1.0, 0.45, 0.10), "force": 360, "up": 120, "gravity": 1}},
    "Rimepup": {"kind": "walker", "attack": "area", "color": (0.86, 0.90, 0.96), "accent": (0.45, 0.65, 0.90),
                "speed": 16, "jumpRate": 0.3, "jumpForce": 0, "attackRange": 2.6, "attackRate": 1.8,
                "hazard": {"damage": 6, "iceDamage": 14, "color": (0.70, 0.88, 1.0), "size": [2.0, 1.0], "at": [1.3, 0.6]}},
}


# ---- bodies: (bone, parent, local position, shapes, sorting order) ----

def body_parts(name, k):
    c, a = k["color"], k["accent"]
    dark = mix(c, (0, 0, 0), 0.35)
    if name == "Burrowhop":
        return [("Body", None, (0, 0.45), [ellipse(0, 0, 0.55, 0.4, c), ellipse(-0.1, -0.12, 0.35, 0.22, a)], 3),
                ("Head", "Body", (0.45, 0.25), [ellipse(0, 0, 0.3, 0.26, c), circle(0.27, -0.02, 0.06, (0.85, 0.45, 0.45), 10)]
                 + eye(0.12, 0.08), 4),
                ("Ear", "Head", (-0.05, 0.2), [ellipse(-0.05, 0.3, 0.09, 0.32, c, rot=-0.3), ellipse(-0.05, 0.3, 0.05, 0.22, a, rot=-0.3)], 2),
                ("LegF", "Body", (0.3, -0.3), [ellipse(0.05, -0.1, 0.12, 0.1, dark)], 5),
                ("LegB", "Body", (-0.35, -0.25), [ellipse(0.0, -0.12, 0.22, 0.12, dark)], 5)]
    if name == "Sapbeetle":
        return [("Body", None, (0, 0.42), [ellipse(0, 0.05, 0.7, 0.38, c), poly([(-0.7, 0.05), (0.6, 0.05), (0, 0.4)], mix(c, a, 0.3)),
                                          ellipse(0.1, 0.2, 0.2, 0.08, a)], 3),
                ("Head", "Body", (0.65, 0.0), [ellipse(0, 0, 0.24, 0.2, dark)] + eye(0.08, 0.06, 0.05)
                 + [poly([(0.15, -0.05), (0.4, 0.0), (0.18, 0.04)], a)], 4),
                ("LegF", "Body", (0.3, -0.25), [poly([(0, 0), (0.05, 0), (0.2, -0.22), (0.15, -0.22)], dark)], 2),
                ("LegB", "Body", (-0.3, -0.25), [poly([(0, 0), (0.05, 0), (-0.12, -0.22), (-0.17, -0.22)], dark)], 2)]
    if name == "Glidemoth":
        return [("Body", None, (0, 0.3), [ellipse(0, 0, 0.35, 0.14, mix(c, (0.3, 0.25, 0.2), 0.4))], 4),
                ("Head", "Body", (0.35, 0.03), [circle(0, 0, 0.12, c, 14)] + eye(0.05, 0.02, 0.04)
                 + [poly([(0, 0.08), (0.2, 0.3), (0.18, 0.32)], dark)], 5),
                ("Wing", "Body", (0.0, 0.08), [poly([(0, 0), (-0.5, 0.7), (0.3, 0.65), (0.35, 0.1)], c),
                                               circle(-0.02, 0.42, 0.1, a, 12)], 3),
                ("WingB", "Body", (-0.05, 0.04), [poly([(0, 0), (-0.6, 0.45), (-0.1, 0.55)], mix(c, (0, 0, 0), 0.15))], 2)]
    if name == "Duskflitter":
        return [("Body", None, (0, 0.3), [ellipse(0, 0, 0.28, 0.24, c)], 4),
                ("Head", "Body", (0.25, 0.12), [circle(0, 0, 0.17, c, 14), poly([(-0.1, 0.1), (-0.02, 0.3), (0.04, 0.12)], c),
                                                poly([(0.04, 0.12), (0.12, 0.3), (0.14, 0.1)], c)]
                 + [circle(0.08, 0.02, 0.04, a, 8)], 5),
                ("Wing", "Body", (0.0, 0.05), [poly([(0, 0), (-0.3, 0.45), (-0.7, 0.55), (-0.55, 0.25), (-0.8, 0.15), (-0.4, 0.0)], dark)], 3),
                ("WingB", "Body", (0.05, 0.02), [poly([(0, 0), (0.3, 0.45), (0.7, 0.5), (0.55, 0.2), (0.8, 0.1), (0.4, -0.02)], dark)], 3)]
    if name in ("Bogtoadling", "Jadehopper"):
        warts = [circle(-0.2, 0.2, 0.05, a, 8), circle(0.1, 0.28, 0.04, a, 8)] if name == "Bogtoadling" else \
                [poly([(-0.4, 0.15), (0.3, 0.3), (0.2, 0.35), (-0.4, 0.22)], a)]
        return [("Body", None, (0, 0.38), [ellipse(0, 0, 0.55, 0.35, c), ellipse(0.1, -0.15, 0.35, 0.15, mix(c, (1, 1, 0.8), 0.4))] + warts, 3),
                ("Head", "Body", (0.42, 0.18), [ellipse(0, 0, 0.28, 0.2, c)] + eye(0.05, 0.17, 0.08)
                 + [poly([(0.05, -0.06), (0.28, -0.03), (0.27, -0.01), (0.05, -0.03)], dark)], 4),
                ("LegF", "Body", (0.3, -0.25), [ellipse(0.05, -0.08, 0.12, 0.08, dark)], 5),
                ("LegB", "Body", (-0.35, -0.15), [ellipse(0.0, -0.15, 0.28, 0.12, dark)], 5)]
    if name == "Duneskitter":
        return [("Body", None, (0, 0.3), [ellipse(0, 0, 0.55, 0.22, c), ellipse(-0.2, 0.02, 0.2, 0.16, mix(c, a, 0.3))], 3),
                ("Head", "Body", (0.55, 0.02), [ellipse(0, 0, 0.2, 0.15, c)] + eye(0.07, 0.05, 0.04)
                 + [poly([(0.1, -0.05), (0.4, -0.15), (0.42, -0.05), (0.15, 0.0)], a)], 4),
                ("Tail", "Body", (-0.5, 0.1), [poly([(0, 0), (-0.2, 0.45), (0.05, 0.8), (0.25, 0.7), (0.05, 0.55), (0.08, 0.05)], c),
                                               poly([(0.2, 0.65), (0.45, 0.7), (0.28, 0.8)], (0.65, 0.9, 0.3))], 2),
                ("LegF", "Body", (0.25, -0.15), [poly([(0, 0), (0.05, 0), (0.22, -0.18), (0.17, -0.18)], a)], 2),
                ("LegB", "Body", (-0.25, -0.15), [poly([(0, 0), (0.05, 0), (-0.12, -0.18), (-0.17, -0.18)], a)], 2)]
    if name == "Cindernewt":
        return [("Body", None, (0, 0.3), [ellipse(0, 0, 0.6, 0.2, c), ellipse(0, 0.1, 0.4, 0.06, a)], 3),
                ("Head", "Body", (0.58, 0.06), [ellipse(0, 0, 0.24, 0.15, c)] + eye(0.08, 0.06, 0.05), 4),
                ("Tail", "Body", (-0.55, 0.0), [poly([(0, 0.1), (-0.7, 0.05), (-0.9, 0.18), (-0.7, -0.02), (0, -0.1)], c),
                                                poly([(-0.7, 0.05), (-0.95, 0.3), (-0.8, 0.0)], a)], 2),
                ("LegF", "Body", (0.3, -0.12), [poly([(0, 0), (0.06, 0), (0.16, -0.2), (0.06, -0.2)], dark)], 2),
                ("LegB", "Body", (-0.3, -0.12), [poly([(0, 0), (0.06, 0), (-0.04, -0.2), (-0.14, -0.2)], dark)], 2)]
    # Rimepup
    return [("Body", None, (0, 0.5), [ellipse(0, 0, 0.5, 0.28, c), ellipse(-0.05, -0.1, 0.3, 0.12, mix(c, a, 0.3))], 3),
            ("Head", "Body", (0.48, 0.2), [ellipse(0, 0, 0.25, 0.21, c), poly([(0.1, -0.05), (0.38, -0.08), (0.12, 0.06)], c),
                                           circle(0.37, -0.07, 0.04, (0.1, 0.1, 0.15), 8),
                                           poly([(-0.15, 0.12), (-0.05, 0.38), (0.05, 0.15)], a)] + eye(0.1, 0.06, 0.05), 4),
            ("Tail", "Body", (-0.48, 0.08), [poly([(0, 0), (-0.35, 0.3), (-0.4, 0.2), (0, -0.08)], mix(c, a, 0.2))], 2),
            ("LegF", "Body", (0.28, -0.2), [poly([(-0.05, 0), (0.05, 0), (0.07, -0.3), (-0.05, -0.3)], mix(c, a, 0.2))], 5),
            ("LegB", "Body", (-0.28, -0.2), [poly([(-0.05, 0), (0.05, 0), (0.05, -0.3), (-0.07, -0.3)], mix(c, a, 0.2))], 5)]


def portrait(record):
    """A round badge in the class colour with the monster's hue."""
    ring = CLASS_RING[record["class"]]
    i = record["index"]
    hue_col = KINDS.get(record["name"], {}).get("color") or \
        tuple(0.35 + 0.5 * abs(math.sin(i * (1.3 + j)))for j in range(3))
    shapes = [circle(0, 0, 0.5, ring, 28), circle(0, 0, 0.43, (0.12, 0.12, 0.15), 28),
              ellipse(-0.02, -0.08, 0.3, 0.22, hue_col), ellipse(0.18, 0.08, 0.16, 0.14, hue_col)] + eye(0.22, 0.12, 0.05)
    stars = record.get("star", 1)
    for s in range(stars):
        x = -0.3 + 0.12 * s
        shapes.append(circle(x, -0.36, 0.035, (1.0, 0.85, 0.3), 8))
    return {"shapes": shapes}


# ---- sounds ----

def env(a, d, s, r):
    return {"attack": a, "decay": d, "sustain": s, "release": r}


def sounds_for(name, k):
    base = 220 + (sum(map(ord, name)) % 9) * 40
    out = {}
    for i in range(4):  # steps and hops
        out["Move%d" % i] = {"sampleRate": 22050, "length": 0.12, "seed": i + 1, "layers": [
            {"wave": "noise", "frequency": 900 + 150 * i, "amplitude": 0.18, "length": 0.07, "envelope": env(0.002, 0.04, 0.3, 0.02)},
            {"wave": "sine", "frequency": base * 0.6 + 20 * i, "frequencyEnd": base * 0.4, "amplitude": 0.12, "length": 0.08,
             "envelope": env(0.002, 0.05, 0.2, 0.02)}]}
    for i in range(3):  # arrow hits
        out["Hit%d" % i] = {"sampleRate": 22050, "length": 0.2, "seed": 7 + i, "layers": [
            {"wave": "noise", "frequency": 1800, "amplitude": 0.25, "length": 0.06, "envelope": env(0.001, 0.04, 0.2, 0.02)},
            {"wave": "square", "frequency": base * (1.6 + 0.2 * i), "frequencyEnd": base, "amplitude": 0.12, "length": 0.15,
             "envelope": env(0.005, 0.08, 0.3, 0.05)}]}
    out["Attack"] = {"sampleRate": 22050, "length": 0.35, "seed": 3, "layers": [
        {"wave": "saw", "frequency": base * 1.5, "frequencyEnd": base * 0.8, "amplitude": 0.16, "length": 0.3,
         "envelope": env(0.01, 0.1, 0.5, 0.1)},
        {"wave": "noise", "frequency": 2500, "amplitude": 0.1, "start": 0.05, "length": 0.2, "envelope": env(0.01, 0.1, 0.3, 0.05)}]}
    out["Die"] = {"sampleRate": 22050, "length": 0.6, "seed": 5, "layers": [
        {"wave": "triangle", "frequency": base * 1.2, "frequencyEnd": base * 0.3, "amplitude": 0.22, "length": 0.55,
         "envelope": env(0.01, 0.2, 0.5, 0.2)}]}
    return out


CLIP_ORDER = ["Move0", "Move1", "Move2", "Move3", "Hit0", "Hit1", "Hit2", "Attack", "Die"]


# ---- animator controllers ----

def rot(path, keys):
    return {"path": path, "rotation": [[round(t, 3), round(v, 2)] for t, v in keys]}


def pos(path, keys):
    return {"path": path, "position": [[round(t, 3), round(x, 3), round(y, 3)] for t, x, y in keys]}


def scl(path, keys):
    return {"path": path, "scale": [[round(t, 3), round(x, 3), round(y, 3)] for t, x, y in keys]}


def controller(name, k, parts):
    B = "Body/"
    has = {p[0] for p in parts}
    bp = {p[0]: p[2] for p in parts}

    def bone(b):  # path of a bone below the picture root
        chain = [b]
        parent = {p[0]: p[1] for p in parts}
        while parent[chain[-1]]:
            chain.append(parent[chain[-1]])
        return B + "/".join(reversed(chain))

    body = bone("Body")
    bx, by = bp["Body"]
    move_len = 0.6
    moving = []
    if k["kind"] in ("walker",):
        moving += [rot(bone("LegF"), [(0, 20), (0.3, -20), (0.6, 20)]), rot(bone("LegB"), [(0, -20), (0.3, 20), (0.6, -20)]),
                   pos(body, [(0, bx, by), (0.15, bx, by + 0.04), (0.3, bx, by), (0.45, bx, by + 0.04), (0.6, bx, by)])]
    elif k["kind"] == "hopper":
        move_len = max(0.5, k["jumpRate"])
        moving += [scl(body, [(0, 1, 1), (0.1, 1.15, 0.85), (0.2, 0.9, 1.12), (move_len, 1, 1)]),
                   rot(bone("LegB"), [(0, 0), (0.15, -35), (0.4, 0), (move_len, 0)])]
        if "Ear" in has:
            moving.append(rot(bone("Ear"), [(0, 0), (0.15, -25), (0.4, 5), (move_len, 0)]))
    else:
        move_len = 0.3
        moving += [rot(bone("Wing"), [(0, 25), (0.15, -30), (0.3, 25)])]
        if "WingB" in has:
            moving.append(rot(bone("WingB"), [(0, -20), (0.15, 30), (0.3, -20)]))
    if "Tail" in has:
        moving.append(rot(bone("Tail"), [(0, -6), (move_len / 2, 6), (move_len, -6)]))

    if k["kind"] in ("walker", "hopper"):
        move_event = {"time": 0, "cue": "moveRoutine", "arg": float(k["speed"])}
        move_state = "Walk"
    elif k["kind"] == "forward":
        move_event = {"time": 0, "cue": "flyRoutine", "arg": "%g|%g" % (k["speed"], k["limit"])}
        move_state = "Fly"
    else:
        move_event = {"time": 0, "cue": "flyRoutine", "arg": "0|%g" % k["limit"]}
        move_state = "Fly"

    clips = [{"name": move_state, "length": move_len, "loop": True, "events": [move_event], "bones": moving},
             {"name": "Turn", "length": 0.3, "loop": False,
              "events": [{"time": 0, "cue": "Stop"}, {"time": 0.15, "cue": "Flip"}, {"time": 0.27, "cue": "finishMovement", "arg": 1}],
              "bones": [scl(body, [(0, 1, 1), (0.15, 0.6, 1.05), (0.3, 1, 1)])]},
             {"name": "Die", "length": 1.2, "loop": False,
              "events": [{"time": 0, "cue": "Stop"}, {"time": 0.02, "cue": "playSound", "arg": "1|8|9"},
                         {"time": 1.15, "cue": "destroyEnemy"}],
              "bones": [rot(body, [(0, 0), (0.3, 180 if k["kind"] in ("forward", "random") else 90), (1.2, 180 if k["kind"] in ("forward", "random") else 90)]),
                        scl(body, [(0, 1, 1), (0.6, 1, 1), (1.2, 0.2, 0.2)])]}]
    states = [{"name": move_state, "clip": move_state}, {"name": "Turn", "clip": "Turn"}, {"name": "Die", "clip": "Die"}]
    transitions = [{"from": "*", "to": "Die", "conditions": [{"param": "Die", "equals": True}]},
                   {"from": move_state, "to": "Turn", "conditions": [{"param": "Turn", "equals": True}]},
                   {"from": "Turn", "to": move_state, "exitTime": 1}]
    if k["attack"]:
        head = bone("Head")
        hx, hy = bp["Head"]
        clips.append({"name": "Attack", "length": 0.8, "loop": False,
                      "events": [{"time": 0, "cue": "Stop"}, {"time": 0.3, "cue": "playSound", "arg": "0|7|8"},
                                 {"time": 0.35, "cue": "initiateBullet"}, {"time": 0.75, "cue": "finishMovement", "arg": 0}],
                      "bones": [pos(head, [(0, hx, hy), (0.25, hx - 0.12, hy + 0.05), (0.38, hx + 0.15, hy - 0.03), (0.8, hx, hy)]),
                                scl(body, [(0, 1, 1), (0.25, 0.92, 1.08), (0.38, 1.08, 0.94), (0.8, 1, 1)])]})
        states.append({"name": "Attack", "clip": "Attack"})
        transitions.insert(2, {"from": move_state, "to": "Attack", "conditions": [{"param": "Attack", "equals": True}]})
        transitions.append({"from": "Attack", "to": move_state, "exitTime": 1})
    return {"parameters": [{"name": "Attack", "type": "bool"}, {"name": "Turn", "type": "bool"}, {"name": "Die", "type": "bool"}],
            "clips": clips, "states": states, "defaultState": move_state, "transitions": transitions}


# ---- attacks ----

def hazard(name, k):
    h = k["hazard"]
    color = h["color"]
    values = {key: h[key] for key in ("damage", "fireDamge", "iceDamage", "thunderDamage", "posionDamage", "acidDamage",
                                      "darkDamage", "posionGudge") if key in h}
    burst = {"name": "Burst", "sortingLayer": "Effects", "components": [{"type": "ParticleSystem", "fields": {
        "looping": False, "playOnAwake": False, "duration": 0.3, "startLifetime": 0.4, "startSpeed": 2.5, "startSize": 0.09,
        "startColor": hexcolor(color), "emissionRate": 0, "bursts": [{"time": 0, "count": 14}], "spread": 360,
        "sortingOrder": 30}}]}
    sound = {"type": "AudioSource", "fields": {"clip": "asset:Monsters/Small/%s/Hit0" % name, "volume": 0.6}}
    if k["attack"] in ("spit", "wave"):
        sprite = "asset:Monsters/Small/%s/Shot" % name
        # A lob leaves at an upward angle; a wave flies level.
        angle = round(math.degrees(math.atan2(h["up"], h["force"])), 1)
        return {"name": name + "Attack", "layer": "EnemyAttack", "sortingLayer": "Effects",
                "transform": {"rotation": angle},
                "components": [
                    {"type": "Rigidbody2D", "fields": {"gravityScale": h["gravity"], "mass": 1, "freezeRotation": True}},
                    {"type": "CircleCollider2D", "fields": {"radius": 0.2, "isTrigger": True}},
                    {"type": "SpriteRenderer", "fields": {"sprite": sprite, "sortingOrder": 20}},
                    sound,
                    {"type": "DamagePlayerObject", "fields": dict(values, rb="@:Rigidbody2D", effect="@Burst:ParticleSystem",
                                                                   bullet=True, longestTime=3, hitSound="@:AudioSource")},
                    {"type": "shootOut", "fields": {"rb": "@:Rigidbody2D", "delay": 0, "initialforce": h["force"]}}],
                "children": [burst]}
    w, hh = h["size"]
    return {"name": name + "Attack", "layer": "EnemyAttack", "sortingLayer": "Effects",
            "components": [
                {"type": "Rigidbody2D", "fields": {"isKinematic": True}},
                {"type": "BoxCollider2D", "fields": {"size": [w, hh], "isTrigger": True}},
                sound,
                {"type": "DamagePlayerObject", "fields": dict(values, effect="@Puff:ParticleSystem", bullet=False, rock=False,
                                                               hitSound="@:AudioSource")},
                {"type": "selfDestory"}],
            "children": [{"name": "Puff", "sortingLayer": "Effects", "components": [{"type": "ParticleSystem", "fields": {
                "looping": False, "playOnAwake": True, "duration": 0.35, "startLifetime": 0.45, "startSpeed": 2.2,
                "startSize": 0.14, "startColor": hexcolor(color), "emissionRate": 60, "angle": 0, "spread": 40,
                "sortingOrder": 30}}]}]}


def shot_sprite(k):
    c = k["hazard"]["color"]
    if k["attack"] == "wave":
        return {"shapes": [poly([(-0.1, -0.3), (0.15, -0.2), (0.25, 0), (0.15, 0.2), (-0.1, 0.3), (0.05, 0)], c)]}
    return {"shapes": [circle(0, 0, 0.17, c, 16), circle(0.05, 0.05, 0.06, mix(c, (1, 1, 1), 0.6), 10)]}


# ---- the monster prefab ----

def bone_nodes(name, parts, parent, folder="Monsters/Small/", extra=None):
    """The picture's bones below parent; extra: more children of a bone, by its name."""
    out = []
    for bone, par, p, shapes, order in parts:
        if par != parent:
            continue
        out.append({"name": bone, "sortingLayer": "Enemy", "transform": {"position": [p[0], p[1], 0]},
                    "components": [{"type": "SpriteRenderer", "fields": {
                        "sprite": "asset:%s%s/%s" % (folder, name, bone), "sortingOrder": order}}],
                    "children": bone_nodes(name, parts, bone, folder, extra) + (extra or {}).get(bone, [])})
    return out


def monster(record, k, parts):
    name = record["name"]
    flyer = k["kind"] in ("forward", "random")
    y = k["limit"] if flyer else GROUND_Y
    xs = [abs(v) for _, _, p, shapes, _ in parts for s in shapes for v in ([pt[0] + p[0] for pt in s.get("polygon", [])]
                                                                          or [s.get("center", [0])[0] + p[0]])]
    half_w = min(0.9, max(0.45, max(xs) * 0.85))
    height = 1.0 if name != "Rimepup" else 1.15
    state = {
        "hp": record["hp"], "enemy": "asset:Monsters/Portraits/%d" % record["index"], "animator": "@:Animator",
        "shadow": "@Shadow:PositionConstraint", "boss": False, "NumItemToDrop": record["NumItemToDrop"],
        "dropableItems": record["dropableItems"], "moneyReward": record["moneyReward"], "hitZones": ["@HitZone:targetHitZone"],
        "isMinon": False, "fireResistance": record["fireResistance"], "iceResistance": record["iceResistance"],
        "thunderResistance": record["thunderResistance"], "darkResistance": record["darkResistance"],
        "acidResistance": record["acidResistance"], "posionTriggerLimit": record["posionTriggerLimit"],
        "stunTriggerLimit": record["stunTriggerLimit"], "Craftable": record["Craftable"],
        "sounds": ["@Audio/Voice:AudioSource", "@Audio/Hurt:AudioSource"],
        "clips": ["asset:Monsters/Small/%s/%s" % (name, c) for c in CLIP_ORDER]}
    move = {"MonsterMainState": "@:EnemyState", "controller": "@:CharacterController2D", "jumpRate": k["jumpRate"],
            "attackRange": k["attackRange"], "attackRate": k["attackRate"], "flip": True, "doesAttack": bool(k["attack"])}
    if k["attack"]:
        hz = k["hazard"]
        move["DamagespawnPoint"] = hz.get("at", [0.7, 0.5 if not flyer else 0.3, 0])[:2] + [0]
        move["bullet"] = "asset:Monsters/Small/%sAttack" % name
    children = [
        {"name": "Body", "children": bone_nodes(name, parts, None)},
        {"name": "HitZone", "layer": "HitZone", "transform": {"position": [0, 0, 0]},
         "components": [{"type": "BoxCollider2D", "fields": {"size": [round(2 * half_w, 2), height], "offset": [0, round(height / 2, 2) if not flyer else 0.3],
                                                           "isTrigger": True}},
                        {"type": "targetHitZone", "fields": {"enemy": "@:EnemyState", "damageMultiplier": 1,
                                                             "audioIndex": 1, "audioClipIndexStart": 4, "audiClipIndexEnd": 7}}]},
        {"name": "Shadow", "sortingLayer": "Environment", "transform": {"position": [0, 0.02 if not flyer else GROUND_Y - y, 0]},
         "components": [{"type": "SpriteRenderer", "fields": {"sprite": "asset:Monsters/Small/%s/Shadow" % name, "sortingOrder": 5,
                                                              "color": [0, 0, 0, 0.35]}},
                        {"type": "PositionConstraint", "fields": {"freezeX": False, "freezeY": True}}]},
        {"name": "Audio", "children": [
            {"name": "Voice", "components": [{"type": "AudioSource", "fields": {"volume": 0.7}}]},
            {"name": "Hurt", "components": [{"type": "AudioSource", "fields": {"volume": 0.8}}]}]}]
    return {
        "name": name, "layer": "Enemy", "sortingLayer": "Enemy", "transform": {"position": [0, y, 0]},
        "components": [
            {"type": "NetworkIdentity"},
            {"type": "Rigidbody2D", "fields": {"gravityScale": 0.6 if flyer else 3, "mass": 1, "freezeRotation": True}},
            {"type": "CircleCollider2D", "fields": {"radius": 0.22, "offset": [0, 0.22]}},
            {"type": "CharacterController2D", "fields": {"m_JumpForce": k["jumpForce"], "m_RollForce": 0, "m_MovementSmoothing": 0.08}},
            {"type": "Animator", "fields": {"controller": "asset:Monsters/Small/%sAnimator" % name}},
            {"type": "EnemyState", "fields": state},
            {"type": "SmallMonsterMovement", "fields": move}],
        "children": children}


def files(roster):
    """{path under assets/: file text}: a portrait for every kind of the roster and the small monsters."""
    out = {}
    for record in roster:
        out["Monsters/Portraits/%d.sprite" % record["index"]] = compact(portrait(record))
    for record in roster:
        if record["class"] != "Small":
            continue
        name = record["name"]
        k = KINDS[name]
        parts = body_parts(name, k)
        at = "Monsters/Small/"
        for bone, _, _, shapes, _ in parts:
            out[at + name + "/" + bone + ".sprite"] = compact({"shapes": shapes})
        out[at + name + "/Shadow.sprite"] = compact({"shapes": [ellipse(0, 0, 0.5, 0.1, (0, 0, 0))]})
        for clip, recipe in sounds_for(name, k).items():
            out[at + name + "/" + clip + ".sound"] = readable(recipe)
        out[at + name + "Animator.json"] = readable(controller(name, k, parts))
        if k["attack"]:
            if k["attack"] in ("spit", "wave"):
                out[at + name + "/Shot.sprite"] = compact(shot_sprite(k))
            out[at + name + "Attack.prefab"] = readable(hazard(name, k))
        out[at + name + ".prefab"] = readable(monster(record, k, parts))
    return out
