"""Armour sets and bows. Set 0 is the starter gear; set g (g >= 1) is made from the large monster
whose gear index is g, and killing that monster makes it craftable.

Numbers come from the monster's star tier so that each tier's gear, fully upgraded, is about what
the next tier's monsters expect (see the balance notes in assets/README.md).
"""

from lang import T
from roster import LARGE, MATERIALS, MID, MONSTERS, BY_CODE

# By star tier: armour base defence and per level, bow base damage and per level, highest level,
# element share of a bow, element growth per level, armour element defence, first-craft price.
ARMOR_BASE = {1: 10, 2: 18, 3: 28, 4: 40, 5: 54, 6: 70}
ARMOR_STEP = {1: 2, 2: 3, 3: 3, 4: 4, 5: 4, 6: 5}
BOW_BASE = {1: 26, 2: 38, 3: 54, 4: 74, 5: 98, 6: 128}
BOW_STEP = {1: 3, 2: 4, 3: 5, 4: 6, 5: 7, 6: 8}
MAX_LEVEL = {1: 5, 2: 5, 3: 6, 4: 6, 5: 7, 6: 7}
ELEMENT_STEP = {1: 1, 2: 1, 3: 2, 4: 2, 5: 2, 6: 3}
ARMOR_ELEMENT = {1: 4, 2: 6, 3: 8, 4: 10, 5: 12, 6: 15}
PRICE = {1: 200, 2: 400, 3: 650, 4: 900, 5: 1200, 6: 2000}
PRICE_STEP = 0.3    # each level costs 30 % of the first craft more than the one before
MID_FACTOR = 0.8    # mid-size gear: a little weaker and cheaper than big gear of its tier
BOW_PRICE = 1.1

STARTER_DEFENCE = 4
STARTER_DAMAGE = 20

# The small monster of each map whose two materials go into that map's gear.
HOME_SMALL = {1: "BH", 2: "DF", 3: "BT", 4: "DS", 5: "JH", 6: "CN", 7: "RP"}

# Set bonus of set g: name, then key/value pairs, then the value added per armour level.
BONUSES = {
    1: (T("Boar's Charge", "野猪冲锋", "野豬衝鋒", "猪突の構え"), [("ATK", 0.05)], 0.01),
    2: (T("Pack Instinct", "群狩本能", "群狩本能", "群れの本能"), [("CC", 0.04)], 0.01),
    3: (T("Acid Bite", "酸蚀之牙", "酸蝕之牙", "酸の牙"), [("AATK", 0.1)], 0.02),
    4: (T("Windrider", "乘风者", "乘風者", "風乗り"), [("SM", 0.1)], 0.02),
    5: (T("Venom Coil", "毒缠", "毒纏", "毒の絡み"), [("PN", 0.15)], 0.02),
    6: (T("Frostguard", "霜之守护", "霜之守護", "霜の守り"), [("IDF", 0.2)], 0.02),
    7: (T("Thick Hide", "厚皮", "厚皮", "分厚い毛皮"), [("DF", 0.1)], 0.01),
    8: (T("Deep Roots", "深根", "深根", "深き根"), [("HR", 0.1)], 0.01),
    9: (T("Stone Skin", "岩肤", "岩膚", "岩の肌"), [("DF", 0.15)], 0.01),
    10: (T("Night Hunter", "暗夜猎手", "暗夜獵手", "夜の狩人"), [("DATK", 0.15)], 0.02),
    11: (T("Alchemist", "炼金术士", "煉金術士", "錬金術師"), [("AC", 0.5)], 0.05),
    12: (T("Steady Draw", "稳健拉弓", "穩健拉弓", "静かな引き"), [("CGR", 0.15)], 0.01),
    13: (T("Sunfire", "日炎", "日炎", "日輪の炎"), [("FATK", 0.15), ("FDF", 0.2)], 0.02),
    14: (T("Stormcaller", "唤雷者", "喚雷者", "雷呼び"), [("TATK", 0.2)], 0.02),
    15: (T("Molten Might", "熔岩之力", "熔岩之力", "溶岩の力"), [("ATK", 0.12), ("FDF", 0.2)], 0.01),
    16: (T("Blazing Talon", "烈焰之爪", "烈焰之爪", "烈火の爪"), [("FATK", 0.2), ("CGD", 0.1)], 0.02),
    17: (T("Glacial Bulwark", "冰川壁垒", "冰川壁壘", "氷河の砦"), [("DF", 0.2), ("IDF", 0.2)], 0.01),
    18: (T("Gale Eye", "风暴之眼", "風暴之眼", "嵐の眼"), [("CC", 0.08), ("CGC", 0.05)], 0.01),
    19: (T("Crown of Storms", "风暴之冠", "風暴之冠", "嵐の冠"), [("TATK", 0.25), ("CD", 0.2)], 0.02),
    20: (T("Regent's Blaze", "君王之焰", "君王之焰", "君主の炎"), [("FATK", 0.25), ("ATK", 0.1)], 0.02),
    21: (T("Eternal Frost", "永恒之霜", "永恆之霜", "永遠の霜"), [("IATK", 0.25), ("HR", 0.15)], 0.01),
}

