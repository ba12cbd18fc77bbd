"""The mid-size monsters of the roster and the minions they call in: for each mid-size monster a
prefab (cutout skeleton, hit zones with their multipliers and a stun zone on the head, shadow,
sound channels, stun stars, poison cloud, EnemyState values from the roster table,
midMonsterAttacker tuning from tools/content/mid_tuning.py), an animator controller whose clip
events drive the behaviour, its strike and sounds; for each minion a template with isMinon set.

A mid-size monster's three attacks all land through its one strike, an area that hurts for a
moment: each attack's clip moves and sizes the spawn point ("ShotPoint") where the strike is
created, so a gore hurts at the tusks, a stamp along the ground in front and a charge at the
head while it runs. Bodies, rigs, sounds and hazard pieces are the big monsters' (bigmonsters.py).
Pictures face right (+x); the root's origin is at the feet, in world units."""
import bigflyers as flyers
import bigmonsters as big
from bigmonsters import Rig, ev, gait, hurt, tint
from common import compact, hexcolor, mix, readable
from monsters import GROUND_Y, circle, ellipse, eye, poly, pos, scl

AT = "Monsters/Mid/"
MINIONS = "Monsters/Minions/"

# Animator booleans by midMonsterAttacker's action index.
WORDS = ["Move", "Tired", "Flinch", "Shake", "WeakAttack", "NormalAttack", "ChargeAttack", "Run", "Turn"]
MOVE, TIRED, FLINCH, SHAKE, RUN, TURN = 0, 1, 2, 3, 7, 8
FIRST_ATTACK = 4


def sound(clip):
    """The playSound argument for one clip of the voice channel."""
    i = big.CLIP_ORDER.index(clip)
    return "0|%d|%d" % (i, i + 1)


# ---- bodies ----

def boar(k):
    """A stocky boar on short legs: a high shoulder hump bristling with thorns, a long snout and
    two curved tusks."""
    c, bark, a = k["color"], k["bark"], k["accent"]
    light = mix(c, (1, 0.92, 0.8), 0.25)
    dark = mix(c, (0, 0, 0), 0.35)
    hump = [(-1.1, -0.1), (-0.9, 0.35), (-0.3, 0.62), (0.35, 0.7), (0.85, 0.45), (1.0, 0.0), (0.8, -0.45), (-0.8, -0.5)]
    bristles = [poly([(x - 0.1, 0), (x + 0.04 * (i % 3 - 1), 0.42 + 0.12 * (i % 2)), (x + 0.1, 0)], a if i % 2 else bark)
                for i, x in enumerate((-0.85, -0.6, -0.35, -0.1, 0.15, 0.4, 0.62))]
    leg = lambda col: [poly([(-0.16, 0.1), (0.16, 0.1), (0.13, -0.62), (-0.13, -0.62)], col),
                       poly([(-0.15, -0.6), (0.17, -0.6), (0.19, -0.72), (-0.15, -0.72)], (0.15, 0.11, 0.09))]
    tusk = (0.96, 0.92, 0.8)
    return [("Body", None, (0, 1.05), [poly(hump, c), ellipse(0.0, -0.25, 0.85, 0.26, light),
                                       poly([(-1.1, -0.05), (-1.35, 0.15), (-1.3, 0.0)], dark)], 3),
            ("Spines", "Body", (-0.15, 0.5), bristles, 2),
            ("Head", "Body", (0.95, 0.05), [poly([(-0.3, 0.35), (0.25, 0.3), (0.75, 0.02), (0.78, -0.2), (-0.25, -0.35)], c),
                                           ellipse(0.8, -0.09, 0.09, 0.13, mix(c, (0.9, 0.6, 0.6), 0.4)),
                                           poly([(-0.15, 0.32), (-0.05, 0.62), (0.1, 0.3)], dark)] + eye(0.2, 0.12, 0.06), 4),
            ("Jaw", "Head", (0.35, -0.22), [poly([(-0.35, 0.05), (0.38, 0.05), (0.3, -0.1), (-0.3, -0.12)], dark),
                                            poly([(0.16, 0.02), (0.3, 0.02), (0.4, 0.18), (0.46, 0.42), (0.34, 0.2)], tusk),
                                            poly([(-0.02, 0.02), (0.16, 0.22), (0.2, 0.3), (0.08, 0.06)], tusk)], 5),
            ("ArmB", "Body", (0.45, -0.38), leg(dark), 1),
            ("LegB", "Body", (-0.7, -0.38), leg(dark), 1),
            ("ArmF", "Body", (0.65, -0.38), leg(c), 5),
            ("LegF", "Body", (-0.5, -0.38), leg(c), 5)]


