"""The flying big monsters: their bodies (wings on ArmF and ArmB, talons on LegF and LegB, a tail or
ruff on Spines), their way of getting about (take off, cruise and land through BigMonsterAttacker's
flight cues) and the attacks they make from the air (a shot thrown down with its force, a dive
onto the target, a low swoop that lasts some loops). Importing this module adds them to the tables
of tools/maps/bigmonsters.py; a row of big_tuning.BIG_MONSTERS picks them with "moves": "fly".

A flying row also gives "cruise" (height of the flight above the ground), "lift" (the push up),
"drag", "mass" and "gravityScale" of its body, and per attack "rise" (take-off seconds) and
"height" where it strikes from the air."""
import math

import bigmonsters as big
from bigmonsters import RUN, WORDS, ev, strike
from common import hexcolor, mix
from monsters import GROUND_Y, circle, ellipse, env, poly

FLIGHT_SOUNDS = ["Flap0", "Flap1", "Screech", "Shot", "Dive"]


def sound(clip, count=1):
    """The playSound argument for `count` clips from `clip` on, on the voice channel."""
    i = big.CLIP_ORDER.index(clip)
    return "0|%d|%d" % (i, i + count)


def above(height):
    """The world height `height` above the ground line, for startFlying."""
    return round(GROUND_Y + height, 3)


# ---- bodies ----

def talons(c, claw, length):
    return [poly([(-0.09, 0.05), (0.09, 0.05), (0.06, -length), (-0.06, -length)], c),
            poly([(-0.05, -length), (0.25, -length - 0.05), (0.05, -length + 0.08)], claw),
            poly([(-0.05, -length), (-0.2, -length - 0.05), (-0.02, -length + 0.08)], claw)]


def membrane(span, fingers, c, bone):
    """A bat's wing from the shoulder: finger bones fanned from up-back to back, the skin between
    them scalloped in toward the shoulder."""
    tips = []
    for i in range(fingers):
        a = math.radians(100 + 95 * i / (fingers - 1))
        r = span * (1 - 0.13 * i)
        tips.append((r * math.cos(a), r * math.sin(a)))
    edge = [(0.15, 0.0)]
    for i, p in enumerate(tips):
        edge.append(p)
        if i + 1 < len(tips):
            q = tips[i + 1]
            edge.append(((p[0] + q[0]) * 0.36, (p[1] + q[1]) * 0.36))
    edge.append((0.05, -0.15))
    return [poly(edge, c)] + [poly([(0, 0.03), (x, y), (x * 0.97, y * 0.97 - 0.05), (0, -0.03)], bone) for x, y in tips]


def feathered(span, lift, rows, c, tipc):
    """A bird's wing: a broad covert over rows of long flight feathers fanned back."""
    shapes = []
    for r in range(rows):
        a = -span * (0.55 + 0.45 * r / max(rows - 1, 1))
        y = lift * (1.0 - 0.35 * r)
        shapes.append(poly([(0.05, 0.05), (a * 0.6, y * 1.05), (a, y * 0.8), (a * 0.92, y * 0.6), (0, -0.15)],
                           mix(c, tipc, 0.25 + 0.3 * r)))
    shapes.append(ellipse(-span * 0.25, lift * 0.45, span * 0.33, lift * 0.35, c, rot=-35))
    return shapes


