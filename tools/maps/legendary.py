"""The legendary monsters of the roster: for each a prefab (a cutout skeleton drawn larger than any
big monster, hit zones with their multipliers and a stun zone on the head, three laser points,
wind streaks turned to the side it faces, shadow, stun stars, poison cloud, rage aura, louder
sound channels, EnemyState values from the roster table, LegendaryMonsterAttacker tuning from
tools/content/legendary_tuning.py), an animator controller whose clip events drive the behaviour,
a template per attack, and sounds.

The bodies, the shared machinery of the controller and prefab, and the kinds of attack that big
monsters have come from tools/maps/bigmonsters.py and tools/maps/bigflyers.py; this module adds
the legendary bodies, the kinds "laser", "volley", "strikes" and "storm" with their templates,
and what differs for the legendary behaviour: six attacks ("Attack1" to "Attack6"), no manual
flight toggle (a flight ends by clearing its word), the particles turned after each turn.
Pictures face right (+x); the root's origin is at the feet, in world units."""
import math

import bigflyers
import bigmonsters as big
from bigmonsters import ev
from common import compact, hexcolor, mix, readable
from monsters import GROUND_Y, circle, ellipse, env, eye, poly, rot, scl

AT = "Monsters/Legendary/"

# Animator booleans by LegendaryMonsterAttacker's action index.
WORDS = ["Move", "Run", "Attack1", "Attack2", "Attack3", "Attack4", "Attack5", "Attack6", "Turn", "Tired", "Flinch",
         "Shake", "Rage", "AbleToLand", "Dying"]
STREAKS = 0  # the root's child that holds the wind streaks, for inverseParticleEffect
MOUTH = 6  # genericShoot's mode for a shot made on the mouth (any mode but 0 to 5), as big monsters shoot

# Sounds of their own, after the big monsters' (EnemyState's clips by index).
OWN_SOUNDS = ["Beam", "Thunder", "Quake", "Launch"]
CLIP_ORDER = big.CLIP_ORDER + OWN_SOUNDS


def sound(clip, channel=0):
    i = CLIP_ORDER.index(clip)
    return "%d|%d|%d" % (channel, i, i + 1)


# ---- bodies ----

def serpent(k):
    """A storm serpent: a long body in coils, a dorsal fin of lightning, a horned dragon head
    under a crown of gold, small feathered wings and a forked tail."""
    c, dark, a, plume = k["color"], k["bark"], k["accent"], k["membrane"]
    belly = mix(c, (1, 1, 1), 0.45)
    coil = [(-2.6 + 0.32 * i, 0.35 * math.sin(i * 0.9)) for i in range(16)]
    segments = [ellipse(x, y, 0.46 - 0.012 * abs(7 - i), 0.42 - 0.01 * abs(7 - i), c if i % 2 else mix(c, dark, 0.3))
                for i, (x, y) in enumerate(coil)]
    scutes = [ellipse(x, y - 0.22, 0.22, 0.1, belly) for x, y in coil[::2]]
    fin = [poly([(x - 0.15, y + 0.3), (x + 0.05, y + 0.95 + 0.15 * (i % 2)), (x + 0.18, y + 0.3)], a)
           for i, (x, y) in enumerate(coil[2:14:2])]
    tail = [poly([(-2.6, 0.2), (-3.8, 0.9), (-3.5, 0.35), (-4.0, -0.1), (-2.6, -0.25)], c),
            poly([(-3.7, 0.8), (-4.2, 1.25), (-3.85, 0.6)], a), poly([(-3.9, -0.05), (-4.4, -0.3), (-3.95, 0.15)], a)]
    crown = [poly([(x - 0.09, 0.25), (x + 0.02 * i, 0.75 + 0.12 * (i % 2)), (x + 0.09, 0.25)], a)
             for i, x in enumerate((-0.35, -0.18, 0.0, 0.18))]
    return [("Body", None, (0, 2.2), tail + segments + scutes, 3),
            ("Spines", "Body", (0, 0.05), fin, 2),
            ("Head", "Body", (2.55, 0.75), [ellipse(0, 0, 0.62, 0.4, c), poly([(0.3, 0.18), (1.05, 0.02), (1.0, -0.16), (0.3, -0.2)], c),
                                           poly([(-0.3, 0.25), (-1.05, 0.75), (-0.2, 0.05)], a),
                                           poly([(-0.15, 0.3), (-0.75, 1.05), (0.0, 0.2)], mix(a, (1, 1, 1), 0.3)),
                                           poly([(0.7, 0.1), (0.95, 0.5), (0.85, 0.05)], plume)] + crown
             + [circle(0.25, 0.1, 0.09, (1.0, 1.0, 0.7), 12), circle(0.28, 0.1, 0.04, (0.1, 0.1, 0.2), 8)], 4),
            ("Jaw", "Head", (0.4, -0.25), [poly([(-0.3, 0.05), (0.65, 0.0), (0.55, -0.16), (-0.25, -0.15)], dark),
                                           poly([(0.2, 0.0), (0.25, 0.12), (0.3, 0.0)], (1, 1, 0.95))], 3),
            ("ArmB", "Body", (1.2, 0.55), bigflyers.feathered(1.9, 0.9, 3, mix(plume, (0, 0, 0), 0.3), a), 1),
            ("LegB", "Body", (0.9, -0.3), bigflyers.talons(dark, a, 0.7), 1),
            ("ArmF", "Body", (1.0, 0.5), bigflyers.feathered(2.1, 1.0, 3, plume, a), 6),
            ("LegF", "Body", (1.3, -0.3), bigflyers.talons(c, a, 0.7), 5)]


