"""Consumables (16) and baits (18).

A consumable's position is its catalogue index, which also picks its icon, its effect template and
its slot cap. The effect name is what the effect template's itemUsage component applies; the
shop sells and a new profile can craft 0, 1, 2, 6, 7, 8, 9, 10, 11, 12 and 15, so those eleven
carry the eleven effects the game knows. 3, 4, 5, 13 and 14 are rare variants that the shop never
sells; they share an effect with a common item and are brewed from other materials.
Consumables 10 to 14 are the coatings: one slot may hold only one of them at a time.
"""

from lang import T
from roster import BY_CODE

SOLD = T("Sold in the shop. Can also be crafted.", "商店有售，也可以制作。", "商店有售，也可以製作。",
         "ショップで販売。調合でも作れる。")
RARE = T("Rare: not sold in the shop.", "稀有物品：商店不出售。", "稀有物品：商店不出售。", "希少品。ショップでは売っていない。")

HEAL40 = T("Restores 40 health.", "恢复40点体力。", "恢復40點體力。", "体力を40回復する。")
HEAL80 = T("Restores 80 health.", "恢复80点体力。", "恢復80點體力。", "体力を80回復する。")
HEALALL = T("Restores all health and cures poison.", "恢复全部体力并解除中毒。", "恢復全部體力並解除中毒。", "体力を全回復し、毒を治す。")
POWER = T("Raises raw damage by 50% for 60 seconds.", "60秒内物理伤害提高50%。", "60秒內物理傷害提高50%。", "60秒間、物理ダメージが50%上がる。")
DEFENCE = T("Raises defence by 30% for 60 seconds.", "60秒内防御力提高30%。", "60秒內防禦力提高30%。", "60秒間、防御力が30%上がる。")
POWER_COAT = T("Coats your arrows: more raw damage until the hunt ends.", "为箭矢涂上涂层：直到狩猎结束，物理伤害提高。",
               "為箭矢塗上塗層：直到狩獵結束，物理傷害提高。", "矢をコーティングする。狩りが終わるまで物理ダメージが上がる。")
POISON_COAT = T("Coats your arrows with poison: every hit fills the monster's poison gauge until the hunt ends.",
                "为箭矢涂上毒液：直到狩猎结束，每次命中都会累积怪物的中毒槽。",
                "為箭矢塗上毒液：直到狩獵結束，每次命中都會累積怪物的中毒槽。",
                "矢に毒を塗る。狩りが終わるまで、命中するたびにモンスターの毒ゲージがたまる。")


class Consumable:
    def __init__(self, name, effect, price, text, recipe, money, rare=False):
        self.name, self.effect, self.price, self.text = name, effect, price, text
        self.recipe = recipe  # [(material name, amount)]
        self.money = money    # money part of the recipe
        self.rare = rare

    @property
    def second_text(self):
        return RARE if self.rare else SOLD


