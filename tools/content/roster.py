"""The monster roster: every kind with its class, maps, vitals, rewards and the materials it drops.

The position of a kind in MONSTERS is its portrait index (the monster picture index of the hunt
files and the monster book). Large kinds (mid-size, big, legendary) unlock the armour set and bow
of their gear index: gear index = portrait index - 8, so the first mid-size kind unlocks set 1.
Materials are numbered in roster order, each kind's own materials in the order listed here.
"""

from lang import T

SMALL, MID, BIG, LEGENDARY = "Small", "Mid", "Big", "Legendary"
CLASS_FOLDER = {SMALL: "Small", MID: "Mid", BIG: "Big", LEGENDARY: "Legendary"}
MINION_FOLDER = "Minions"
GEAR_OFFSET = 8  # portrait index of the first large kind minus one

# Drop-table chances (percent) by class, in the order of the kind's materials; the last material
# of a big or legendary kind is its rare gem.
DROP_CHANCES = {SMALL: [55, 45], MID: [50, 35, 20], BIG: [50, 40, 25, 6], LEGENDARY: [50, 40, 25, 10]}
DROPS_PER_KILL = {SMALL: 1, MID: 2, BIG: 3, LEGENDARY: 4}
# Arrows of poison and stun-zone hits needed to poison or stun; small monsters ignore the gauges.
GAUGE_LIMITS = {SMALL: (-1, -1), MID: (6, 5), BIG: (8, 6), LEGENDARY: (12, 10)}


class Monster:
    def __init__(self, code, name, plural, cls, star, maps, hp, money, element, res, materials, text,
                 movement="", minion=None):
        self.code = code          # short code used by the hunt tables
        self.name = name          # T
        self.plural = plural      # English plural; the other languages do not inflect
        self.cls = cls
        self.star = star          # book page 1-6
        self.maps = maps          # maps it lives on, home map first
        self.hp = hp
        self.money = money
        self.element = element    # element of its attacks: "", "F", "I", "T", "P", "A", "D"
        self.res = res            # resistances by letter F I T D A; negative = weakness
        self.materials = materials
        self.text = text          # T, the monster book description
        self.movement = movement  # small monsters: how the behaviour moves it
        self.minion = minion      # code of the kind it calls in as minions (mid-size only)
        self.index = -1
        self.first_material = -1

    @property
    def large(self):
        return self.cls != SMALL

    @property
    def gear(self):
        return self.index - GEAR_OFFSET if self.large else 0

    @property
    def prefab(self):
        return "Monsters/%s/%s" % (CLASS_FOLDER[self.cls], self.name.en)

    @property
    def material_indices(self):
        return list(range(self.first_material, self.first_material + len(self.materials)))

    @property
    def drop_table(self):
        return [c * 1000 + m for c, m in zip(DROP_CHANCES[self.cls], self.material_indices)]


def minion_prefab(monster):
    return "Monsters/%s/%s" % (MINION_FOLDER, monster.name.en)