def hollowwing(k):
    """A great cave bat: a hunched furry body, tall ears, a pug snout, scalloped membrane wings
    and no tail."""
    c, skin, a = k["color"], k["membrane"], k["accent"]
    dark = mix(c, (0, 0, 0), 0.4)
    return [("Body", None, (0, 1.35), [ellipse(0, 0, 0.8, 0.72, c), ellipse(0.25, -0.2, 0.45, 0.4, mix(c, skin, 0.35))], 3),
            ("Spines", "Body", (-0.35, 0.55), [poly([(-0.25 + 0.17 * i, 0), (-0.2 + 0.17 * i, 0.28), (-0.1 + 0.17 * i, 0)], dark)
                                                for i in range(4)], 2),
            ("Head", "Body", (0.75, 0.45), [ellipse(0, 0, 0.46, 0.4, c),
                                           poly([(-0.3, 0.2), (-0.45, 1.05), (-0.05, 0.35)], c),
                                           poly([(-0.3, 0.28), (-0.38, 0.85), (-0.12, 0.38)], skin),
                                           poly([(0.05, 0.28), (0.15, 1.0), (0.32, 0.25)], c),
                                           poly([(0.1, 0.32), (0.16, 0.8), (0.26, 0.3)], skin),
                                           ellipse(0.38, -0.05, 0.17, 0.14, mix(c, skin, 0.5)),
                                           circle(0.5, 0.0, 0.05, (0.05, 0.03, 0.06), 8)]
             + [circle(0.2, 0.1, 0.09, a, 12), circle(0.23, 0.1, 0.04, (1, 1, 1), 8)], 4),
            ("Jaw", "Head", (0.3, -0.22), [poly([(-0.15, 0.05), (0.25, 0.02), (0.2, -0.12), (-0.1, -0.1)], dark),
                                           poly([(0.0, 0.02), (0.04, -0.08), (0.08, 0.02)], (1, 1, 1)),
                                           poly([(0.14, 0.02), (0.17, -0.07), (0.2, 0.02)], (1, 1, 1))], 3),
            ("ArmB", "Body", (0.1, 0.35), membrane(2.6, 4, mix(skin, (0, 0, 0), 0.35), dark), 1),
            ("LegB", "Body", (-0.2, -0.55), talons(dark, a, 0.78), 1),
            ("ArmF", "Body", (0.0, 0.3), membrane(2.8, 4, skin, dark), 6),
            ("LegF", "Body", (0.2, -0.55), talons(c, a, 0.78), 5)]


def pyrewing(k):
    """A fire wyvern: a lean body on a long neck with swept-back horns, angular wings and a long
    tail that ends in a flame."""
    c, skin, a = k["color"], k["membrane"], k["accent"]
    dark = mix(c, (0, 0, 0), 0.4)
    belly = mix(c, a, 0.45)
    tail = [poly([(0, 0.15), (-1.0, 0.25), (-2.0, 0.55), (-2.1, 0.45), (-1.0, 0.05), (0, -0.2)], c),
            poly([(-2.0, 0.5), (-2.55, 0.95), (-2.35, 0.5), (-2.7, 0.35), (-2.1, 0.35)], a),
            poly([(-2.05, 0.5), (-2.35, 0.75), (-2.25, 0.48)], (1, 0.95, 0.6))]
    tail += [poly([(-0.3 - 0.45 * i, 0.2 + 0.05 * i), (-0.45 - 0.45 * i, 0.45 + 0.07 * i), (-0.6 - 0.45 * i, 0.23 + 0.06 * i)], dark)
             for i in range(3)]
    return [("Body", None, (0, 1.4), [ellipse(0, 0, 0.95, 0.5, c, rot=10), ellipse(0.15, -0.2, 0.65, 0.25, belly, rot=10),
                                      poly([(0.6, 0.1), (1.2, 0.65), (1.35, 0.45), (0.85, -0.15)], c)], 3),
            ("Spines", "Body", (-0.8, -0.05), tail, 2),
            ("Head", "Body", (1.35, 0.6), [ellipse(0, 0, 0.42, 0.25, c, rot=-8), poly([(0.15, 0.1), (0.75, -0.02), (0.2, -0.15)], c),
                                          poly([(-0.2, 0.12), (-0.85, 0.55), (-0.3, 0.05)], a),
                                          poly([(-0.1, 0.18), (-0.6, 0.7), (-0.15, 0.1)], mix(a, (1, 1, 1), 0.3))]
             + [circle(0.12, 0.07, 0.07, (1.0, 0.9, 0.2), 10), circle(0.14, 0.07, 0.03, (0.1, 0.02, 0), 8)], 4),
            ("Jaw", "Head", (0.2, -0.15), [poly([(-0.15, 0.02), (0.5, -0.02), (0.45, -0.12), (-0.1, -0.1)], dark),
                                           poly([(0.15, 0.0), (0.2, 0.07), (0.25, 0.0)], (1, 1, 0.9))], 3),
            ("ArmB", "Body", (0.3, 0.3), [poly([(0.1, 0), (-0.4, 1.9), (-2.4, 1.3), (-1.6, 0.6), (-2.0, 0.1), (-0.8, -0.05)],
                                               mix(skin, (0, 0, 0), 0.35))], 1),
            ("LegB", "Body", (-0.35, -0.35), talons(dark, a, 0.88), 1),
            ("ArmF", "Body", (0.2, 0.25), [poly([(0.1, 0), (-0.4, 2.0), (-2.6, 1.4), (-1.7, 0.65), (-2.2, 0.1), (-0.8, -0.05)], skin),
                                           poly([(0, 0), (-0.4, 2.0), (-0.3, 2.0), (0.1, 0)], dark),
                                           poly([(-0.35, 1.95), (-2.6, 1.4), (-2.5, 1.35)], dark)], 6),
            ("LegF", "Body", (0.15, -0.35), talons(c, a, 0.88), 5)]


