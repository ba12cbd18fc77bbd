"""Every material's name in the four languages, for the hunt's result screen.

A material named after its monster ("Thornhide Pelt") is the monster's own name in each language
with the part's word; every other name is given whole.
"""

from lang import T
from roster import MATERIALS

# The part that follows a monster's name.
PARTS = {
    "Pelt": T("Pelt", "毛皮", "毛皮", "の毛皮"), "Claw": T("Claw", "利爪", "利爪", "の爪"),
    "Spine": T("Spine", "棘刺", "棘刺", "のトゲ"), "Hide": T("Hide", "厚皮", "厚皮", "の皮"),
    "Tusk": T("Tusk", "獠牙", "獠牙", "の牙"), "Bark": T("Bark", "树皮", "樹皮", "の樹皮"),
    "Fang": T("Fang", "尖牙", "尖牙", "のキバ"), "Tendril": T("Tendril", "藤须", "藤鬚", "のツル"),
    "Plate": T("Plate", "甲板", "甲板", "の甲板"), "Tooth": T("Tooth", "牙齿", "牙齒", "の歯"),
    "Bone": T("Bone", "骨", "骨", "の骨"), "Membrane": T("Membrane", "翼膜", "翼膜", "の翼膜"),
    "Tongue": T("Tongue", "长舌", "長舌", "の舌"),
    "Gland": T("Gland", "腺体", "腺體", "の分泌腺"), "Shell": T("Shell", "甲壳", "甲殼", "の甲殻"),
    "Fin": T("Fin", "背鳍", "背鰭", "のヒレ"), "Rib": T("Rib", "肋骨", "肋骨", "の肋骨"),
    "Scale": T("Scale", "鳞片", "鱗片", "のウロコ"), "Horn": T("Horn", "角", "角", "のツノ"),
    "Carapace": T("Carapace", "背甲", "背甲", "の背甲"), "Hammer": T("Hammer", "锤骨", "錘骨", "のハンマー"),
    "Gill": T("Gill", "鳃", "鰓", "のエラ"), "Feather": T("Feather", "羽毛", "羽毛", "の羽根"),
    "Talon": T("Talon", "钩爪", "鉤爪", "の鉤爪"), "Crest": T("Crest", "冠羽", "冠羽", "のトサカ"),
    "Plume": T("Plume", "翎羽", "翎羽", "の飾り羽"), "Fleece": T("Fleece", "绒毛", "絨毛", "の綿毛"),
}

