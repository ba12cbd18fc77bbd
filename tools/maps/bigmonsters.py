"""The big monsters of the roster that have a body here: for each a prefab (cutout skeleton, hit
zones with their multipliers and a stun zone on the head, shadow, sound channels, stun stars,
poison cloud and rage aura, EnemyState values from the roster table, BigMonsterAttacker tuning
from tools/content/big_tuning.py), an animator controller whose clip events drive the behaviour,
a hazard per attack, and sounds.

A big monster is added by giving it a row in big_tuning.BIG_MONSTERS (tuning and attacks) and, if
no body kind fits it, a body in BODIES below; the attack kinds in ATTACK_KINDS are shared. A module
with more bodies, kinds, ways of moving or sounds adds them to the tables here (tools/maps/bigflyers.py
does so for the flyers).
Pictures face right (+x); the root's origin is at the feet, in world units."""
import math

from common import compact, hexcolor, mix, readable
from monsters import GROUND_Y, bone_nodes, circle, ellipse, env, eye, poly, pos, rot, scl

AT = "Monsters/Big/"
PICTURE = "Picture"


def folder(k):
    """Where a monster's files go: a row of another class names its own folder."""
    return k.get("folder", AT)


# Animator booleans by BigMonsterAttacker's action index.
WORDS = ["Move", "Run", "WeakAttack", "NormalAttack1", "NormalAttack2", "ChargeAttack1", "ChargeAttack2", "Turn", "Tired",
         "Flinch", "Shake", "Rage"]
MOVE, RUN, TURN, TIRED, FLINCH, SHAKE, RAGE = 0, 1, 7, 8, 9, 10, 11


# ---- bodies: (bone, parent, local position, shapes, sorting order) ----

def bear(k):
    """A heavy four-legged walker with a bark-plated back and a ridge of thorns."""
    c, bark, a = k["color"], k["bark"], k["accent"]
    light = mix(c, (1, 0.95, 0.85), 0.25)
    dark = mix(c, (0, 0, 0), 0.35)
    plates = [poly([(-1.3, 0.35), (-0.7, 0.8), (-0.2, 0.55), (-0.8, 0.2)], bark),
              poly([(-0.35, 0.55), (0.2, 0.9), (0.7, 0.6), (0.1, 0.35)], bark),
              poly([(0.55, 0.55), (1.0, 0.7), (1.3, 0.35), (0.8, 0.25)], bark)]
    thorns = [poly([(x - 0.12, 0), (x + 0.02, 0.45 + 0.1 * (i % 2)), (x + 0.12, 0)], a) for i, x in enumerate([-1.0, -0.55, -0.1, 0.35, 0.8])]
    leg = lambda col, w: [poly([(-w, 0.2), (w, 0.2), (w * 0.85, -0.95), (-w * 0.85, -0.95)], col),
                          ellipse(0.05, -0.95, w * 1.05, 0.14, col)]
    claws = [poly([(0.08 + 0.1 * i, -1.0), (0.2 + 0.1 * i, -1.12), (0.14 + 0.1 * i, -0.96)], a) for i in range(3)]
    return [("Body", None, (0, 1.45), [ellipse(0, 0, 1.55, 0.85, c), ellipse(0.2, -0.35, 1.0, 0.4, light)] + plates, 3),
            ("Spines", "Body", (0, 0.62), thorns, 2),
            ("Head", "Body", (1.45, 0.3), [ellipse(0, 0, 0.58, 0.47, c), ellipse(0.42, -0.12, 0.32, 0.22, light),
                                          circle(0.72, -0.06, 0.09, (0.08, 0.06, 0.05), 12), circle(-0.18, 0.4, 0.15, dark, 12),
                                          poly([(0.0, 0.22), (0.35, 0.3), (0.35, 0.2)], bark)] + eye(0.25, 0.12, 0.08), 4),
            ("Jaw", "Head", (0.35, -0.25), [poly([(-0.2, 0.05), (0.38, 0.02), (0.3, -0.1), (-0.15, -0.08)], dark),
                                            poly([(0.05, 0.02), (0.1, 0.1), (0.15, 0.02)], (0.95, 0.92, 0.85))], 3),
            ("ArmB", "Body", (0.65, -0.45), leg(dark, 0.24), 1),
            ("LegB", "Body", (-1.2, -0.4), leg(dark, 0.28), 1),
            ("ArmF", "Body", (0.95, -0.45), leg(c, 0.26) + claws, 5),
            ("LegF", "Body", (-0.95, -0.4), leg(c, 0.3), 5)]


BODIES = {"bear": bear}


# ---- the walkers' and chargers' bodies ----

def stump(k):
    """A walking tree stump, tall and narrow: a maw in its trunk, a crown of poisoned twigs, root
    feet and two tendrils for arms."""
    c, bark, a = k["color"], k["bark"], k["accent"]
    dark = mix(bark, (0, 0, 0), 0.4)
    grooves = [poly([(x - 0.04, -0.95), (x + 0.04, -0.95), (x + 0.06 + 0.05 * i, 1.2), (x - 0.02 + 0.05 * i, 1.2)], bark)
               for i, x in enumerate((-0.55, -0.15, 0.3))]
    crown = [poly([(x - 0.08, 0), (x + 0.08, 0), (x + 0.4 * d, 0.6 + 0.1 * (i % 2))], bark)
             for i, (x, d) in enumerate([(-0.7, -1), (-0.3, -0.4), (0.05, 0.3), (0.4, 1)])]
    leaves = [circle(x, y, r, a, 12) for x, y, r in [(-0.95, 0.55, 0.22), (-0.45, 0.75, 0.26), (0.2, 0.72, 0.24),
                                                      (0.75, 0.55, 0.22), (-0.1, 0.95, 0.2)]]
    spread = [(-0.28, 0.1), (0.28, 0.1), (0.35, -0.55), (0.75, -1.05), (0.2, -1.1), (-0.1, -0.75), (-0.45, -1.1), (-0.5, -1.02)]
    root = lambda col, d: [poly(spread if d > 0 else [(-x, y) for x, y in reversed(spread)], col)]
    tendril = lambda col: [poly([(-0.12, 0.1), (0.14, 0.1), (0.3, -0.6), (0.2, -1.2), (0.42, -1.45), (0.1, -1.35),
                                 (-0.05, -0.7)], col), poly([(0.2, -1.3), (0.5, -1.55), (0.3, -1.25)], a)]
    teeth = [poly([(x, 0.12), (x + 0.08, -0.12), (x + 0.16, 0.12)], (0.85, 0.8, 0.6)) for x in (-0.3, -0.1, 0.1, 0.3)]
    return [("Body", None, (0, 2.05), [ellipse(0, 0.1, 0.95, 1.25, c)] + grooves, 3),
            ("Spines", "Body", (0, 1.2), crown + leaves, 2),
            ("Head", "Body", (0.62, 0.25), [ellipse(0, 0, 0.55, 0.5, c), ellipse(0.1, -0.05, 0.4, 0.28, dark)] + teeth
             + [circle(-0.15, 0.35, 0.1, a, 10), circle(0.2, 0.35, 0.1, a, 10), circle(-0.15, 0.35, 0.04, (0.1, 0.1, 0.05), 8),
                circle(0.2, 0.35, 0.04, (0.1, 0.1, 0.05), 8)], 4),
            ("Jaw", "Head", (0.1, -0.3), [poly([(-0.45, 0.05), (0.5, 0.05), (0.4, -0.22), (-0.35, -0.2)], bark)]
             + [poly([(x, -0.02), (x + 0.07, 0.16), (x + 0.14, -0.02)], (0.85, 0.8, 0.6)) for x in (-0.25, 0, 0.25)], 3),
            ("ArmB", "Body", (-0.55, 0.55), tendril(dark), 1),
            ("LegB", "Body", (-0.35, -0.95), root(dark, -1), 1),
            ("ArmF", "Body", (0.7, 0.45), tendril(bark), 5),
            ("LegF", "Body", (0.35, -0.95), root(bark, 1), 5)]


def croc(k):
    """A long, low, rock-plated crawler with a heavy jaw, a tail and geodes along its back."""
    c, rock, a = k["color"], k["bark"], k["accent"]
    light = mix(c, (1, 1, 1), 0.2)
    dark = mix(c, (0, 0, 0), 0.35)
    plates = [poly([(x - 0.35, 0.3), (x - 0.15, 0.62), (x + 0.25, 0.6), (x + 0.38, 0.28)], rock) for x in (-1.2, -0.45, 0.3, 1.05)]
    tail = poly([(-1.6, 0.35), (-3.4, 0.05), (-3.6, -0.05), (-1.7, -0.35)], c)
    gems = [poly([(x - 0.14, 0), (x - 0.05, 0.38 + 0.12 * (i % 2)), (x + 0.06, 0.42), (x + 0.14, 0)], a)
            for i, x in enumerate((-1.5, -0.8, -0.1, 0.6))]
    leg = lambda col: [poly([(-0.22, 0.15), (0.22, 0.15), (0.3, -0.45), (0.45, -0.55), (-0.25, -0.55)], col),
                       poly([(0.25, -0.55), (0.5, -0.62), (0.35, -0.5)], (0.9, 0.88, 0.8))]
    teeth = [poly([(x, 0), (x + 0.06, -0.14), (x + 0.12, 0)], (0.95, 0.93, 0.85)) for x in (0.1, 0.35, 0.6, 0.85)]
    return [("Body", None, (0, 0.95), [tail, ellipse(0, 0, 1.9, 0.58, c), ellipse(0.2, -0.25, 1.4, 0.28, light)] + plates, 3),
            ("Spines", "Body", (0, 0.55), gems, 2),
            ("Head", "Body", (1.75, 0.15), [poly([(-0.4, 0.35), (0.45, 0.3), (1.3, 0.05), (1.25, -0.1), (-0.4, -0.2)], c),
                                           poly([(-0.2, 0.38), (0.35, 0.55), (0.5, 0.3)], rock)] + teeth
             + eye(0.2, 0.22, 0.08), 4),
            ("Jaw", "Head", (0.0, -0.15), [poly([(-0.35, 0.05), (1.2, 0.02), (1.1, -0.18), (-0.3, -0.3)], dark)]
             + [poly([(x, 0.0), (x + 0.06, 0.13), (x + 0.12, 0.0)], (0.95, 0.93, 0.85)) for x in (0.25, 0.55, 0.85)], 3),
            ("ArmB", "Body", (0.9, -0.3), leg(dark), 1),
            ("LegB", "Body", (-1.15, -0.3), leg(dark), 1),
            ("ArmF", "Body", (1.15, -0.3), leg(c), 5),
            ("LegF", "Body", (-0.9, -0.3), leg(c), 5)]