def whitegale(k):
    """A great snow owl: a round barrel of a body, a flat face disc with a hooked beak, broad
    feathered wings and a fanned tail."""
    c, plume, a = k["color"], k["membrane"], k["accent"]
    shade = mix(c, plume, 0.6)
    fan = [poly([(0, 0), (-1.1 + 0.12 * i, 0.35 - 0.22 * i), (-1.0 + 0.12 * i, 0.1 - 0.22 * i)], mix(plume, a, 0.15 * i)) for i in range(4)]
    speckles = [circle(-0.4 + 0.3 * i, 0.15 - 0.12 * (i % 2), 0.06, plume, 8) for i in range(4)]
    return [("Body", None, (0, 1.7), [ellipse(0, 0, 1.05, 1.15, c), ellipse(0.25, -0.15, 0.65, 0.85, mix(c, (1, 1, 1), 0.5))] + speckles, 3),
            ("Spines", "Body", (-0.7, -0.35), fan, 2),
            ("Head", "Body", (0.65, 1.05), [ellipse(0, 0, 0.68, 0.56, c), ellipse(0.25, -0.02, 0.36, 0.38, mix(c, (1, 1, 1), 0.7)),
                                           poly([(-0.45, 0.3), (-0.3, 0.7), (-0.15, 0.4)], shade),
                                           poly([(0.1, 0.4), (0.3, 0.7), (0.38, 0.38)], shade)]
             + [circle(0.3, 0.1, 0.12, a, 14), circle(0.33, 0.1, 0.06, (0.02, 0.05, 0.1), 10)], 4),
            ("Jaw", "Head", (0.5, -0.1), [poly([(-0.05, 0.12), (0.2, 0.05), (0.22, -0.18), (0.05, -0.05)], (0.95, 0.8, 0.35))], 5),
            ("ArmB", "Body", (0.0, 0.45), feathered(2.2, 0.7, 3, mix(plume, (0, 0, 0), 0.25), a), 1),
            ("LegB", "Body", (-0.25, -1.0), talons(mix(c, plume, 0.4), (0.2, 0.2, 0.25), 0.62), 1),
            ("ArmF", "Body", (-0.1, 0.4), feathered(2.4, 0.8, 3, shade, a), 6),
            ("LegF", "Body", (0.2, -1.0), talons(c, (0.2, 0.2, 0.25), 0.62), 5)]


BODIES = {"bat": hollowwing, "wyvern": pyrewing, "owl": whitegale}
ZONES = {"bat": {"head": ((0.95, 0.85), (0.1, 0.1)), "body": ((1.6, 1.4), (0, 0)), "legs": ((0.9, 0.7), (0, -0.9)), "stars": 1.1},
         "wyvern": {"head": ((1.0, 0.6), (0.15, 0)), "body": ((2.0, 1.0), (0, 0)), "legs": ((1.0, 0.8), (0, -0.85)),
                    "stars": 0.75},
         "owl": {"head": ((1.3, 1.1), (0.1, 0)), "body": ((2.1, 2.2), (0, -0.1)), "legs": ((0.9, 0.6), (0, -1.35)), "stars": 0.85}}


# ---- getting about: take off, cruise, land ----

def flap(rig, length, beats, up=45, down=-35, start=0.0):
    """Both wings beating `beats` times in `length` seconds, the far one a little short of the near one."""
    ts = [start + length * i / (beats * 2) for i in range(beats * 2 + 1)]
    near = [(t, up if i % 2 == 0 else down) for i, t in enumerate(ts)]
    far = [(t, a * 0.85 - 5) for t, a in near]
    return [rig.rot("ArmF", near), rig.rot("ArmB", far)]


def tucked(rig, length, angle=35):
    return [rig.rot("LegF", [(0, 0), (0.3, angle), (length, angle)]), rig.rot("LegB", [(0, 0), (0.3, angle), (length, angle)])]


