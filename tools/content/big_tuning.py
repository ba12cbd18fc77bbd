"""How the big monsters of the roster fight: the behaviour tuning that tools/maps/generate.py puts
into each big monster's prefab and animator controller, next to the roster's vitals and drops.

Attacks are listed by slot: 0 the weak attack, 1 and 2 the normal attacks, 3 and 4 the charges
(the animator booleans "WeakAttack", "NormalAttack1", "NormalAttack2", "ChargeAttack1",
"ChargeAttack2"). Each names its kind of move (see ATTACK_KINDS in tools/maps/bigmonsters.py),
its chance per state check calm and raging, the distances it is chosen at, the seconds it rests
after use, the damage its hazard deals and how long its wind-up is read before it lands.
A kind with chance 0 both ways is never used; a rage chance 0 keeps a move out of the rage.
An attack's "element" holds the element damage its hazard deals besides the raw damage, and
"at"/"size" move and size its hazard for a body of another build.

Stars show in the tuning: from one star to five the raw hits grow about a third per star, the
rest between attacks and the state check shorten, and the element monsters add their element.
"""

# What the walkers and chargers share.
WALKER = {"fixPlayerDuration": 12, "flinchChance": 0.05, "maxArrowOnBody": 12, "shakeDuration": 1.2, "shakeBuffer": 8,
          "fatiqueLimit": 1.0, "fatiqueTiredDuration": 4, "runIncrease": [6, 0.25, 0.01]}

# How often a monster of so many stars acts: its state check, its rests after a turn and after an
# attack, and how soon and how long it rages.
STARS = {
    2: {"statecheckRate": 0.75, "turnRest": 1.1, "attackRest": 2.5, "rageIncrease": 0.014, "rageDuration": 15},
    3: {"statecheckRate": 0.7, "turnRest": 1.0, "attackRest": 2.2, "rageIncrease": 0.013, "rageDuration": 16},
    4: {"statecheckRate": 0.65, "turnRest": 0.9, "attackRest": 1.9, "rageIncrease": 0.012, "rageDuration": 17},
    5: {"statecheckRate": 0.6, "turnRest": 0.8, "attackRest": 1.6, "rageIncrease": 0.011, "rageDuration": 18},
}