def regent(k):
    """The fire regent: a deep-chested dragon on four legs with vast membrane wings, a crown of
    horns, a spined back and a long tail that burns at its end."""
    c, skin, a, dark = k["color"], k["membrane"], k["accent"], k["bark"]
    belly = mix(c, a, 0.5)
    tail = [poly([(-1.0, 0.3), (-2.4, 0.1), (-3.6, -0.6), (-3.8, -0.85), (-2.4, -0.3), (-1.0, -0.4)], c),
            poly([(-3.6, -0.65), (-4.3, -0.2), (-4.05, -0.7), (-4.5, -1.0), (-3.8, -0.95)], a),
            poly([(-3.8, -0.75), (-4.15, -0.5), (-4.0, -0.82)], (1, 0.95, 0.6))]
    ridge = [poly([(x - 0.16, 0.55), (x, 0.95 + 0.1 * (i % 2)), (x + 0.16, 0.55)], dark) for i, x in enumerate((-1.2, -0.7, -0.2, 0.3, 0.8))]
    neck = poly([(0.9, 0.4), (1.8, 1.5), (2.3, 1.25), (1.3, -0.2)], c)
    crown = [poly([(x, 0.2), (x - 0.55 + 0.1 * i, 0.95 + 0.1 * i), (x + 0.12, 0.25)], a) for i, x in enumerate((-0.3, -0.1, 0.1))]
    leg = lambda col: [poly([(-0.3, 0.2), (0.3, 0.2), (0.28, -0.8), (0.45, -1.25), (-0.3, -1.25), (-0.25, -0.8)], col),
                       poly([(0.35, -1.25), (0.6, -1.32), (0.4, -1.15)], a)]
    wing = lambda col, span: [poly([(0.1, 0), (-0.3, span * 0.95), (-span * 0.5, span * 0.75), (-span * 0.9, span * 0.45),
                                    (-span * 0.7, span * 0.2), (-span * 0.95, -0.05), (-0.8, -0.1)], col),
                              poly([(0, 0), (-0.3, span * 0.95), (-0.2, span * 0.95), (0.12, 0)], dark),
                              poly([(-0.25, span * 0.9), (-span * 0.9, span * 0.45), (-span * 0.85, span * 0.42)], dark),
                              poly([(-0.25, span * 0.9), (-span * 0.95, -0.05), (-span * 0.9, -0.05)], dark)]
    return [("Body", None, (0, 1.8), tail + [neck, ellipse(0, 0, 1.45, 0.8, c), ellipse(0.25, -0.35, 1.05, 0.38, belly)] + ridge, 3),
            ("Spines", "Body", (-3.9, -0.8), [circle(0, 0, 0.28, a, 14), circle(0.05, 0.05, 0.15, (1, 0.95, 0.6), 10)], 2),
            ("Head", "Body", (2.15, 1.35), [poly([(-0.4, 0.25), (0.3, 0.32), (1.05, 0.05), (1.0, -0.14), (-0.4, -0.25)], c),
                                           poly([(0.15, 0.3), (0.9, 0.1), (0.3, 0.15)], dark)] + crown
             + [circle(0.2, 0.12, 0.09, (1.0, 0.9, 0.2), 12), circle(0.23, 0.12, 0.04, (0.1, 0.02, 0), 8)], 4),
            ("Jaw", "Head", (0.3, -0.2), [poly([(-0.35, 0.0), (0.75, -0.02), (0.65, -0.2), (-0.3, -0.18)], dark),
                                          poly([(0.3, -0.02), (0.36, 0.1), (0.42, -0.02)], (1, 1, 0.9))], 3),
            ("ArmB", "Body", (0.4, 0.6), wing(mix(skin, (0, 0, 0), 0.35), 2.9), 1),
            ("LegB", "Body", (-0.9, -0.5), leg(dark), 1),
            ("ArmF", "Body", (0.2, 0.55), wing(skin, 3.2), 6),
            ("LegF", "Body", (0.9, -0.5), leg(c), 5)]


