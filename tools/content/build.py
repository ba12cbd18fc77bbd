"""Turns the source tables into the files the game reads: {relative path: file text}."""

import json

import hunts as H
from gear import SETS, recipe_text, material
from effects import effect_files
from hunt_model import TutorialHunt, all_hunts, hunt_texts, spawner
from icons import icon_files
from items import BAITS, CONSUMABLES
from lang import LANGUAGES, TABLE_FILES, T
from material_names import NAMES as MATERIAL_NAMES
from readme import readme
from roster import (BIG, BY_CODE, DROPS_PER_KILL, GAUGE_LIMITS, LEGENDARY, MATERIALS, MID, MONSTERS,
                    SMALL, minion_prefab)
from story import rows as story_rows
from ui_texts import SKILLS, TABLE, TREE

KINDS = [SMALL, MID, BIG, LEGENDARY]


def catalogue(records):
    """The shared wrapper, one record per line so that a diff shows which record changed."""
    lines = [json.dumps(r, ensure_ascii=False, separators=(", ", ": ")) for r in records]
    return '{"Monsters": [\n' + ",\n".join("  " + line for line in lines) + "\n]}\n"


# ---------------------------------------------------------------- hunt files

def hunt_header(hunt, language):
    name, message = hunt_texts(hunt)
    parts = [name.get(language), message.get(language)] + [str(m.index) for m, _ in hunt.targets]
    for p in parts:
        assert "/" not in p, "hunt texts are split at '/': %r" % p
    return {"prefabName": "/".join(parts), "xPos": hunt.difficulty, "yPos": hunt.counts_packed(), "zPos": 0}


def common_records(map_index):
    return [spawner(BY_CODE[c], n, H.AMBIENT_SPAWNER) for c, n in H.AMBIENT[map_index]]


def hunt_files(files):
    hunts = all_hunts()
    hunts[H.TRAINING_MAP] = [TutorialHunt()]
    for map_index, list_ in hunts.items():
        for hunt in list_:
            for language in LANGUAGES:
                records = [hunt_header(hunt, language)]
                if language == 1:
                    records += hunt.records()
                files["HuntInfo%d/Map%d/Hunt%d.json" % (language, map_index, hunt.local)] = catalogue(records)
        header = {"prefabName": "%s: monsters of every hunt" % H.MAP_NAMES[map_index].en, "xPos": 0, "yPos": 0, "zPos": 0}
        files["HuntInfo1/Map%d/Hunt0.json" % map_index] = catalogue([header] + common_records(map_index))
    return hunts


# ---------------------------------------------------------------- scouting

def scout_rows(map_index, hunts):
    rows = []
    for kind in KINDS:
        for m in MONSTERS:
            if m.cls != kind:
                continue
            refs = [h.local for h in hunts if any(t is m for t, _ in h.targets)]
            if not refs:
                continue
            baits = [b for b, bait in enumerate(BAITS) if m in bait.attracts]
            base, expert, master = H.SCOUT_CHANCES[kind]
            rows.append({"baseChance": base, "expertChance": expert, "masterChance": master,
                         "Monster": m.name.en, "MonsterType": kind,
                         "HuntReference": "|".join(str(r) for r in refs),
                         "singleBaitIncrease": "|".join("%d-%s" % (b, H.BAIT_INCREASE) for b in baits) or "-1"})
    return rows


# ---------------------------------------------------------------- catalogues