def toad(k):
    """A squat, wide swamp toad: a broad flat head with eyes on top, acid glands on its back, big
    folded hind legs and short arms."""
    c, dark, a = k["color"], k["bark"], k["accent"]
    light = mix(c, (1, 1, 0.8), 0.3)
    warts = [circle(x, y, 0.08, dark, 8) for x, y in [(-0.9, 0.3), (-0.4, 0.7), (0.3, 0.6), (-1.1, -0.2), (0.7, 0.2)]]
    glands = sum([[circle(x, y, r, a, 14), circle(x + 0.05, y + 0.06, r * 0.4, mix(a, (1, 1, 1), 0.5), 10)]
                  for x, y, r in [(-0.7, 0, 0.24), (-0.15, 0.18, 0.28), (0.4, 0.05, 0.2)]], [])
    thigh = lambda col: [ellipse(0, -0.05, 0.62, 0.42, col), poly([(-0.25, -0.35), (0.25, -0.4), (0.8, -0.74), (0.85, -0.8),
                                                                  (-0.3, -0.8)], col)]
    arm = lambda col: [poly([(-0.13, 0.1), (0.13, 0.1), (0.18, -0.52), (0.38, -0.6), (-0.15, -0.6)], col)]
    return [("Body", None, (0, 1.05), [ellipse(0, 0, 1.75, 0.85, c), ellipse(0.3, -0.38, 1.2, 0.4, light)] + warts, 3),
            ("Spines", "Body", (-0.3, 0.65), glands, 2),
            ("Head", "Body", (1.4, 0.15), [ellipse(0.25, 0, 1.0, 0.45, c), circle(0.0, 0.42, 0.2, light, 14),
                                          circle(0.5, 0.38, 0.18, light, 14)] + eye(0.03, 0.45, 0.1) + eye(0.52, 0.4, 0.09), 4),
            ("Jaw", "Head", (0.35, -0.28), [poly([(-0.55, 0.05), (0.75, 0.1), (0.6, -0.15), (-0.45, -0.2)], dark),
                                            ellipse(0.55, -0.02, 0.18, 0.07, mix(a, (1, 0.4, 0.5), 0.5))], 3),
            ("ArmB", "Body", (1.0, -0.45), arm(dark), 1),
            ("LegB", "Body", (-1.3, -0.25), thigh(dark), 1),
            ("ArmF", "Body", (1.3, -0.45), arm(c), 5),
            ("LegF", "Body", (-1.0, -0.3), thigh(c), 5)]


def shell(k):
    """A sand swimmer under a high banded dome, a tall fin on its back, a shovel snout and stubby legs."""
    c, bark, a = k["color"], k["bark"], k["accent"]
    light = mix(c, (1, 1, 0.9), 0.3)
    dome = [(1.7 * math.cos(math.pi * i / 16), -0.3 + 1.25 * math.sin(math.pi * i / 16)) for i in range(17)]
    bands = [poly([(1.7 * math.cos(t - 0.05), -0.3 + 1.25 * math.sin(t - 0.05)), (1.7 * math.cos(t + 0.05), -0.3 + 1.25 * math.sin(t + 0.05)),
                   (1.2 * math.cos(t + 0.05), -0.3 + 0.85 * math.sin(t + 0.05)), (1.2 * math.cos(t - 0.05), -0.3 + 0.85 * math.sin(t - 0.05))], bark)
             for t in (0.5, 1.0, 1.5, 2.0, 2.5)]
    fin = [poly([(-0.7, 0), (0.5, 0), (-0.15, 1.45), (-0.55, 1.35)], a),
           poly([(-0.35, 0), (-0.25, 0), (-0.3, 1.3)], mix(a, (0, 0, 0), 0.3)), poly([(0.0, 0), (0.1, 0), (-0.2, 1.2)], mix(a, (0, 0, 0), 0.3))]
    stub = lambda col: [poly([(-0.3, 0.1), (0.3, 0.1), (0.36, -0.62), (-0.36, -0.62)], col)]
    return [("Body", None, (0, 1.35), [ellipse(0, -0.4, 1.65, 0.42, light), poly(dome, c)] + bands, 3),
            ("Spines", "Body", (-0.1, 0.85), fin, 2),
            ("Head", "Body", (1.65, -0.3), [poly([(-0.3, 0.3), (0.5, 0.25), (1.0, -0.05), (0.95, -0.3), (-0.3, -0.3)], c),
                                           poly([(0.55, 0.22), (1.1, -0.02), (1.05, -0.12), (0.5, 0.1)], bark)] + eye(0.25, 0.1, 0.07), 4),
            ("Jaw", "Head", (0.35, -0.28), [poly([(-0.4, 0.05), (0.55, 0.05), (0.45, -0.1), (-0.35, -0.12)], bark)], 3),
            ("ArmB", "Body", (0.7, -0.72), stub(bark), 1),
            ("LegB", "Body", (-1.3, -0.72), stub(bark), 1),
            ("ArmF", "Body", (1.0, -0.72), stub(c), 5),
            ("LegF", "Body", (-1.0, -0.72), stub(c), 5)]


def drake(k):
    """A long-legged sun lizard: a neck raised high, swept horns, a spined sail and a tail to the ground."""
    c, dark, a = k["color"], k["bark"], k["accent"]
    light = mix(c, (1, 1, 0.8), 0.35)
    tail = poly([(-1.0, 0.3), (-3.2, -0.95), (-3.6, -1.25), (-3.0, -1.1), (-1.0, -0.35)], c)
    neck = poly([(0.7, 0.35), (1.4, 1.2), (1.8, 0.95), (1.05, -0.15)], c)
    sail = [poly([(-1.0, 0), (-0.75, 0.9), (-0.3, 1.25), (0.2, 1.15), (0.6, 0.75), (0.8, 0)], a)] + \
           [poly([(x - 0.04, 0), (x + 0.04, 0), (x * 0.8 + 0.02, h)], dark) for x, h in [(-0.7, 0.85), (-0.3, 1.2), (0.15, 1.1), (0.5, 0.75)]]
    leg = lambda col: [poly([(-0.22, 0.15), (0.22, 0.15), (0.2, -0.8), (0.12, -1.45), (0.42, -1.55), (0.42, -1.62),
                             (-0.2, -1.62), (-0.12, -0.8)], col)]
    return [("Body", None, (0, 2.0), [tail, neck, ellipse(0, 0, 1.25, 0.62, c), ellipse(0.15, -0.3, 0.95, 0.28, light)], 3),
            ("Spines", "Body", (-0.2, 0.45), sail, 2),
            ("Head", "Body", (1.65, 1.1), [poly([(-0.3, 0.2), (0.2, 0.3), (0.8, 0.05), (0.8, -0.1), (-0.3, -0.2)], c),
                                          poly([(-0.25, 0.2), (-0.7, 0.62), (-0.05, 0.28)], a),
                                          poly([(-0.1, 0.25), (-0.4, 0.7), (0.05, 0.3)], mix(a, (0, 0, 0), 0.2))] + eye(0.15, 0.1, 0.07), 4),
            ("Jaw", "Head", (0.2, -0.15), [poly([(-0.3, 0), (0.65, -0.02), (0.55, -0.15), (-0.25, -0.15)], dark)], 3),
            ("ArmB", "Body", (0.55, -0.4), leg(dark), 1),
            ("LegB", "Body", (-0.95, -0.4), leg(dark), 1),
            ("ArmF", "Body", (0.8, -0.4), leg(c), 5),
            ("LegF", "Body", (-0.7, -0.4), leg(c), 5)]