M = Monster
MONSTERS = [
    # ---- small monsters: filler creatures, one drop each ----
    M("BH", T("Burrowhop", "掘跳兔", "掘跳兔", "ホリホップ"), "Burrowhops", SMALL, 1, [1], 45, 12, "", {"F": -0.25},
      ["Soft Pelt", "Sweetroot"],
      T("A round-eared digger that hops between its burrows on the forest floor. It never fights back, but it bolts the moment it is seen.",
        "圆耳朵的掘洞小兽，在森林地面的洞穴间蹦跳。它从不反击，一被发现就会逃走。",
        "圓耳朵的掘洞小獸，在森林地面的洞穴間蹦跳。牠從不反擊，一被發現就會逃走。",
        "森の地面の巣穴を跳び回る丸耳の穴掘り獣。反撃はしないが、見つかるとすぐに逃げ出す。"),
      movement="hopper, never attacks"),
    M("SB", T("Sapbeetle", "树汁甲虫", "樹汁甲蟲", "ジュエキカブト"), "Sapbeetles", SMALL, 1, [1, 2], 55, 14, "", {"F": -0.25, "A": 0.25},
      ["Beetle Shell", "Amber Sap"],
      T("A slow beetle that drinks tree sap and spits sticky globs at anyone who comes close. Its shell cracks under fire.",
        "吸食树汁的慢吞吞甲虫，会向靠近的人吐出黏稠的汁液。它的甲壳怕火。",
        "吸食樹汁的慢吞吞甲蟲，會向靠近的人吐出黏稠的汁液。牠的甲殼怕火。",
        "樹液を吸うのろまな甲虫。近づく者にねばつく樹液を吐きかける。殻は火に弱い。"),
      movement="walker, spits a sap glob"),
    M("GM", T("Glidemoth", "滑翔蛾", "滑翔蛾", "カックウガ"), "Glidemoths", SMALL, 1, [1, 3, 5], 40, 12, "", {"F": -0.25},
      ["Moth Wing", "Glow Dust"],
      T("A broad-winged moth that glides on warm air above forests and marshes. Its wings shed a glowing dust prized by brewers.",
        "宽翅飞蛾，乘着暖气流在森林与沼泽上空滑翔。翅膀散落的荧光粉是酿药师的珍宝。",
        "寬翅飛蛾，乘著暖氣流在森林與沼澤上空滑翔。翅膀散落的螢光粉是釀藥師的珍寶。",
        "森や沼の上を暖かい風に乗って滑空する大きな羽の蛾。羽から落ちる光る粉は薬師に重宝される。"),
      movement="forward flyer, never attacks"),
    M("DF", T("Duskflitter", "暮影蝠", "暮影蝠", "ヨイヤミコウモリ"), "Duskflitters", SMALL, 2, [2, 6], 95, 18, "D", {"D": 0.5, "F": -0.25, "T": -0.25},
      ["Flitter Membrane", "Echo Fang"],
      T("A cave bat that darts about in the dark and screeches waves of shadow at intruders. Fire and thunder scatter it.",
        "在黑暗中乱窜的洞穴蝙蝠，会朝入侵者发出暗影尖啸。怕火和雷。",
        "在黑暗中亂竄的洞穴蝙蝠，會朝入侵者發出暗影尖嘯。怕火和雷。",
        "暗闇を飛び回る洞窟のコウモリ。侵入者に闇の超音波を浴びせる。火と雷に弱い。"),
      movement="random flyer, screeches a shadow wave"),
    M("BT", T("Bogtoadling", "沼泽幼蟾", "沼澤幼蟾", "ドロガエル"), "Bogtoadlings", SMALL, 2, [3], 110, 18, "P", {"A": 0.25, "F": -0.25},
      ["Toad Slime", "Bog Gland"],
      T("A young swamp toad that hops through the reeds and spits poison. Where there are many, their mother is never far.",
        "在芦苇间蹦跳的沼泽幼蟾，会吐出毒液。成群出现时，它们的母亲就在附近。",
        "在蘆葦間蹦跳的沼澤幼蟾，會吐出毒液。成群出現時，牠們的母親就在附近。",
        "葦の間を跳ね回り毒を吐く沼の子ガエル。群れているときは、母親がすぐ近くにいる。"),
      movement="hopper, spits poison"),
    M("DS", T("Duneskitter", "沙丘蝎", "沙丘蠍", "サキュウサソリ"), "Duneskitters", SMALL, 3, [4], 160, 26, "A", {"F": 0.25, "I": -0.25, "A": 0.5},
      ["Skitter Carapace", "Stinger Barb"],
      T("A sand scorpion that scuttles out of the dunes to jab with an acid stinger. It hates the cold.",
        "从沙丘中窜出的沙蝎，用带酸液的尾刺攻击。它畏惧寒冷。",
        "從沙丘中竄出的沙蠍，用帶酸液的尾刺攻擊。牠畏懼寒冷。",
        "砂丘から這い出て酸の毒針で刺してくるサソリ。寒さを嫌う。"),
      movement="walker, jabs with an acid sting"),
    M("JH", T("Jadehopper", "翡翠跳蛙", "翡翠跳蛙", "ヒスイガエル"), "Jadehoppers", SMALL, 3, [5], 150, 26, "P", {"T": -0.25, "A": 0.25},
      ["Jade Skin", "Dart Venom"],
      T("A jewel-green frog of the rain forest. The poison on its skin is bright as a warning, and it spits it too.",
        "雨林中翠绿如宝石的青蛙。皮肤上的毒液鲜艳醒目，它还会把毒吐出来。",
        "雨林中翠綠如寶石的青蛙。皮膚上的毒液鮮豔醒目，牠還會把毒吐出來。",
        "宝石のように緑色の雨林のカエル。皮膚の毒は警告のように鮮やかで、それを吐きかけてもくる。"),
      movement="hopper, spits poison"),
    M("CN", T("Cindernewt", "烬火蝾螈", "燼火蠑螈", "ヒノコイモリ"), "Cindernewts", SMALL, 4, [6], 230, 35, "F", {"F": 0.75, "I": -0.25},
      ["Newt Scale", "Cinder Ember"],
      T("A newt that bathes in lava pools and spits embers. Fire hardly touches it, but ice makes it sluggish.",
        "在熔岩池中沐浴的蝾螈，会喷吐火星。火焰几乎伤不了它，冰却能让它迟钝。",
        "在熔岩池中沐浴的蠑螈，會噴吐火星。火焰幾乎傷不了牠，冰卻能讓牠遲鈍。",
        "溶岩の池で水浴びし火の粉を吐くイモリ。火はほとんど効かないが、氷には弱い。"),
      movement="walker, spits embers"),
    M("RP", T("Rimepup", "霜毛幼狼", "霜毛幼狼", "ユキコロ"), "Rimepups", SMALL, 4, [7], 240, 35, "I", {"I": 0.75, "F": -0.25},
      ["Rime Fur", "Frost Fang"],
      T("A frost-furred pup of the snowfields that snaps with freezing breath. Its packs follow a Drifthorn.",
        "雪原上长着霜毛的幼狼，会喷出冰冷的吐息。狼群总是跟随着雪角狼。",
        "雪原上長著霜毛的幼狼，會噴出冰冷的吐息。狼群總是跟隨著雪角狼。",
        "霜の毛並みを持つ雪原の子オオカミ。凍える息で噛みついてくる。群れはフブキヅノに従う。"),
      movement="walker, breathes frost"),

    # ---- mid-size monsters: three attacks; some call in minions ----
    M("BR", T("Briarhog", "荆棘野猪", "荊棘野豬", "イバライノシシ"), "Briarhogs", MID, 1, [1], 1150, 120, "", {"F": -0.25},
      ["Briarhog Hide", "Briarhog Tusk", "Thorn Bristle"],
      T("A bad-tempered boar whose back is a thicket of thorny bristles. It charges head-first at anything it dislikes, which is everything.",
        "脾气暴躁的野猪，背上长满荆棘般的鬃毛。它会低头冲撞一切看不顺眼的东西——也就是所有东西。",
        "脾氣暴躁的野豬，背上長滿荊棘般的鬃毛。牠會低頭衝撞一切看不順眼的東西——也就是所有東西。",
        "背中がいばらのような剛毛に覆われた気性の荒いイノシシ。気に入らないものには何でも突進する。つまり、すべてに。")),
    M("MH", T("Murkhound", "幽暗猎犬", "幽暗獵犬", "ヤミハウンド"), "Murkhounds", MID, 2, [2], 2100, 200, "D", {"D": 0.5, "F": -0.25, "T": -0.25},
      ["Murkhound Pelt", "Murkhound Fang", "Shadow Gland"],
      T("A lean hound that hunts the caves in packs and howls more of them out of the dark. Its bite carries shadow.",
        "在洞穴中成群狩猎的瘦削猎犬，嚎叫时会从黑暗中唤出更多同伴。它的撕咬带着暗影之力。",
        "在洞穴中成群狩獵的瘦削獵犬，嚎叫時會從黑暗中喚出更多同伴。牠的撕咬帶著暗影之力。",
        "洞窟で群れで狩りをする痩せた猟犬。遠吠えで闇から仲間を呼び寄せる。その牙は闇の力を帯びる。"),
      minion="MH"),
    M("ST", T("Silttooth", "淤泥牙鳄", "淤泥牙鱷", "ドロキバワニ"), "Silttooths", MID, 2, [3], 2200, 200, "A", {"A": 0.5, "T": -0.25},
      ["Silttooth Scale", "Silttooth Fang", "Acid Sac"],
      T("A mud-coloured crocodile that lurks in the shallows, spits acid and bellows to rouse the Bogtoadlings around it.",
        "潜伏在浅滩的泥色鳄鱼，会喷吐酸液，并用吼声唤醒周围的沼泽幼蟾。",
        "潛伏在淺灘的泥色鱷魚，會噴吐酸液，並用吼聲喚醒周圍的沼澤幼蟾。",
        "浅瀬に潜む泥色のワニ。酸を吐き、吠え声で周りのドロガエルを呼び起こす。"),
      minion="BT"),
    M("SK", T("Sandkite", "沙鸢", "沙鳶", "スナトビ"), "Sandkites", MID, 3, [4], 3200, 320, "", {"T": -0.25, "F": 0.25},
      ["Sandkite Plume", "Sandkite Talon", "Dune Quill"],
      T("A desert raptor that rides the hot wind in waves and drops onto its prey. Thunder grounds it.",
        "乘着热风波浪般飞行的沙漠猛禽，会从空中扑向猎物。雷电能把它击落。",
        "乘著熱風波浪般飛行的沙漠猛禽，會從空中撲向獵物。雷電能把牠擊落。",
        "熱風に乗って波打つように飛び、獲物に襲いかかる砂漠の猛禽。雷で撃ち落とせる。"),
      movement="flies in a wave"),
    M("LC", T("Lianacoil", "藤蔓蟒", "藤蔓蟒", "ツルマキヘビ"), "Lianacoils", MID, 3, [5], 3400, 320, "P", {"F": -0.25, "A": 0.25},
      ["Liana Scale", "Coil Fang", "Vine Sinew"],
      T("A serpent that hangs from the canopy like a vine and strikes with venom. It burns easily.",
        "像藤蔓一样垂挂在树冠上的大蛇，以毒牙突袭。它很容易被火点燃。",
        "像藤蔓一樣垂掛在樹冠上的大蛇，以毒牙突襲。牠很容易被火點燃。",
        "つるのように樹冠からぶら下がり、毒牙で襲いかかる大蛇。火がよく燃え移る。")),
    M("DH", T("Drifthorn", "雪角狼", "雪角狼", "フブキヅノ"), "Drifthorns", MID, 4, [7], 4800, 450, "I", {"I": 0.5, "F": -0.25},
      ["Drifthorn Fleece", "Drifthorn Horn", "Frost Hoof"],
      T("A horned snow wolf that leads Rimepup packs through the blizzard. Its horns are cold enough to crack stone.",
        "在暴风雪中率领霜毛幼狼群的角狼。它的角冰冷得足以冻裂岩石。",
        "在暴風雪中率領霜毛幼狼群的角狼。牠的角冰冷得足以凍裂岩石。",
        "吹雪の中でユキコロの群れを率いる角を持つ雪オオカミ。その角は岩をも割るほど冷たい。"),
      minion="RP"),

    # ---- big monsters: the usual hunt targets ----
    M("TH", T("Thornhide", "棘皮熊", "棘皮熊", "トゲカワグマ"), "Thornhides", BIG, 1, [1], 2800, 220, "", {"F": -0.25},
      ["Thornhide Pelt", "Thornhide Claw", "Thornhide Spine", "Amberheart"],
      T("A great forest bear whose hide has grown into a coat of bark and thorns. Young hunters test themselves against it.",
        "巨大的森林熊，毛皮已长成一层树皮与尖刺。年轻的猎人都以它来证明自己。",
        "巨大的森林熊，毛皮已長成一層樹皮與尖刺。年輕的獵人都以牠來證明自己。",
        "毛皮が樹皮とトゲの鎧に変わった森の大熊。若い狩人は皆この熊で腕を試す。")),
    M("RM", T("Rootmaw", "根颚兽", "根顎獸", "ネグライ"), "Rootmaws", BIG, 2, [1, 3], 4900, 360, "P", {"F": -0.5, "A": 0.25},
      ["Rootmaw Bark", "Rootmaw Fang", "Rootmaw Tendril", "Heartwood Core"],
      T("A beast that buries itself among tree roots and bursts out with a poisonous bite. The ground rots wherever it sleeps.",
        "把自己埋在树根间、猛然窜出用毒牙撕咬的怪兽。它睡过的地方，土地都会腐烂。",
        "把自己埋在樹根間、猛然竄出用毒牙撕咬的怪獸。牠睡過的地方，土地都會腐爛。",
        "木の根の間に身を埋め、飛び出して毒の牙で噛みつく獣。眠った場所の地面は腐ってしまう。")),
    M("CJ", T("Cragjaw", "岩颚蜥", "岩顎蜥", "イワアゴトカゲ"), "Cragjaws", BIG, 2, [2, 4], 5100, 360, "", {"F": 0.25, "T": -0.25, "A": -0.25},
      ["Cragjaw Plate", "Cragjaw Tooth", "Cragjaw Bone", "Geode Eye"],
      T("A rock-plated lizard that shoulders through cave walls and canyon cliffs. Arrows glance off its plates; aim for the soft throat.",
        "覆盖岩甲的巨蜥，能撞穿洞壁和峡谷崖壁。箭矢会从岩甲上弹开，瞄准它柔软的喉咙。",
        "覆蓋岩甲的巨蜥，能撞穿洞壁和峽谷崖壁。箭矢會從岩甲上彈開，瞄準牠柔軟的喉嚨。",
        "岩の鎧をまとい、洞窟の壁も崖も押し破る大トカゲ。矢は鎧に弾かれる。柔らかい喉を狙え。")),
    M("HW", T("Hollowwing", "空翼魔蝠", "空翼魔蝠", "ウツロバネ"), "Hollowwings", BIG, 3, [2, 5], 7800, 540, "D", {"D": 0.5, "T": -0.25},
      ["Hollowwing Membrane", "Hollowwing Claw", "Echo Horn", "Void Pearl"],
      T("A giant bat-winged beast that nests in hollow caverns and dives from the dark with shadow-soaked claws.",
        "栖息在空旷洞窟中的巨大蝠翼怪兽，挥舞浸满暗影的利爪从黑暗中俯冲而下。",
        "棲息在空曠洞窟中的巨大蝠翼怪獸，揮舞浸滿暗影的利爪從黑暗中俯衝而下。",
        "空洞の洞窟に巣を作る巨大なコウモリ翼の獣。闇に染まった爪で暗がりから急降下してくる。"),
      movement="flyer"),
    M("BM", T("Bogmother", "沼母蟾", "沼母蟾", "ヌマノハハ"), "Bogmothers", BIG, 3, [3, 5], 8100, 540, "A", {"A": 0.5, "F": -0.25, "I": -0.25},
      ["Bogmother Hide", "Bogmother Tongue", "Bogmother Gland", "Mire Pearl"],
      T("A toad the size of a hut that rules the swamp. It spews acid, swallows its prey whole and keeps its young close.",
        "体型如小屋般巨大的蟾蜍，是沼泽的主宰。它会喷吐酸液，整口吞下猎物，幼蟾总在它身边。",
        "體型如小屋般巨大的蟾蜍，是沼澤的主宰。牠會噴吐酸液，整口吞下獵物，幼蟾總在牠身邊。",
        "小屋ほどの大きさで沼を支配するカエル。酸を吐き、獲物を丸呑みにし、子ガエルをそばに置く。")),
    M("DB", T("Duneback", "沙脊鲸", "沙脊鯨", "スナセクジラ"), "Dunebacks", BIG, 3, [4], 8300, 540, "", {"F": 0.25, "I": -0.25},
      ["Duneback Shell", "Duneback Fin", "Duneback Rib", "Sandglass Core"],
      T("A sand whale that swims beneath the dunes; only its spined back breaks the surface before it strikes.",
        "在沙丘下游动的沙鲸，发动攻击前只有带刺的背脊会露出沙面。",
        "在沙丘下游動的沙鯨，發動攻擊前只有帶刺的背脊會露出沙面。",
        "砂丘の下を泳ぐ砂クジラ。襲いかかる前に、トゲのある背中だけが砂の上に現れる。")),
    M("SS", T("Sunscale", "日鳞蜥", "日鱗蜥", "ニチリントカゲ"), "Sunscales", BIG, 4, [4, 6], 11000, 850, "F", {"F": 0.75, "I": -0.25},
      ["Sunscale Scale", "Sunscale Claw", "Sunscale Horn", "Solar Gem"],
      T("A lizard that stores the desert sun in its scales and unleashes it as blinding fire. It also basks on the volcano's slopes.",
        "将沙漠烈日储存在鳞片里、再化作炫目烈焰释放的巨蜥。它也常在火山坡上晒太阳。",
        "將沙漠烈日儲存在鱗片裡、再化作炫目烈焰釋放的巨蜥。牠也常在火山坡上曬太陽。",
        "砂漠の日差しを鱗に蓄え、まばゆい炎として放つトカゲ。火山の斜面でも日光浴をする。")),
    M("TC", T("Thundercrest", "雷冠龙", "雷冠龍", "ライカンリュウ"), "Thundercrests", BIG, 4, [5], 11500, 850, "T", {"T": 0.75, "I": -0.25, "A": -0.25},
      ["Thundercrest Hide", "Thundercrest Fang", "Crest Antler", "Storm Gem"],
      T("A feathered raptor whose crest crackles with lightning. It leaps between the trees and calls storms down on its rivals.",
        "羽冠噼啪闪着电光的羽毛猛兽。它在树木间跃动，向对手召来雷暴。",
        "羽冠劈啪閃著電光的羽毛猛獸。牠在樹木間躍動，向對手召來雷暴。",
        "冠羽に稲妻をまとう羽毛の猛獣。木々の間を跳び回り、敵に雷を落とす。")),
    M("MM", T("Magmaul", "熔岩锤蟹", "熔岩錘蟹", "ヨウガンヅチ"), "Magmauls", BIG, 5, [6], 16500, 1400, "F", {"F": 0.9, "I": -0.25, "A": -0.25},
      ["Magmaul Carapace", "Magmaul Hammer", "Magmaul Gill", "Lava Heart"],
      T("A hulking crab whose claws are hammers of cooling lava. Each blow sends molten rock flying.",
        "体型庞大的巨蟹，双钳是冷却中的熔岩巨锤。每一击都会溅起熔岩。",
        "體型龐大的巨蟹，雙鉗是冷卻中的熔岩巨錘。每一擊都會濺起熔岩。",
        "冷えかけた溶岩の槌のようなハサミを持つ巨大なカニ。一撃ごとに溶岩が飛び散る。")),
    M("PW", T("Pyrewing", "焚翼鸟", "焚翼鳥", "ホムラバネ"), "Pyrewings", BIG, 5, [6], 15500, 1400, "F", {"F": 0.75, "I": -0.25, "T": -0.25},
      ["Pyrewing Feather", "Pyrewing Talon", "Pyrewing Crest", "Flame Gem"],
      T("A bird of living flame that circles the volcano's vents and rains fire from above. Ice and thunder bring it down.",
        "在火山口上空盘旋、从天降下火雨的烈焰之鸟。冰和雷能将它击落。",
        "在火山口上空盤旋、從天降下火雨的烈焰之鳥。冰和雷能將牠擊落。",
        "火口の上を旋回し、空から炎を降らせる生きた炎の鳥。氷と雷で落とせる。"),
      movement="flyer"),
    M("GT", T("Glacitusk", "冰川獠牙象", "冰川獠牙象", "ヒョウガキバ"), "Glacitusks", BIG, 5, [7], 17000, 1400, "I", {"I": 0.75, "F": -0.5},
      ["Glacitusk Hide", "Glacitusk Tusk", "Glacitusk Bone", "Frost Heart"],
      T("A woolly giant of the glaciers with tusks like frozen spears. It shakes the snowfields with every charge.",
        "冰川上披着厚毛的巨兽，獠牙如同冰冻的长矛。它每次冲锋都会震动雪原。",
        "冰川上披著厚毛的巨獸，獠牙如同冰凍的長矛。牠每次衝鋒都會震動雪原。",
        "凍った槍のような牙を持つ氷河の毛深い巨獣。突進するたびに雪原が揺れる。")),
    M("WG", T("Whitegale", "白岚鹰", "白嵐鷹", "シロアラシ"), "Whitegales", BIG, 5, [7], 15000, 1400, "I", {"I": 0.5, "T": -0.25, "F": -0.25},
      ["Whitegale Plume", "Whitegale Talon", "Gale Quill", "Blizzard Gem"],
      T("A great white eagle that brings the blizzard with it. It strikes from the snow-blind sky with icy talons.",
        "携暴风雪而来的巨大白鹰，用冰冷的利爪从白茫茫的天空中突袭。",
        "攜暴風雪而來的巨大白鷹，用冰冷的利爪從白茫茫的天空中突襲。",
        "吹雪を連れてくる巨大な白いワシ。真っ白な空から氷の爪で襲いかかる。"),
      movement="flyer"),

    # ---- legendary monsters: the hardest hunts ----
    M("GC", T("Galecrown", "风冠天蛇", "風冠天蛇", "カゼカンムリ"), "Galecrowns", LEGENDARY, 6, [4, 5], 58000, 4000, "T", {"T": 0.9, "F": 0.25, "I": -0.25},
      ["Galecrown Scale", "Galecrown Horn", "Tempest Heart", "Skyfire Orb"],
      T("A sky serpent crowned with storm clouds. Where it passes, deserts flood and forests burn with lightning. Few have seen it and lived.",
        "头戴风暴云冠的天空之蛇。它经过之处，沙漠洪水泛滥，森林被雷火焚烧。见过它还能活下来的人寥寥无几。",
        "頭戴風暴雲冠的天空之蛇。牠經過之處，沙漠洪水氾濫，森林被雷火焚燒。見過牠還能活下來的人寥寥無幾。",
        "嵐の雲を冠にいただく天空の大蛇。通った後には砂漠に洪水が起こり、森は雷で燃える。その姿を見て生き延びた者はわずかだ。"),
      movement="flyer"),
    M("PA", T("Pyrarch", "焰君龙", "焰君龍", "ホムラギミ"), "Pyrarchs", LEGENDARY, 6, [6], 62000, 4000, "F", {"F": 1.0, "I": -0.25, "D": 0.25},
      ["Pyrarch Scale", "Pyrarch Horn", "Molten Heart", "Sunfire Orb"],
      T("The ancient lord of the volcano, a winged drake whose blood is molten rock. Its roar starts eruptions.",
        "火山的远古君主，血液如熔岩般流淌的有翼巨龙。它的咆哮会引发火山喷发。",
        "火山的遠古君主，血液如熔岩般流淌的有翼巨龍。牠的咆哮會引發火山噴發。",
        "火山の太古の主。溶岩の血が流れる翼ある竜。その咆哮が噴火を引き起こす。"),
      movement="flyer"),
    M("HO", T("Hoarwyrm", "霜星古龙", "霜星古龍", "ムヒョウリュウ"), "Hoarwyrms", LEGENDARY, 6, [7], 60000, 4000, "I", {"I": 1.0, "F": -0.25, "D": 0.5},
      ["Hoarwyrm Scale", "Hoarwyrm Horn", "Frozen Heart", "Aurora Orb"],
      T("A wyrm of frost and starlight that sleeps beneath the glacier. When it wakes, winter does not end.",
        "沉睡在冰川之下、由霜雪与星光凝成的古龙。它一旦苏醒，冬天就不会结束。",
        "沉睡在冰川之下、由霜雪與星光凝成的古龍。牠一旦甦醒，冬天就不會結束。",
        "氷河の下で眠る、霜と星の光でできた竜。目覚めれば、冬は終わらない。")),
]


def _number():
    material = 0
    for i, m in enumerate(MONSTERS):
        m.index = i
        m.first_material = material
        material += len(m.materials)


_number()

BY_CODE = {m.code: m for m in MONSTERS}
LARGE = [m for m in MONSTERS if m.large]
# Every material, in index order: (index, English name, monster).
MATERIALS = [(m.first_material + k, name, m) for m in MONSTERS for k, name in enumerate(m.materials)]
MONEY = 327

assert len(BY_CODE) == len(MONSTERS), "monster codes must be unique"
assert MATERIALS[-1][0] < MONEY