def wyrm(k):
    """The ice wyrm: a long, low, massive body on four pillar legs, a row of ice crystals along
    its back, a heavy head with backswept frost horns, and a thick tail."""
    c, shade, a = k["color"], k["bark"], k["accent"]
    light = mix(c, (1, 1, 1), 0.4)
    crystals = [poly([(x - 0.22, 0), (x - 0.05, 0.75 + 0.35 * (i % 2)), (x + 0.08, 0.9 + 0.3 * (i % 2)), (x + 0.22, 0)], a)
                for i, x in enumerate((-2.0, -1.4, -0.8, -0.2, 0.4, 1.0))]
    glints = [poly([(x - 0.05, 0.1), (x, 0.6), (x + 0.05, 0.1)], (1, 1, 1)) for x in (-1.4, -0.2, 1.0)]
    tail = poly([(-2.0, 0.45), (-3.6, 0.0), (-4.6, -0.55), (-4.7, -0.75), (-3.4, -0.5), (-2.0, -0.45)], c)
    neck = poly([(1.6, 0.45), (2.5, 0.9), (2.9, 0.55), (2.0, -0.35)], c)
    pillar = lambda col: [poly([(-0.38, 0.2), (0.38, 0.2), (0.36, -1.15), (-0.36, -1.15)], col),
                          ellipse(0, -1.15, 0.42, 0.12, shade),
                          poly([(0.15, -1.2), (0.5, -1.3), (0.3, -1.1)], (0.95, 0.98, 1.0))]
    horns = [poly([(-0.2, 0.2), (-1.1, 0.75), (-1.3, 0.6), (-0.3, 0.05)], (0.92, 0.97, 1.0)),
             poly([(-0.05, 0.25), (-0.8, 0.95), (-0.95, 0.85), (-0.15, 0.1)], light)]
    return [("Body", None, (0, 1.6), [tail, neck, ellipse(0, 0, 2.1, 0.75, c), ellipse(0.2, -0.35, 1.6, 0.32, light)], 3),
            ("Spines", "Body", (0, 0.55), crystals + glints, 2),
            ("Head", "Body", (2.85, 0.75), horns + [poly([(-0.45, 0.3), (0.3, 0.35), (1.15, 0.05), (1.1, -0.2), (-0.45, -0.3)], c),
                                                   poly([(0.2, 0.3), (0.95, 0.08), (0.3, 0.18)], shade)]
             + [circle(0.15, 0.12, 0.1, a, 12), circle(0.18, 0.12, 0.045, (0.02, 0.05, 0.12), 8)], 4),
            ("Jaw", "Head", (0.35, -0.25), [poly([(-0.4, 0.05), (0.8, 0.0), (0.7, -0.22), (-0.35, -0.2)], shade)]
             + [poly([(x, 0.0), (x + 0.06, 0.14), (x + 0.12, 0.0)], (0.95, 0.98, 1.0)) for x in (0.1, 0.35, 0.6)], 3),
            ("ArmB", "Body", (1.1, -0.45), pillar(shade), 1),
            ("LegB", "Body", (-1.5, -0.45), pillar(shade), 1),
            ("ArmF", "Body", (1.5, -0.45), pillar(c), 5),
            ("LegF", "Body", (-1.1, -0.45), pillar(c), 5)]


BODIES = {"serpent": serpent, "regent": regent, "wyrm": wyrm}
# Hit zones in the picture's units (the picture is drawn at the row's "scale").
ZONES = {"serpent": {"head": ((1.5, 0.9), (0.3, 0)), "body": ((5.0, 1.1), (-0.4, 0)), "legs": ((1.2, 0.8), (1.1, -0.75)),
                     "stars": 1.0},
         "regent": {"head": ((1.4, 0.7), (0.3, 0)), "body": ((3.0, 1.6), (0, 0)), "legs": ((2.6, 1.2), (0, -1.3)),
                    "stars": 1.0},
         "wyrm": {"head": ((1.5, 0.8), (0.35, 0)), "body": ((4.4, 1.5), (0, 0)), "legs": ((3.6, 1.2), (0, -1.3)),
                  "stars": 1.0}}


# ---- the legendary kinds: clips ----

def rising(a, clip):
    """Attacks with a "rise" are made from the air."""
    return bigflyers.airborne(a, clip) if "rise" in a else clip


def rear(rig, w, end):
    """Rearing through a wind-up of `w` seconds with the jaw wide, held until `end`."""
    return [rig.rot("Head", [(0, 0), (w * 0.8, 28), (w, 30), (end - 0.3, 24), (end, 0)]),
            rig.rot("Jaw", [(0, 0), (w * 0.6, -30), (w, -40), (end - 0.3, -40), (end, 0)]),
            rig.rot("Body", [(0, 0), (w, 10), (end - 0.3, 6), (end, 0)]),
            rig.scl("Spines", [(0, 1, 1), (w, 1.25, 1.5), (end - 0.3, 1.25, 1.5), (end, 1, 1)])]


def sweep(a, start):
    """The laser points turning from sweep[0] to sweep[1] while the beams fire."""
    first, last = a["sweep"]
    return [rot("LaserPoint%d" % p, [(0, first + rest), (start, first + rest), (start + a["fire"], last + rest),
                                     (start + a["fire"] + 0.3, rest)])
            for p, rest in enumerate(a["points"])]