def stag(k):
    """A tall storm stag on long thin legs, its head high on a maned neck under branching antlers."""
    c, dark, a = k["color"], k["bark"], k["accent"]
    light = mix(c, (1, 1, 1), 0.3)
    neck = poly([(0.75, 0.25), (1.35, 1.1), (1.75, 0.92), (1.2, -0.25)], c)
    mane = [poly([(0.8 + 0.18 * i, 0.35 + 0.28 * i), (0.95 + 0.18 * i, 0.5 + 0.28 * i), (0.7 + 0.18 * i, 0.6 + 0.28 * i)], a)
            for i in range(3)]
    beam = lambda dx, col: [poly([(dx - 0.06, 0), (dx + 0.06, 0), (dx - 0.45, 1.35)], col),
                            poly([(dx - 0.2, 0.5), (dx - 0.14, 0.56), (dx + 0.28, 1.0)], col),
                            poly([(dx - 0.33, 0.92), (dx - 0.28, 0.98), (dx + 0.02, 1.4)], col),
                            poly([(dx - 0.1, 0.3), (dx - 0.05, 0.36), (dx - 0.8, 0.9)], col)]
    leg = lambda col: [poly([(-0.16, 0.15), (0.16, 0.15), (0.1, -1.0), (0.08, -2.1), (-0.08, -2.1), (-0.08, -1.0)], col),
                       poly([(-0.12, -2.05), (0.14, -2.05), (0.2, -2.25), (-0.12, -2.25)], dark)]
    return [("Body", None, (0, 2.6), [neck, ellipse(0, 0, 1.35, 0.55, c), ellipse(0.1, -0.25, 1.0, 0.25, light)] + mane, 3),
            ("Head", "Body", (1.6, 1.05), [poly([(-0.25, 0.2), (0.25, 0.22), (0.75, -0.1), (0.7, -0.25), (-0.2, -0.2)], c),
                                          poly([(-0.2, 0.15), (-0.45, 0.4), (-0.05, 0.22)], dark)] + eye(0.15, 0.05, 0.06), 4),
            ("Spines", "Head", (-0.05, 0.2), beam(0, a) + beam(0.2, mix(a, (0, 0, 0), 0.25)), 2),
            ("Jaw", "Head", (0.3, -0.2), [poly([(-0.3, 0.02), (0.4, 0), (0.35, -0.1), (-0.25, -0.1)], dark)], 3),
            ("ArmB", "Body", (0.7, -0.35), leg(dark), 1),
            ("LegB", "Body", (-1.1, -0.35), leg(dark), 1),
            ("ArmF", "Body", (0.95, -0.35), leg(c), 5),
            ("LegF", "Body", (-0.85, -0.35), leg(c), 5)]


def brute(k):
    """A hunched basalt ape walking on two hammer fists, lava in its cracks and vents on its shoulders."""
    c, rock, a = k["color"], k["bark"], k["accent"]
    cracks = [poly([(x, y), (x + 0.35, y - 0.25), (x + 0.38, y - 0.2), (x + 0.05, y + 0.04)], a)
              for x, y in [(-0.8, 0.4), (-0.3, -0.2), (0.2, 0.5), (-0.6, -0.6), (0.5, -0.3)]]
    vents = sum([[poly([(x - 0.25, 0), (x + 0.25, 0), (x + 0.09, 0.5), (x - 0.09, 0.5)], rock), circle(x, 0.5, 0.08, a, 10)]
                 for x in (-0.7, -0.15, 0.4)], [])
    arm = lambda col: [poly([(-0.3, 0.25), (0.3, 0.25), (0.28, -1.95), (-0.25, -1.95)], col),
                       poly([(-0.55, -1.9), (0.6, -1.9), (0.62, -2.75), (-0.55, -2.75)], rock),
                       poly([(-0.4, -2.2), (0.4, -2.25), (0.42, -2.18), (-0.38, -2.12)], a)]
    leg = lambda col: [poly([(-0.3, 0.15), (0.3, 0.15), (0.35, -1.45), (-0.35, -1.45)], col),
                       ellipse(0.05, -1.45, 0.4, 0.1, rock)]
    return [("Body", None, (0, 2.3), [ellipse(0.1, 0, 1.25, 1.05, c, rot=-0.3), ellipse(0.45, -0.35, 0.6, 0.45, rock)] + cracks, 3),
            ("Spines", "Body", (-0.2, 0.85), vents, 2),
            ("Head", "Body", (1.0, 0.0), [ellipse(0, 0, 0.45, 0.38, c), poly([(-0.35, 0.2), (0.45, 0.22), (0.42, 0.05), (-0.3, 0.08)], rock),
                                         circle(0.15, 0.02, 0.07, a, 10), circle(0.35, 0.02, 0.06, a, 10)], 4),
            ("Jaw", "Head", (0.15, -0.25), [poly([(-0.3, 0.05), (0.4, 0.05), (0.35, -0.15), (-0.25, -0.15)], rock),
                                            poly([(0.22, 0.02), (0.3, 0.2), (0.35, 0.02)], (0.9, 0.85, 0.75))], 3),
            ("ArmB", "Body", (0.35, 0.5), arm(rock), 1),
            ("LegB", "Body", (-0.9, -0.8), leg(rock), 1),
            ("ArmF", "Body", (0.9, 0.5), arm(c), 5),
            ("LegF", "Body", (-0.6, -0.8), leg(c), 5)]


def mammoth(k):
    """A shaggy ice mammoth: a high domed back ridged with ice, a great head, a trunk between long
    curved tusks, and pillar legs."""
    c, shade, a = k["color"], k["bark"], k["accent"]
    fringe = poly([(-1.55, -0.3)] + [(-1.4 + 0.25 * i, -0.75 - 0.2 * (i % 2)) for i in range(12)] + [(1.55, -0.3)], shade)
    ice = [poly([(x - 0.14, 0), (x + 0.14, 0), (x + 0.02, 0.45 + 0.15 * (i % 2))], a) for i, x in enumerate((-1.0, -0.55, -0.1, 0.35))]
    pillar = lambda col: [poly([(-0.32, 0.15), (0.32, 0.15), (0.3, -1.42), (-0.3, -1.42)], col),
                          ellipse(0, -1.42, 0.36, 0.1, shade)]
    return [("Body", None, (0, 2.4), [ellipse(0, 0, 1.6, 1.1, c), ellipse(-0.4, 0.45, 1.0, 0.7, c), fringe], 3),
            ("Spines", "Body", (-0.3, 1.0), ice, 2),
            ("Head", "Body", (1.45, 0.2), [ellipse(0, 0, 0.7, 0.65, c), ellipse(-0.3, -0.05, 0.35, 0.5, shade)] + eye(0.25, 0.15, 0.07), 4),
            ("Jaw", "Head", (0.45, -0.35), [poly([(-0.15, 0.1), (0.15, 0.1), (0.25, -0.9), (0.45, -1.3), (0.3, -1.4), (0.05, -1.0),
                                                  (-0.1, -0.4)], c),
                                            poly([(-0.1, -0.1), (0.6, -0.5), (1.2, -0.2), (1.3, 0.15), (1.1, -0.05), (0.6, -0.3),
                                                  (0.0, 0.05)], (0.95, 0.97, 1.0))], 5),
            ("ArmB", "Body", (0.65, -0.9), pillar(shade), 1),
            ("LegB", "Body", (-1.25, -0.9), pillar(shade), 1),
            ("ArmF", "Body", (1.0, -0.9), pillar(c), 5),
            ("LegF", "Body", (-0.9, -0.9), pillar(c), 5)]


BODIES.update({"stump": stump, "croc": croc, "toad": toad, "shell": shell, "drake": drake, "stag": stag, "brute": brute,
               "mammoth": mammoth})

# Hit zones of a body: (size, offset) of the head zone (on the head bone, it stuns), the body zone
# and the leg zone (on the body bone), and the height of the stun stars over the head.
ZONES = {"bear": {"head": ((1.1, 0.9), (0.15, 0)), "body": ((3.0, 1.5), (0, 0.05)), "legs": ((2.8, 0.9), (0, -0.95)),
                  "stars": 0.75},
         "stump": {"head": ((1.2, 1.1), (0.05, 0)), "body": ((1.9, 2.5), (0, 0.1)), "legs": ((1.8, 0.9), (0, -1.5)),
                   "stars": 0.8},
         "croc": {"head": ((1.7, 0.75), (0.45, 0.05)), "body": ((3.8, 1.1), (-0.3, 0.05)), "legs": ((3.0, 0.55), (0, -0.6)),
                  "stars": 0.7},
         "toad": {"head": ((1.8, 0.8), (0.25, 0.1)), "body": ((3.3, 1.6), (0, 0)), "legs": ((3.0, 0.5), (0, -0.8)), "stars": 0.9},
         "shell": {"head": ((1.2, 0.7), (0.35, 0)), "body": ((3.4, 1.6), (-0.1, 0.3)), "legs": ((3.0, 0.7), (0, -0.9)), "stars": 0.6},
         "drake": {"head": ((1.1, 0.6), (0.25, 0.05)), "body": ((2.8, 1.3), (-0.1, 0.05)), "legs": ((2.2, 1.4), (0, -1.2)),
                   "stars": 0.7},
         "stag": {"head": ((1.0, 0.6), (0.25, 0)), "body": ((2.8, 1.2), (0, 0.1)), "legs": ((2.4, 2.0), (0, -1.4)), "stars": 1.6},
         "brute": {"head": ((0.9, 0.8), (0, 0)), "body": ((2.6, 2.2), (0, 0)), "legs": ((2.4, 1.0), (0, -1.6)), "stars": 0.6},
         "mammoth": {"head": ((1.3, 1.2), (0.1, 0)), "body": ((3.2, 2.1), (0, 0.1)), "legs": ((2.8, 1.2), (0, -1.5)), "stars": 0.9}}


def bone_path(parts, bone):
    parent = {p[0]: p[1] for p in parts}
    chain = [bone]
    while parent[chain[-1]]:
        chain.append(parent[chain[-1]])
    return PICTURE + "/" + "/".join(reversed(chain))


# ---- animation keys ----

def ev(t, cue, arg=None):
    e = {"time": round(t, 3), "cue": cue}
    if arg is not None:
        e["arg"] = arg
    return e


