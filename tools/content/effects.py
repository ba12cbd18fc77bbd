"""What each consumable looks and sounds like when it is used in a hunt: its effect template
OtherItems/Effects/Item<i>.prefab (the itemUsage that applies it, an emitter or two of its own
colours and motion, a sound that plays as it appears) and the sound's recipe under
OtherItems/Effects/Sounds/.

The template is made as a child of the hunter, whose own units are a tenth of the world's, so
positions are the hunter's ((0, 9) is the chest) and particle sizes, speeds and radii the world's.
Every emitter has played out before the object removes itself after its effect's time.
"""

import colorsys
import json

from items import CONSUMABLES

SHORTEST_LIFE = 1.5  # seconds: the potion, the antidote and the energy juice go soonest

CHEST = (0, 9)
BOW = (4, 12)  # where the bow hand holds the nocked arrow


def rgba(hue, sat, val, alpha=1.0):
    return [round(c, 3) for c in colorsys.hsv_to_rgb(hue % 1.0, sat, val)] + [alpha]


def light(colour):
    """Half way to white: the bright second tone of a look."""
    return [round(c + (1 - c) * 0.5, 3) for c in colour[:3]] + [colour[3]]


# Every particle fades out over its life in its own colour.
FADE = {"useColorOverLifetime": True,
        "colorOverLifetime": {"colorKeys": [{"color": [1, 1, 1, 1], "time": 0}, {"color": [1, 1, 1, 1], "time": 1}],
                              "alphaKeys": [{"alpha": 1, "time": 0}, {"alpha": 0, "time": 1}]}}


def emitter(name, at, colour, duration, lifetime, speed, size, rate=0, burst=0, angle=90, spread=360,
            radius=0.0, gravity=0.0, streak=0.0):
    """One particle system; a streak draws each particle out along its flight by that many sizes."""
    assert duration + lifetime <= SHORTEST_LIFE, "an emitter must have played out before the shortest effect ends"
    fields = {"looping": False, "playOnAwake": True, "duration": duration, "startLifetime": lifetime,
              "startSpeed": speed, "startSize": size, "startColor": colour, "emissionRate": rate,
              "angle": angle, "spread": spread, "shapeRadius": radius, "gravityModifier": gravity,
              "maxParticles": 120, "sortingOrder": 40}
    if burst:
        fields["bursts"] = [{"time": 0, "count": burst}]
    if streak:
        fields.update({"stretched": True, "lengthScale": streak})
    fields.update(FADE)
    return {"name": name, "sortingLayer": "Effects", "transform": {"position": list(at)},
            "components": [{"type": "ParticleSystem", "fields": fields}]}


# ---------------------------------------------------------------- motions, by what an effect does

def mending(colour, strength):
    """Healing motes rising around the body, more and longer for a stronger potion."""
    return [emitter("Motes", (0, 4), colour, 0.2 + 0.15 * strength, 0.8, 1.2, 0.08, rate=30 + 30 * strength,
                    spread=50, radius=0.5, gravity=-0.05),
            emitter("Glow", CHEST, colour, 0.1, 0.5, 2.0, 0.06, burst=10 + 10 * strength)]


def cleansing(colour):
    """A puff that scatters the poison outward, its drops falling away."""
    return [emitter("Puff", CHEST, light(colour), 0.1, 0.6, 1.6, 0.1, burst=26),
            emitter("Drops", (0, 14), colour, 0.4, 0.6, 0.6, 0.05, rate=30, angle=-90, spread=120, radius=0.3,
                    gravity=0.4)]


def invigorating(colour):
    """Quick streaks darting out from the legs: running costs nothing for a while."""
    return [emitter("Streaks", (0, 3), colour, 0.5, 0.3, 3.5, 0.05, rate=50, angle=0, spread=360, radius=0.4,
                    streak=4)]


def strengthening(colour):
    """Flames licking upward off the shoulders."""
    return [emitter("Flames", (0, 12), colour, 0.7, 0.5, 2.2, 0.09, rate=45, spread=35, radius=0.35,
                    gravity=-0.2, streak=2.5)]


def sharpening(colour):
    """Glints bursting from the head, and a slow sparkle after them."""
    return [emitter("Glints", (0, 16), light(colour), 0.1, 0.45, 2.6, 0.05, burst=22, streak=3),
            emitter("Sparkle", (0, 16), colour, 0.6, 0.6, 0.4, 0.06, rate=16, radius=0.5)]


def hardening(colour):
    """A shell closing round the hunter: a ring that grows out and a second one after it."""
    return [emitter("Shell", CHEST, colour, 0.1, 0.5, 2.0, 0.08, burst=40),
            emitter("Echo", CHEST, light(colour), 0.5, 0.5, 1.0, 0.06, rate=50)]


def coating(colour, drip):
    """The coat running down the nocked arrow: drops that fall, or bubbles that rise off it."""
    return [emitter("Coat", BOW, colour, 0.6, 0.6, 0.5, 0.06, rate=35, angle=-90 if drip else 90, spread=40,
                    radius=0.25, gravity=0.5 if drip else -0.1),
            emitter("Sheen", BOW, light(colour), 0.1, 0.3, 1.2, 0.04, burst=12)]


def rare_glitter():
    """Gold flecks that every rare brew adds to its own look."""
    return [emitter("Glitter", CHEST, rgba(0.12, 0.55, 1.0), 0.8, 0.5, 0.7, 0.04, rate=20, radius=0.7)]


# ---------------------------------------------------------------- sounds

def gulp(pitch):
    return [{"wave": "noise", "amplitude": 0.18, "length": 0.08},
            {"wave": "sine", "frequency": 180 * pitch, "frequencyEnd": 120 * pitch, "amplitude": 0.3, "start": 0.02,
             "length": 0.12}]