def laser_clip(rig, a, slot, shot):
    """It rears with its jaw wide while the balls of light charge (the wind-up), then the beams
    run out and sweep the ground ahead."""
    end = a["charge"] + a["fire"] + 0.6
    clip = big.strike(a, slot, end, [(-a["windup"] + 0.05, "%d|%d" % (shot, m)) for m in a["modes"]], sound("Beam"),
                      rear(rig, a["charge"], end) + sweep(a, a["charge"]))[0]
    clip["events"] = [e for e in clip["events"] if e["cue"] != "playSound" or e["arg"] != sound("Beam")]
    clip["events"].append(ev(a["charge"], "playSound", sound("Beam")))
    clip["events"].sort(key=lambda e: e["time"])
    return [rising(a, clip)]


def volley_clip(rig, a, slot, shot):
    """It rears and its crest swells, then it opens its jaws and the launcher lobs shells for as
    long as it throws its head."""
    w = a["windup"]
    end = w + a["fire"] + 0.4
    shake = [(w + 0.15 + 0.3 * i, 14 if i % 2 else -6) for i in range(int(a["fire"] / 0.3) + 1)]
    return [rising(a, big.strike(a, slot, end, [(0, "%d|1" % shot)], sound("Launch"), [
        rig.rot("Head", [(0, 0), (w * 0.8, 32), (w, 35)] + shake + [(end, 0)]),
        rig.rot("Jaw", [(0, 0), (w, -45), (end - 0.2, -45), (end, 0)]),
        rig.scl("Spines", [(0, 1, 1), (w, 1.35, 1.7), (end - 0.2, 1.3, 1.6), (end, 1, 1)])])[0])]


def strikes_arg(shot, a):
    return "%d|%g|%g|%g|%g|%g" % (shot, a["time"], a["aim"], a["band"][1], a["band"][0], a["interval"])


def strikes_clip(rig, a, slot, shot):
    """It rises on its hind legs and roars at the sky, then slams down: the strikes start to fall
    around it, each marked on the ground before it lands."""
    w = a["windup"]
    end = w + a["time"] * 0.5 + 0.6
    clip = big.strike(a, slot, end, [], sound("Thunder"), [
        rig.rot("Body", [(0, 0), (w * 0.85, 22), (w, 24), (w + 0.12, -6), (end - 0.3, -3), (end, 0)]),
        rig.move("Body", [(0, 0, 0), (w, 0, 0.45), (w + 0.12, 0, -0.1), (end, 0, 0)]),
        rig.rot("Head", [(0, 0), (w, 40), (w + 0.12, -12), (end, 0)]),
        rig.rot("Jaw", [(0, 0), (w * 0.7, -40), (w, -45), (w + 0.3, 0)])])[0]
    clip["events"] += [ev(w, "onSpotShoot", strikes_arg(shot, a)), ev(w + 0.05, "playSound", sound("Quake", 1))]
    clip["events"].sort(key=lambda e: e["time"])
    return [clip]


def storm_clip(rig, a, slot, shot):
    """The sixth attack: it vanishes in a roar and comes down `offset` short of the target, then
    fires every beam it has while strikes (and shells) fall on the hunters."""
    w = a["windup"]
    end = w + a["charge"] + a["fire"] + 0.8
    borrowed = a["borrowed"]
    shots = [(0.1, "%d|%d" % (shot, m)) for m in a["modes"]]
    clip = big.strike(a, slot, end, shots, sound("Thunder"),
                      [rig.scl("Body", [(0, 1, 1), (w * 0.5, 0.2, 1.3), (w * 0.5 + 0.1, 0.2, 1.3), (w, 1, 1)])]
                      + rear(rig, w + a["charge"], end) + sweep(a, w + a["charge"]))[0]
    clip["events"] += [ev(0.02, "playSound", sound("Roar")), ev(w * 0.5, "teleportToX", float(a["offset"])),
                       ev(w + a["charge"], "playSound", sound("Beam"))]
    if "strikes" in borrowed:
        clip["events"].append(ev(w + 0.2, "onSpotShoot", strikes_arg(borrowed["strikes"], a)))
    if "barrage" in borrowed:
        clip["events"].append(ev(w + 0.4, "genericShoot", "%d|1" % borrowed["barrage"]))
    clip["events"].sort(key=lambda e: e["time"])
    return [clip]


# ---- the legendary kinds: templates ----

def gradient(c, alpha0=1.0, alpha1=1.0):
    return {"colorKeys": [{"color": list(c) + [1], "time": 0}, {"color": list(mix(c, (1, 1, 1), 0.5)) + [1], "time": 1}],
            "alphaKeys": [{"alpha": alpha0, "time": 0}, {"alpha": alpha1, "time": 1}]}


def glow(a, k):
    return a.get("color") or big.tint(a, k["accent"])


def sparks(name, c, count=16, looping=False, rate=0, size=0.12, duration=0.4):
    return {"name": name, "layer": "EnemyAttack", "sortingLayer": "Effects", "components": [{"type": "ParticleSystem", "fields": {
        "looping": looping, "playOnAwake": looping, "duration": duration, "startLifetime": 0.4, "startSpeed": 3.2, "startSize": size,
        "startColor": hexcolor(c), "emissionRate": rate, "bursts": [] if looping else [{"time": 0, "count": count}],
        "spread": 360, "sortingOrder": 30}}]}