class Rig:
    """Bone paths and rest positions of one body, for writing clips."""

    def __init__(self, parts):
        self.parts = parts
        self.rest = {p[0]: p[2] for p in parts}

    def path(self, bone):
        return bone_path(self.parts, bone)

    def rot(self, bone, keys):
        return rot(self.path(bone), keys)

    def move(self, bone, keys):  # offsets from the rest position
        x, y = self.rest[bone]
        return pos(self.path(bone), [(t, x + dx, y + dy) for t, dx, dy in keys])

    def scl(self, bone, keys):
        return scl(self.path(bone), keys)


def gait(rig, length, swing, steps):
    """Legs swinging in pairs, the body bobbing, over `steps` strides in `length` seconds."""
    n = steps * 2
    ts = [length * i / n for i in range(n + 1)]
    sign = [1 if i % 2 == 0 else -1 for i in range(n + 1)]
    return [rig.rot("ArmF", [(t, swing * s) for t, s in zip(ts, sign)]),
            rig.rot("LegB", [(t, swing * s) for t, s in zip(ts, sign)]),
            rig.rot("ArmB", [(t, -swing * s) for t, s in zip(ts, sign)]),
            rig.rot("LegF", [(t, -swing * s) for t, s in zip(ts, sign)]),
            rig.move("Body", [(t, 0, 0.06 * (i % 2)) for i, t in enumerate(ts)])]


# ---- attack kinds: the clip of each and the hazard it creates ----
# Sound clip indices (CLIP_ORDER below): 7 swipe, 8 slam, 9 volley, 10 charge, 11 growl (wind-up),
# 15 breath, 16 bolt, 17 burrow.

def strike(a, slot, length, shots, sound, bones):
    """One attack clip: it stops the walk, growls through the wind-up, strikes with its shots and
    sound when the wind-up is over, tires the monster, clears its word and restarts itself."""
    w = a["windup"]
    return [{"name": WORDS[slot + 2], "length": length, "loop": False,
             "events": [ev(0, "Stop"), ev(0.02, "playSound", "0|11|12"), ev(w, "playSound", sound)]
             + [ev(w + dt, "genericShoot", arg) for dt, arg in shots]
             + [ev(w + 0.35, "addFatique", a["fatigue"]), ev(length - 0.1, "finishMovement", slot + 2),
                ev(length - 0.05, "restartAttackFlag", slot)],
             "bones": bones}]


def swipe_clip(rig, a, slot, shot):
    w, end = a["windup"], a["windup"] + 0.65
    return strike(a, slot, end, [(0, str(shot))], "0|7|8", [
        rig.rot("ArmF", [(0, 0), (w * 0.7, 115), (w, 125), (w + 0.12, -60), (w + 0.4, -40), (end, 0)]),
        rig.rot("Body", [(0, 0), (w, 12), (w + 0.12, -6), (end, 0)]),
        rig.rot("Head", [(0, 0), (w, 12), (w + 0.12, -10), (end, 0)])])


def slam_clip(rig, a, slot, shot):
    w, end = a["windup"], a["windup"] + 0.9
    return strike(a, slot, end, [(0, str(shot))], "0|8|9", [
        rig.rot("Body", [(0, 0), (w * 0.85, 24), (w, 26), (w + 0.1, -5), (w + 0.5, -3), (end, 0)]),
        rig.move("Body", [(0, 0, 0), (w, 0, 0.35), (w + 0.1, 0, -0.1), (end, 0, 0)]),
        rig.rot("ArmF", [(0, 0), (w, 110), (w + 0.1, -15), (end, 0)]),
        rig.rot("ArmB", [(0, 0), (w, 95), (w + 0.1, -10), (end, 0)]),
        rig.rot("Head", [(0, 0), (w, 20), (w + 0.1, -12), (end, 0)])])


def volley_clip(rig, a, slot, shot):
    w, end = a["windup"], a["windup"] + 0.8
    throws = [(0.07 * i, "%d|%g|%g" % (shot, f[0], f[1])) for i, f in enumerate(a["throws"])]
    return strike(a, slot, end, throws, "0|9|10", [
        rig.scl("Spines", [(0, 1, 1), (w * 0.7, 1.25, 1.7), (w, 1.3, 1.8), (w + 0.15, 0.9, 0.6), (end, 1, 1)]),
        rig.move("Body", [(0, 0, 0), (w, 0, -0.2), (w + 0.1, 0, 0.12), (end, 0, 0)]),
        rig.rot("Head", [(0, 0), (w, -18), (w + 0.15, 6), (end, 0)])])


def charge_clips(rig, a, slot, shot):
    """Wind-up, a galloping loop that counts itself out with continuousCharge, and a skid."""
    word = WORDS[slot + 2]
    w = a["windup"]
    loop = 0.5
    up = {"name": word + "Up", "length": w, "loop": False,
          "events": [ev(0, "Stop"), ev(0.02, "playSound", "0|11|12")],
          "bones": [rig.rot("Head", [(0, 0), (w * 0.4, -22), (w, -25)]),
                    rig.move("Body", [(0, 0, 0), (w * 0.4, -0.2, -0.22), (w, -0.25, -0.25)]),
                    rig.rot("ArmF", [(0, 0), (w * 0.25, -30), (w * 0.5, 15), (w * 0.75, -30), (w, 10)])]}
    run = {"name": word, "length": loop, "loop": True,
           "events": [ev(0, "continuousCharge", a["loops"]), ev(0, "moveRoutine", float(a["speed"])),
                      ev(0.02, "genericShoot", str(shot)), ev(0.05, "playSound", "0|10|11")],
           "bones": gait(rig, loop, 38, 1) + [rig.rot("Head", [(0, -25), (loop, -25)])]}
    skid = {"name": word + "End", "length": 0.7, "loop": False,
            "events": [ev(0, "Stop"), ev(0.5, "addFatique", a["fatigue"])],
            "bones": [rig.rot("Body", [(0, -6), (0.3, 4), (0.7, 0)]), rig.rot("Head", [(0, -25), (0.7, 0)])]}
    return [up, run, skid]


def charge_states(word):
    return [(word + "Up", word + "Up"), (word, word), (word + "End", word + "End")]


# The colour an attack's hazard shows for the element it carries.
ELEMENT_COLORS = {"fireDamge": (1.0, 0.45, 0.10), "iceDamage": (0.70, 0.90, 1.0), "thunderDamage": (1.0, 0.95, 0.35),
                  "posionDamage": (0.62, 0.30, 0.78), "acidDamage": (0.65, 0.92, 0.30), "darkDamage": (0.50, 0.25, 0.72)}


def hurt(a):
    """The DamagePlayerObject damage fields of an attack: its raw damage and its element's."""
    return {"damage": a["damage"], **a.get("element", {})}


def tint(a, plain):
    """The attack's element colour, or `plain` for a raw attack."""
    elements = [e for e in a.get("element", {}) if e in ELEMENT_COLORS]
    return ELEMENT_COLORS[elements[0]] if elements else plain


def area_hazard(name, at, size, damage, time, visible, color, delay=0, extra=()):
    """A box that hurts for `time` seconds (after `delay`) where the monster strikes, then goes;
    `damage` holds the DamagePlayerObject damage fields, `visible` the sprite it shows (its path
    under assets/) or None."""
    children = [{"name": "Dust", "sortingLayer": "Effects", "components": [{"type": "ParticleSystem", "fields": {
        "looping": False, "playOnAwake": True, "duration": 0.2, "startLifetime": 0.45, "startSpeed": 2.6, "startSize": 0.16,
        "startColor": hexcolor(color), "emissionRate": 0, "bursts": [{"time": 0, "count": 16}], "spread": 70,
        "sortingOrder": 30}}]}]
    if visible:
        children.append({"name": "Mark", "sortingLayer": "Effects", "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": "asset:" + visible, "sortingOrder": 25}}]})
    return {"name": name, "layer": "EnemyAttack", "sortingLayer": "Effects", "transform": {"position": [at[0], at[1], 0]},
            "components": [
                {"type": "Rigidbody2D", "fields": {"isKinematic": True}},
                {"type": "BoxCollider2D", "fields": {"size": list(size), "isTrigger": True}, **({"enabled": False} if delay else {})},
                {"type": "AudioSource", "fields": {"volume": 0.6}},
                {"type": "DamagePlayerObject", "fields": {**damage, "effect": "@Dust:ParticleSystem", "bullet": False,
                                                          "rock": False, "hitSound": "@:AudioSource"}},
                {"type": "AOeDamageScript", "fields": {"damageBox": "@:BoxCollider2D", "damageTime": time, "delayTime": delay,
                                                       "destroyAfterDamage": True, "effect": "@Dust:ParticleSystem"}}],
            "children": children + list(extra)}


def swipe_hazard(name, k, a):
    return area_hazard(name + "Swipe", a.get("at", (2.2, 1.1)), a.get("size", (2.0, 1.8)), hurt(a), 0.2, folder(k) + name + "/Slash",
                       tint(a, (0.9, 0.85, 0.7)))


