"""How the mid-size monsters of the roster fight: the behaviour tuning that tools/maps/generate.py
puts into each mid-size monster's prefab and animator controller (tools/maps/midmonsters.py), next
to the roster's vitals and drops.

A mid-size monster has three attacks, by slot: 0 the weak attack, 1 the normal attack, 2 the
charge (the animator booleans "WeakAttack", "NormalAttack", "ChargeAttack"). Each names its kind
of move (MOVES in tools/maps/midmonsters.py), its chance per state check, the distances it is
chosen at and how long its wind-up is read before it lands. There are no per-attack rests: only
"attackRest" holds the monster back between two attacks.

Every attack lands through the monster's one strike ("strike": raw damage and the element it
carries, and the size of the area it hurts at scale 1); an attack places and sizes the strike
with "at" and "reach". A minion call ("call": max alive and count) brings in the hunt's minion.
Flyers ("moves": "fly") cruise on a wave ("wave": verticalLimit, sinScale, horizontal speed) and
fly fast on a run for "fastFlight" seconds.
"""

# What the walkers share.
WALKER = {"fixPlayerDuration": 10, "flinchChance": 0.08, "maxArrowOnBody": 8, "shakeDuration": 0.9,
          "fatiqueLimit": 1.0, "fatiqueTiredDuration": 3.5, "runIncrease": [6, 0.25, 0.01], "fastFlight": 0}

# A mid-size monster called in as a minion: this share of its hit points and money, one drop, and
# its picture at this size.
MINION = {"minion": {"hp": 0.15, "money": 0.2, "size": 0.75}}

# How often a monster of so many stars acts: its state check and its rests after a turn and an attack.
STARS = {
    1: {"statecheckRate": 0.85, "turnRest": 1.2, "attackRest": 2.6},
    2: {"statecheckRate": 0.8, "turnRest": 1.1, "attackRest": 2.4},
    3: {"statecheckRate": 0.75, "turnRest": 1.0, "attackRest": 2.2},
    4: {"statecheckRate": 0.7, "turnRest": 0.9, "attackRest": 2.0},
}