def hound(k):
    """A lean cave hound on long legs: deep chest, narrow waist, a long snout under tall pointed
    ears, hackles of shadow along its neck and a thin whip of a tail."""
    c, dark, a = k["color"], k["bark"], k["accent"]
    light = mix(c, (1, 1, 1), 0.18)
    chest = [(-1.0, 0.05), (-0.6, 0.3), (0.2, 0.35), (0.8, 0.45), (1.0, 0.1), (0.75, -0.45), (0.1, -0.3), (-0.85, -0.2)]
    hackles = [poly([(x - 0.09, 0), (x + 0.12, 0.3 + 0.05 * i), (x + 0.1, 0)], a if i % 2 else dark) for i, x in
               enumerate((0.0, 0.2, 0.4, 0.6))]
    tail = poly([(-0.95, 0.05), (-1.6, 0.45), (-1.9, 0.4), (-1.6, 0.3), (-1.0, -0.1)], dark)
    leg = lambda col: [poly([(-0.12, 0.1), (0.12, 0.1), (0.06, -0.55), (0.12, -1.0), (0.28, -1.08), (-0.06, -1.08),
                             (-0.08, -0.55)], col)]
    return [("Body", None, (0, 1.4), [tail, poly(chest, c), ellipse(0.45, -0.15, 0.45, 0.22, light)], 3),
            ("Spines", "Body", (0.2, 0.3), hackles, 2),
            ("Head", "Body", (1.05, 0.35), [poly([(-0.25, 0.2), (0.2, 0.22), (0.85, -0.02), (0.82, -0.14), (-0.2, -0.22)], c),
                                           poly([(-0.2, 0.15), (-0.25, 0.75), (0.05, 0.2)], c),
                                           poly([(-0.15, 0.2), (-0.18, 0.6), (0.0, 0.22)], a),
                                           circle(0.84, -0.06, 0.06, (0.05, 0.03, 0.06), 8)]
             + [circle(0.2, 0.06, 0.07, a, 10), circle(0.22, 0.06, 0.03, (1, 1, 1), 8)], 4),
            ("Jaw", "Head", (0.3, -0.16), [poly([(-0.3, 0.03), (0.5, 0.02), (0.42, -0.1), (-0.25, -0.1)], dark),
                                           poly([(0.3, 0.02), (0.34, 0.12), (0.38, 0.02)], (1, 1, 1))], 3),
            ("ArmB", "Body", (0.55, -0.3), leg(dark), 1),
            ("LegB", "Body", (-0.75, -0.2), leg(dark), 1),
            ("ArmF", "Body", (0.75, -0.3), leg(c), 5),
            ("LegF", "Body", (-0.55, -0.2), leg(c), 5)]


def gator(k):
    """A long, flat mud crocodile: a tail as long as its body, a row of scutes, a narrow snout lined
    with teeth and short legs splayed out to the sides."""
    c, dark, a = k["color"], k["bark"], k["accent"]
    light = mix(c, (1, 1, 0.8), 0.3)
    tail = poly([(-1.0, 0.25), (-2.6, 0.05), (-3.1, -0.05), (-2.5, -0.1), (-1.0, -0.25)], c)
    scutes = [poly([(x - 0.12, 0), (x, 0.18), (x + 0.12, 0)], dark) for x in (-2.2, -1.8, -1.4, -1.0, -0.6, -0.2, 0.2, 0.6)]
    splay = lambda col: [poly([(-0.14, 0.08), (0.14, 0.08), (0.3, -0.25), (0.45, -0.3), (-0.1, -0.32)], col)]
    teeth = [poly([(x, 0), (x + 0.05, -0.1), (x + 0.1, 0)], (0.92, 0.9, 0.8)) for x in (0.3, 0.55, 0.8, 1.05)]
    return [("Body", None, (0, 0.6), [tail, ellipse(0, 0, 1.2, 0.32, c), ellipse(0.1, -0.14, 0.95, 0.14, light)], 3),
            ("Spines", "Body", (0, 0.26), scutes, 2),
            ("Head", "Body", (1.1, 0.05), [poly([(-0.2, 0.2), (0.4, 0.16), (1.35, 0.05), (1.35, -0.05), (-0.2, -0.1)], c),
                                          circle(0.1, 0.22, 0.1, light, 10)] + teeth + eye(0.1, 0.24, 0.06), 4),
            ("Jaw", "Head", (0.0, -0.08), [poly([(-0.2, 0.02), (1.3, -0.02), (1.2, -0.12), (-0.15, -0.16)], dark),
                                          ellipse(0.9, -0.06, 0.3, 0.04, a)], 3),
            ("ArmB", "Body", (0.6, -0.25), splay(dark), 1),
            ("LegB", "Body", (-0.8, -0.25), splay(dark), 1),
            ("ArmF", "Body", (0.8, -0.25), splay(c), 5),
            ("LegF", "Body", (-0.6, -0.25), splay(c), 5)]