# Names given whole.
WHOLE = {
    "Soft Pelt": T("Soft Pelt", "柔软毛皮", "柔軟毛皮", "やわらか毛皮"),
    "Sweetroot": T("Sweetroot", "甜根", "甜根", "アマネ草"),
    "Beetle Shell": T("Beetle Shell", "甲虫壳", "甲蟲殼", "甲虫の殻"),
    "Amber Sap": T("Amber Sap", "琥珀树汁", "琥珀樹汁", "琥珀の樹液"),
    "Moth Wing": T("Moth Wing", "蛾翅", "蛾翅", "蛾の羽"),
    "Glow Dust": T("Glow Dust", "荧光粉", "螢光粉", "光る鱗粉"),
    "Flitter Membrane": T("Flitter Membrane", "飞影翼膜", "飛影翼膜", "コウモリの翼膜"),
    "Echo Fang": T("Echo Fang", "回声牙", "回聲牙", "こだまの牙"),
    "Toad Slime": T("Toad Slime", "蟾蜍黏液", "蟾蜍黏液", "カエルの粘液"),
    "Bog Gland": T("Bog Gland", "沼泽腺体", "沼澤腺體", "沼の分泌腺"),
    "Skitter Carapace": T("Skitter Carapace", "疾行甲壳", "疾行甲殼", "砂走りの甲殻"),
    "Stinger Barb": T("Stinger Barb", "倒钩毒刺", "倒鉤毒刺", "毒針"),
    "Jade Skin": T("Jade Skin", "翠玉皮", "翠玉皮", "翡翠の皮"),
    "Dart Venom": T("Dart Venom", "飞镖毒液", "飛鏢毒液", "吹き矢の毒"),
    "Newt Scale": T("Newt Scale", "蝾螈鳞", "蠑螈鱗", "イモリのウロコ"),
    "Cinder Ember": T("Cinder Ember", "余烬火种", "餘燼火種", "残り火"),
    "Rime Fur": T("Rime Fur", "霜毛", "霜毛", "霜の毛"),
    "Frost Fang": T("Frost Fang", "寒霜牙", "寒霜牙", "霜の牙"),
    "Thorn Bristle": T("Thorn Bristle", "荆棘鬃毛", "荊棘鬃毛", "イバラの剛毛"),
    "Shadow Gland": T("Shadow Gland", "暗影腺体", "暗影腺體", "影の分泌腺"),
    "Acid Sac": T("Acid Sac", "酸液囊", "酸液囊", "酸袋"),
    "Dune Quill": T("Dune Quill", "沙丘翎", "沙丘翎", "砂丘の羽軸"),
    "Liana Scale": T("Liana Scale", "藤蔓鳞", "藤蔓鱗", "ツタのウロコ"),
    "Coil Fang": T("Coil Fang", "盘蛇牙", "盤蛇牙", "とぐろの牙"),
    "Vine Sinew": T("Vine Sinew", "藤筋", "藤筋", "ツタの筋"),
    "Frost Hoof": T("Frost Hoof", "寒霜蹄", "寒霜蹄", "霜のひづめ"),
    "Amberheart": T("Amberheart", "琥珀之心", "琥珀之心", "琥珀の心核"),
    "Heartwood Core": T("Heartwood Core", "心木之核", "心木之核", "心材のコア"),
    "Geode Eye": T("Geode Eye", "晶洞之眼", "晶洞之眼", "晶洞の眼"),
    "Echo Horn": T("Echo Horn", "回声角", "回聲角", "こだまのツノ"),
    "Void Pearl": T("Void Pearl", "虚空珍珠", "虛空珍珠", "虚空の真珠"),
    "Mire Pearl": T("Mire Pearl", "泥沼珍珠", "泥沼珍珠", "泥沼の真珠"),
    "Sandglass Core": T("Sandglass Core", "沙漏之核", "沙漏之核", "砂時計のコア"),
    "Solar Gem": T("Solar Gem", "太阳宝石", "太陽寶石", "太陽の宝石"),
    "Crest Antler": T("Crest Antler", "冠角", "冠角", "トサカの角"),
    "Storm Gem": T("Storm Gem", "风暴宝石", "風暴寶石", "嵐の宝石"),
    "Lava Heart": T("Lava Heart", "熔岩之心", "熔岩之心", "溶岩の心核"),
    "Flame Gem": T("Flame Gem", "火焰宝石", "火焰寶石", "炎の宝石"),
    "Frost Heart": T("Frost Heart", "寒霜之心", "寒霜之心", "霜の心核"),
    "Gale Quill": T("Gale Quill", "疾风翎", "疾風翎", "疾風の羽軸"),
    "Blizzard Gem": T("Blizzard Gem", "暴雪宝石", "暴雪寶石", "吹雪の宝石"),
    "Tempest Heart": T("Tempest Heart", "狂风之心", "狂風之心", "大嵐の心核"),
    "Skyfire Orb": T("Skyfire Orb", "天火宝珠", "天火寶珠", "天火の宝珠"),
    "Molten Heart": T("Molten Heart", "熔融之心", "熔融之心", "灼熱の心核"),
    "Sunfire Orb": T("Sunfire Orb", "日炎宝珠", "日炎寶珠", "陽炎の宝珠"),
    "Frozen Heart": T("Frozen Heart", "冰封之心", "冰封之心", "氷結の心核"),
    "Aurora Orb": T("Aurora Orb", "极光宝珠", "極光寶珠", "オーロラの宝珠"),
}


def material_name(name, monster):
    """The name of one material in all four languages."""
    if name in WHOLE:
        return WHOLE[name]
    prefix = monster.name.en + " "
    part = name[len(prefix):] if name.startswith(prefix) else None
    if part not in PARTS:
        raise ValueError("material %r has no translation: give it whole or by its part" % name)
    word = PARTS[part]
    # Chinese joins the words, Japanese its particle form; English keeps the space.
    return T(monster.name.en + " " + word.en, monster.name.zhs + word.zhs, monster.name.zht + word.zht,
             monster.name.ja + word.ja)


NAMES = [(index, material_name(name, monster)) for index, name, monster in MATERIALS]