C = Consumable
CONSUMABLES = [
    C(T("Power Drink", "力量饮料", "力量飲料", "パワードリンク"), "Power Drink", 100, POWER,
      [("Glow Dust", 2), ("Sweetroot", 1)], 30),
    C(T("Critical Drink", "暴击饮料", "暴擊飲料", "クリティカルドリンク"), "Critical Drink", 100,
      T("Adds 20% critical chance for 60 seconds.", "60秒内暴击率增加20%。", "60秒內暴擊率增加20%。", "60秒間、会心率が20%増える。"),
      [("Moth Wing", 2), ("Amber Sap", 1)], 30),
    C(T("Defence Drink", "防御饮料", "防禦飲料", "ディフェンスドリンク"), "Defence Drink", 90, DEFENCE,
      [("Beetle Shell", 2), ("Amber Sap", 1)], 25),
    C(T("Grand Elixir", "大秘药", "大秘藥", "グランドエリクサー"), "Full Potion", 300, HEALALL,
      [("Bog Gland", 2), ("Sweetroot", 3), ("Frost Fang", 1)], 90, rare=True),
    C(T("Warlord Draught", "战王烈酒", "戰王烈酒", "ウォーロードの酒"), "Power Drink", 220,
      T("Brewed from cinder embers: raises raw damage by 50% for 60 seconds.", "以烬火熬制：60秒内物理伤害提高50%。",
        "以燼火熬製：60秒內物理傷害提高50%。", "火の粉から醸した酒。60秒間、物理ダメージが50%上がる。"),
      [("Cinder Ember", 2), ("Glow Dust", 2)], 60, rare=True),
    C(T("Ironbark Draught", "铁皮药酒", "鐵皮藥酒", "鉄樹皮の薬酒"), "Defence Drink", 200,
      T("Brewed from carapace: raises defence by 30% for 60 seconds.", "以甲壳熬制：60秒内防御力提高30%。",
        "以甲殼熬製：60秒內防禦力提高30%。", "甲殻から醸した薬酒。60秒間、防御力が30%上がる。"),
      [("Skitter Carapace", 2), ("Beetle Shell", 2)], 50, rare=True),
    C(T("Potion", "回复药", "回復藥", "ポーション"), "Potion", 30, HEAL40,
      [("Sweetroot", 2)], 10),
    C(T("Double Potion", "强效回复药", "強效回復藥", "ダブルポーション"), "Double Potion", 80, HEAL80,
      [("Sweetroot", 3), ("Amber Sap", 1)], 25),
    C(T("Energy Juice", "活力果汁", "活力果汁", "エナジージュース"), "Energy Juice", 50,
      T("Running, rolling and drawing cost no stamina for 30 seconds.", "30秒内奔跑、翻滚和拉弓不消耗耐力。",
        "30秒內奔跑、翻滾和拉弓不消耗耐力。", "30秒間、走り・回避・弓引きでスタミナを消費しない。"),
      [("Glow Dust", 1), ("Sweetroot", 1)], 15),
    C(T("Full Potion", "全效回复药", "全效回復藥", "フルポーション"), "Full Potion", 180, HEALALL,
      [("Sweetroot", 4), ("Amber Sap", 2), ("Moth Wing", 1)], 60),
    C(T("Power Coating", "强击涂层", "強擊塗層", "パワーコーティング"), "Power Coating", 140, POWER_COAT,
      [("Amber Sap", 2), ("Echo Fang", 1)], 45),
    C(T("Critical Coating", "暴击涂层", "暴擊塗層", "クリティカルコーティング"), "Critical Coating", 140,
      T("Coats your arrows: a higher chance of critical hits until the hunt ends.", "为箭矢涂上涂层：直到狩猎结束，暴击几率提高。",
        "為箭矢塗上塗層：直到狩獵結束，暴擊機率提高。", "矢をコーティングする。狩りが終わるまで会心が出やすくなる。"),
      [("Amber Sap", 2), ("Stinger Barb", 1)], 45),
    C(T("Poison Coating", "毒液涂层", "毒液塗層", "ポイズンコーティング"), "Poison Coating", 120, POISON_COAT,
      [("Amber Sap", 1), ("Bog Gland", 2)], 40),
    C(T("Sapstrike Coating", "树汁强击涂层", "樹汁強擊塗層", "樹液の強撃コーティング"), "Power Coating", 200,
      T("A thick amber coating: more raw damage until the hunt ends.", "浓稠的琥珀涂层：直到狩猎结束，物理伤害提高。",
        "濃稠的琥珀塗層：直到狩獵結束，物理傷害提高。", "濃い琥珀色のコーティング。狩りが終わるまで物理ダメージが上がる。"),
      [("Amber Sap", 3), ("Flitter Membrane", 1)], 60, rare=True),
    C(T("Venomfang Coating", "毒牙涂层", "毒牙塗層", "毒牙のコーティング"), "Poison Coating", 180,
      T("Frog venom for your arrows: every hit fills the monster's poison gauge until the hunt ends.",
        "以蛙毒涂抹箭矢：直到狩猎结束，每次命中都会累积怪物的中毒槽。",
        "以蛙毒塗抹箭矢：直到狩獵結束，每次命中都會累積怪物的中毒槽。",
        "カエルの毒を矢に塗る。狩りが終わるまで、命中するたびにモンスターの毒ゲージがたまる。"),
      [("Dart Venom", 2), ("Amber Sap", 1)], 55, rare=True),
    C(T("Antidote", "解毒药", "解毒藥", "解毒薬"), "Antidote", 20,
      T("Cures poison.", "解除中毒。", "解除中毒。", "毒を治す。"),
      [("Amber Sap", 1)], 8),
]