def kite(k):
    """A desert raptor: a compact sand-coloured body, a hooked beak under a crest, broad feathered
    wings, a long forked tail and taloned legs."""
    c, plume, a = k["color"], k["membrane"], k["accent"]
    dark = mix(c, (0, 0, 0), 0.35)
    fork = [poly([(0, 0.05), (-1.2, 0.35), (-1.35, 0.2), (-0.1, -0.05)], plume),
            poly([(0, -0.02), (-1.15, -0.35), (-1.3, -0.22), (-0.05, 0.08)], mix(plume, (0, 0, 0), 0.2))]
    return [("Body", None, (0, 1.2), [ellipse(0, 0, 0.75, 0.45, c, rot=12), ellipse(0.2, -0.15, 0.45, 0.25, mix(c, (1, 1, 1), 0.4))], 3),
            ("Spines", "Body", (-0.65, -0.05), fork, 2),
            ("Head", "Body", (0.75, 0.4), [ellipse(0, 0, 0.32, 0.27, c), poly([(-0.2, 0.2), (-0.55, 0.45), (-0.1, 0.27)], a),
                                          poly([(-0.1, 0.24), (-0.45, 0.55), (0.0, 0.28)], plume)]
             + [circle(0.12, 0.06, 0.07, (1.0, 0.8, 0.2), 10), circle(0.14, 0.06, 0.03, (0.05, 0.03, 0), 8)], 4),
            ("Jaw", "Head", (0.28, -0.02), [poly([(-0.05, 0.12), (0.3, 0.05), (0.34, -0.16), (0.22, -0.05), (0.0, -0.08)],
                                                 (0.95, 0.8, 0.35))], 5),
            ("ArmB", "Body", (0.05, 0.3), flyers.feathered(1.8, 0.6, 3, mix(plume, (0, 0, 0), 0.25), a), 1),
            ("LegB", "Body", (-0.15, -0.4), flyers.talons(dark, (0.2, 0.18, 0.15), 0.6), 1),
            ("ArmF", "Body", (-0.05, 0.25), flyers.feathered(2.0, 0.7, 3, plume, a), 6),
            ("LegF", "Body", (0.15, -0.4), flyers.talons(c, (0.2, 0.18, 0.15), 0.6), 5)]


def serpent(k):
    """A great vine serpent: its body an S of thick coils on the ground, leaves along it, the neck
    raised in a curve to a wedge head with fangs; the coils (arms and legs of the rig) ripple as
    it slides."""
    c, dark, a = k["color"], k["bark"], k["accent"]
    belly = mix(c, (1, 1, 0.7), 0.35)
    coil = lambda col, r: [ellipse(0, 0, r, r * 0.55, col), ellipse(0, -r * 0.25, r * 0.8, r * 0.25, belly)]
    neck = poly([(0.1, -0.2), (0.55, 0.3), (0.7, 1.0), (0.55, 1.35), (0.3, 1.2), (0.4, 0.6), (-0.15, 0.05)], c)
    leaves = [poly([(x, 0), (x + 0.15, 0.25), (x + 0.3, 0.02)], a) for x in (-1.2, -0.7, -0.2, 0.2)]
    return [("Body", None, (0, 0.5), [ellipse(-0.2, 0, 0.9, 0.38, c), neck, ellipse(-0.2, -0.15, 0.7, 0.15, belly)], 3),
            ("Spines", "Body", (-0.1, 0.3), leaves, 2),
            ("Head", "Body", (0.55, 1.35), [poly([(-0.25, 0.15), (0.3, 0.2), (0.75, 0.02), (0.7, -0.12), (-0.2, -0.18)], c),
                                           poly([(-0.1, 0.18), (0.35, 0.22), (0.3, 0.14)], dark)] + eye(0.2, 0.08, 0.06), 4),
            ("Jaw", "Head", (0.25, -0.15), [poly([(-0.3, 0.03), (0.45, 0.0), (0.4, -0.1), (-0.25, -0.1)], dark),
                                            poly([(0.3, 0.02), (0.33, 0.16), (0.37, 0.02)], (1, 1, 0.9)),
                                            poly([(0.12, 0.02), (0.15, 0.14), (0.19, 0.02)], (1, 1, 0.9))], 5),
            ("ArmB", "Body", (-1.0, -0.1), coil(dark, 0.45), 1),
            ("LegB", "Body", (-1.7, -0.15), coil(dark, 0.35), 1),
            ("ArmF", "Body", (-0.6, -0.15), coil(c, 0.42), 5),
            ("LegF", "Body", (-1.35, -0.2), coil(c, 0.32), 5)]


def horned_wolf(k):
    """A big snow wolf: a shaggy mane over the shoulders, two great horns curling back from its
    brow, a bushy tail held low and frost on its hackles."""
    c, dark, a = k["color"], k["bark"], k["accent"]
    light = mix(c, (1, 1, 1), 0.35)
    mane = poly([(0.2, 0.5), (0.5, 0.85), (0.8, 0.7), (1.15, 0.55), (1.25, 0.0), (0.95, -0.5), (0.4, -0.35)], light)
    tail = poly([(-1.1, 0.2), (-1.7, 0.1), (-2.0, -0.35), (-1.75, -0.5), (-1.1, -0.2)], light)
    frost = [poly([(x - 0.08, 0), (x + 0.04, 0.35), (x + 0.1, 0)], a) for x in (-0.5, -0.2, 0.1)]
    horn = lambda col: poly([(0.05, 0.15), (-0.05, 0.75), (-0.4, 1.05), (-0.85, 0.95), (-1.05, 0.6), (-0.85, 0.66),
                             (-0.55, 0.8), (-0.3, 0.6), (-0.15, 0.15)], col)
    leg = lambda col: [poly([(-0.17, 0.12), (0.17, 0.12), (0.1, -0.6), (0.14, -1.05), (0.32, -1.12), (-0.1, -1.12),
                             (-0.1, -0.6)], col)]
    return [("Body", None, (0, 1.45), [tail, ellipse(0, 0, 1.15, 0.5, c), mane], 3),
            ("Spines", "Body", (-0.3, 0.45), frost, 2),
            ("Head", "Body", (1.2, 0.35), [poly([(-0.3, 0.25), (0.25, 0.25), (0.8, 0.0), (0.78, -0.14), (-0.25, -0.25)], c),
                                          horn(mix(a, (0.2, 0.3, 0.5), 0.35)), poly([(0.1, 0.22), (0.05, 0.45), (0.25, 0.24)], dark),
                                          circle(0.8, -0.07, 0.06, (0.05, 0.05, 0.08), 8)] + eye(0.2, 0.08, 0.065), 4),
            ("Jaw", "Head", (0.3, -0.2), [poly([(-0.3, 0.04), (0.45, 0.03), (0.38, -0.1), (-0.25, -0.12)], dark),
                                          poly([(0.25, 0.03), (0.29, 0.14), (0.33, 0.03)], (1, 1, 1))], 3),
            ("ArmB", "Body", (0.6, -0.3), leg(dark), 1),
            ("LegB", "Body", (-0.8, -0.25), leg(dark), 1),
            ("ArmF", "Body", (0.85, -0.3), leg(c), 5),
            ("LegF", "Body", (-0.55, -0.25), leg(c), 5)]


