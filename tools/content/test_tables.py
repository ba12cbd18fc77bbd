"""Checks of the generator's own codings; the C++ content validator checks what it writes."""

import os
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import hunt_model  # noqa: E402
import readme  # noqa: E402
from roster import DROPS_PER_KILL, MONSTERS  # noqa: E402


class Codings(unittest.TestCase):
    def test_counts_join_with_zero_and_refuse_a_zero_digit(self):
        self.assertEqual(hunt_model.Hunt(1, 1, "d2 TH1 BH3").counts_packed(), 103)
        self.assertEqual(hunt_model.Hunt(1, 1, "d2 TH1 BH12 GM2").counts_packed(), 101202)
        for bad in ("d1 BH10", "d1 BH20 SB1", "d1 SB1 BH101"):
            with self.assertRaises(AssertionError, msg=bad):
                hunt_model.Hunt(1, 1, bad).counts_packed()

    def test_spawner_numbers_pack_chance_and_timing(self):
        s = hunt_model.spawner(MONSTERS[0], 3, (70, 15, 10, 5))
        self.assertEqual((s["xPos"], s["yPos"], s["zPos"]), (10 * 10000 + 15 * 100 + 70, 5 * 10 + 3, 2))

    def test_small_targets_get_spawners_for_the_rest_and_split_at_nine(self):
        records = hunt_model.Hunt(1, 1, "d1 BH15").records()
        placed = [r for r in records if r["zPos"] == 0]
        spawned = sum(r["yPos"] % 10 for r in records if r["zPos"] == 2)
        self.assertEqual(len(placed), 2)
        self.assertEqual(len(placed) + spawned, 15 + 2)
        self.assertTrue(all(r["yPos"] % 10 <= 9 for r in records if r["zPos"] == 2))

    def test_a_caller_brings_its_minion_entry(self):
        records = hunt_model.Hunt(2, 1, "d2 MH1").records()
        self.assertEqual([r["prefabName"] for r in records if r["zPos"] == 1], ["Monsters/Minions/Murkhound"])

    def test_expected_drops_add_up_to_the_drops_per_kill(self):
        for m in MONSTERS:
            self.assertAlmostEqual(sum(readme.expected_drops(m)), DROPS_PER_KILL[m.cls], places=9, msg=m.name.en)


if __name__ == "__main__":
    unittest.main()