COATING_GROUP = range(10, 15)
# How many of each consumable one item slot holds (the equipment panel's maxItemEquip).
SLOT_CAP = [3, 3, 3, 3, 3, 3, 10, 5, 5, 3, 1, 1, 1, 1, 1, 10]
KNOWN_EFFECTS = ["Potion", "Double Potion", "Full Potion", "Antidote", "Energy Juice", "Power Drink",
                 "Critical Drink", "Defence Drink", "Power Coating", "Critical Coating", "Poison Coating"]


class Bait:
    def __init__(self, name, price, flavour, attracts):
        self.name, self.price, self.flavour = name, price, flavour
        self.attracts = [BY_CODE[c] for c in attracts]

    @property
    def description(self):
        return _with_attraction(self.flavour, self.attracts)


def _join(parts, key):
    if key == "en":
        return parts[0] if len(parts) == 1 else ", ".join(parts[:-1]) + " and " + parts[-1]
    if key in ("zhs", "zht"):
        return parts[0] if len(parts) == 1 else "、".join(parts[:-1]) + "和" + parts[-1]
    return parts[0] if len(parts) == 1 else "、".join(parts[:-1]) + "と" + parts[-1]


def _with_attraction(flavour, monsters):
    def names(key):
        return _join([m.plural if key == "en" else getattr(m.name, key) for m in monsters], key)
    tail = T(" Draws {n}.", "能引来{n}。", "能引來{n}。", "{n}を引き寄せる。").format(n=names)
    return T(*(getattr(flavour, k) + getattr(tail, k) for k in ("en", "zhs", "zht", "ja")))