BODIES = {"boar": boar, "hound": hound, "gator": gator, "kite": kite, "serpent": serpent, "wolf": horned_wolf}

# (size, offset) of the head zone (it stuns), the body zone and the leg zone, and the stars' height.
ZONES = {"boar": {"head": ((0.95, 0.7), (0.25, 0)), "body": ((2.1, 1.1), (0, 0.1)), "legs": ((1.8, 0.5), (0, -0.65)),
                  "stars": 0.6},
         "hound": {"head": ((0.9, 0.5), (0.3, 0)), "body": ((2.0, 0.8), (0, 0)), "legs": ((1.6, 0.9), (0, -0.85)), "stars": 0.6},
         "gator": {"head": ((1.3, 0.4), (0.5, 0)), "body": ((2.6, 0.6), (-0.3, 0)), "legs": ((2.0, 0.35), (0, -0.35)),
                   "stars": 0.5},
         "kite": {"head": ((0.65, 0.55), (0.1, 0)), "body": ((1.5, 0.9), (0, 0)), "legs": ((0.8, 0.6), (0, -0.7)), "stars": 0.55},
         "serpent": {"head": ((0.9, 0.45), (0.2, 0)), "body": ((1.9, 0.8), (-0.2, 0)), "legs": ((1.6, 0.5), (-0.9, -0.1)),
                     "stars": 0.5},
         "wolf": {"head": ((1.0, 0.55), (0.25, 0)), "body": ((2.3, 1.0), (0, 0.05)), "legs": ((1.9, 0.9), (0, -0.9)),
                  "stars": 0.75}}


# ---- attack moves: the bones of each, keyed for the wind-up w and the blow after it ----

def gore_bones(rig, w, end):
    """The head drops with the tusks forward, then tosses up and through."""
    return [rig.rot("Head", [(0, 0), (w * 0.8, -28), (w, -30), (w + 0.12, 32), (w + 0.4, 20), (end, 0)]),
            rig.move("Head", [(0, 0, 0), (w, -0.15, -0.12), (w + 0.12, 0.35, 0.2), (end, 0, 0)]),
            rig.rot("Body", [(0, 0), (w, -6), (w + 0.12, 8), (end, 0)]),
            rig.rot("ArmF", [(0, 0), (w, -20), (w + 0.12, 15), (end, 0)])]


def stamp_bones(rig, w, end):
    """The front rears high, forelegs up, and comes down on the ground in front."""
    return [rig.rot("Body", [(0, 0), (w * 0.85, 22), (w, 24), (w + 0.1, -6), (w + 0.45, -3), (end, 0)]),
            rig.move("Body", [(0, 0, 0), (w, 0, 0.3), (w + 0.1, 0, -0.08), (end, 0, 0)]),
            rig.rot("ArmF", [(0, 0), (w, 70), (w + 0.1, -10), (end, 0)]),
            rig.rot("ArmB", [(0, 0), (w, 55), (w + 0.1, -8), (end, 0)]),
            rig.rot("Head", [(0, 0), (w, 15), (w + 0.1, -14), (end, 0)])]


def bite_bones(rig, w, end):
    """The head draws back with the jaw wide, then snaps forward."""
    return [rig.rot("Head", [(0, 0), (w * 0.7, 20), (w, 24), (w + 0.1, -10), (w + 0.35, -6), (end, 0)]),
            rig.move("Head", [(0, 0, 0), (w, -0.3, 0.12), (w + 0.1, 0.45, -0.08), (w + 0.35, 0.35, -0.05), (end, 0, 0)]),
            rig.rot("Jaw", [(0, 0), (w * 0.7, -38), (w, -42), (w + 0.1, 0), (end, 0)]),
            rig.rot("Body", [(0, 0), (w, 6), (w + 0.1, -4), (end, 0)])]