def slam_hazard(name, k, a):
    return {"name": name + "Slam", "layer": "EnemyAttack", "sortingLayer": "Effects",
            "transform": {"position": [2.1, 0.3, 0], "rotation": 180},
            "components": [
                {"type": "Rigidbody2D", "fields": {"isKinematic": True}},
                {"type": "BoxCollider2D", "fields": {"size": [0.7, 0.6], "isTrigger": True}},
                {"type": "SpriteRenderer", "fields": {"sprite": "asset:" + folder(k) + name + "/Wave", "sortingOrder": 25}},
                {"type": "AudioSource", "fields": {"volume": 0.6}},
                {"type": "DamagePlayerObject", "fields": {**hurt(a), "effect": "@Dust:ParticleSystem",
                                                          "bullet": False, "rock": False, "hitSound": "@:AudioSource"}},
                {"type": "moveForwardBullet", "fields": {"speed": a.get("waveSpeed", 8), "timeBeforeDestroy": 1.4}}],
            "children": [{"name": "Dust", "sortingLayer": "Effects", "components": [{"type": "ParticleSystem", "fields": {
                "looping": True, "playOnAwake": True, "duration": 1.4, "startLifetime": 0.4, "startSpeed": 1.6,
                "startSize": 0.14, "startColor": hexcolor(tint(a, mix(k["color"], (0.6, 0.5, 0.3), 0.5))), "emissionRate": 30,
                "angle": 90, "spread": 50, "sortingOrder": 30}}]}]}


def volley_hazard(name, k, a):
    return {"name": name + "Thorn", "layer": "EnemyAttack", "sortingLayer": "Effects",
            "transform": {"position": list(a.get("at", (0.2, 2.3))) + [0]},
            "components": [
                {"type": "Rigidbody2D", "fields": {"gravityScale": 1, "mass": 1, "freezeRotation": True}},
                {"type": "CircleCollider2D", "fields": {"radius": a.get("radius", 0.16), "isTrigger": True}},
                {"type": "SpriteRenderer", "fields": {"sprite": "asset:" + folder(k) + name + "/Thorn", "sortingOrder": 22}},
                {"type": "AudioSource", "fields": {"volume": 0.6}},
                {"type": "DamagePlayerObject", "fields": {**hurt(a), "rb": "@:Rigidbody2D",
                                                          "effect": "@Burst:ParticleSystem", "bullet": True,
                                                          "longestTime": 3, "hitSound": "@:AudioSource"}},
                {"type": "ThrowrableObject", "fields": {"gravity": 1, "zoom": False}}],
            "children": [{"name": "Burst", "sortingLayer": "Effects", "components": [{"type": "ParticleSystem", "fields": {
                "looping": False, "playOnAwake": False, "duration": 0.3, "startLifetime": 0.35, "startSpeed": 2.2,
                "startSize": 0.09, "startColor": hexcolor(tint(a, k["accent"])), "emissionRate": 0,
                "bursts": [{"time": 0, "count": 10}], "spread": 360, "sortingOrder": 30}}]}]}


def charge_hazard(name, k, a):
    return area_hazard(name + "Ram", a.get("at", (1.9, 1.3)), a.get("size", (1.3, 1.9)), hurt(a), 0.45, None,
                       tint(a, (0.55, 0.45, 0.3)))


# Kinds that charge: a wind-up, a loop counted out by continuousCharge and an end, each a state.
CHARGING = {"charge"}

ATTACK_KINDS = {
    "swipe": (swipe_clip, swipe_hazard),
    "slam": (slam_clip, slam_hazard),
    "volley": (volley_clip, volley_hazard),
    "charge": (charge_clips, charge_hazard),
}


# ---- the walkers' and chargers' own attack kinds ----

def bite_clip(rig, a, slot, shot):
    """The head draws back with the jaw wide, then snaps forward."""
    w, end = a["windup"], a["windup"] + 0.6
    return strike(a, slot, end, [(0.05, str(shot))], "0|7|8", [
        rig.rot("Head", [(0, 0), (w * 0.7, 24), (w, 28), (w + 0.1, -12), (w + 0.35, -8), (end, 0)]),
        rig.move("Head", [(0, 0, 0), (w, -0.35, 0.15), (w + 0.1, 0.55, -0.1), (w + 0.35, 0.45, -0.05), (end, 0, 0)]),
        rig.rot("Jaw", [(0, 0), (w * 0.7, -40), (w, -45), (w + 0.1, 0), (end, 0)]),
        rig.rot("Body", [(0, 0), (w, 7), (w + 0.1, -5), (end, 0)])])


def bite_hazard(name, k, a):
    return area_hazard(name + "Bite", a.get("at", (2.4, 1.3)), a.get("size", (1.5, 1.3)), hurt(a), 0.15, None,
                       tint(a, (0.9, 0.85, 0.7)))


def breath_clip(rig, a, slot, shot):
    """The head rears with the chest filling, then dips `dip` degrees and pours out its element for
    `blow` seconds."""
    w, blow, dip = a["windup"], a["blow"], -a.get("dip", 8)
    end = w + blow + 0.35
    return strike(a, slot, end, [(0, str(shot))], "0|15|16", [
        rig.rot("Head", [(0, 0), (w * 0.8, 30), (w, 32), (w + 0.12, dip), (w + blow, dip), (end, 0)]),
        rig.rot("Jaw", [(0, 0), (w * 0.5, -10), (w, -15), (w + 0.1, -45), (w + blow, -45), (end, 0)]),
        rig.rot("Body", [(0, 0), (w, 8), (w + 0.12, -4), (w + blow, -4), (end, 0)]),
        rig.scl("Body", [(0, 1, 1), (w, 1.05, 1.1), (w + 0.12, 1, 0.97), (end, 1, 1)])])


def breath_hazard(name, k, a):
    c = tint(a, k["accent"])
    puffs = [{"name": "Puff%d" % i, "sortingLayer": "Effects", "transform": {"position": [x, 0, 0]},
              "components": [{"type": "ParticleSystem", "fields": {
                  "looping": True, "playOnAwake": True, "duration": a["blow"], "startLifetime": 0.5, "startSpeed": 1.2 + 0.4 * i,
                  "startSize": 0.16 + 0.05 * i, "startColor": hexcolor(mix(c, (1, 1, 1), 0.25), 0.8), "emissionRate": 22,
                  "angle": 90, "spread": 140, "sortingOrder": 31}}]} for i, x in enumerate((-1.2, 0, 1.2))]
    return area_hazard(name + "Breath", a.get("at", (3.4, 1.2)), a.get("size", (3.6, 1.2)), hurt(a), a["blow"],
                       folder(k) + name + "/Breath", c, extra=puffs)


def bolt_clip(rig, a, slot, shot):
    """The monster rears and its crest swells with the charge, then it stamps and calls the bolt down."""
    w, end = a["windup"], a["windup"] + 0.75
    return strike(a, slot, end, [(0, str(shot))], "0|16|17", [
        rig.rot("Body", [(0, 0), (w * 0.8, 16), (w, 18), (w + 0.1, -4), (end, 0)]),
        rig.move("Body", [(0, 0, 0), (w, 0, 0.25), (w + 0.1, 0, -0.05), (end, 0, 0)]),
        rig.rot("Head", [(0, 0), (w, 28), (w + 0.1, -15), (end, 0)]),
        rig.scl("Spines", [(0, 1, 1), (w * 0.6, 1.2, 1.5), (w, 1.3, 1.7), (w + 0.15, 1, 1), (end, 1, 1)])])


def bolt_hazard(name, k, a):
    """A bolt from above where the mark stands, striking after `delay` seconds."""
    return area_hazard(name + "Bolt", a.get("at", (6.5, 2.5)), a.get("size", (1.4, 5.0)), hurt(a), 0.25, folder(k) + name + "/Bolt",
                       tint(a, (1, 1, 0.6)), delay=a["delay"])


def burrow_clip(rig, a, slot, shot):
    """It sinks into the ground through the wind-up, comes through under the target (`offset` in
    front of it) and, after `under` seconds in which the ground there heaves, bursts out."""
    w, under = a["windup"], a["under"]
    up = w + under
    end = up + 0.6
    clip = strike(a, slot, end, [(0.02, str(shot))], "0|17|18", [
        rig.move("Body", [(0, 0, 0), (w, 0, -1.3), (up, 0, -1.3), (up + 0.2, 0, 0.3), (end, 0, 0)]),
        rig.scl("Body", [(0, 1, 1), (w, 1.1, 0.3), (up, 1.1, 0.3), (up + 0.2, 0.95, 1.1), (end, 1, 1)]),
        rig.rot("Head", [(0, 0), (w, -20), (up, -20), (up + 0.2, 30), (end, 0)])])
    clip[0]["events"] = sorted(clip[0]["events"] + [ev(w, "teleportToX", float(a["offset"])), ev(up, "playSound", "0|8|9")],
                               key=lambda e: e["time"])
    return clip


def burrow_hazard(name, k, a):
    heave = [{"name": "Heave", "sortingLayer": "Effects", "transform": {"position": [0, -0.9, 0]}, "components": [
        {"type": "ParticleSystem", "fields": {
            "looping": True, "playOnAwake": True, "duration": a["under"], "startLifetime": 0.4, "startSpeed": 2.2,
            "startSize": 0.14, "startColor": hexcolor(mix(k["color"], (0.85, 0.75, 0.5), 0.5)), "emissionRate": 40,
            "angle": 90, "spread": 70, "sortingOrder": 30}}]}]
    return area_hazard(name + "Burst", a.get("at", (1.2, 1.1)), a.get("size", (2.8, 2.2)), hurt(a), 0.3, folder(k) + name + "/Crack",
                       tint(a, (0.85, 0.75, 0.5)), delay=a["under"], extra=heave)


ATTACK_KINDS.update({
    "bite": (bite_clip, bite_hazard),
    "breath": (breath_clip, breath_hazard),
    "bolt": (bolt_clip, bolt_hazard),
    "burrow": (burrow_clip, burrow_hazard),
})