# How each set-bonus key reads in the monster book; {v} is the level-0 value in percent.
KEY_TEXT = {
    "ATK": T("+{v}% raw damage", "物理伤害+{v}%", "物理傷害+{v}%", "物理ダメージ+{v}%"),
    "FATK": T("+{v}% fire damage", "火属性伤害+{v}%", "火屬性傷害+{v}%", "火属性ダメージ+{v}%"),
    "IATK": T("+{v}% ice damage", "冰属性伤害+{v}%", "冰屬性傷害+{v}%", "氷属性ダメージ+{v}%"),
    "TATK": T("+{v}% thunder damage", "雷属性伤害+{v}%", "雷屬性傷害+{v}%", "雷属性ダメージ+{v}%"),
    "DATK": T("+{v}% dark damage", "暗属性伤害+{v}%", "暗屬性傷害+{v}%", "闇属性ダメージ+{v}%"),
    "AATK": T("+{v}% acid damage", "酸属性伤害+{v}%", "酸屬性傷害+{v}%", "酸属性ダメージ+{v}%"),
    "PN": T("+{v}% poison damage", "毒伤害+{v}%", "毒傷害+{v}%", "毒ダメージ+{v}%"),
    "CC": T("+{v}% critical chance", "暴击率+{v}%", "暴擊率+{v}%", "会心率+{v}%"),
    "CD": T("+{v}% critical damage", "暴击伤害+{v}%", "暴擊傷害+{v}%", "会心ダメージ+{v}%"),
    "DF": T("+{v}% defence", "防御+{v}%", "防禦+{v}%", "防御力+{v}%"),
    "FDF": T("+{v}% fire defence", "火属性防御+{v}%", "火屬性防禦+{v}%", "火耐性+{v}%"),
    "IDF": T("+{v}% ice defence", "冰属性防御+{v}%", "冰屬性防禦+{v}%", "氷耐性+{v}%"),
    "TDF": T("+{v}% thunder defence", "雷属性防御+{v}%", "雷屬性防禦+{v}%", "雷耐性+{v}%"),
    "HR": T("faster health recovery", "体力恢复更快", "體力恢復更快", "体力の回復が早い"),
    "DR": T("hits restore a little health", "命中时恢复少量体力", "命中時恢復少量體力", "命中時に体力が少し回復"),
    "AC": T("+{v}% coating strength", "涂层效果+{v}%", "塗層效果+{v}%", "コーティング効果+{v}%"),
    "SM": T("-{v}% stamina costs", "耐力消耗-{v}%", "耐力消耗-{v}%", "スタミナ消費-{v}%"),
    "CGC": T("+{v}% critical chance on charged shots", "蓄力射击暴击率+{v}%", "蓄力射擊暴擊率+{v}%", "溜め撃ちの会心率+{v}%"),
    "CGD": T("+{v}% critical damage on charged shots", "蓄力射击暴击伤害+{v}%", "蓄力射擊暴擊傷害+{v}%", "溜め撃ちの会心ダメージ+{v}%"),
    "CGR": T("{v}% faster charging", "蓄力速度加快{v}%", "蓄力速度加快{v}%", "溜め速度{v}%アップ"),
}
BONUS_SENTENCE = T("Wear this armour with the bow of the same monster: {e}. Grows with every armour level.",
                   "同时装备本套防具与同一怪物的弓：{e}。防具每升一级效果增强。",
                   "同時裝備本套防具與同一怪物的弓：{e}。防具每升一級效果增強。",
                   "この防具を同じモンスターの弓と一緒に装備すると：{e}。防具のレベルが上がるごとに強くなる。")
EFFECT_JOIN = {"en": ", ", "zhs": "，", "zht": "，", "ja": "、"}

