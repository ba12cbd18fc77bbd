"""How the legendary monsters of the roster fight: the behaviour tuning that tools/maps/generate.py
puts into each legendary monster's prefab and animator controller, next to the roster's vitals and
drops (see tools/maps/legendary.py for the bodies and the kinds of attack).

Six attacks by slot, the animator booleans "Attack1" to "Attack6"; the state check tries the last
slot first. A fight goes in phases: calm, a legendary monster keeps to its first four or five
attacks; once enough hits have filled its rage it roars, glows and turns to its sixth, the one
that fills the screen (chance 0 calm), with its heavier moves drawn more often.

Besides the big monsters' kinds (swipe, bite, slam, breath, dive, burrow, spit) a legendary
attack can be
- "laser": beams from the origins "modes" (2, 3, 4: the three laser points, each beam riding on
  its point; 5: a beam left where point 0 fired it), charging "charge" seconds (the wind-up) and
  firing "fire" seconds while the points turn from "sweep"[0] to "sweep"[1] degrees;
- "barrage": a launcher at the mouth lobbing shells at the hunters in the band "band" for "fire"
  seconds, one every "interval", aimed at a hunter unless a draw under "randomness" falls;
- "strikes": strikes falling on the ground around it, one every "interval" for "time" seconds,
  aimed at a hunter in "band" with chance "aim", each marked "warn" seconds before it lands;
- "storm": the sixth attack, a teleport "offset" short of the target, then its own lasers and
  the strikes and barrage of the slots it "uses".
"""

# What every legendary monster shares.
LEGEND = {"fixPlayerDuration": 10, "flinchChance": 0.03, "maxArrowOnBody": 18, "shakeDuration": 1.4, "shakeBuffer": 15,
          "fatiqueLimit": 1.6, "fatiqueTiredDuration": 4, "statecheckRate": 0.6, "turnRest": 0.8, "attackRest": 4.0,
          # About 110 damaged physics steps bring the rage; it lasts 25 seconds.
          "rageIncrease": 0.009, "rageDuration": 25, "scale": 1.7, "stars": 6}