def howl_bones(rig, w, end):
    """Head thrown back, jaw wide, the body drawn up tall and held."""
    return [rig.rot("Head", [(0, 0), (w * 0.8, 38), (w, 40), (end - 0.3, 38), (end, 0)]),
            rig.rot("Jaw", [(0, 0), (w * 0.8, -30), (w, -36), (end - 0.3, -36), (end, 0)]),
            rig.rot("Body", [(0, 0), (w, 12), (end - 0.3, 12), (end, 0)]),
            rig.scl("Spines", [(0, 1, 1), (w, 1.25, 1.6), (end - 0.3, 1.25, 1.6), (end, 1, 1)])]


def spit_bones(rig, w, end):
    """The head rears with the throat swelling, then jerks forward and down as it spits."""
    return [rig.rot("Head", [(0, 0), (w * 0.8, 28), (w, 30), (w + 0.1, -14), (w + 0.4, -10), (end, 0)]),
            rig.rot("Jaw", [(0, 0), (w * 0.6, -12), (w, -18), (w + 0.1, -40), (w + 0.4, -35), (end, 0)]),
            rig.scl("Head", [(0, 1, 1), (w, 1.08, 1.15), (w + 0.1, 1, 0.95), (end, 1, 1)]),
            rig.rot("Body", [(0, 0), (w, 6), (w + 0.1, -5), (end, 0)])]


def buffet_bones(rig, w, end):
    """Both wings raised high and back, then swept down and forward."""
    return [rig.rot("ArmF", [(0, 0), (w * 0.8, 70), (w, 75), (w + 0.12, -50), (w + 0.4, -35), (end, 0)]),
            rig.rot("ArmB", [(0, 0), (w * 0.8, 60), (w, 65), (w + 0.12, -40), (w + 0.4, -30), (end, 0)]),
            rig.rot("Body", [(0, 0), (w, 10), (w + 0.12, -12), (end, 0)]),
            rig.rot("Head", [(0, 0), (w, 15), (w + 0.12, -15), (end, 0)])]


def merged(tracks):
    """Tracks of one bone and channel joined into one, their keys in time order."""
    out = {}
    for track in tracks:
        for channel in ("position", "rotation", "scale"):
            if channel in track:
                keys = out.setdefault((track["path"], channel), [])
                keys += [[k[0] + track.get("shift", 0)] + k[1:] for k in track[channel]]
    return [{"path": path, channel: sorted(keys, key=lambda k: k[0])} for (path, channel), keys in out.items()]


def charge_bones(rig, w, run, end):
    """Head down, rump up and a foreleg pawing the ground twice; then a gallop of `run` seconds
    with the head low, and a skid."""
    legs = [dict(b, shift=w + 0.01) for b in gait(rig, run, 36, 3) if b["path"] != rig.path("Body")]
    return merged([rig.rot("Head", [(0, 0), (w * 0.4, -22), (w, -25), (w + run, -25), (end, 0)]),
                   rig.move("Body", [(0, 0, 0), (w * 0.4, -0.15, -0.12), (w, -0.2, -0.15), (w + run, -0.1, -0.1), (end, 0, 0)]),
                   rig.rot("Body", [(0, 0), (w + run, -6), (w + run + 0.3, 4), (end, 0)]),
                   rig.rot("ArmF", [(0, 0), (w * 0.25, -35), (w * 0.5, 15), (w * 0.75, -35), (w, 0)])] + legs)


def strike_clip(a, index, length, bones, sounds, extra=()):
    """One attack: it stops the walk, growls through the wind-up, lands its strike (placed and sized
    by the spawn point for the whole clip) with its sound, tires the monster and clears its word."""
    w = a["windup"]
    at, reach = a["at"], a["reach"]
    events = [ev(0, "Stop"), ev(0.02, "playSound", sound("Growl")), ev(w, "playSound", sound(sounds))]
    events += [ev(w, "genericShoot")] + list(extra) + [ev(w + 0.35, "addFatique", a["fatigue"]),
                                                      ev(length - 0.05, "finishMovement", index)]
    return {"name": WORDS[index], "length": round(length, 3), "loop": False, "events": sorted(events, key=lambda e: e["time"]),
            "bones": bones + [pos("ShotPoint", [(0, at[0], at[1]), (length, at[0], at[1])]),
                              scl("ShotPoint", [(0, reach[0], reach[1]), (length, reach[0], reach[1])])]}


def striking(bones, sounds, after):
    """An attack kind whose clip is its bones, its sound and `after` seconds past the wind-up."""
    def clip(rig, a, index):
        end = a["windup"] + after
        return strike_clip(a, index, end, bones(rig, a["windup"], end), sounds, calling(a))
    return clip


def calling(a):
    """The minion call of an attack that has one, at the height of its wind-up."""
    return [ev(a["windup"], "spawnMinon", "%d|%d" % tuple(a["call"]))] if "call" in a else []


def charge(rig, a, index):
    """The wind-up, then a run of `run` seconds at `speed` with the strike renewed at the head every
    0.3 seconds, and a skid."""
    w, run = a["windup"], a["run"]
    end = w + run + 0.6
    shots = [ev(w + 0.3 * (i + 1), "genericShoot") for i in range(int(run / 0.3))]
    return strike_clip(a, index, end, charge_bones(rig, w, run, end), "Charge",
                       [ev(w, "moveRoutine", float(a["speed"]))] + shots + [ev(w + run, "Stop")] + calling(a))