MID_MONSTERS = {
    # One star: a thorn-backed boar that gores, stamps and charges head-first.
    "Briarhog": {
        "body": "boar",
        "color": (0.46, 0.33, 0.26), "bark": (0.30, 0.21, 0.16), "accent": (0.55, 0.70, 0.30),
        "walkSpeed": 12, "runSpeed": 30,
        **WALKER, **STARS[1],
        "strike": {"damage": 9, "size": (1.0, 1.0)},
        "attacks": [
            {"kind": "gore", "chance": 0.55, "range": [0, 3.0], "windup": 0.5, "fatigue": 0.12,
             "at": (1.9, 0.7), "reach": (1.5, 1.2)},
            {"kind": "stamp", "chance": 0.4, "range": [0, 4.5], "windup": 0.75, "fatigue": 0.25,
             "at": (1.2, 0.3), "reach": (3.4, 0.8)},
            {"kind": "charge", "chance": 0.35, "range": [3.0, 16], "windup": 0.8, "fatigue": 0.45,
             "at": (1.6, 0.8), "reach": (1.2, 1.4), "run": 1.2, "speed": 40},
        ],
    },
    # Two stars: a lean cave hound whose howl calls more of its pack out of the dark.
    "Murkhound": {
        "body": "hound",
        "color": (0.22, 0.21, 0.28), "bark": (0.13, 0.12, 0.17), "accent": (0.62, 0.40, 0.95),
        "walkSpeed": 15, "runSpeed": 36,
        **WALKER, **STARS[2], **MINION,
        "strike": {"damage": 12, "element": {"darkDamage": 4}, "size": (1.0, 1.0)},
        "attacks": [
            {"kind": "bite", "chance": 0.55, "range": [0, 3.0], "windup": 0.45, "fatigue": 0.1,
             "at": (1.9, 0.9), "reach": (1.4, 1.0)},
            {"kind": "howl", "chance": 0.25, "range": [2, 12], "windup": 0.7, "fatigue": 0.2,
             "at": (0.3, 0.8), "reach": (3.0, 1.6), "call": (3, 2)},
            {"kind": "charge", "chance": 0.35, "range": [3.0, 16], "windup": 0.7, "fatigue": 0.45,
             "at": (1.6, 0.9), "reach": (1.2, 1.2), "run": 1.0, "speed": 46},
        ],
    },
    # Two stars: a mud crocodile that snaps, spits acid ahead and bellows the Bogtoadlings awake.
    "Silttooth": {
        "body": "gator", "shadow": 1.9, "reference": (0.8, 0.6),
        "color": (0.40, 0.38, 0.26), "bark": (0.26, 0.25, 0.16), "accent": (0.70, 0.92, 0.30),
        "walkSpeed": 10, "runSpeed": 28,
        **WALKER, **STARS[2],
        "strike": {"damage": 11, "element": {"acidDamage": 5}, "size": (1.0, 1.0)},
        "attacks": [
            {"kind": "bite", "chance": 0.55, "range": [0, 3.2], "windup": 0.5, "fatigue": 0.1,
             "at": (2.2, 0.5), "reach": (1.8, 0.8)},
            {"kind": "spit", "chance": 0.4, "range": [2.5, 9], "windup": 0.75, "fatigue": 0.25,
             "at": (5.0, 0.4), "reach": (2.2, 0.8), "call": (3, 2)},
            {"kind": "charge", "chance": 0.3, "range": [3.0, 14], "windup": 0.8, "fatigue": 0.45,
             "at": (2.0, 0.5), "reach": (1.4, 0.8), "run": 1.1, "speed": 34},
        ],
    },
    # Three stars: a desert raptor riding the hot wind in waves, buffeting and raking what is below.
    "Sandkite": {
        "body": "kite", "moves": "fly", "reference": (0, 0.8), "shadow": 1.0,
        "color": (0.78, 0.62, 0.40), "membrane": (0.60, 0.42, 0.26), "bark": (0.45, 0.32, 0.2), "accent": (0.95, 0.55, 0.20),
        "walkSpeed": 9, "runSpeed": 18, "wave": (2.4, 0.5),
        "mass": 3, "gravityScale": 1.2, "lift": 95, "drag": 3,
        **WALKER, **STARS[3], "fastFlight": 2.0,
        "strike": {"damage": 19, "size": (1.0, 1.0)},
        "attacks": [
            {"kind": "bite", "chance": 0.55, "range": [0, 2.8], "windup": 0.45, "fatigue": 0.1,
             "at": (1.2, 1.3), "reach": (1.3, 1.0)},
            {"kind": "buffet", "chance": 0.4, "range": [1.5, 6], "windup": 0.7, "fatigue": 0.2,
             "at": (2.6, 0.6), "reach": (3.0, 1.2)},
            {"kind": "charge", "chance": 0.3, "range": [3.0, 14], "windup": 0.7, "fatigue": 0.45,
             "at": (1.0, 1.0), "reach": (1.4, 1.4), "run": 1.0, "speed": 40},
        ],
    },
    # Three stars: a vine serpent that strikes from its coils and sprays venom.
    "Lianacoil": {
        "body": "serpent", "shadow": 1.5, "reference": (0.6, 1.2),
        "color": (0.30, 0.46, 0.22), "bark": (0.18, 0.30, 0.12), "accent": (0.85, 0.35, 0.55),
        "walkSpeed": 10, "runSpeed": 26,
        **WALKER, **STARS[3],
        "strike": {"damage": 13, "element": {"posionDamage": 4, "posionGudge": 0.25}, "size": (1.0, 1.0)},
        "attacks": [
            {"kind": "bite", "chance": 0.55, "range": [0, 3.2], "windup": 0.5, "fatigue": 0.1,
             "at": (1.9, 1.2), "reach": (1.5, 1.2)},
            {"kind": "spit", "chance": 0.4, "range": [2, 8], "windup": 0.7, "fatigue": 0.25,
             "at": (3.6, 0.6), "reach": (3.2, 1.2)},
            {"kind": "charge", "chance": 0.3, "range": [3.0, 14], "windup": 0.75, "fatigue": 0.45,
             "at": (1.5, 0.8), "reach": (1.4, 1.4), "run": 1.0, "speed": 36},
        ],
    },
    # Four stars: a horned snow wolf that gores, howls its Rimepups in and charges through the snow.
    "Drifthorn": {
        "body": "wolf",
        "color": (0.80, 0.84, 0.90), "bark": (0.52, 0.58, 0.68), "accent": (0.50, 0.80, 1.0),
        "walkSpeed": 15, "runSpeed": 40,
        **WALKER, **STARS[4],
        "strike": {"damage": 19, "element": {"iceDamage": 6}, "size": (1.0, 1.0)},
        "attacks": [
            {"kind": "gore", "chance": 0.55, "range": [0, 3.2], "windup": 0.45, "fatigue": 0.1,
             "at": (2.0, 1.1), "reach": (1.5, 1.2)},
            {"kind": "howl", "chance": 0.3, "range": [2, 12], "windup": 0.7, "fatigue": 0.2,
             "at": (0.4, 0.8), "reach": (3.4, 1.6), "call": (3, 2)},
            {"kind": "charge", "chance": 0.35, "range": [3.0, 16], "windup": 0.65, "fatigue": 0.45,
             "at": (1.8, 1.0), "reach": (1.3, 1.4), "run": 1.1, "speed": 48},
        ],
    },
}
