"""How the big monsters of the roster fight: the behaviour tuning that tools/maps/generate.py puts
into each big monster's prefab and animator controller, next to the roster's vitals and drops.

Attacks are listed by slot: 0 the weak attack, 1 and 2 the normal attacks, 3 and 4 the charges
(the animator booleans "WeakAttack", "NormalAttack1", "NormalAttack2", "ChargeAttack1",
"ChargeAttack2"). Each names its kind of move (see ATTACK_KINDS in tools/maps/bigmonsters.py),
its chance per state check calm and raging, the distances it is chosen at, the seconds it rests
after use, the damage its hazard deals and how long its wind-up is read before it lands.
A kind with chance 0 both ways is never used; a rage chance 0 keeps a move out of the rage.
"""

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
}