BIG_MONSTERS = {
    "Thornhide": {
        "body": "bear",
        "color": (0.42, 0.30, 0.20), "bark": (0.28, 0.20, 0.13), "accent": (0.80, 0.72, 0.40),
        "walkSpeed": 14, "runSpeed": 36,
        "statecheckRate": 0.8, "fixPlayerDuration": 12,
        "turnRest": 1.0, "attackRest": 2.8,
        "flinchChance": 0.05, "maxArrowOnBody": 12, "shakeDuration": 1.2, "shakeBuffer": 8,
        "fatiqueLimit": 1.0, "fatiqueTiredDuration": 4,
        # About 70 damaged physics steps bring the rage; it lasts 14 seconds.
        "rageIncrease": 0.015, "rageDuration": 14,
        "runIncrease": [6, 0.25, 0.01],
        "attacks": [
            {"kind": "swipe", "chance": 0.55, "rage": 0.65, "range": [0, 3.4], "rest": 1.2, "damage": 12,
             "windup": 0.45, "fatigue": 0.1},
            {"kind": "slam", "chance": 0.35, "rage": 0.5, "range": [0, 8], "rest": 5, "damage": 15,
             "windup": 0.75, "fatigue": 0.25},
            {"kind": "volley", "chance": 0.3, "rage": 0.0, "range": [5, 15], "rest": 7, "damage": 8,
             "windup": 0.7, "fatigue": 0.2, "throws": [[260, 300], [360, 280], [470, 250]]},
            {"kind": "charge", "chance": 0.25, "rage": 0.35, "range": [6, 18], "rest": 9, "damage": 18,
             "windup": 0.8, "fatigue": 0.45, "loops": 3, "speed": 45},
            {"kind": "charge", "chance": 0.0, "rage": 0.3, "range": [4, 18], "rest": 12, "damage": 22,
             "windup": 0.6, "fatigue": 0.6, "loops": 5, "speed": 55},
        ],
    },
    # ---- the walkers and chargers ----
    "Rootmaw": {
        "body": "stump", "missile": "glob", "shadow": 1.5,
        "color": (0.38, 0.28, 0.18), "bark": (0.24, 0.17, 0.10), "accent": (0.58, 0.36, 0.72),
        "rageTint": (0.85, 0.6, 1.0), "rageGlow": (0.7, 0.3, 0.9),
        "walkSpeed": 11, "runSpeed": 30,
        **WALKER, **STARS[2],
        "attacks": [
            {"kind": "swipe", "chance": 0.55, "rage": 0.65, "range": [0, 3.4], "rest": 1.2, "damage": 15,
             "element": {"posionDamage": 4, "posionGudge": 0.2}, "windup": 0.5, "fatigue": 0.1, "at": (1.5, 1.2),
             "size": (3.0, 2.2)},
            {"kind": "slam", "chance": 0.35, "rage": 0.5, "range": [0, 9], "rest": 5, "damage": 19,
             "element": {"posionDamage": 6, "posionGudge": 0.35}, "windup": 0.8, "fatigue": 0.25},
            {"kind": "volley", "chance": 0.3, "rage": 0.25, "range": [5, 15], "rest": 7, "damage": 10,
             "element": {"posionDamage": 5, "posionGudge": 0.3}, "windup": 0.7, "fatigue": 0.2, "at": (0.4, 3.3),
             "radius": 0.2, "throws": [[230, 320], [330, 300], [440, 270]]},
            {"kind": "charge", "chance": 0.2, "rage": 0.35, "range": [6, 18], "rest": 9, "damage": 23,
             "windup": 0.85, "fatigue": 0.45, "loops": 3, "speed": 38, "at": (1.4, 1.6), "size": (1.3, 2.6)},
            {"kind": "charge", "chance": 0.0, "rage": 0.3, "range": [4, 18], "rest": 12, "damage": 28,
             "windup": 0.65, "fatigue": 0.6, "loops": 4, "speed": 46, "at": (1.4, 1.6), "size": (1.3, 2.6)},
        ],
    },
    "Cragjaw": {
        "body": "croc", "missile": "rock", "shadow": 2.6,
        "color": (0.56, 0.50, 0.44), "bark": (0.36, 0.32, 0.30), "accent": (0.36, 0.78, 0.88),
        "walkSpeed": 15, "runSpeed": 40,
        **WALKER, **STARS[2],
        "attacks": [
            {"kind": "bite", "chance": 0.55, "rage": 0.65, "range": [0, 4], "rest": 1.2, "damage": 17,
             "windup": 0.5, "fatigue": 0.1, "at": (3.0, 1.0), "size": (1.6, 1.1)},
            {"kind": "slam", "chance": 0.35, "rage": 0.5, "range": [0, 8], "rest": 5, "damage": 19,
             "windup": 0.8, "fatigue": 0.25},
            {"kind": "volley", "chance": 0.3, "rage": 0.2, "range": [5, 15], "rest": 7, "damage": 11,
             "windup": 0.7, "fatigue": 0.2, "at": (2.9, 1.2), "radius": 0.2, "throws": [[300, 240], [400, 220], [520, 200]]},
            {"kind": "charge", "chance": 0.25, "rage": 0.35, "range": [6, 18], "rest": 8, "damage": 23,
             "windup": 0.8, "fatigue": 0.45, "loops": 3, "speed": 48, "at": (2.6, 0.9), "size": (1.6, 1.3)},
            {"kind": "charge", "chance": 0.0, "rage": 0.35, "range": [4, 18], "rest": 11, "damage": 28,
             "windup": 0.6, "fatigue": 0.6, "loops": 5, "speed": 56, "at": (2.6, 0.9), "size": (1.6, 1.3)},
        ],
    },
    "Bogmother": {
        "body": "toad", "missile": "glob", "shadow": 1.8,
        "color": (0.36, 0.44, 0.26), "bark": (0.24, 0.29, 0.17), "accent": (0.74, 0.92, 0.30),
        "rageTint": (0.8, 1.0, 0.5), "rageGlow": (0.7, 0.95, 0.3),
        "walkSpeed": 12, "runSpeed": 34,
        **WALKER, **STARS[3],
        "attacks": [
            {"kind": "bite", "chance": 0.55, "rage": 0.65, "range": [0, 3.8], "rest": 1.1, "damage": 19,
             "element": {"acidDamage": 8}, "windup": 0.5, "fatigue": 0.1, "at": (2.5, 1.1), "size": (1.8, 1.3)},
            {"kind": "slam", "chance": 0.35, "rage": 0.5, "range": [0, 9], "rest": 4.5, "damage": 24,
             "element": {"acidDamage": 10}, "windup": 0.8, "fatigue": 0.25},
            {"kind": "breath", "chance": 0.35, "rage": 0.45, "range": [2, 7], "rest": 6, "damage": 14,
             "element": {"acidDamage": 12}, "windup": 0.75, "fatigue": 0.25, "blow": 0.8, "dip": 10,
             "at": (3.8, 1.0), "size": (3.6, 1.2)},
            {"kind": "charge", "chance": 0.25, "rage": 0.35, "range": [6, 18], "rest": 8, "damage": 29,
             "windup": 0.8, "fatigue": 0.45, "loops": 3, "speed": 42, "at": (1.9, 1.2), "size": (1.4, 2.2)},
            {"kind": "charge", "chance": 0.0, "rage": 0.35, "range": [4, 18], "rest": 11, "damage": 35,
             "element": {"acidDamage": 8}, "windup": 0.6, "fatigue": 0.6, "loops": 5, "speed": 50, "at": (1.9, 1.2),
             "size": (1.4, 2.2)},
        ],
    },
    "Duneback": {
        "body": "shell", "shadow": 2.1,
        "color": (0.62, 0.50, 0.36), "bark": (0.42, 0.32, 0.22), "accent": (0.84, 0.40, 0.22),
        "walkSpeed": 13, "runSpeed": 38,
        **WALKER, **STARS[3],
        "attacks": [
            {"kind": "swipe", "chance": 0.55, "rage": 0.65, "range": [0, 3.6], "rest": 1.1, "damage": 21,
             "windup": 0.5, "fatigue": 0.1, "at": (1.6, 0.8), "size": (3.2, 1.6)},
            {"kind": "slam", "chance": 0.35, "rage": 0.5, "range": [0, 9], "rest": 4.5, "damage": 25,
             "windup": 0.8, "fatigue": 0.25, "waveSpeed": 10},
            {"kind": "burrow", "chance": 0.3, "rage": 0.45, "range": [6, 20], "rest": 8, "damage": 27,
             "windup": 0.7, "fatigue": 0.3, "under": 0.6, "offset": 1.6},
            {"kind": "charge", "chance": 0.25, "rage": 0.35, "range": [6, 18], "rest": 8, "damage": 29,
             "windup": 0.8, "fatigue": 0.45, "loops": 3, "speed": 46, "at": (2.2, 1.2), "size": (1.4, 2.0)},
            {"kind": "charge", "chance": 0.0, "rage": 0.35, "range": [4, 18], "rest": 11, "damage": 35,
             "windup": 0.6, "fatigue": 0.6, "loops": 5, "speed": 54, "at": (2.2, 1.2), "size": (1.4, 2.0)},
        ],
    },
    "Sunscale": {
        "body": "drake", "missile": "ember", "shadow": 2.2,
        "color": (0.88, 0.45, 0.14), "bark": (0.55, 0.24, 0.08), "accent": (1.0, 0.84, 0.28),
        "rageTint": (1.0, 0.7, 0.4),
        "walkSpeed": 15, "runSpeed": 42,
        **WALKER, **STARS[4],
        "attacks": [
            {"kind": "swipe", "chance": 0.55, "rage": 0.65, "range": [0, 3.6], "rest": 1.0, "damage": 24,
             "element": {"fireDamge": 8}, "windup": 0.45, "fatigue": 0.1, "at": (1.5, 1.0), "size": (3.0, 2.0)},
            {"kind": "breath", "chance": 0.4, "rage": 0.5, "range": [2, 8], "rest": 5, "damage": 16,
             "element": {"fireDamge": 16}, "windup": 0.75, "fatigue": 0.25, "blow": 0.9, "dip": 38,
             "at": (3.9, 1.0), "size": (4.0, 1.4)},
            {"kind": "volley", "chance": 0.3, "rage": 0.3, "range": [6, 16], "rest": 6, "damage": 14,
             "element": {"fireDamge": 10}, "windup": 0.7, "fatigue": 0.2, "at": (2.2, 3.1), "radius": 0.2,
             "throws": [[280, 200], [380, 180], [490, 160]]},
            {"kind": "charge", "chance": 0.25, "rage": 0.35, "range": [6, 18], "rest": 7, "damage": 36,
             "windup": 0.75, "fatigue": 0.45, "loops": 3, "speed": 52, "at": (1.9, 1.4), "size": (1.4, 2.6)},
            {"kind": "charge", "chance": 0.0, "rage": 0.35, "range": [4, 18], "rest": 10, "damage": 44,
             "element": {"fireDamge": 10}, "windup": 0.55, "fatigue": 0.6, "loops": 5, "speed": 60, "at": (1.9, 1.4),
             "size": (1.4, 2.6)},
        ],
    },
    "Thundercrest": {
        "body": "stag", "shadow": 1.7,
        "color": (0.30, 0.34, 0.48), "bark": (0.18, 0.20, 0.30), "accent": (1.0, 0.95, 0.45),
        "rageTint": (1.0, 1.0, 0.6), "rageGlow": (1.0, 0.95, 0.4),
        "walkSpeed": 16, "runSpeed": 46,
        **WALKER, **STARS[4],
        "attacks": [
            {"kind": "swipe", "chance": 0.55, "rage": 0.65, "range": [0, 3.6], "rest": 1.0, "damage": 24,
             "element": {"thunderDamage": 6}, "windup": 0.45, "fatigue": 0.1, "at": (1.5, 1.0), "size": (3.0, 2.0)},
            {"kind": "slam", "chance": 0.35, "rage": 0.5, "range": [0, 9], "rest": 4, "damage": 28,
             "element": {"thunderDamage": 12}, "windup": 0.75, "fatigue": 0.25, "waveSpeed": 11},
            {"kind": "bolt", "chance": 0.35, "rage": 0.5, "range": [4, 12], "rest": 5, "damage": 22,
             "element": {"thunderDamage": 18}, "windup": 0.7, "fatigue": 0.25, "delay": 0.35, "at": (6.5, 2.5)},
            {"kind": "charge", "chance": 0.25, "rage": 0.35, "range": [6, 18], "rest": 7, "damage": 36,
             "windup": 0.75, "fatigue": 0.45, "loops": 3, "speed": 56, "at": (2.0, 1.6), "size": (1.4, 2.8)},
            {"kind": "charge", "chance": 0.0, "rage": 0.35, "range": [4, 18], "rest": 10, "damage": 44,
             "element": {"thunderDamage": 10}, "windup": 0.55, "fatigue": 0.6, "loops": 5, "speed": 64, "at": (2.0, 1.6),
             "size": (1.4, 2.8)},
        ],
    },
    "Magmaul": {
        "body": "brute", "missile": "ember", "shadow": 1.9,
        "color": (0.44, 0.36, 0.32), "bark": (0.27, 0.22, 0.20), "accent": (1.0, 0.45, 0.10),
        "rageTint": (1.0, 0.6, 0.4), "rageGlow": (1.0, 0.4, 0.05),
        "walkSpeed": 13, "runSpeed": 40,
        **WALKER, **STARS[5],
        "attacks": [
            {"kind": "swipe", "chance": 0.6, "rage": 0.7, "range": [0, 3.6], "rest": 0.9, "damage": 30,
             "element": {"fireDamge": 10}, "windup": 0.45, "fatigue": 0.1, "at": (1.6, 0.9), "size": (3.2, 1.8)},
            {"kind": "slam", "chance": 0.4, "rage": 0.55, "range": [0, 10], "rest": 3.5, "damage": 36,
             "element": {"fireDamge": 14}, "windup": 0.7, "fatigue": 0.25, "waveSpeed": 11},
            {"kind": "volley", "chance": 0.35, "rage": 0.35, "range": [5, 16], "rest": 5, "damage": 18,
             "element": {"fireDamge": 12}, "windup": 0.65, "fatigue": 0.2, "at": (-0.2, 3.4), "radius": 0.22,
             "throws": [[220, 340], [320, 320], [430, 300]]},
            {"kind": "charge", "chance": 0.25, "rage": 0.35, "range": [6, 18], "rest": 6, "damage": 45,
             "windup": 0.7, "fatigue": 0.45, "loops": 3, "speed": 48, "at": (2.0, 1.5), "size": (1.5, 2.8)},
            {"kind": "charge", "chance": 0.0, "rage": 0.4, "range": [4, 18], "rest": 9, "damage": 55,
             "element": {"fireDamge": 12}, "windup": 0.5, "fatigue": 0.6, "loops": 5, "speed": 56, "at": (2.0, 1.5),
             "size": (1.5, 2.8)},
        ],
    },
    "Glacitusk": {
        "body": "mammoth", "missile": "shard", "shadow": 2.2,
        "color": (0.58, 0.66, 0.78), "bark": (0.40, 0.47, 0.60), "accent": (0.55, 0.88, 1.0),
        "rageTint": (0.7, 0.85, 1.0), "rageGlow": (0.55, 0.85, 1.0),
        "walkSpeed": 12, "runSpeed": 38,
        **WALKER, **STARS[5],
        "attacks": [
            {"kind": "swipe", "chance": 0.6, "rage": 0.7, "range": [0, 3.8], "rest": 0.9, "damage": 30,
             "element": {"iceDamage": 10}, "windup": 0.45, "fatigue": 0.1, "at": (1.7, 1.0), "size": (3.4, 2.0)},
            {"kind": "slam", "chance": 0.4, "rage": 0.55, "range": [0, 10], "rest": 3.5, "damage": 36,
             "element": {"iceDamage": 14}, "windup": 0.7, "fatigue": 0.25, "waveSpeed": 10},
            {"kind": "breath", "chance": 0.35, "rage": 0.45, "range": [2, 8], "rest": 5, "damage": 18,
             "element": {"iceDamage": 18}, "windup": 0.7, "fatigue": 0.25, "blow": 0.9, "dip": 10,
             "at": (4.2, 1.0), "size": (4.0, 1.4)},
            {"kind": "charge", "chance": 0.25, "rage": 0.35, "range": [6, 18], "rest": 6, "damage": 45,
             "windup": 0.7, "fatigue": 0.45, "loops": 3, "speed": 46, "at": (2.4, 1.5), "size": (1.6, 2.8)},
            {"kind": "charge", "chance": 0.0, "rage": 0.4, "range": [4, 18], "rest": 9, "damage": 55,
             "element": {"iceDamage": 12}, "windup": 0.5, "fatigue": 0.6, "loops": 5, "speed": 54, "at": (2.4, 1.5),
             "size": (1.6, 2.8)},
        ],
    },
}
