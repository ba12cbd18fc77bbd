"""The hunts of hunts.py as objects: their targets, kind, texts and the monster records of their
files. The data files and the README are both built from these."""

import hunts as H
from roster import BIG, BY_CODE, LEGENDARY, minion_prefab

ZH_DIGITS = "零一二三四五六七八九"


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