def reach(a):
    """LongLazerMovement's and the beam's timing: charging, then running out to full length."""
    grow = 1.4
    return {"startLineLength": 0.3, "incrementLength": grow, "incrementTime": 0, "endLineLength": a["reach"],
            "boundTime": a["charge"] + a["fire"], "startDelay": a["charge"]}


def laser_hazard(name, k, a):
    """A ball of light that charges, then a beam that runs out along the laser point's forward
    and hurts whoever it touches; the beam's ribbon grows with it (its own animator)."""
    c = glow(a, k)
    r = reach(a)
    folder = big.folder(k)
    return {"name": name + "Laser%d" % a["slot"], "layer": "EnemyAttack", "sortingLayer": "Effects",
            "components": [
                {"type": "AudioSource", "fields": {"clip": "asset:%s%s/Beam" % (folder, name), "volume": 0.9, "playOnAwake": False}},
                {"type": "Animator", "fields": {"controller": "asset:%s%s/Laser%dAnimator" % (folder, name, a["slot"])}},
                {"type": "LongLazerMovement", "fields": {"lazer": "@Tip", "charge": "@Charge", **r, "chargeIncrement": [0.02, 0.02, 0]}}],
            "children": [
                {"name": "Charge", "layer": "EnemyAttack", "sortingLayer": "Effects", "transform": {"scale": [0.3, 0.3, 1]},
                 "components": [{"type": "SpriteRenderer", "fields": {"sprite": "asset:%s%s/Orb" % (folder, name), "sortingOrder": 24}}]},
                {"name": "Beam", "layer": "EnemyAttack", "sortingLayer": "Effects", "transform": {"scale": [0.001, 1, 1]},
                 "components": [{"type": "LineRenderer", "fields": {
                     "positions": [[0, 0, 0], [1, 0, 0]], "useWorldSpace": False, "startWidth": 0.7, "endWidth": 0.45,
                     "colorGradient": gradient(c, 0.95, 0.7), "sortingOrder": 23}}],
                 "children": [{"name": "Core", "layer": "EnemyAttack", "sortingLayer": "Effects", "components": [{"type": "LineRenderer", "fields": {
                     "positions": [[0, 0, 0], [1, 0, 0]], "useWorldSpace": False, "startWidth": 0.28, "endWidth": 0.16,
                     "colorGradient": gradient(mix(c, (1, 1, 1), 0.8)), "sortingOrder": 24}}]}]},
                {"name": "Tip", "layer": "EnemyAttack", "sortingLayer": "Effects",
                 "components": [{"type": "SpriteRenderer", "fields": {"sprite": "asset:%s%s/Orb" % (folder, name), "sortingOrder": 25}}],
                 "children": [sparks("Sparks", c, looping=True, rate=50)]},
                {"name": "Damage", "layer": "EnemyAttack", "sortingLayer": "Effects",
                 "components": [{"type": "RayCastDamageObject", "fields": {**big.hurt(a), "damageReactionMode": True, **r,
                                                                           "hitEffect": "@Damage/HitSpark:ParticleSystem"}}],
                 # A beam hurts once per playing of its hit sparks: at most about once a second.
                 "children": [sparks("HitSpark", c, duration=0.9)]}]}


def laser_animator(a):
    """The beam's ribbon: nothing while the ball charges, then out to its length with the reach."""
    r = reach(a)
    full = r["startDelay"] + (r["endLineLength"] - r["startLineLength"]) / r["incrementLength"] * 0.02
    end = r["boundTime"]
    keys = [(0, 0.001, 1), (r["startDelay"], 0.001, 1), (full, r["endLineLength"], 1), (end, r["endLineLength"], 1),
            (end + 0.15, r["endLineLength"], 0.01), (end + 1.2, r["endLineLength"], 0.01)]
    return {"parameters": [], "clips": [{"name": "Fire", "length": end + 1.2, "loop": False, "bones": [scl("Beam", keys)]}],
            "states": [{"name": "Fire", "clip": "Fire"}], "defaultState": "Fire", "transitions": []}


def volley_hazard(name, k, a):
    """The launcher: a glowing maw at the mouth spraying streaks (turned to the side the monster
    faces) that lobs the attack's shells until its animator ends it."""
    c = glow(a, k)
    folder = big.folder(k)
    return {"name": name + "Volley%d" % a["slot"], "layer": "EnemyAttack", "sortingLayer": "Effects",
            "transform": {"position": list(a.get("at", k["laserPoints"][0][:2])) + [0]},
            "components": [
                {"type": "AudioSource", "fields": {"clip": "asset:%s%s/Launch" % (folder, name), "volume": 0.0, "loop": True,
                                                   "playOnAwake": True}},
                {"type": "Animator", "fields": {"controller": "asset:%s%s/Volley%dAnimator" % (folder, name, a["slot"])}},
                {"type": "ComplexDisperseBullet", "fields": {
                    "dispersedBullet": "asset:%s%s/Shell%d" % (folder, name, a["slot"]), "waitSeconds": 0.1,
                    "interval": a["interval"], "randomness": a["randomness"], "rangeMin": a["band"][0], "RangeMax": a["band"][1],
                    "gravity": [1.0, 1.3, 0.8], "yVelocity": [9, 11, 8], "soundMax": 1.0, "soundIncreaseTIme": 0.4,
                    "soundTime": max(0.1, a["fire"] - 0.8), "audoSouce": "@:AudioSource"}}],
            "children": [
                {"name": "Streaks", "layer": "EnemyAttack", "sortingLayer": "Effects", "components": [{"type": "ParticleSystem", "fields": {
                    "looping": True, "playOnAwake": True, "duration": 1, "startLifetime": 0.35, "startSpeed": 5, "startSize": 0.14,
                    "startColor": hexcolor(c, 0.9), "emissionRate": 40, "angle": 20, "spread": 50, "stretched": True,
                    "lengthScale": 3, "sortingOrder": 29}}]},
                {"name": "Maw", "layer": "EnemyAttack", "sortingLayer": "Effects", "transform": {"scale": [1.4, 1.4, 1]},
                 "components": [{"type": "SpriteRenderer", "fields": {"sprite": "asset:%s%s/Orb" % (folder, name), "sortingOrder": 22}}]}]}