def fly(k, rig):
    """Fly: it takes off and cruises ahead, then lets the word go; Soar (the run): faster and lower,
    speeding up halfway; both end in Land, which stops the flight and lets it glide down."""
    beat = 0.5
    fly_length, soar_length = 3.0, 2.4
    flaps = lambda length: [ev(t * beat, "playSound", sound("Flap0", 2)) for t in range(int(length / beat))]
    clips = [
        {"name": "Fly", "length": fly_length, "loop": False,
         "events": [ev(0, "startFlying", "%g|%g|%g" % (k["walkSpeed"], k["takeOff"], above(k["cruise"])))] + flaps(fly_length)
         + [ev(fly_length - 0.1, "manulToggleFlying", 1)],
         "bones": flap(rig, fly_length, 6) + tucked(rig, fly_length) + [rig.rot("Body", [(0, 0), (0.5, -8), (fly_length, -8)])]},
        {"name": "Soar", "length": soar_length, "loop": False,
         "events": [ev(0, "startFlying", "%g|%g|%g" % (k["runSpeed"], k["takeOff"] * 0.6, above(k["cruise"] * 0.7))),
                    ev(1.0, "setFlyingSpeed", float(k["runSpeed"]) * 1.4)] + flaps(soar_length)
         + [ev(soar_length - 0.1, "stopFlyingRUn")],
         "bones": flap(rig, soar_length, 6, 55, -45) + tucked(rig, soar_length, 55) + [rig.rot("Body", [(0, 0), (0.4, -16), (soar_length, -16)]),
                                                                                       rig.rot("Head", [(0, 0), (0.4, -10), (soar_length, -10)])]},
        {"name": "Land", "length": 1.2, "loop": False,
         "events": [ev(0, "Stop"), ev(1.05, "playSound", "0|0|4")],
         "bones": [rig.rot("ArmF", [(0, 30), (0.3, 70), (0.9, 60), (1.2, 0)]), rig.rot("ArmB", [(0, 25), (0.3, 60), (0.9, 55), (1.2, 0)]),
                   rig.rot("LegF", [(0, 35), (0.6, -20), (1.2, 0)]), rig.rot("LegB", [(0, 35), (0.6, -15), (1.2, 0)]),
                   rig.rot("Body", [(0, -8), (0.6, 8), (1.2, 0)])]}]
    fly_word = "Fly"  # actionWords[0] of a flying monster
    ends = [{"from": s, "to": "Land", "conditions": [{"param": w, "equals": False}]} for s, w in (("Fly", fly_word), ("Soar", WORDS[RUN]))]
    ends.append({"from": "Land", "to": "Idle", "exitTime": 1})
    return clips, [("Soar", WORDS[RUN]), ("Fly", fly_word)], ends


# ---- attacks from the air ----

def airborne(a, clip, rise_at=0.02, speed=0):
    """Make an attack clip take off first: after its Stop it rises to the attack's height."""
    clip["events"] = sorted(clip["events"] + [ev(rise_at, "startFlying", "%g|%g|%g" % (speed, a["rise"], above(a["height"])))],
                            key=lambda e: e["time"])
    return clip


def spit_clip(rig, a, slot, shot):
    """It rises beating its wings, rears its head with the jaw wide through the wind-up and throws
    its shots down and ahead, then glides down."""
    w, end = a["windup"], a["windup"] + 1.4
    shots = [(0.08 * i, "%d|%g|%g" % (shot, f[0], f[1])) for i, f in enumerate(a["throws"])]
    clip = strike(a, slot, end, shots, sound("Shot"), flap(rig, end, 5) + [
        rig.rot("Head", [(0, 0), (w * 0.8, 30), (w, 34), (w + 0.1, -20), (w + 0.5, -15), (end, 0)]),
        rig.rot("Jaw", [(0, 0), (w * 0.5, -20), (w, -40), (w + 0.3, -40), (end, 0)]),
        rig.rot("Body", [(0, 0), (w, 12), (w + 0.1, -8), (end, 0)])] + tucked(rig, end))[0]
    clip["events"].append(ev(w + 0.6, "Stop"))
    return [airborne(a, clip)]