def chime(f0, f1, start=0.12, length=0.4):
    return [{"wave": "sine", "frequency": f0, "frequencyEnd": f1, "amplitude": 0.25, "start": start,
             "length": length, "envelope": {"attack": 0.02, "decay": 0.1, "sustain": 0.6, "release": 0.2}}]


def fizz(length):
    return [{"wave": "noise", "amplitude": 0.12, "start": 0.1, "length": length,
             "envelope": {"attack": 0.05, "decay": 0.05, "sustain": 0.7, "release": 0.15}}]


def growl(f):
    return [{"wave": "saw", "frequency": f, "frequencyEnd": f * 2, "amplitude": 0.2, "start": 0.12, "length": 0.45,
             "envelope": {"attack": 0.05, "decay": 0.1, "sustain": 0.7, "release": 0.2}}]


def bell(f):
    return [{"wave": "sine", "frequency": f, "amplitude": 0.22, "start": 0.12, "length": 0.5,
             "envelope": {"attack": 0.005, "decay": 0.3, "sustain": 0.2, "release": 0.2}},
            {"wave": "triangle", "frequency": f * 2, "amplitude": 0.08, "start": 0.14, "length": 0.3}]


def thump(f):
    return [{"wave": "square", "frequency": f, "frequencyEnd": f * 0.6, "amplitude": 0.18, "start": 0.12,
             "length": 0.15},
            {"wave": "triangle", "frequency": f * 4, "amplitude": 0.12, "start": 0.2, "length": 0.4,
             "envelope": {"attack": 0.05, "decay": 0.1, "sustain": 0.5, "release": 0.2}}]


def smear(f):
    return [{"wave": "noise", "amplitude": 0.2, "length": 0.25,
             "envelope": {"attack": 0.05, "decay": 0.05, "sustain": 0.8, "release": 0.1}},
            {"wave": "triangle", "frequency": f, "frequencyEnd": f * 1.5, "amplitude": 0.15, "start": 0.2,
             "length": 0.2}]


def sparkle_tail():
    return [{"wave": "sine", "frequency": 1760, "frequencyEnd": 2640, "amplitude": 0.08, "start": 0.45,
             "length": 0.25}]


# ---------------------------------------------------------------- one look per consumable, by index

# (effect, hue, motion, sound); rare brews add gold flecks and a sparkle to the sound.
LOOKS = [
    ("Power Drink", 0.0, strengthening, gulp(1.0) + growl(110)),
    ("Critical Drink", 0.13, sharpening, gulp(1.1) + bell(1320)),
    ("Defence Drink", 0.6, hardening, gulp(0.9) + thump(220)),
    ("Full Potion", 0.42, lambda c: mending(c, 3) + cleansing(rgba(0.5, 0.25, 1.0)), gulp(1.0) + chime(523, 1568)),
    ("Power Drink", 0.06, strengthening, gulp(0.8) + growl(82)),
    ("Defence Drink", 0.68, hardening, gulp(0.8) + thump(165)),
    ("Potion", 0.36, lambda c: mending(c, 1), gulp(1.2) + chime(660, 990, length=0.3)),
    ("Double Potion", 0.3, lambda c: mending(c, 2), gulp(1.1) + chime(587, 1175)),
    ("Energy Juice", 0.16, invigorating, gulp(1.3) + fizz(0.45)),
    ("Full Potion", 0.33, lambda c: mending(c, 3) + cleansing(rgba(0.5, 0.25, 1.0)), gulp(1.0) + chime(494, 1480)),
    ("Power Coating", 0.02, lambda c: coating(c, True), smear(300)),
    ("Critical Coating", 0.12, lambda c: coating(c, True) + sharpening(c)[:1], smear(520) + bell(1760)),
    ("Poison Coating", 0.78, lambda c: coating(c, False), smear(200)),
    ("Power Coating", 0.09, lambda c: coating(c, True), smear(240)),
    ("Poison Coating", 0.9, lambda c: coating(c, False), smear(160)),
    ("Antidote", 0.5, cleansing, gulp(1.2) + chime(880, 660, length=0.3)),
]


def sound_recipe(index, layers):
    length = max(layer.get("start", 0) + layer["length"] for layer in layers) + 0.05
    return json.dumps({"sampleRate": 22050, "length": round(length, 3), "seed": 40 + index, "layers": layers},
                      indent=1) + "\n"


def effect_template(index, consumable, motion, hue):
    colour = rgba(hue, 0.75, 1.0)
    children = motion(colour) + (rare_glitter() if consumable.rare else [])
    return json.dumps({
        "name": "Item%d" % index,
        "sortingLayer": "Effects",
        "components": [
            {"type": "itemUsage", "fields": {"effect": consumable.effect}},
            {"type": "AudioSource", "fields": {"clip": "asset:OtherItems/Effects/Sounds/Item%d" % index,
                                               "volume": 0.8, "playOnAwake": True}}],
        "children": children}, indent=1) + "\n"


def effect_files(files):
    assert len(LOOKS) == len(CONSUMABLES)
    for index, (c, (effect, hue, motion, sound)) in enumerate(zip(CONSUMABLES, LOOKS)):
        assert c.effect == effect, "look %d is for %s, the consumable is %s" % (index, effect, c.effect)
        layers = sound + (sparkle_tail() if c.rare else [])
        files["OtherItems/Effects/Item%d.prefab" % index] = effect_template(index, c, motion, hue)
        files["OtherItems/Effects/Sounds/Item%d.sound" % index] = sound_recipe(index, layers)