MISSILES = {
    "thorn": lambda k: [poly([(-0.22, -0.05), (0.26, 0), (-0.22, 0.05)], k["accent"]),
                        poly([(-0.26, -0.07), (-0.16, 0), (-0.26, 0.07)], k["bark"])],
    "glob": lambda k: [circle(0, 0, 0.2, k["accent"], 14), circle(0.06, 0.06, 0.07, mix(k["accent"], (1, 1, 1), 0.6), 10)],
    "rock": lambda k: [poly([(-0.2, -0.12), (0.05, -0.2), (0.22, -0.02), (0.1, 0.18), (-0.15, 0.15)], k["bark"]),
                       poly([(-0.08, 0.02), (0.08, -0.06), (0.12, 0.08)], k["accent"])],
    "shard": lambda k: [poly([(-0.28, 0), (0, 0.1), (0.3, 0), (0, -0.1)], k["accent"]),
                        poly([(-0.12, 0), (0, 0.04), (0.14, 0), (0, -0.04)], (1, 1, 1))],
    "ember": lambda k: [circle(0, 0, 0.2, k["accent"], 14), circle(0.03, 0.02, 0.12, (1, 0.9, 0.5), 12)],
}


def breath_sprite(c):
    cone = lambda h0, h1, x0, x1, col, alpha: {"polygon": [[x0, -h0], [x1, -h1], [x1 + 0.2, 0], [x1, h1], [x0, h0]],
                                               "color": hexcolor(col, alpha)}
    return {"shapes": [cone(0.2, 0.6, -1.8, 1.6, c, 0.55), cone(0.1, 0.35, -1.8, 1.2, mix(c, (1, 1, 1), 0.5), 0.75)]}


def bolt_sprite(c):
    zig = [(0.1, 2.5), (-0.35, 1.2), (0.15, 1.0), (-0.3, -0.4), (0.2, -0.6), (0, -2.5), (0.45, -0.3), (-0.05, -0.1),
           (0.4, 1.3), (-0.05, 1.5), (0.45, 2.5)]
    return {"shapes": [{"polygon": [[x * 1.6, y] for x, y in zig], "color": hexcolor(c, 0.5)},
                       {"polygon": [[x, y] for x, y in zig], "color": hexcolor(mix(c, (1, 1, 1), 0.6))}]}


def crack_sprite(c):
    return {"shapes": [poly([(-1.3, -1.1), (-0.5, -0.95), (-0.2, -0.8), (0.1, -0.97), (0.6, -0.85), (1.3, -1.1)], mix(c, (0, 0, 0), 0.4)),
                       poly([(-0.6, -1.1), (-0.3, -0.7), (-0.1, -1.1)], c), poly([(0.3, -1.1), (0.55, -0.75), (0.75, -1.1)], c)]}


# The pictures of a kind's hazard, by kind.
KIND_SPRITES = {"breath": ("Breath", lambda k, a: breath_sprite(tint(a, k["accent"]))),
                "bolt": ("Bolt", lambda k, a: bolt_sprite(tint(a, (1, 1, 0.6)))),
                "burrow": ("Crack", lambda k, a: crack_sprite(tint(a, (0.85, 0.75, 0.5))))}


def attack_sprites(name, k):
    own = {name + "/" + KIND_SPRITES[a["kind"]][0]: KIND_SPRITES[a["kind"]][1](k, a) for a in k["attacks"]
           if a["kind"] in KIND_SPRITES}
    return {**own,
        name + "/Slash": {"shapes": [poly([(-0.6 + 0.25 * i, 0.8), (-0.2 + 0.25 * i, 0.85), (0.55 + 0.25 * i, -0.7),
                                           (0.4 + 0.25 * i, -0.75)], (1, 1, 0.95)) for i in range(3)]},
        name + "/Wave": {"shapes": [poly([(-0.35, -0.3), (-0.2, 0.2), (-0.05, -0.05), (0.1, 0.45), (0.25, 0.0), (0.35, -0.3)],
                                         mix(k["bark"], (0.5, 0.4, 0.25), 0.4))]},
        name + "/Thorn": {"shapes": MISSILES[k.get("missile", "thorn")](k)},
    }


# ---- sounds ----

def sounds_for(name):
    base = 90 + (sum(map(ord, name)) % 7) * 12
    out = {}
    for i in range(4):  # heavy footfalls
        out["Move%d" % i] = {"sampleRate": 22050, "length": 0.25, "seed": i + 1, "layers": [
            {"wave": "sine", "frequency": base * 0.8 + 6 * i, "frequencyEnd": base * 0.4, "amplitude": 0.3, "length": 0.2,
             "envelope": env(0.003, 0.12, 0.2, 0.05)},
            {"wave": "noise", "frequency": 500 + 60 * i, "amplitude": 0.12, "length": 0.1, "envelope": env(0.002, 0.06, 0.2, 0.03)}]}
    for i in range(3):  # arrows going in
        out["Hit%d" % i] = {"sampleRate": 22050, "length": 0.2, "seed": 7 + i, "layers": [
            {"wave": "noise", "frequency": 1400, "amplitude": 0.25, "length": 0.07, "envelope": env(0.001, 0.05, 0.2, 0.02)},
            {"wave": "square", "frequency": base * (2.2 + 0.3 * i), "frequencyEnd": base * 1.4, "amplitude": 0.1, "length": 0.15,
             "envelope": env(0.005, 0.08, 0.3, 0.05)}]}
    out["Swipe"] = {"sampleRate": 22050, "length": 0.35, "seed": 11, "layers": [
        {"wave": "noise", "frequency": 3000, "frequencyEnd": 900, "amplitude": 0.3, "length": 0.25, "envelope": env(0.01, 0.1, 0.4, 0.1)}]}
    out["Slam"] = {"sampleRate": 22050, "length": 0.7, "seed": 12, "layers": [
        {"wave": "sine", "frequency": base * 0.7, "frequencyEnd": 30, "amplitude": 0.45, "length": 0.6, "envelope": env(0.002, 0.3, 0.3, 0.2)},
        {"wave": "noise", "frequency": 400, "amplitude": 0.25, "length": 0.4, "envelope": env(0.002, 0.2, 0.2, 0.1)}]}
    out["Volley"] = {"sampleRate": 22050, "length": 0.4, "seed": 13, "layers": [
        {"wave": "noise", "frequency": 2200, "amplitude": 0.2, "length": 0.1, "envelope": env(0.001, 0.05, 0.2, 0.02)},
        {"wave": "noise", "frequency": 2600, "amplitude": 0.2, "start": 0.08, "length": 0.1, "envelope": env(0.001, 0.05, 0.2, 0.02)},
        {"wave": "noise", "frequency": 3000, "amplitude": 0.2, "start": 0.16, "length": 0.1, "envelope": env(0.001, 0.05, 0.2, 0.02)}]}
    out["Charge"] = {"sampleRate": 22050, "length": 0.3, "seed": 14, "layers": [
        {"wave": "sine", "frequency": base, "frequencyEnd": base * 0.5, "amplitude": 0.35, "length": 0.25, "envelope": env(0.003, 0.1, 0.3, 0.05)}]}
    out["Growl"] = {"sampleRate": 22050, "length": 0.6, "seed": 15, "layers": [
        {"wave": "saw", "frequency": base * 1.1, "frequencyEnd": base * 0.9, "amplitude": 0.2, "length": 0.55, "envelope": env(0.05, 0.2, 0.6, 0.15)},
        {"wave": "noise", "frequency": 300, "amplitude": 0.08, "length": 0.5, "envelope": env(0.05, 0.2, 0.5, 0.1)}]}
    out["Hurt"] = {"sampleRate": 22050, "length": 0.4, "seed": 16, "layers": [
        {"wave": "saw", "frequency": base * 2.4, "frequencyEnd": base * 1.6, "amplitude": 0.22, "length": 0.35, "envelope": env(0.01, 0.1, 0.4, 0.1)}]}
    out["Roar"] = {"sampleRate": 22050, "length": 1.3, "seed": 17, "layers": [
        {"wave": "saw", "frequency": base * 1.3, "frequencyEnd": base * 0.8, "amplitude": 0.28, "length": 1.2, "envelope": env(0.1, 0.3, 0.7, 0.3)},
        {"wave": "square", "frequency": base * 0.65, "frequencyEnd": base * 0.5, "amplitude": 0.12, "length": 1.2, "envelope": env(0.1, 0.3, 0.6, 0.3)},
        {"wave": "noise", "frequency": 700, "amplitude": 0.1, "length": 1.1, "envelope": env(0.1, 0.3, 0.5, 0.3)}]}
    out["Die"] = {"sampleRate": 22050, "length": 1.4, "seed": 18, "layers": [
        {"wave": "triangle", "frequency": base * 1.8, "frequencyEnd": base * 0.4, "amplitude": 0.3, "length": 1.3, "envelope": env(0.02, 0.4, 0.5, 0.4)}]}
    out["Breath"] = {"sampleRate": 22050, "length": 1.0, "seed": 19, "layers": [
        {"wave": "noise", "frequency": 900, "frequencyEnd": 1500, "amplitude": 0.3, "length": 0.95, "envelope": env(0.05, 0.2, 0.7, 0.3)},
        {"wave": "saw", "frequency": base * 0.9, "amplitude": 0.1, "length": 0.9, "envelope": env(0.05, 0.2, 0.5, 0.3)}]}
    out["Bolt"] = {"sampleRate": 22050, "length": 0.6, "seed": 20, "layers": [
        {"wave": "noise", "frequency": 4000, "frequencyEnd": 600, "amplitude": 0.4, "length": 0.3, "envelope": env(0.001, 0.1, 0.3, 0.1)},
        {"wave": "sine", "frequency": 70, "frequencyEnd": 35, "amplitude": 0.35, "start": 0.05, "length": 0.5, "envelope": env(0.005, 0.2, 0.3, 0.2)}]}
    out["Burrow"] = {"sampleRate": 22050, "length": 0.9, "seed": 21, "layers": [
        {"wave": "noise", "frequency": 250, "amplitude": 0.3, "length": 0.85, "envelope": env(0.1, 0.3, 0.6, 0.3)},
        {"wave": "sine", "frequency": base * 0.5, "frequencyEnd": base * 0.3, "amplitude": 0.25, "length": 0.8, "envelope": env(0.1, 0.3, 0.5, 0.3)}]}
    return out