MOVES = {"gore": striking(gore_bones, "Swipe", 0.6), "stamp": striking(stamp_bones, "Slam", 0.8),
         "bite": striking(bite_bones, "Swipe", 0.55), "howl": striking(howl_bones, "Roar", 1.2),
         "spit": striking(spit_bones, "Breath", 0.7), "buffet": striking(buffet_bones, "Swipe", 0.7), "charge": charge}


# ---- the animator controller ----

def walk(k, rig):
    """Walk (word "Move") and Run on the ground, each ending with Stop: the clips and the word
    each plays while."""
    return [{"name": "Walk", "length": 1.6, "loop": False,
             "events": [ev(0, "moveRoutine", float(k["walkSpeed"])), ev(0.4, "playSound", "0|0|4"),
                        ev(1.2, "playSound", "0|0|4"), ev(1.55, "Stop")],
             "bones": gait(rig, 1.6, 22, 2)},
            {"name": "Run", "length": 1.2, "loop": False,
             "events": [ev(0, "moveRoutine", float(k["runSpeed"])), ev(0.3, "playSound", "0|0|4"),
                        ev(0.9, "playSound", "0|0|4"), ev(1.15, "Stop")],
             "bones": gait(rig, 1.2, 34, 3)}], {"Walk": WORDS[MOVE], "Run": WORDS[RUN]}


def fly(k, rig):
    """Fly (word "Move"): up on a wave and ahead, then Stop lets it glide down. FastFlight (the
    run): faster, and backtoNormalFlying lets the word go after the tuning's fastFlight seconds;
    the flight then slows to the cruise again on the way down."""
    limit, sin_scale = k["wave"][0], k["wave"][1]
    cue = lambda speed: "%g|%g|%g" % (GROUND_Y + limit, sin_scale, speed)
    beats = lambda length: [ev(0.5 * i, "playSound", sound("Flap0")) for i in range(int(length / 0.5))]
    return [{"name": "Fly", "length": 3.0, "loop": False,
             "events": [ev(0, "startFly", cue(k["walkSpeed"]))] + beats(3.0) + [ev(2.95, "Stop")],
             "bones": flyers.flap(rig, 3.0, 6) + flyers.tucked(rig, 3.0)},
            {"name": "FastFlight", "length": 1.0, "loop": True,
             "events": [ev(0, "startFly", cue(k["runSpeed"])), ev(0.02, "backtoNormalFlying")] + beats(1.0),
             "bones": flyers.flap(rig, 1.0, 3, 60, -45) + flyers.tucked(rig, 1.0, 55)
             + [rig.rot("Body", [(0, -14), (1.0, -14)])]}], {"Fly": WORDS[MOVE], "FastFlight": WORDS[RUN]}


LOCOMOTION = {"walk": walk, "fly": fly}


def plain_clips(rig):
    """Rest, turn, tired, flinch, shake and death."""
    return [
        {"name": "Idle", "length": 1.4, "loop": True,
         "bones": [rig.scl("Body", [(0, 1, 1), (0.7, 1.02, 0.98), (1.4, 1, 1)]), rig.rot("Head", [(0, 0), (0.7, -4), (1.4, 0)])]},
        {"name": "Turn", "length": 0.5, "loop": False,
         "events": [ev(0, "Stop"), ev(0.25, "Flip"), ev(0.45, "finishMovement", TURN)],
         "bones": [rig.scl("Body", [(0, 1, 1), (0.25, 0.55, 1.04), (0.5, 1, 1)])]},
        {"name": "Tired", "length": 1.2, "loop": True, "events": [ev(0, "Stop")],
         "bones": [rig.rot("Head", [(0, -26), (0.6, -20), (1.2, -26)]), rig.move("Body", [(0, 0, -0.15), (0.6, 0, -0.1), (1.2, 0, -0.15)])]},
        {"name": "Flinch", "length": 0.4, "loop": False,
         "events": [ev(0, "Stop"), ev(0.01, "playSound", "1" + sound("Hurt")[1:]), ev(0.35, "finishMovement", FLINCH)],
         "bones": [rig.rot("Head", [(0, 0), (0.1, 22), (0.4, 0)]), rig.move("Body", [(0, 0, 0), (0.1, -0.12, 0.04), (0.4, 0, 0)])]},
        {"name": "Shake", "length": 0.3, "loop": True, "events": [ev(0, "Stop")],
         "bones": [rig.rot("Body", [(0, -8), (0.15, 8), (0.3, -8)]), rig.rot("Head", [(0, 10), (0.15, -10), (0.3, 10)])]},
        {"name": "Die", "length": 1.8, "loop": False,
         "events": [ev(0, "Stop"), ev(0.02, "playSound", sound("Die")), ev(1.75, "destroyEnemy")],
         "bones": [rig.rot("Body", [(0, 0), (0.4, -10), (0.8, 0)]), rig.move("Body", [(0, 0, 0), (0.8, 0, -0.4), (1.8, 0, -0.45)]),
                   rig.rot("Head", [(0, 0), (0.8, -28), (1.8, -28)]), rig.rot("ArmF", [(0, 0), (0.8, 65), (1.8, 65)]),
                   rig.rot("LegF", [(0, 0), (0.8, -65), (1.8, -65)])]}]