LEGENDARY_MONSTERS = {
    # A storm serpent crowned with gold: it flies in coils, lashes with its tail, drops from the
    # clouds on the hunter, sweeps the ground with two beams from its crown, throws ball lightning
    # and calls bolts down on the hunters; in rage it blinks beside them in a storm of all three.
    "Galecrown": {
        "body": "serpent", "element": "thunderDamage", "moves": "fly", "reference": (0, 2.0), "shadow": 3.2,
        "color": (0.22, 0.36, 0.58), "membrane": (0.55, 0.75, 0.95), "accent": (1.0, 0.86, 0.30),
        "bark": (0.12, 0.20, 0.36), "rageTint": (0.75, 0.85, 1.0), "rageGlow": (1.0, 0.95, 0.45),
        "walkSpeed": 22, "runSpeed": 44, "takeOff": 0.6, "cruise": 2.6,
        "mass": 8, "gravityScale": 1.2, "lift": 230, "drag": 3,
        "runIncrease": [9, 0.3, 0.01],
        "laserPoints": [(3.3, 3.9, -12), (2.6, 5.0, -18), (2.2, 4.6, -6)],
        **LEGEND,
        "attacks": [
            {"kind": "swipe", "chance": 0.6, "rage": 0.6, "range": [0, 4.5], "rest": 1.0, "damage": 23,
             "element": {"thunderDamage": 8}, "windup": 0.5, "fatigue": 0.1, "at": (2.2, 1.6), "size": (4.4, 3.0)},
            {"kind": "dive", "chance": 0.35, "rage": 0.45, "range": [3, 14], "rest": 6, "damage": 27,
             "element": {"thunderDamage": 8}, "windup": 1.3, "fatigue": 0.3, "rise": 0.6, "height": 4.4, "offset": 0.8,
             "fall": 1.2, "color": (1.0, 0.95, 0.5)},
            {"kind": "laser", "chance": 0.35, "rage": 0.4, "range": [4, 18], "rest": 7, "damage": 12,
             "element": {"thunderDamage": 6}, "windup": 1.1, "fatigue": 0.3, "modes": [2, 3], "charge": 1.1, "fire": 1.6,
             "sweep": (-4, -34), "reach": 20, "rise": 0.5, "height": 3.6, "color": (0.75, 0.9, 1.0)},
            {"kind": "barrage", "chance": 0.3, "rage": 0.35, "range": [6, 22], "rest": 8, "damage": 11,
             "element": {"thunderDamage": 6}, "windup": 0.9, "fatigue": 0.25, "fire": 2.0, "interval": 0.6,
             "band": (4, 18), "randomness": 0.5, "color": (0.85, 0.95, 1.0)},
            {"kind": "strikes", "chance": 0.3, "rage": 0.45, "range": [0, 24], "rest": 9, "damage": 18,
             "element": {"thunderDamage": 8}, "windup": 1.0, "fatigue": 0.3, "time": 3, "interval": 0.75,
             "band": (2, 16), "aim": 0.5, "warn": 0.8, "color": (1.0, 0.95, 0.45)},
            {"kind": "storm", "chance": 0.0, "rage": 0.35, "range": [0, 24], "rest": 14, "damage": 14,
             "element": {"thunderDamage": 8}, "windup": 1.2, "fatigue": 0.6, "offset": 9, "uses": [4],
             "modes": [2, 3, 4, 5], "charge": 1.2, "fire": 2.0, "sweep": (-2, -40), "reach": 24, "time": 3,
             "interval": 0.75, "band": (1, 18), "aim": 0.6, "color": (0.85, 0.95, 1.0)},
        ],
    },
    # The fire regent: a vast dragon on burning wings. It bites, pours fire, rains meteors
    # lobbed from its jaws, burns a line along the ground with one beam and brings fire down
    # around the hunters; in rage it appears before them and fans three beams while the sky burns.
    "Pyrarch": {
        "body": "regent", "element": "fireDamge", "moves": "fly", "reference": (0, 2.0), "shadow": 3.6,
        "color": (0.55, 0.12, 0.08), "membrane": (0.90, 0.38, 0.10), "accent": (1.0, 0.78, 0.20),
        "bark": (0.30, 0.06, 0.04), "rageTint": (1.0, 0.55, 0.35), "rageGlow": (1.0, 0.5, 0.05),
        "walkSpeed": 20, "runSpeed": 40, "takeOff": 0.6, "cruise": 2.6,
        "mass": 9, "gravityScale": 1.2, "lift": 250, "drag": 3,
        "runIncrease": [9, 0.3, 0.01],
        "laserPoints": [(3.6, 3.5, -10), (1.2, 5.6, -22), (-0.6, 5.4, -30)],
        **LEGEND,
        "attacks": [
            {"kind": "bite", "chance": 0.6, "rage": 0.6, "range": [0, 4.5], "rest": 1.0, "damage": 25,
             "element": {"fireDamge": 8}, "windup": 0.5, "fatigue": 0.1, "at": (3.6, 2.6), "size": (2.6, 2.2)},
            {"kind": "breath", "chance": 0.4, "rage": 0.45, "range": [2, 9], "rest": 5, "damage": 12,
             "element": {"fireDamge": 11}, "windup": 0.8, "fatigue": 0.25, "blow": 1.1, "dip": 30,
             "at": (6.0, 1.2), "size": (7.0, 2.0)},
            {"kind": "barrage", "chance": 0.3, "rage": 0.35, "range": [6, 22], "rest": 8, "damage": 11,
             "element": {"fireDamge": 6}, "windup": 0.9, "fatigue": 0.25, "fire": 2.0, "interval": 0.6,
             "band": (4, 18), "randomness": 0.5, "color": (1.0, 0.55, 0.12)},
            {"kind": "laser", "chance": 0.3, "rage": 0.35, "range": [4, 18], "rest": 8, "damage": 13,
             "element": {"fireDamge": 7}, "windup": 1.1, "fatigue": 0.3, "modes": [2], "charge": 1.1, "fire": 1.8,
             "sweep": (-6, -30), "reach": 20, "rise": 0.5, "height": 3.4, "color": (1.0, 0.7, 0.2)},
            {"kind": "strikes", "chance": 0.3, "rage": 0.45, "range": [0, 24], "rest": 9, "damage": 18,
             "element": {"fireDamge": 9}, "windup": 1.0, "fatigue": 0.3, "time": 3, "interval": 0.75,
             "band": (2, 16), "aim": 0.5, "warn": 0.9, "color": (1.0, 0.5, 0.1)},
            {"kind": "storm", "chance": 0.0, "rage": 0.35, "range": [0, 24], "rest": 14, "damage": 14,
             "element": {"fireDamge": 9}, "windup": 1.2, "fatigue": 0.6, "offset": 9, "uses": [4, 2],
             "modes": [2, 3, 4], "charge": 1.2, "fire": 2.0, "sweep": (0, -36), "reach": 24, "time": 3,
             "interval": 0.75, "band": (1, 18), "aim": 0.6, "color": (1.0, 0.6, 0.15)},
        ],
    },
    # The eternal winter: a long ice wyrm too heavy to fly, crystals along its back. It rakes,
    # dives under the snow to come up beneath the hunter, breathes frost, raises spikes of ice
    # around the hunters, lobs shards; in rage it fires frost beams from its crown and crystals
    # while the spikes keep coming.
    "Hoarwyrm": {
        "body": "wyrm", "element": "iceDamage", "reference": (1.2, 1.6), "shadow": 4.2,
        "color": (0.70, 0.80, 0.92), "bark": (0.40, 0.52, 0.70), "accent": (0.55, 0.92, 1.0),
        "rageTint": (0.7, 0.85, 1.0), "rageGlow": (0.5, 0.9, 1.0),
        "walkSpeed": 14, "runSpeed": 40, "mass": 14,
        "runIncrease": [7, 0.3, 0.01],
        "laserPoints": [(4.4, 2.6, -8), (1.6, 4.6, -20), (-0.8, 4.2, -28)],
        **LEGEND,
        "attacks": [
            {"kind": "swipe", "chance": 0.6, "rage": 0.6, "range": [0, 4.5], "rest": 1.0, "damage": 24,
             "element": {"iceDamage": 8}, "windup": 0.5, "fatigue": 0.1, "at": (3.0, 1.4), "size": (4.6, 2.8)},
            {"kind": "burrow", "chance": 0.3, "rage": 0.4, "range": [6, 20], "rest": 8, "damage": 26,
             "element": {"iceDamage": 8}, "windup": 0.8, "fatigue": 0.3, "under": 0.7, "offset": 2.6,
             "at": (2.0, 1.4), "size": (4.6, 3.2)},
            {"kind": "breath", "chance": 0.4, "rage": 0.45, "range": [2, 9], "rest": 5, "damage": 12,
             "element": {"iceDamage": 11}, "windup": 0.8, "fatigue": 0.25, "blow": 1.1, "dip": 12,
             "at": (6.6, 1.3), "size": (7.0, 2.2)},
            {"kind": "strikes", "chance": 0.3, "rage": 0.45, "range": [4, 22], "rest": 8, "damage": 18,
             "element": {"iceDamage": 8}, "windup": 1.0, "fatigue": 0.3, "time": 3, "interval": 0.75,
             "band": (3, 16), "aim": 0.5, "warn": 0.8, "color": (0.7, 0.95, 1.0)},
            {"kind": "barrage", "chance": 0.3, "rage": 0.35, "range": [6, 22], "rest": 8, "damage": 11,
             "element": {"iceDamage": 6}, "windup": 0.9, "fatigue": 0.25, "fire": 2.0, "interval": 0.6,
             "band": (4, 18), "randomness": 0.5, "color": (0.75, 0.95, 1.0)},
            {"kind": "storm", "chance": 0.0, "rage": 0.35, "range": [0, 24], "rest": 14, "damage": 14,
             "element": {"iceDamage": 9}, "windup": 1.2, "fatigue": 0.6, "offset": 10, "uses": [3, 4],
             "modes": [2, 3, 4, 5], "charge": 1.2, "fire": 2.0, "sweep": (0, -26), "reach": 24, "time": 3,
             "interval": 0.75, "band": (1, 18), "aim": 0.6, "color": (0.7, 0.95, 1.0)},
        ],
    },
}