CLIP_ORDER = ["Move0", "Move1", "Move2", "Move3", "Hit0", "Hit1", "Hit2", "Swipe", "Slam", "Volley", "Charge", "Growl", "Hurt",
              "Roar", "Die", "Breath", "Bolt", "Burrow"]

# What writes each big monster's sounds, named in CLIP_ORDER (the order of EnemyState's clips).
SOUND_MAKERS = [sounds_for]


# ---- the animator controller ----

def walk(k, rig):
    """Walk and Run on the ground, each ending with Stop: the clips, the (state, word) each starts
    on from rest and the transitions that end them."""
    clips = [
        {"name": "Walk", "length": 1.6, "loop": False,
         "events": [ev(0, "moveRoutine", float(k["walkSpeed"])), ev(0.4, "playSound", "0|0|4"), ev(1.2, "playSound", "0|0|4"),
                    ev(1.55, "Stop")],
         "bones": gait(rig, 1.6, 20, 2)},
        {"name": "Run", "length": 1.2, "loop": False,
         "events": [ev(0, "moveRoutine", float(k["runSpeed"])), ev(0.3, "playSound", "0|0|4"), ev(0.9, "playSound", "0|0|4"),
                    ev(1.15, "Stop")],
         "bones": gait(rig, 1.2, 32, 3)},
    ]
    ends = [{"from": s, "to": "Idle", "conditions": [{"param": w, "equals": False}]}
            for s, w in (("Walk", WORDS[MOVE]), ("Run", WORDS[RUN]))]
    return clips, [("Run", WORDS[RUN]), ("Walk", WORDS[MOVE])], ends


# How a body gets about, by the row's "moves" (walk unless it says).
LOCOMOTION = {"walk": walk}


def shot_indices(attacks):
    """{slot: shot template index} of the attacks in use (a chance calm or raging): one template
    per distinct kind and damage, in the order of the slots."""
    seen, out = [], {}
    for slot, a in enumerate(attacks):
        if a["chance"] == 0 and a["rage"] == 0:
            continue
        key = (a["kind"], hurt(a))
        if key not in seen:
            seen.append(key)
        out[slot] = seen.index(key)
    return out


def controller(k, parts, words=WORDS):
    """The animator controller and the shot templates it makes; `words` are the animator booleans
    by the behaviour's action index (attack k at k + 2), for a class with words of its own."""
    rig = Rig(parts)
    TURN, TIRED, FLINCH, SHAKE, RAGE = (words.index(w) for w in ("Turn", "Tired", "Flinch", "Shake", "Rage"))
    moves, starts, ends = LOCOMOTION[k.get("moves", "walk")](k, rig)
    clips = [
        {"name": "Idle", "length": 1.6, "loop": True,
         "bones": [rig.scl("Body", [(0, 1, 1), (0.8, 1.02, 0.98), (1.6, 1, 1)]), rig.rot("Head", [(0, 0), (0.8, 3), (1.6, 0)])]},
    ] + moves + [
        {"name": "Turn", "length": 0.6, "loop": False,
         "events": [ev(0, "Stop"), ev(0.3, "Flip"), ev(0.55, "finishMovement", TURN)],
         "bones": [rig.scl("Body", [(0, 1, 1), (0.3, 0.55, 1.04), (0.6, 1, 1)])]},
        {"name": "Tired", "length": 1.2, "loop": True,
         "events": [ev(0, "Stop")],
         "bones": [rig.rot("Head", [(0, -28), (0.6, -22), (1.2, -28)]), rig.move("Body", [(0, 0, -0.2), (0.6, 0, -0.16), (1.2, 0, -0.2)])]},
        {"name": "Flinch", "length": 0.45, "loop": False,
         "events": [ev(0, "Stop"), ev(0.01, "playSound", "1|12|13"), ev(0.4, "finishMovement", FLINCH)],
         "bones": [rig.rot("Head", [(0, 0), (0.1, 25), (0.45, 0)]), rig.move("Body", [(0, 0, 0), (0.1, -0.15, 0.05), (0.45, 0, 0)])]},
        {"name": "Shake", "length": 0.3, "loop": True,
         "events": [ev(0, "Stop")],
         "bones": [rig.rot("Body", [(0, -7), (0.15, 7), (0.3, -7)]), rig.rot("Head", [(0, 10), (0.15, -10), (0.3, 10)])]},
        {"name": "Roar", "length": 1.5, "loop": False,
         "events": [ev(0, "Stop"), ev(0.15, "playSound", "0|13|14"), ev(1.45, "finishMovement", RAGE)],
         "bones": [rig.rot("Head", [(0, 0), (0.3, 35), (1.2, 32), (1.5, 0)]), rig.rot("Jaw", [(0, 0), (0.3, -35), (1.2, -35), (1.5, 0)]),
                   rig.rot("Body", [(0, 0), (0.3, 12), (1.2, 12), (1.5, 0)]),
                   rig.scl("Spines", [(0, 1, 1), (0.3, 1.2, 1.6), (1.2, 1.2, 1.6), (1.5, 1, 1)])]},
        {"name": "Die", "length": 2.2, "loop": False,
         "events": [ev(0, "Stop"), ev(0.02, "playSound", "0|14|15"), ev(2.15, "destroyEnemy")],
         "bones": [rig.rot("Body", [(0, 0), (0.5, -12), (0.9, 0)]), rig.move("Body", [(0, 0, 0), (0.9, 0, -0.55), (2.2, 0, -0.6)]),
                   rig.rot("Head", [(0, 0), (0.9, -30), (2.2, -30)]), rig.rot("ArmF", [(0, 0), (0.9, 70), (2.2, 70)]),
                   rig.rot("LegF", [(0, 0), (0.9, -70), (2.2, -70)])]}]
    states = [(c["name"], c["name"]) for c in clips]
    # Requested actions start from rest or from a walk; the order is their priority.
    interrupting = [("Tired", words[TIRED]), ("Shake", words[SHAKE]), ("Flinch", words[FLINCH]), ("Turn", words[TURN])]
    attacks = []  # (state, word) entered from rest
    back = [("Turn", 1), ("Flinch", 1), ("Roar", 1)]
    waits = [("Tired", words[TIRED]), ("Shake", words[SHAKE])]
    bullets = []  # (kind, damage, hazard maker, attack): one shot template per distinct hazard
    charge_links = []
    indices = shot_indices(k["attacks"])
    for slot, a in enumerate(k["attacks"]):
        if slot not in indices:
            continue
        make_clips, make_hazard = ATTACK_KINDS[a["kind"]]
        index = indices[slot]
        if index == len(bullets):
            bullets.append((a["kind"], hurt(a), make_hazard, a))
        word = words[slot + 2]
        made = make_clips(rig, a, slot, index)
        for c in made:  # the kinds name their clips by the big monsters' words
            c["name"] = word + c["name"][len(WORDS[slot + 2]):]
        clips += made
        if a["kind"] in CHARGING:
            states += charge_states(word)
            attacks.append((word + "Up", word))
            back.append((word + "End", 1))
            charge_links += [{"from": word + "Up", "to": word, "exitTime": 1},
                             {"from": word, "to": word + "End", "conditions": [{"param": word, "equals": False}]}]
        else:
            states.append((word, word))
            attacks.append((word, word))
            back.append((word, 1))
    # Charges first, then the normal attacks, then the weak one: a later slot wins a tie.
    attacks.sort(key=lambda t: -words.index(t[1]))
    transitions = [{"from": "*", "to": "Die", "conditions": [{"param": "Die", "equals": True}]}]
    for src in ["Idle"] + [c["name"] for c in moves]:
        for to, word in interrupting:
            transitions.append({"from": src, "to": to, "conditions": [{"param": word, "equals": True}]})
    for to, word in [("Roar", words[RAGE])] + attacks + starts:
        transitions.append({"from": "Idle", "to": to, "conditions": [{"param": word, "equals": True}]})
    transitions += ends
    for src, word in waits:
        transitions.append({"from": src, "to": "Idle", "conditions": [{"param": word, "equals": False}]})
    for src, t in back:
        transitions.append({"from": src, "to": "Idle", "exitTime": t})
    transitions += charge_links
    # The flight words are there for every big monster, so that a flight cue finds them.
    params = [{"name": w, "type": "bool"} for w in dict.fromkeys(words + ["AbleToLand", "Fly", "Flying", "Die"])]
    return ({"parameters": params, "clips": clips, "states": [{"name": s, "clip": c} for s, c in states],
             "defaultState": "Idle", "transitions": transitions}, bullets)


