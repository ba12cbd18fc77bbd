#!/usr/bin/env python3
"""Writes the map environments under assets/Environment/, the small monsters under
assets/Monsters/Small/ (prefabs, animator controllers, sprites, attacks, sounds) and the
monster portraits under assets/Monsters/Portraits/ (one per roster index).
Run from anywhere: python3 tools/maps/generate.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

import environments  # noqa: E402
import monsters  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "assets"))

if __name__ == "__main__":
    environments.write(ROOT)
    monsters.write(ROOT)