def dive_clip(rig, a, slot, shot):
    """It climbs, hangs over the target (its shadow marks where it will fall) with its talons
    spread and a screech, then folds its wings and drops on it."""
    w, end = a["windup"], a["windup"] + 1.3
    clip = strike(a, slot, end, [(0, str(shot))], sound("Dive"), [
        rig.rot("ArmF", [(0, 0), (0.25, 50), (0.5, -30), (0.75, 50), (w * 0.8, 95), (w, 100), (w + 0.15, 150), (end - 0.3, 150), (end, 0)]),
        rig.rot("ArmB", [(0, 0), (0.3, 45), (0.55, -25), (0.8, 45), (w * 0.8, 90), (w, 95), (w + 0.15, 145), (end - 0.3, 145), (end, 0)]),
        rig.rot("LegF", [(0, 0), (w * 0.7, -45), (w, -50), (end, 0)]), rig.rot("LegB", [(0, 0), (w * 0.7, -40), (w, -45), (end, 0)]),
        rig.rot("Head", [(0, 0), (w, 25), (w + 0.1, -25), (end, 0)]), rig.rot("Jaw", [(0, 0), (w * 0.8, -35), (w, -35), (w + 0.2, 0)])])[0]
    clip["events"] += [ev(a["rise"] + 0.1, "teleportToX", float(a["offset"])), ev(w * 0.6, "playSound", sound("Screech")),
                       ev(w - 0.02, "Stop")]
    clip["events"].sort(key=lambda e: e["time"])
    return [airborne(a, clip)]


def swoop_clips(rig, a, slot, shot):
    """Rise to hip height with the wings drawn back, then sweep ahead low for its loops, and land."""
    word = WORDS[slot + 2]
    w, loop = a["windup"], 0.5
    up = airborne(a, {"name": word + "Up", "length": w, "loop": False,
                      "events": [ev(0, "Stop"), ev(0.05, "playSound", sound("Screech"))],
                      "bones": [rig.rot("ArmF", [(0, 0), (w * 0.3, 60), (w * 0.6, -20), (w, 110)]),
                                rig.rot("ArmB", [(0, 0), (w * 0.3, 55), (w * 0.6, -15), (w, 105)]),
                                rig.rot("Head", [(0, 0), (w, -20)]), rig.rot("Body", [(0, 0), (w, -22)])] + tucked(rig, w, 60)})
    run = {"name": word, "length": loop, "loop": True,
           "events": [ev(0, "continuousCharge", a["loops"]), ev(0, "setFlyingSpeed", float(a["speed"])),
                      ev(0.02, "genericShoot", str(shot)), ev(0.05, "playSound", sound("Flap0", 2))],
           "bones": flap(rig, loop, 1, 70, -20) + tucked(rig, loop, 60) + [rig.rot("Body", [(0, -22), (loop, -22)]),
                                                                           rig.rot("Head", [(0, -20), (loop, -20)])]}
    land = {"name": word + "End", "length": 0.9, "loop": False,
            "events": [ev(0, "Stop"), ev(0.6, "addFatique", a["fatigue"]), ev(0.8, "playSound", "0|0|4")],
            "bones": [rig.rot("ArmF", [(0, 70), (0.4, 80), (0.9, 0)]), rig.rot("ArmB", [(0, 65), (0.4, 75), (0.9, 0)]),
                      rig.rot("Body", [(0, -22), (0.5, 6), (0.9, 0)]), rig.rot("Head", [(0, -20), (0.9, 0)])]}
    return [up, run, land]


def glow(a, k):
    """The colour an attack shows: its own, else its element's, else the monster's accent."""
    return a.get("color") or big.tint(a, k["accent"])


def spit_hazard(name, k, a):
    """A ball of the monster's element thrown with its force, trailing sparks, that bursts on the hunter."""
    c = glow(a, k)
    return {"name": name + "Spit", "layer": "EnemyAttack", "sortingLayer": "Effects", "transform": {"position": [1.6, 1.9, 0]},
            "components": [
                {"type": "Rigidbody2D", "fields": {"gravityScale": a.get("gravity", 0.6), "mass": 1, "freezeRotation": True}},
                {"type": "CircleCollider2D", "fields": {"radius": a.get("radius", 0.25), "isTrigger": True}},
                {"type": "SpriteRenderer", "fields": {"sprite": "asset:%s%s/Orb" % (big.folder(k), name), "sortingOrder": 22}},
                {"type": "AudioSource", "fields": {"volume": 0.6}},
                {"type": "DamagePlayerObject", "fields": {**big.hurt(a), "rb": "@:Rigidbody2D", "effect": "@Burst:ParticleSystem",
                                                          "bullet": True, "longestTime": 4, "hitSound": "@:AudioSource"}},
                {"type": "ThrowrableObject", "fields": {"gravity": a.get("gravity", 0.6), "zoom": True}}],
            "children": [
                {"name": "Trail", "sortingLayer": "Effects", "components": [{"type": "ParticleSystem", "fields": {
                    "looping": True, "playOnAwake": True, "duration": 1, "startLifetime": 0.35, "startSpeed": 0.4, "startSize": 0.14,
                    "startColor": hexcolor(c, 0.8), "emissionRate": 40, "spread": 360, "sortingOrder": 29}}]},
                {"name": "Burst", "sortingLayer": "Effects", "components": [{"type": "ParticleSystem", "fields": {
                    "looping": False, "playOnAwake": False, "duration": 0.3, "startLifetime": 0.45, "startSpeed": 2.6,
                    "startSize": 0.14, "startColor": hexcolor(c), "emissionRate": 0, "bursts": [{"time": 0, "count": 18}],
                    "spread": 360, "sortingOrder": 30}}]}]}