# ---- the monster prefab ----

def hit_zone(name, size, offset, multiplier, stun):
    return {"name": name, "layer": "HitZone",
            "components": [{"type": "BoxCollider2D", "fields": {"size": list(size), "offset": list(offset), "isTrigger": True}},
                           {"type": "targetHitZone", "fields": {"enemy": "@:EnemyState", "damageMultiplier": multiplier,
                                                                "isStun": stun, "audioIndex": 1, "audioClipIndexStart": 4,
                                                                "audiClipIndexEnd": 7}}]}


def monster(record, k, parts, bullets, behaviour_type="BigMonsterAttacker", clip_order=None):
    """The monster's prefab; a class with a behaviour of its own names it and its sound clips."""
    AT = folder(k)
    name = record["name"]
    z = ZONES[k["body"]]
    zones = {"Head": [hit_zone("HeadZone", *z["head"], 1.5, True)],
             "Body": [hit_zone("BodyZone", *z["body"], 1.0, False),
                      hit_zone("LegZone", *z["legs"], 0.75, False)]}
    zones["Head"].append({"name": "StunStars", "sortingLayer": "Effects", "transform": {"position": [0, z["stars"], 0]}, "active": False,
                          "components": [{"type": "SpriteRenderer", "fields": {"sprite": "asset:%s%s/StunStars" % (AT, name),
                                                                               "sortingOrder": 30}}]})
    attacks = k["attacks"]
    state = {
        "hp": record["hp"], "enemy": "asset:Monsters/Portraits/%d" % record["index"], "animator": "@:Animator",
        "shadow": "@Shadow:PositionConstraint", "boss": True, "NumItemToDrop": record["NumItemToDrop"],
        "dropableItems": record["dropableItems"], "moneyReward": record["moneyReward"],
        "hitZones": ["@%s/Body/Head/HeadZone:targetHitZone" % PICTURE, "@%s/Body/BodyZone:targetHitZone" % PICTURE,
                     "@%s/Body/LegZone:targetHitZone" % PICTURE],
        "isMinon": False, "fireResistance": record["fireResistance"], "iceResistance": record["iceResistance"],
        "thunderResistance": record["thunderResistance"], "darkResistance": record["darkResistance"],
        "acidResistance": record["acidResistance"], "posionTriggerLimit": record["posionTriggerLimit"],
        "stunTriggerLimit": record["stunTriggerLimit"], "Craftable": record["Craftable"],
        "sounds": ["@Audio/Voice:AudioSource", "@Audio/Hurt:AudioSource"],
        "clips": ["asset:%s%s/%s" % (AT, name, c) for c in clip_order or CLIP_ORDER]}
    behaviour = {
        "state": "@:EnemyState", "autoStub": False, "reference": "@Reference", "fixPlayerDuration": k["fixPlayerDuration"],
        "shakeBuffer": k["shakeBuffer"], "controller": "@:CharacterController2D", "runIncrease": k["runIncrease"],
        "bufferDurations": [k["turnRest"], k["attackRest"], 0] + [a["rest"] for a in attacks],
        "flyingMonster": k.get("moves") == "fly", "fatiqueTiredDuration": k["fatiqueTiredDuration"], "shakeDuration": k["shakeDuration"],
        "flinchChance": k["flinchChance"], "attackChances": [a["chance"] for a in attacks],
        "RageattackChances": [a["rage"] for a in attacks], "statecheckRate": k["statecheckRate"],
        "bullet": ["asset:%s%s/Shot%d" % (AT, name, i) for i in range(len(bullets))], "bulletReferencePt": "@ShotPoint",
        "maxArrowOnBody": k["maxArrowOnBody"], "attackDistances": [a["range"] for a in attacks],
        "fatiqueLimit": k["fatiqueLimit"], "rageDuration": k["rageDuration"], "rageIncrease": k["rageIncrease"],
        "stunEffect": "@%s/Body/Head/StunStars" % PICTURE, "posionEffect": "@PoisonCloud"}
    particles = lambda looping, rate, color, size, life, speed, spread, angle: {"type": "ParticleSystem", "fields": {
        "looping": looping, "playOnAwake": looping, "duration": 1, "startLifetime": life, "startSpeed": speed, "startSize": size,
        "startColor": color, "emissionRate": rate, "angle": angle, "spread": spread, "sortingOrder": 31}}
    aura = particles(True, 28, hexcolor(k.get("rageGlow", (1.0, 0.35, 0.15)), 0.85), 0.16, 0.9, 1.4, 60, 90)
    aura["fields"]["playOnAwake"] = False
    children = [
        {"name": PICTURE, **({"transform": {"scale": [k["scale"]] * 2 + [1]}} if "scale" in k else {}),
         "children": bone_nodes(name, parts, None, AT, zones)},
        {"name": "Reference", "transform": {"position": list(k.get("reference", (0.6, 1.2))) + [0]}},
        {"name": "ShotPoint", "transform": {"position": [0, 0, 0]}},
        {"name": "Shadow", "sortingLayer": "Environment", "transform": {"position": [0, 0.02, 0]},
         "components": [{"type": "SpriteRenderer", "fields": {"sprite": "asset:%s%s/Shadow" % (AT, name), "sortingOrder": 5,
                                                              "color": [0, 0, 0, 0.35]}},
                        {"type": "PositionConstraint", "fields": {"freezeX": False, "freezeY": True}}]},
        {"name": "PoisonCloud", "sortingLayer": "Effects", "transform": {"position": [0, 1.6, 0]}, "active": False,
         "components": [particles(True, 16, hexcolor((0.6, 0.3, 0.75), 0.8), 0.2, 1.0, 0.8, 360, 90)]},
        {"name": "RageAura", "sortingLayer": "Effects", "transform": {"position": [0, 1.4, 0]}, "components": [aura]},
        {"name": "Audio", "children": [
            {"name": "Voice", "components": [{"type": "AudioSource", "fields": {"volume": 0.8}}]},
            {"name": "Hurt", "components": [{"type": "AudioSource", "fields": {"volume": 0.8}}]}]}]
    return {
        "name": name, "layer": "Enemy", "sortingLayer": "Enemy", "transform": {"position": [0, GROUND_Y, 0]},
        "components": [
            {"type": "NetworkIdentity"},
            {"type": "Rigidbody2D", "fields": {"gravityScale": k.get("gravityScale", 3), "mass": k.get("mass", 8),
                                               "freezeRotation": True, **({"linearDamping": k["drag"]} if "drag" in k else {})}},
            {"type": "CircleCollider2D", "fields": {"radius": 0.45, "offset": [0, 0.45]}},
            {"type": "CharacterController2D", "fields": {"m_JumpForce": k.get("lift", 0), "m_RollForce": 0, "m_MovementSmoothing": 0.12}},
            {"type": "Animator", "fields": {"controller": "asset:%s%sAnimator" % (AT, name)}},
            {"type": "EnemyState", "fields": state},
            {"type": behaviour_type, "fields": behaviour},
            {"type": "RageLook", "fields": {"behaviour": "@:" + behaviour_type, "body": "@" + PICTURE,
                                            "aura": "@RageAura:ParticleSystem", "tint": list(k.get("rageTint", (1.0, 0.55, 0.45))) + [1.0]}}],
        "children": children}


def stun_stars():
    star = lambda cx, cy: poly([(cx + 0.12 * math.cos(a * math.pi / 5 + math.pi / 2) * (1 if a % 2 == 0 else 0.45),
                                 cy + 0.12 * math.sin(a * math.pi / 5 + math.pi / 2) * (1 if a % 2 == 0 else 0.45)) for a in range(10)],
                               (1.0, 0.9, 0.3))
    return {"shapes": [star(-0.3, 0), star(0, 0.1), star(0.3, 0)]}


# What tells a class of monsters apart in these files: its roster class, its folder, how its
# animator controller and prefab are made, its sounds and any files of its own.
BIG = {"class": "Big", "folder": AT, "controller": controller, "monster": monster, "sounds": SOUND_MAKERS,
       "extra": lambda name, k: {}}


def files(roster, tuning, kin=BIG):
    """{path under assets/: file text} for every monster of the kin's class that has tuning."""
    out = {}
    AT = kin["folder"]
    for record in roster:
        if record["class"] != kin["class"] or record["name"] not in tuning:
            continue
        name = record["name"]
        k = {**tuning[name], "folder": AT}
        parts = BODIES[k["body"]](k)
        for bone, _, _, shapes, _ in parts:
            out[AT + name + "/" + bone + ".sprite"] = compact({"shapes": shapes})
        out[AT + name + "/Shadow.sprite"] = compact({"shapes": [ellipse(0, 0, k.get("shadow", 1.9), 0.16, (0, 0, 0))]})
        out[AT + name + "/StunStars.sprite"] = compact(stun_stars())
        for path, sprite in attack_sprites(name, k).items():
            out[AT + path + ".sprite"] = compact(sprite)
        for make in kin["sounds"]:
            for clip, recipe in make(name).items():
                out[AT + name + "/" + clip + ".sound"] = readable(recipe)
        animator, bullets = kin["controller"](k, parts)
        out[AT + name + "Animator.json"] = readable(animator)
        for i, (_, _, make_hazard, a) in enumerate(bullets):
            out[AT + name + "/Shot%d.prefab" % i] = readable(make_hazard(name, k, a))
        out[AT + name + ".prefab"] = readable(kin["monster"](record, k, parts, bullets))
        out.update(kin["extra"](name, k))
    return out
