"""One hunt played by the hunter bot with the gear a hunter brings to it, through the built tools
only: a new profile from trailfang-save, the armour, bow and potions put on in its JSON form, the
file written back with trailfang-save write, then trailfang --hunt headless.

usage: hunt_with_gear.py TRAILFANG_SAVE TRAILFANG MAP:HUNT SEED GEAR EXPECT MAX_SECONDS
  GEAR    the equipment code worn as both armour and bow (level x 100 + set), 0 the starter set
  EXPECT  "won" or "failed"
"""
import json
import subprocess
import sys
import tempfile
from pathlib import Path

POTIONS = 1006  # ten Potions, one item slot
DOUBLE_POTIONS = 507  # five Double Potions


def run(cmd, **kw):
    done = subprocess.run(cmd, capture_output=True, text=True, **kw)
    if done.returncode != 0:
        sys.exit(f"{' '.join(map(str, cmd))} failed ({done.returncode}): {done.stderr[-2000:]}")
    return done.stdout


def main():
    save, game, hunt, seed, gear, expect, limit = sys.argv[1:8]
    gear = int(gear)
    with tempfile.TemporaryDirectory(prefix="hunt-with-gear-") as tmp:
        folder = Path(tmp)
        profile = folder / "playerData.dat"
        run([save, "new", profile])
        data = json.loads(run([save, "dump", profile]))
        members = data["members"] if "members" in data else data
        members["equipedArmor"] = gear
        members["equipedWeapon"] = gear
        for owned in ("armorOWned", "weaponOwned"):
            if gear not in members[owned]:
                members[owned].append(gear)
        members["itemsEquipped"] = [POTIONS, DOUBLE_POTIONS, -1]
        (folder / "gear.json").write_text(json.dumps(data))
        run([save, "write", folder / "gear.json", profile])
        result = folder / "result.json"
        out = run([game, "--hunt", hunt, "--headless", "--autoplay", "--seed", seed, "--max-seconds", limit,
                   "--profile-dir", folder, "--dump", result])
        r = json.loads(result.read_text())
        print(out.strip())
        print(json.dumps({k: r[k] for k in ("result", "seconds", "kills")}))
        if r["result"] != expect:
            sys.exit(f"hunt {hunt} seed {seed} gear {gear}: {r['result']} after {r['seconds']:.0f} s, not {expect}")


if __name__ == "__main__":
    main()