def controller(k, parts):
    rig = Rig(parts)
    moves, word = LOCOMOTION[k.get("moves", "walk")](k, rig)
    attacks = [MOVES[a["kind"]](rig, a, FIRST_ATTACK + slot) for slot, a in enumerate(k["attacks"])]
    clips = plain_clips(rig) + moves + attacks
    word.update({c["name"]: c["name"] for c in plain_clips(rig) + attacks})
    walking, running = list(word)[:2]
    # Requested actions: the interrupting ones from rest or on the way, the rest from rest only,
    # the charge before the normal and the weak attack.
    interrupting = ["Tired", "Shake", "Flinch", "Turn"]
    from_rest = [c["name"] for c in reversed(attacks)] + [running, walking]
    transitions = [{"from": "*", "to": "Die", "conditions": [{"param": "Die", "equals": True}]}]
    transitions += [{"from": src, "to": to, "conditions": [{"param": word[to], "equals": True}]}
                    for src in ["Idle", walking, running] for to in interrupting]
    transitions += [{"from": "Idle", "to": to, "conditions": [{"param": word[to], "equals": True}]} for to in from_rest]
    # A run is ordered while a move is under way: the walk turns into it.
    transitions.append({"from": walking, "to": running, "conditions": [{"param": word[running], "equals": True}]})
    # A fast flight slows to the cruise when its word goes; a walk, run or wait ends at rest.
    if k.get("moves") == "fly":
        transitions.append({"from": running, "to": walking, "conditions": [{"param": word[running], "equals": False}]})
    transitions += [{"from": s, "to": "Idle", "conditions": [{"param": word[s], "equals": False}]}
                    for s in (walking, running, "Tired", "Shake")]
    transitions += [{"from": s, "to": "Idle", "exitTime": 1} for s in ["Turn", "Flinch"] + [c["name"] for c in attacks]]
    params = [{"name": w, "type": "bool"} for w in WORDS + ["Die"]]
    return {"parameters": params, "clips": clips, "states": [{"name": c["name"], "clip": c["name"]} for c in clips],
            "defaultState": "Idle", "transitions": transitions}


# ---- the strike ----

