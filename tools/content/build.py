"""Turns the source tables into the files the game reads: {relative path: file text}."""

import json

import hunts as H
from gear import SETS, recipe_text, material
from items import BAITS, CONSUMABLES
from lang import LANGUAGES, TABLE_FILES, T
from roster import (BIG, BY_CODE, DROPS_PER_KILL, GAUGE_LIMITS, LEGENDARY, MATERIALS, MID, MONSTERS,
                    SMALL, minion_prefab)
from story import rows as story_rows
from ui_texts import SKILLS, TABLE, TREE

KINDS = [SMALL, MID, BIG, LEGENDARY]
# Scouting chances by class: base, expert, master; and what one bait adds.
SCOUT_CHANCES = {SMALL: (0.5, 0.3, 0.3), MID: (0.35, 0.4, 0.1), BIG: (0.15, 0.3, 0.3), LEGENDARY: (0.05, 0.0, 0.1)}
BAIT_INCREASE = 0.3
ZH_DIGITS = "零一二三四五六七八九"


def catalogue(records):
    """The shared wrapper, one record per line so that a diff shows which record changed."""
    lines = [json.dumps(r, ensure_ascii=False, separators=(", ", ": ")) for r in records]
    return '{"Monsters": [\n' + ",\n".join("  " + line for line in lines) + "\n]}\n"


# ---------------------------------------------------------------- hunts

class Hunt:
    def __init__(self, map_index, local, line):
        self.map, self.local = map_index, local
        tokens = line.split()
        assert tokens[0].startswith("d"), line
        self.difficulty = int(tokens[0][1:])
        self.targets, self.roaming = [], []
        for tok in tokens[1:]:
            if tok.startswith("~"):
                self.roaming.append(BY_CODE[tok[1:]])
            else:
                self.targets.append((BY_CODE[tok[:2]], int(tok[2:])))
        assert 1 <= len(self.targets) <= 3, line

    @property
    def code(self):
        return self.map + 10 * self.local

    @property
    def kind(self):
        large = [(m, n) for m, n in self.targets if m.large]
        if any(m.cls == LEGENDARY for m, _ in large):
            return H.LEGEND
        if not large:
            return H.CULL
        if len(large) == 1 and large[0][1] == 1:
            return H.ONE if len(self.targets) == 1 else H.MIXED
        return H.MANY

    def counts_packed(self):
        for _, n in self.targets:
            assert "0" not in str(n), "a count may not contain the digit 0"
        return int("0".join(str(n) for _, n in self.targets))

    def records(self):
        """Monster records of the hunt's own file (header not included)."""
        main, spawners = [], []
        large_x, small_x = iter(H.LARGE_X), (16 + 6 * i for i in range(99))
        for m, n in self.targets:
            if m.large:
                main += [(m, next(large_x)) for _ in range(n)]
            else:
                placed = min(n, H.SMALL_PLACED)
                main += [(m, next(small_x)) for _ in range(placed)]
                need = n - placed + H.SPARE
                while need > 0:
                    spawners.append((m, min(9, need)))
                    need -= min(9, need)
        main += [(m, next(large_x)) for m in self.roaming]
        minions = []
        for m, _ in main:
            if m.minion and BY_CODE[m.minion] not in minions:
                minions.append(BY_CODE[m.minion])
        assert len(minions) <= 1, "a hunt calls in one kind of minion: the first minion entry"
        out = [{"prefabName": m.prefab, "xPos": x, "yPos": 0, "zPos": 0} for m, x in main]
        out += [{"prefabName": minion_prefab(m), "xPos": 0, "yPos": 0, "zPos": 1} for m in minions]
        out += [spawner(m, n, H.TARGET_SPAWNER) for m, n in spawners]
        return out


def spawner(monster, count, numbers):
    start, rise, fall, seconds = numbers
    return {"prefabName": monster.prefab, "xPos": fall * 10000 + rise * 100 + start,
            "yPos": seconds * 10 + count, "zPos": 2}


def all_hunts():
    return {m: [Hunt(m, i + 1, line) for i, line in enumerate(lines)] for m, lines in H.HUNTS.items()}


def _english_one(m):
    return ("an " if m.name.en[0] in "AEIOU" else "a ") + m.name.en


def _count_phrase(m, n, key):
    if key == "en":
        return _english_one(m) if n == 1 else "%d %s" % (n, m.plural)
    if key in ("zhs", "zht"):
        counter = {"zhs": ("只", "头"), "zht": ("隻", "頭")}[key][1 if m.cls in (BIG, LEGENDARY) else 0]
        number = {"zhs": "两", "zht": "兩"}[key] if n == 2 else ZH_DIGITS[n] if n < 10 else str(n)
        return number + counter + getattr(m.name, key)
    return "%s%d体" % (m.name.ja, n)


def _join(parts, key):
    if len(parts) == 1:
        return parts[0]
    last = {"en": " and ", "zhs": "和", "zht": "和", "ja": "と"}[key]
    sep = {"en": ", ", "zhs": "、", "zht": "、", "ja": "、"}[key]
    return sep.join(parts[:-1]) + last + parts[-1]


def hunt_texts(hunt):
    """(name, message) as T."""
    if hunt.map == H.TRAINING_MAP:
        return H.TUTORIAL
    place = H.PLACES[hunt.map][(hunt.local * 2 + hunt.map) % 3]
    first = hunt.targets[0][0]
    values = dict(
        place=place, map=H.MAP_NAMES[hunt.map], m0=first.name,
        t=lambda key: _join([_count_phrase(m, n, key) for m, n in hunt.targets], key),
        a0=lambda key: _english_one(first) if key == "en" else getattr(first.name, key),
        A0=lambda key: _english_one(first)[0].upper() + _english_one(first)[1:] if key == "en" else getattr(first.name, key))
    if (hunt.map, hunt.local) in H.OVERRIDES:
        name, message = H.OVERRIDES[(hunt.map, hunt.local)]
    else:
        names = H.NAMES[hunt.kind]
        messages = H.MESSAGES[H.LEGEND_MORE if hunt.kind == H.LEGEND and len(hunt.targets) > 1 else hunt.kind]
        name = names[(hunt.map + hunt.local) % len(names)]
        message = messages[(2 * hunt.map + hunt.local) % len(messages)]
    return name.format(**values), message.format(**values)


class TutorialHunt(Hunt):
    def __init__(self):
        self.map, self.local, self.difficulty, self.targets, self.roaming = H.TRAINING_MAP, 1, 1, [], []

    def counts_packed(self):
        return 0

    def records(self):
        return []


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
            base, expert, master = SCOUT_CHANCES[kind]
            rows.append({"baseChance": base, "expertChance": expert, "masterChance": master,
                         "Monster": m.name.en, "MonsterType": kind,
                         "HuntReference": "|".join(str(r) for r in refs),
                         "singleBaitIncrease": "|".join("%d-%s" % (b, BAIT_INCREASE) for b in baits) or "-1"})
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
    from icons import icon_files
    icon_files(files)
    from readme import readme
    files["README.md"] = readme(hunts)
    return files