_MATERIAL_INDEX = {name: i for i, name, _ in MATERIALS}


def material(name):
    return _MATERIAL_INDEX[name]


def number(v):
    """Shortest text of a number, as the codings expect ("0.05", "12")."""
    text = ("%.4f" % v).rstrip("0").rstrip(".")
    return text if text != "-0" else "0"


def recipe_text(pairs, money):
    return "-".join(["%d-%d" % (m, n) for m, n in pairs] + [str(money)])


def round10(v):
    return int(round(v / 10.0)) * 10


class GearSet:
    """Armour set and bow of one index."""

    def __init__(self, index, monster):
        self.index = index
        self.monster = monster  # None for the starter set
        if monster is None:
            self.star, self.max = 0, 0
            return
        s = monster.star
        mid = monster.cls == MID
        self.star = s
        self.max = MAX_LEVEL[s]
        raw = monster.element == ""
        self.defence = ARMOR_BASE[s] - (2 if mid else 0) + (2 if raw else 0)
        self.defence_step = ARMOR_STEP[s]
        self.damage = BOW_BASE[s] - (3 if mid else 0) + (2 if raw else 0)
        self.damage_step = BOW_STEP[s]
        self.element_step = ELEMENT_STEP[s]
        self.armor_element = ARMOR_ELEMENT[s]
        self.bow_element = int(round(self.damage * 0.3))
        self.price = PRICE[s] * (MID_FACTOR if mid else 1.0)

    # ---- catalogue fields ----
    def defence_text(self):
        if self.monster is None:
            return str(STARTER_DEFENCE)
        e = self.monster.element
        return str(self.defence) + ("|%s-%d" % (e, self.armor_element) if e else "")

    def attack_text(self):
        if self.monster is None:
            return str(STARTER_DAMAGE)
        e = self.monster.element
        return str(self.damage) + ("|%s-%d" % (e, self.bow_element) if e else "")

    def armor_max(self):
        if self.monster is None:
            return "0|0|0|0"
        return "%d|%d|%d|%s" % (self.max, self.defence_step, self.element_step, number(BONUSES[self.index][2]))

    def bow_max(self):
        if self.monster is None:
            return "0|0|0|0"
        return "%d|%d|0|%d" % (self.max, self.damage_step, self.element_step)

    def special_name(self, language):
        return BONUSES[self.index][0].get(language) if self.index in BONUSES else ""

    def special_effect(self):
        if self.index not in BONUSES:
            return ""
        return "|".join("%s|%s" % (k, number(v)) for k, v in BONUSES[self.index][1])

    # ---- recipes: entry k makes level k ----
    def _level(self, k, bow):
        m = self.monster
        mats = m.material_indices
        hide, claw, third = mats[0], mats[1], mats[2]
        gem = mats[3] if len(mats) > 3 else None
        main, side = (claw, hide) if bow else (hide, claw)
        pairs = [(main, 3 + k), (side, 1 + k // 2)]
        if k >= 2:
            pairs.append((third, k // 2))
        if gem is not None and k == self.max:
            pairs.append((gem, 1))
        small = BY_CODE[HOME_SMALL[m.maps[0]]].material_indices
        if k <= 1:
            pairs.append((small[0], 2))
        elif k <= 3:
            pairs.append((small[1], 2))
        price = round10(self.price * (BOW_PRICE if bow else 1.0) * (1 + PRICE_STEP * k))
        return pairs, price

    def material_text(self, bow):
        if self.monster is None:
            return "0"
        return "|".join(recipe_text(*self._level(k, bow)) for k in range(self.max + 1))

    def recipes(self, bow):
        return [] if self.monster is None else [self._level(k, bow) for k in range(self.max + 1)]

    def bonus_text(self):
        """The monster-book description of the set bonus."""
        pairs = BONUSES[self.index][1]
        parts = [KEY_TEXT[k].format(v=number(v * 100)) for k, v in pairs]

        def effects(key):
            return EFFECT_JOIN[key].join(getattr(p, key) for p in parts)
        return BONUS_SENTENCE.format(e=effects)


SETS = [GearSet(0, None)] + [GearSet(m.gear, m) for m in LARGE]
assert [s.index for s in SETS] == list(range(len(SETS)))
assert set(BONUSES) == set(range(1, len(SETS)))
assert all(m.gear == MONSTERS.index(m) - 8 for m in LARGE)