def strike(name, k):
    """An area at the spawn point that hurts for a moment, with a slash mark over it."""
    s = k["strike"]
    color = tint(s, mix(k["accent"], (1, 1, 1), 0.4))
    mark = {"name": "Mark", "sortingLayer": "Effects", "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "asset:%s%s/Strike" % (AT, name), "sortingOrder": 25}}]}
    return big.area_hazard(name + "Strike", (0, 0), s["size"], hurt(s), 0.25, None, color, extra=[mark])


def strike_sprite(k):
    c = tint(k["strike"], (1, 1, 0.92))
    return {"shapes": [poly([(-0.45 + 0.3 * i, 0.5), (-0.3 + 0.3 * i, 0.5), (0.35 + 0.3 * i, -0.5), (0.2 + 0.3 * i, -0.5)], c)
                       for i in range(3)]}


# ---- the monster prefab ----

# The roster's EnemyState values, field by field.
ROSTER_FIELDS = ["hp", "NumItemToDrop", "dropableItems", "moneyReward", "fireResistance", "iceResistance",
                 "thunderResistance", "darkResistance", "acidResistance", "posionTriggerLimit", "stunTriggerLimit",
                 "Craftable"]


def monster(record, k, minion=False):
    name = record["name"]
    z = {**big.ZONES, **ZONES}[k["body"]]
    zones = {"Head": [big.hit_zone("HeadZone", *z["head"], 1.5, True),
                      {"name": "StunStars", "sortingLayer": "Effects", "transform": {"position": [0, z["stars"], 0]},
                       "active": False, "components": [{"type": "SpriteRenderer", "fields": {
                           "sprite": "asset:%s%s/StunStars" % (AT, name), "sortingOrder": 30}}]}],
             "Body": [big.hit_zone("BodyZone", *z["body"], 1.0, False), big.hit_zone("LegZone", *z["legs"], 0.7, False)]}
    body = "@%s/Body" % big.PICTURE
    state = {f: record[f] for f in ROSTER_FIELDS}
    state.update({
        "enemy": "asset:Monsters/Portraits/%d" % record["index"], "animator": "@:Animator", "shadow": "@Shadow:PositionConstraint",
        "boss": False, "isMinon": minion, "hitZones": [body + "/Head/HeadZone:targetHitZone", body + "/BodyZone:targetHitZone",
                                                       body + "/LegZone:targetHitZone"],
        "sounds": ["@Audio/Voice:AudioSource", "@Audio/Hurt:AudioSource"],
        "clips": ["asset:%s%s/%s" % (AT, name, c) for c in big.CLIP_ORDER]})
    attacks = k["attacks"]
    behaviour = {
        "state": "@:EnemyState", "autoStub": False, "reference": "@Reference", "controller": "@:CharacterController2D",
        "bufferDurations": [k["turnRest"], k["attackRest"], 0, k["fastFlight"]],
        "attackChances": [a["chance"] for a in attacks], "attackDistances": [a["range"] for a in attacks],
        "movableDamageSpawnPos": "@ShotPoint", "bullet": "asset:%s%s/Strike" % (AT, name),
        "stunEffect": body + "/Head/StunStars", "posionEffect": "@PoisonCloud"}
    behaviour.update({f: k[f] for f in ("fixPlayerDuration", "runIncrease", "fatiqueTiredDuration", "shakeDuration",
                                        "flinchChance", "statecheckRate", "maxArrowOnBody", "fatiqueLimit")})
    cloud = {"type": "ParticleSystem", "fields": {
        "looping": True, "playOnAwake": True, "duration": 1, "startLifetime": 1.0, "startSpeed": 0.8, "startSize": 0.18,
        "startColor": hexcolor((0.6, 0.3, 0.75), 0.8), "emissionRate": 14, "angle": 90, "spread": 360, "sortingOrder": 31}}
    children = [
        {"name": big.PICTURE, "children": big.bone_nodes(name, k["parts"], None, AT, zones)},
        {"name": "Reference", "transform": {"position": list(k.get("reference", (0.5, 0.9))) + [0]}},
        {"name": "ShotPoint", "transform": {"position": [0, 0, 0]}},
        {"name": "Shadow", "sortingLayer": "Environment", "transform": {"position": [0, 0.02, 0]},
         "components": [{"type": "SpriteRenderer", "fields": {"sprite": "asset:%s%s/Shadow" % (AT, name), "sortingOrder": 5,
                                                              "color": [0, 0, 0, 0.35]}},
                        {"type": "PositionConstraint", "fields": {"freezeX": False, "freezeY": True}}]},
        {"name": "PoisonCloud", "sortingLayer": "Effects", "transform": {"position": [0, 1.2, 0]}, "active": False,
         "components": [cloud]},
        {"name": "Audio", "children": [{"name": n, "components": [{"type": "AudioSource", "fields": {"volume": 0.8}}]}
                                       for n in ("Voice", "Hurt")]}]
    return {
        "name": name, "layer": "Enemy", "sortingLayer": "Enemy", "transform": {"position": [0, GROUND_Y, 0]},
        "components": [
            {"type": "NetworkIdentity"},
            {"type": "Rigidbody2D", "fields": {"gravityScale": k.get("gravityScale", 3), "mass": k.get("mass", 5),
                                               "freezeRotation": True, **({"linearDamping": k["drag"]} if "drag" in k else {})}},
            {"type": "CircleCollider2D", "fields": {"radius": 0.4, "offset": [0, 0.4]}},
            {"type": "CharacterController2D", "fields": {"m_JumpForce": k.get("lift", 0), "m_RollForce": 0, "m_MovementSmoothing": 0.1}},
            {"type": "Animator", "fields": {"controller": "asset:%s%sAnimator" % (AT, name)}},
            {"type": "EnemyState", "fields": state},
            {"type": "midMonsterAttacker", "fields": behaviour}],
        "children": children}


def shaped(tuning, name):
    """A tuning row with the parts of its body."""
    k = dict(tuning[name])
    k["parts"] = BODIES[k["body"]](k)
    return k


def minion(record, k, small):
    """The template a monster calls in as its minion: a small monster as it is, a mid-size one a
    smaller and weaker copy of itself; both with isMinon set."""
    if record["class"] == "Small":
        parts = small.body_parts(record["name"], small.KINDS[record["name"]])
        out = small.monster(record, small.KINDS[record["name"]], parts)
    else:
        share = k["minion"]
        weaker = dict(record, hp=int(record["hp"] * share["hp"]), moneyReward=int(record["moneyReward"] * share["money"]),
                      NumItemToDrop=1)
        out = monster(weaker, k, minion=True)
        out["children"][0]["transform"] = {"scale": [share["size"], share["size"], 1]}
    state = [c for c in out["components"] if c["type"] == "EnemyState"][0]
    state["fields"]["isMinon"] = True
    return out


def files(roster, tuning, small):
    """{path under assets/: file text} for every mid-size monster that has tuning, and the minions
    they call in."""
    out = {}
    for record in roster:
        called = record.get("minionPrefab")
        if record["class"] == "Mid" and record["name"] in tuning and called:
            kind = next(r for r in roster if r["name"] == called.split("/")[-1] and r["class"] in ("Small", "Mid"))
            k = shaped(tuning, kind["name"]) if kind["class"] == "Mid" else None
            out[called + ".prefab"] = readable(minion(kind, k, small))
    for record in roster:
        if record["class"] != "Mid" or record["name"] not in tuning:
            continue
        name = record["name"]
        k = shaped(tuning, name)
        parts = k["parts"]
        for bone, _, _, shapes, _ in parts:
            out[AT + name + "/" + bone + ".sprite"] = compact({"shapes": shapes})
        out[AT + name + "/Shadow.sprite"] = compact({"shapes": [ellipse(0, 0, k.get("shadow", 1.3), 0.13, (0, 0, 0))]})
        out[AT + name + "/StunStars.sprite"] = compact(big.stun_stars())
        out[AT + name + "/Strike.sprite"] = compact(strike_sprite(k))
        for make in big.SOUND_MAKERS:
            for clip, recipe in make(name).items():
                out[AT + name + "/" + clip + ".sound"] = readable(recipe)
        out[AT + name + "Animator.json"] = readable(controller(k, parts))
        out[AT + name + "/Strike.prefab"] = readable(strike(name, k))
        out[AT + name + ".prefab"] = readable(monster(record, k))
    return out