B = Bait
BAITS = [
    B(T("Clover Bundle", "三叶草束", "三葉草束", "クローバーの束"), 60,
      T("A fragrant bundle of forest clover.", "芬芳的森林三叶草束。", "芬芳的森林三葉草束。", "香り高い森のクローバーの束。"), ["BH", "GM"]),
    B(T("Rotwood Chunk", "朽木块", "朽木塊", "朽ち木の塊"), 60,
      T("A soft, rotting log full of grubs.", "一段满是幼虫的松软朽木。", "一段滿是幼蟲的鬆軟朽木。", "幼虫だらけの柔らかい朽ち木。"), ["SB", "TH"]),
    B(T("Acorn Mash", "橡子泥", "橡子泥", "ドングリのすり身"), 70,
      T("Crushed acorns soaked in rainwater.", "用雨水浸泡的碎橡子。", "用雨水浸泡的碎橡子。", "雨水に浸した砕いたドングリ。"), ["BR", "BH"]),
    B(T("Wild Honeycomb", "野生蜂巢", "野生蜂巢", "野生の蜂の巣"), 80,
      T("Dripping honeycomb from a wild hive.", "从野蜂巢取下、滴着蜜的蜂巢。", "從野蜂巢取下、滴著蜜的蜂巢。", "野生の巣から取った蜜の滴る蜂の巣。"), ["TH", "BR"]),
    B(T("Glowworm Jar", "萤虫罐", "螢蟲罐", "ツチボタルの瓶"), 100,
      T("A jar of glowworms that shines in the dark.", "一罐在黑暗中发光的萤虫。", "一罐在黑暗中發光的螢蟲。", "暗闇で光るツチボタルの瓶。"), ["DF", "HW"]),
    B(T("Marrow Bone", "骨髓骨", "骨髓骨", "骨髄の骨"), 100,
      T("A cracked bone still full of marrow.", "一根仍满是骨髓的裂骨。", "一根仍滿是骨髓的裂骨。", "骨髄がたっぷり残った割れた骨。"), ["MH", "CJ"]),
    B(T("Lily Bulb", "百合球茎", "百合球莖", "ユリの球根"), 100,
      T("The sweet bulb of a swamp lily.", "沼泽百合甘甜的球茎。", "沼澤百合甘甜的球莖。", "沼のユリの甘い球根。"), ["BT", "BM"]),
    B(T("Rancid Eel", "腐臭鳗鱼", "腐臭鰻魚", "腐ったウナギ"), 110,
      T("An eel left in the sun for three days.", "在太阳下放了三天的鳗鱼。", "在太陽下放了三天的鰻魚。", "三日間日なたに置いたウナギ。"), ["ST", "RM"]),
    B(T("Dried Locusts", "干蝗虫", "乾蝗蟲", "干しイナゴ"), 160,
      T("A string of sun-dried locusts.", "一串晒干的蝗虫。", "一串曬乾的蝗蟲。", "天日干しにしたイナゴの串。"), ["DS", "SK"]),
    B(T("Drum Stone", "鼓鸣石", "鼓鳴石", "太鼓石"), 170,
      T("A hollow stone that booms when struck, like a heartbeat under the sand.", "敲击时会发出轰鸣的空心石，如同沙下的心跳。",
        "敲擊時會發出轟鳴的空心石，如同沙下的心跳。", "叩くと砂の下の鼓動のように響く空洞の石。"), ["DB", "CJ"]),
    B(T("Sunstone Shard", "日石碎片", "日石碎片", "日長石のかけら"), 220,
      T("A shard of stone that stays warm through the night.", "整夜都保持温热的石头碎片。", "整夜都保持溫熱的石頭碎片。",
        "夜になっても温かいままの石のかけら。"), ["SS", "CN"]),
    B(T("Orchid Nectar", "兰花蜜", "蘭花蜜", "蘭の花蜜"), 160,
      T("A flask of heady rain forest nectar.", "一瓶香气浓郁的雨林花蜜。", "一瓶香氣濃郁的雨林花蜜。", "濃い香りの雨林の花蜜の小瓶。"), ["JH", "LC", "GM"]),
    B(T("Storm Feather", "风暴羽毛", "風暴羽毛", "嵐の羽根"), 240,
      T("A feather that crackles before a storm.", "暴风雨来临前会噼啪作响的羽毛。", "暴風雨來臨前會劈啪作響的羽毛。",
        "嵐の前にパチパチと鳴る羽根。"), ["TC", "GC"]),
    B(T("Cinder Coal", "余烬煤", "餘燼煤", "燠火の石炭"), 260,
      T("A coal that never stops smouldering.", "永不熄灭的闷燃煤块。", "永不熄滅的悶燃煤塊。", "決して燃え尽きない石炭。"), ["CN", "MM"]),
    B(T("Ember Musk", "余烬麝香", "餘燼麝香", "燠火の麝香"), 300,
      T("Musk gathered near the volcano's vents; it smells of smoke.", "在火山口附近采集的麝香，带着烟味。",
        "在火山口附近採集的麝香，帶著煙味。", "火口の近くで集めた、煙の匂いのする麝香。"), ["PW", "PA"]),
    B(T("Frozen Trout", "冰冻鳟鱼", "冰凍鱒魚", "凍ったマス"), 220,
      T("A trout frozen solid in a block of ice.", "冻在冰块里的鳟鱼。", "凍在冰塊裡的鱒魚。", "氷の塊の中で凍りついたマス。"), ["RP", "DH"]),
    B(T("Glacier Salt", "冰川盐", "冰川鹽", "氷河の塩"), 300,
      T("Blue salt scraped from the glacier's edge.", "从冰川边缘刮下的蓝色盐块。", "從冰川邊緣刮下的藍色鹽塊。",
        "氷河の縁から削り取った青い塩。"), ["GT", "WG", "HO"]),
    B(T("Elder Totem", "古老图腾", "古老圖騰", "長老のトーテム"), 500,
      T("A carved totem that, old hunters say, the great ones come to see.", "古老的猎人们说，伟大的巨兽会前来注视这根雕刻图腾。",
        "古老的獵人們說，偉大的巨獸會前來注視這根雕刻圖騰。", "古い狩人たちいわく、偉大な獣が見に来るという彫刻のトーテム。"),
      ["GC", "PA", "HO"]),
]

STARTER_BAIT = 3