def catalogue_files(files, language):
    L = language
    files["OtherItems/ArmorInfo%d.json" % L] = catalogue([
        {"Index": s.index, "Material": s.material_text(bow=False), "Defence": s.defence_text(),
         "SpecialName": s.special_name(L), "SpecialEffect": s.special_effect(), "Max": s.armor_max()} for s in SETS])
    files["OtherItems/WeaponInfo%d.json" % L] = catalogue([
        {"Index": s.index, "Material": s.material_text(bow=True), "Attack": s.attack_text(), "Max": s.bow_max()}
        for s in SETS])
    files["OtherItems/consumbleInfo%d.json" % L] = catalogue([
        {"Index": i, "Price": c.price, "Name": c.name.get(L), "Effect": c.text.get(L),
         "Material": recipe_text([(material(n), k) for n, k in c.recipe], c.money)} for i, c in enumerate(CONSUMABLES)])
    files["OtherItems/BaitInfo%d.json" % L] = catalogue([
        {"Index": i, "Price": b.price, "Name": b.name.get(L), "Description": b.description.get(L)}
        for i, b in enumerate(BAITS)])
    files["OtherItems/MaterialInfo%d.json" % L] = catalogue([
        {"Index": i, "Name": name.get(L)} for i, name in MATERIAL_NAMES])

    book = []
    for i, c in enumerate(CONSUMABLES):
        book.append((1, i, c.name, c.text, c.second_text))
    for i, b in enumerate(BAITS):
        book.append((2, i, b.name, b.description, "-".join(str(m.index) for m in b.attracts)))
    for i, s in enumerate(SKILLS):
        book.append((3, i, s.name, s.effect, TREE[s.tree]))
    for s in SETS[1:]:
        book.append((4, s.index, T(*(s.special_name(k) for k in LANGUAGES)), s.bonus_text(), ""))
    for m in MONSTERS:
        book.append((5, m.index, m.name, m.text, "-".join(str(i) for i in m.material_indices)))
    files["OtherItems/bookInfo%d.json" % L] = catalogue([
        {"name": name.get(L), "effect": effect.get(L), "drop": drop if isinstance(drop, str) else drop.get(L),
         "type": type_, "index": index} for type_, index, name, effect, drop in book])

    files["OtherItems/%s.json" % TABLE_FILES[L]] = catalogue([
        {"Ingame%d" % (c + 1): cell.get(L) for c, cell in enumerate(row)} for row in TABLE])


# ---------------------------------------------------------------- design tables the game's assets follow

def design_files(files):
    files["OtherItems/MonsterRoster.json"] = catalogue([
        {"index": m.index, "name": m.name.en, "class": m.cls, "star": m.star, "maps": m.maps, "prefab": m.prefab,
         "minionPrefab": minion_prefab(BY_CODE[m.minion]) if m.minion else "", "hp": m.hp, "moneyReward": m.money,
         "NumItemToDrop": DROPS_PER_KILL[m.cls], "dropableItems": m.drop_table, "Craftable": m.gear,
         "boss": m.cls in (BIG, LEGENDARY), "element": m.element,
         "fireResistance": m.res.get("F", 0), "iceResistance": m.res.get("I", 0),
         "thunderResistance": m.res.get("T", 0), "darkResistance": m.res.get("D", 0),
         "acidResistance": m.res.get("A", 0), "posionTriggerLimit": GAUGE_LIMITS[m.cls][0],
         "stunTriggerLimit": GAUGE_LIMITS[m.cls][1], "movement": m.movement} for m in MONSTERS])
    files["OtherItems/MaterialInfo.json"] = catalogue([
        {"Index": i, "Name": name, "Monster": m.index} for i, name, m in MATERIALS])
    files["OtherItems/ItemEffects.json"] = catalogue([
        {"Index": i, "Effect": c.effect} for i, c in enumerate(CONSUMABLES)])
    # The effect a consumable has when used in a hunt: the game manager's item bar lists these by index.
    effect_files(files)
    rows = story_rows()
    files["OtherItems/tribeHuntProgress.json"] = (
        '{"tribeHuntProgress": [\n' + ",\n".join('  "%s"' % r for r in rows) + "\n]}\n")


def build():
    files = {}
    for language in LANGUAGES:
        catalogue_files(files, language)
    hunts = hunt_files(files)
    for map_index in range(1, 8):
        files["OtherItems/MAP%dSCOUT.json" % map_index] = catalogue(scout_rows(map_index, hunts[map_index]))
    design_files(files)
    icon_files(files)
    files["README.md"] = readme(hunts)
    return files