def volley_animator(a):
    end = 0.1 + a["fire"]
    return {"parameters": [], "clips": [{"name": "Fire", "length": end + 0.1, "loop": False,
                                         "events": [ev(end, "destroySelf")],
                                         "bones": [scl("Maw", [(0, 0.6, 0.6), (0.2, 1.5, 1.5), (end - 0.2, 1.3, 1.3), (end, 0.2, 0.2)])]}],
            "states": [{"name": "Fire", "clip": "Fire"}], "defaultState": "Fire", "transitions": []}


def shell(name, k, a):
    c = glow(a, k)
    return {"name": name + "Shell%d" % a["slot"], "layer": "EnemyAttack", "sortingLayer": "Effects",
            "components": [
                {"type": "Rigidbody2D", "fields": {"gravityScale": 1.0, "mass": 1, "freezeRotation": True, "isKinematic": True}},
                {"type": "CircleCollider2D", "fields": {"radius": 0.38, "isTrigger": True}},
                {"type": "SpriteRenderer", "fields": {"sprite": "asset:%s%s/Orb" % (big.folder(k), name), "sortingOrder": 22}},
                {"type": "AudioSource", "fields": {"clip": "asset:%s%s/Quake" % (big.folder(k), name), "volume": 0.6}},
                {"type": "ThrowrableObject", "fields": {"tracer": True, "zoom": True, "prepareRate": 0.05, "gravity": 1.0}},
                {"type": "DamagePlayerObject", "fields": {**big.hurt(a), "rb": "@:Rigidbody2D", "effect": "@Burst:ParticleSystem",
                                                          "bullet": True, "longestTime": 6, "hitSound": "@:AudioSource"}}],
            "children": [dict(sparks("Trail", c, looping=True, rate=30, size=0.16)), sparks("Burst", c, count=24, size=0.18)]}