def dive_hazard(name, k, a):
    """The falling body: a box under the monster that rides down with it and hurts until it has landed."""
    return big.area_hazard(name + "Dive", (0.4, 0.6), (2.0, 1.6), big.hurt(a), a["fall"], None, glow(a, k))


def swoop_hazard(name, k, a):
    return big.area_hazard(name + "Swoop", (1.0, 1.0), (1.8, 1.4), big.hurt(a), 0.45, None, glow(a, k))


KINDS = {"spit": (spit_clip, spit_hazard), "dive": (dive_clip, dive_hazard), "swoop": (swoop_clips, swoop_hazard)}


def orb(c):
    return {"shapes": [circle(0, 0, 0.3, mix(c, (0, 0, 0), 0.2), 16), circle(0, 0, 0.2, c, 14),
                       circle(0.05, 0.05, 0.09, mix(c, (1, 1, 1), 0.7), 10)]}


def flyer_sounds(name):
    base = 110 + (sum(map(ord, name)) % 7) * 14
    return {
        "Flap0": {"sampleRate": 22050, "length": 0.25, "seed": 31, "layers": [
            {"wave": "noise", "frequency": 260, "frequencyEnd": 160, "amplitude": 0.28, "length": 0.2, "envelope": env(0.02, 0.08, 0.3, 0.08)}]},
        "Flap1": {"sampleRate": 22050, "length": 0.25, "seed": 32, "layers": [
            {"wave": "noise", "frequency": 320, "frequencyEnd": 180, "amplitude": 0.26, "length": 0.2, "envelope": env(0.02, 0.08, 0.3, 0.08)}]},
        "Screech": {"sampleRate": 22050, "length": 0.8, "seed": 33, "layers": [
            {"wave": "saw", "frequency": base * 6, "frequencyEnd": base * 4.5, "amplitude": 0.2, "length": 0.7, "envelope": env(0.03, 0.2, 0.6, 0.2)},
            {"wave": "square", "frequency": base * 9, "frequencyEnd": base * 7, "amplitude": 0.07, "length": 0.6, "envelope": env(0.03, 0.2, 0.4, 0.2)}]},
        "Shot": {"sampleRate": 22050, "length": 0.5, "seed": 34, "layers": [
            {"wave": "noise", "frequency": 1200, "frequencyEnd": 400, "amplitude": 0.3, "length": 0.4, "envelope": env(0.005, 0.15, 0.4, 0.15)},
            {"wave": "sine", "frequency": base * 2, "frequencyEnd": base, "amplitude": 0.2, "length": 0.35, "envelope": env(0.005, 0.1, 0.4, 0.1)}]},
        "Dive": {"sampleRate": 22050, "length": 0.7, "seed": 35, "layers": [
            {"wave": "noise", "frequency": 2000, "frequencyEnd": 500, "amplitude": 0.3, "length": 0.4, "envelope": env(0.01, 0.2, 0.3, 0.1)},
            {"wave": "sine", "frequency": 90, "frequencyEnd": 40, "amplitude": 0.35, "start": 0.3, "length": 0.4, "envelope": env(0.005, 0.2, 0.3, 0.15)}]}}


big.BODIES.update(BODIES)
big.ZONES.update(ZONES)
big.LOCOMOTION["fly"] = fly
big.ATTACK_KINDS.update(KINDS)
big.CHARGING.add("swoop")
big.CLIP_ORDER += FLIGHT_SOUNDS
big.SOUND_MAKERS.append(flyer_sounds)
big.KIND_SPRITES["spit"] = ("Orb", lambda k, a: orb(glow(a, k)))
