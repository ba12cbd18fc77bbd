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
        **WALKER, "statecheckRate": 0.75,
        "turnRest": 1.1, "attackRest": 2.5,
        "rageIncrease": 0.014, "rageDuration": 15,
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
        **WALKER, "statecheckRate": 0.75,
        "turnRest": 1.1, "attackRest": 2.5,
        "rageIncrease": 0.014, "rageDuration": 15,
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
}