def strike_hazard(name, k, a):
    """A mark on the ground that glows for "warn" seconds, then the strike itself (a bolt, a
    meteor, a spike of ice by the monster's element) comes down on it and hurts for a moment."""
    c = glow(a, k)
    folder = big.folder(k)
    warn = a.get("warn", 0.8)
    strike = {"name": "Strike", "sortingLayer": "Effects", "transform": {"position": [0, 2.5, 0], "scale": [0.01, 0.01, 1]},
              "components": [{"type": "SpriteRenderer", "fields": {"sprite": "asset:%s%s/Strike" % (folder, name), "sortingOrder": 26}}]}
    mark = {"name": "Sigil", "sortingLayer": "Effects", "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "asset:%s%s/Sigil" % (folder, name), "sortingOrder": 24}}]}
    hazard = big.area_hazard(name + "Strike%d" % a["slot"], (0, 1.4), (1.4, 3.0), big.hurt(a), 0.3, None, c, delay=warn,
                             extra=[mark, strike])
    hazard["transform"] = {"position": [0, GROUND_Y, 0]}  # where a strike lands: the ground line
    hazard["components"][1]["fields"]["offset"] = [0, 1.4]
    hazard["components"].insert(2, {"type": "Animator", "fields": {"controller": "asset:%s%s/Strike%dAnimator" % (folder, name, a["slot"])}})
    hazard["components"][3]["fields"]["clip"] = "asset:%s%s/Thunder" % (folder, name)
    return hazard


def strike_animator(a):
    warn = a.get("warn", 0.8)
    return {"parameters": [], "clips": [{"name": "Fall", "length": warn + 0.6, "loop": False,
                                         "bones": [scl("Sigil", [(0, 0.3, 0.3), (warn, 1.2, 1.2), (warn + 0.3, 0.01, 0.01)]),
                                                   scl("Strike", [(0, 0.01, 0.01), (warn - 0.1, 0.01, 0.01), (warn, 1, 1),
                                                                  (warn + 0.3, 1, 1), (warn + 0.5, 0.01, 0.01)])]}],
            "states": [{"name": "Fall", "clip": "Fall"}], "defaultState": "Fall", "transitions": []}


def barrage_hazard_files(name, k, a):
    return {"%s/Volley%dAnimator.json" % (name, a["slot"]): readable(volley_animator(a)),
            "%s/Shell%d.prefab" % (name, a["slot"]): readable(shell(name, k, a))}


# Files a kind needs besides its template: by kind, {path under the monster's folder: text}.
KIND_FILES = {
    "laser": lambda name, k, a: {"%s/Laser%dAnimator.json" % (name, a["slot"]): readable(laser_animator(a))},
    "storm": lambda name, k, a: {"%s/Laser%dAnimator.json" % (name, a["slot"]): readable(laser_animator(a))},
    "barrage": barrage_hazard_files,
    "strikes": lambda name, k, a: {"%s/Strike%dAnimator.json" % (name, a["slot"]): readable(strike_animator(a))},
}

big.ATTACK_KINDS.update({"laser": (laser_clip, laser_hazard), "barrage": (volley_clip, volley_hazard),
                         "strikes": (strikes_clip, strike_hazard), "storm": (storm_clip, laser_hazard)})
big.BODIES.update(BODIES)
big.ZONES.update(ZONES)


# ---- pictures ----

def strike_sprite(k):
    """What comes down: a bolt for thunder, a meteor for fire, a spike of ice for ice."""
    a = k["accent"]
    if k["element"] == "thunderDamage":
        return big.bolt_sprite(mix(a, (1, 1, 1), 0.3))
    if k["element"] == "fireDamge":
        return {"shapes": [poly([(-0.5, 0.2), (0.2, 2.5), (0.5, 2.4), (0.45, 0.1)], (1.0, 0.5, 0.1)),
                           poly([(-0.25, 0.1), (0.2, 1.8), (0.35, 1.7), (0.3, 0.0)], (1.0, 0.85, 0.4)),
                           circle(0, -1.9, 0.7, mix(k["bark"], (0, 0, 0), 0.2), 16), circle(0.1, -1.8, 0.45, a, 14)]}
    return {"shapes": [poly([(-0.7, -2.5), (-0.15, 1.6), (0.1, 2.3), (0.6, -2.5)], mix(a, (1, 1, 1), 0.3)),
                       poly([(-0.2, -2.5), (0.05, 1.2), (0.25, -2.5)], (1, 1, 1)),
                       poly([(0.4, -2.5), (0.95, -0.5), (1.1, -2.5)], a), poly([(-1.1, -2.5), (-0.8, -1.0), (-0.45, -2.5)], a)]}


def own_sprites(name, k):
    a = k["accent"]
    return {name + "/Orb": bigflyers.orb(mix(a, (1, 1, 1), 0.2)),
            name + "/Sigil": {"shapes": [ellipse(0, 0.05, 1.0, 0.22, mix(a, (0, 0, 0), 0.1)), ellipse(0, 0.05, 0.75, 0.14, mix(a, (1, 1, 1), 0.5))]},
            name + "/Strike": strike_sprite(k)}


# ---- sounds: deeper and louder than any big monster's ----

def legend_sounds(name):
    base = 45 + (sum(map(ord, name)) % 5) * 6
    return {
        "Growl": {"sampleRate": 22050, "length": 0.9, "seed": 41, "layers": [
            {"wave": "saw", "frequency": base * 1.4, "frequencyEnd": base, "amplitude": 0.35, "length": 0.85, "envelope": env(0.05, 0.3, 0.7, 0.2)},
            {"wave": "noise", "frequency": 220, "amplitude": 0.15, "length": 0.8, "envelope": env(0.05, 0.3, 0.6, 0.2)}]},
        "Roar": {"sampleRate": 22050, "length": 2.0, "seed": 42, "layers": [
            {"wave": "saw", "frequency": base * 2.2, "frequencyEnd": base * 1.1, "amplitude": 0.4, "length": 1.9, "envelope": env(0.1, 0.4, 0.8, 0.4)},
            {"wave": "square", "frequency": base, "frequencyEnd": base * 0.7, "amplitude": 0.2, "length": 1.9, "envelope": env(0.1, 0.4, 0.7, 0.4)},
            {"wave": "noise", "frequency": 500, "amplitude": 0.18, "length": 1.8, "envelope": env(0.1, 0.4, 0.6, 0.4)}]},
        "Die": {"sampleRate": 22050, "length": 2.4, "seed": 43, "layers": [
            {"wave": "saw", "frequency": base * 2.5, "frequencyEnd": base * 0.4, "amplitude": 0.4, "length": 2.3, "envelope": env(0.05, 0.6, 0.6, 0.6)},
            {"wave": "noise", "frequency": 300, "amplitude": 0.15, "length": 2.2, "envelope": env(0.05, 0.6, 0.5, 0.6)}]},
        "Beam": {"sampleRate": 22050, "length": 1.6, "seed": 44, "layers": [
            {"wave": "square", "frequency": base * 8, "frequencyEnd": base * 5, "amplitude": 0.18, "length": 1.5, "envelope": env(0.05, 0.3, 0.7, 0.3)},
            {"wave": "noise", "frequency": 3000, "amplitude": 0.12, "length": 1.5, "envelope": env(0.05, 0.3, 0.6, 0.3)},
            {"wave": "sine", "frequency": base * 2, "amplitude": 0.3, "length": 1.5, "envelope": env(0.05, 0.3, 0.8, 0.3)}]},
        "Thunder": {"sampleRate": 22050, "length": 1.2, "seed": 45, "layers": [
            {"wave": "noise", "frequency": 4000, "frequencyEnd": 300, "amplitude": 0.45, "length": 0.5, "envelope": env(0.001, 0.2, 0.4, 0.2)},
            {"wave": "sine", "frequency": 55, "frequencyEnd": 28, "amplitude": 0.5, "start": 0.05, "length": 1.1, "envelope": env(0.005, 0.4, 0.5, 0.4)}]},
        "Quake": {"sampleRate": 22050, "length": 1.0, "seed": 46, "layers": [
            {"wave": "sine", "frequency": 40, "frequencyEnd": 25, "amplitude": 0.55, "length": 0.95, "envelope": env(0.01, 0.4, 0.5, 0.3)},
            {"wave": "noise", "frequency": 180, "amplitude": 0.25, "length": 0.9, "envelope": env(0.01, 0.3, 0.5, 0.3)}]},
        "Launch": {"sampleRate": 22050, "length": 0.8, "seed": 47, "layers": [
            {"wave": "noise", "frequency": 1600, "frequencyEnd": 500, "amplitude": 0.35, "length": 0.6, "envelope": env(0.005, 0.2, 0.5, 0.2)},
            {"wave": "sine", "frequency": base * 3, "frequencyEnd": base * 1.5, "amplitude": 0.3, "length": 0.7, "envelope": env(0.005, 0.2, 0.5, 0.2)}]}}


# ---- the animator controller and the prefab ----

def controller(k, parts):
    """The big monsters' controller with the legendary words: each attack knows its slot, the
    turns of its laser points and, for the sixth, the templates it borrows; a flight ends by
    clearing its word, the big monsters' kinds shoot from the mouth, and the streaks follow
    every turn."""
    attacks = [dict(a, slot=i, points=[p[2] for p in k["laserPoints"]]) for i, a in enumerate(k["attacks"])]
    index = big.shot_indices(attacks)
    for a in attacks:
        if "uses" in a:
            a["borrowed"] = {attacks[s]["kind"]: index[s] for s in a["uses"] if s in index}
    animator, bullets = big.controller({**k, "attacks": attacks}, parts, WORDS)
    for clip in animator["clips"]:
        for e in clip.get("events", []):
            if e["cue"] == "manulToggleFlying":
                e["cue"], e["arg"] = "finishMovement", WORDS.index("Move")
            if e["cue"] == "genericShoot" and "|" not in e["arg"]:
                e["arg"] = "%s|%d" % (e["arg"], MOUTH)
        if clip["name"] in ("Idle", "Turn"):
            clip.setdefault("events", []).append(ev(0.32 if clip["name"] == "Turn" else 0, "inverseParticleEffect", str(STREAKS)))
            clip["events"].sort(key=lambda e: e["time"])
    return animator, bullets


def monster(record, k, parts, bullets):
    m = big.monster(record, k, parts, bullets, "LegendaryMonsterAttacker", CLIP_ORDER)
    behaviour = next(c for c in m["components"] if c["type"] == "LegendaryMonsterAttacker")["fields"]
    behaviour["lazerReferencePts"] = ["@LaserPoint%d" % i for i in range(3)]
    streaks = {"name": "Streaks", "sortingLayer": "Effects", "transform": {"position": [0, 2.4, 0]},
               "components": [{"type": "ParticleSystem", "fields": {
                   "looping": True, "playOnAwake": True, "duration": 1, "startLifetime": 0.6, "startSpeed": 3.5, "startSize": 0.09,
                   "startColor": hexcolor(k["rageGlow"], 0.55), "emissionRate": 14, "angle": 180, "spread": 30, "shapeRadius": 1.6,
                   "stretched": True, "lengthScale": 1, "sortingOrder": 29}}]}
    points = [{"name": "LaserPoint%d" % i, "transform": {"position": [x, y, 0], "rotation": r}}
              for i, (x, y, r) in enumerate(k["laserPoints"])]
    m["children"] = [streaks] + m["children"] + points
    for channel in next(c for c in m["children"] if c["name"] == "Audio")["children"]:
        channel["components"][0]["fields"]["volume"] = 1.0
    return m


def extra(name, k):
    out = {AT + path + ".sprite": compact(sprite) for path, sprite in own_sprites(name, k).items()}
    for slot, a in enumerate(k["attacks"]):
        for path, text in KIND_FILES.get(a["kind"], lambda *_: {})(name, k, dict(a, slot=slot)).items():
            out[AT + path] = text
    return out


LEGENDARY = {"class": "Legendary", "folder": AT, "controller": controller, "monster": monster,
             "sounds": big.SOUND_MAKERS + [legend_sounds], "extra": extra}


def files(roster, tuning):
    """{path under assets/: file text} for every legendary monster that has tuning."""
    return big.files(roster, tuning, LEGENDARY)
