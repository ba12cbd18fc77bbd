#!/usr/bin/env python3
"""Writes the game's content files from the tables in this folder.
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean when run from a test
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.dirname(HERE)]

import generated_assets  # noqa: E402
from build import build  # noqa: E402

# Folders that hold nothing but generated files: anything else in them is stale.
GENERATED_ONLY = ["HuntInfo1", "HuntInfo2", "HuntInfo3", "HuntInfo4", "OtherItems/material", "OtherItems/otherItems",
                  "OtherItems/baits", "OtherItems/Effects"]

if __name__ == "__main__":
    sys.exit(generated_assets.main(__doc__, lambda assets: build(), GENERATED_ONLY, "tools/content/generate.py"))
