#!/usr/bin/env python3
"""Writes the map environments under assets/Environment/, the small monsters under
assets/Monsters/Small/, the mid-size monsters and their minions under assets/Monsters/Mid/ and
assets/Monsters/Minions/, the big and legendary monsters under assets/Monsters/Big/ and
assets/Monsters/Legendary/ (prefabs, animator controllers, sprites, attacks, sounds) and the monster portraits under assets/Monsters/Portraits/ (one per roster index of the content's
OtherItems/MonsterRoster.json).
"""
import json
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean when run from a test
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.dirname(HERE), os.path.join(os.path.dirname(HERE), "content")]

import big_tuning  # noqa: E402
import bigflyers  # noqa: E402,F401 (adds the flyers to bigmonsters' tables)
import bigmonsters  # noqa: E402
import environments  # noqa: E402
import generated_assets  # noqa: E402
import legendary  # noqa: E402
import legendary_tuning  # noqa: E402
import mid_tuning  # noqa: E402
import midmonsters  # noqa: E402
import monsters  # noqa: E402

GENERATED_ONLY = ["Environment", "Monsters/Portraits", "Monsters/Small", "Monsters/Big", "Monsters/Legendary",
                  "Monsters/Mid", "Monsters/Minions"]


def build(assets):
    with open(os.path.join(assets, "OtherItems", "MonsterRoster.json"), encoding="utf-8") as f:
        roster = json.load(f)["Monsters"]
    return {**environments.files(), **monsters.files(roster), **bigmonsters.files(roster, big_tuning.BIG_MONSTERS),
            **legendary.files(roster, legendary_tuning.LEGENDARY_MONSTERS),
            **midmonsters.files(roster, mid_tuning.MID_MONSTERS, monsters)}


if __name__ == "__main__":
    sys.exit(generated_assets.main(__doc__, build, GENERATED_ONLY, "tools/maps/generate.py"))
