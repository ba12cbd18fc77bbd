"""Hunts of every map, one line each.

A line reads "d<difficulty> <targets> [~<roaming>]": targets are monster codes with the number to
hunt ("BR1 BH3" = one Briarhog and three Burrowhops, at most three targets), roaming monsters are
placed in the hunt without being targets. Local hunt index = position in the map's list + 1; every
index the hunt board can draw exists (map 1: 1-21, 2: 1-21, 3: 1-24, 4: 1-25, 5: 1-24, 6: 1-21,
7: 1-19). Difficulty is the highest star tier among the targets, or one more for a heavier hunt,
at most 5; a hunt with a legendary target is difficulty 6, the board's "above 5" mark.
"""

from lang import T
from roster import BIG, LEGENDARY, MID, SMALL

MAP_NAMES = {
    1: T("Forest", "森林", "森林", "森"),
    2: T("Cave", "洞窟", "洞窟", "洞窟"),
    3: T("Swamp", "沼泽", "沼澤", "沼地"),
    4: T("Desert", "沙漠", "沙漠", "砂漠"),
    5: T("Rain Forest", "雨林", "雨林", "熱帯雨林"),
    6: T("Volcano", "火山", "火山", "火山"),
    7: T("Snowfields", "雪原", "雪原", "雪原"),
    8: T("Training Ground", "训练场", "訓練場", "訓練場"),
}
ENVIRONMENTS = {1: "Environment/Forest/Forest", 2: "Environment/Cave/Cave", 3: "Environment/Swamp/Swamp",
                4: "Environment/Desert/Desert", 5: "Environment/RainForest/RainForest",
                6: "Environment/Volcano/Volcano", 7: "Environment/Snow/Snow", 8: "Environment/Training/TrainingGround"}

PLACES = {
    1: [T("Mossy Hollow", "青苔谷", "青苔谷", "苔むす窪地"), T("Old Oak Ridge", "老橡岭", "老橡嶺", "古樫の尾根"),
        T("Fernbrook", "蕨溪", "蕨溪", "シダの小川")],
    2: [T("Echo Gallery", "回音廊", "回音廊", "こだまの回廊"), T("Crystal Vein", "水晶矿脉", "水晶礦脈", "水晶の鉱脈"),
        T("Drip Hollows", "滴水洞", "滴水洞", "しずくの洞")],
    3: [T("Reedwater", "芦苇水泽", "蘆葦水澤", "葦の水辺"), T("Sunken Grove", "沉没林", "沉沒林", "沈んだ木立"),
        T("Fogmere", "雾沼", "霧沼", "霧の沼")],
    4: [T("Red Dunes", "赤色沙丘", "赤色沙丘", "赤い砂丘"), T("Bleached Canyon", "白骨峡谷", "白骨峽谷", "白骨の峡谷"),
        T("Mirage Flats", "蜃景平原", "蜃景平原", "蜃気楼の平原")],
    5: [T("Canopy Walk", "树冠步道", "樹冠步道", "樹冠の小道"), T("Thunder Falls", "雷鸣瀑布", "雷鳴瀑布", "雷鳴の滝"),
        T("Orchid Basin", "兰花盆地", "蘭花盆地", "蘭の盆地")],
    6: [T("Ash Fields", "灰烬原", "灰燼原", "灰の原"), T("Magma Rift", "熔岩裂谷", "熔岩裂谷", "溶岩の裂け目"),
        T("Smoke Terraces", "烟雾台地", "煙霧台地", "煙の段丘")],
    7: [T("Frostpine Pass", "霜松山口", "霜松山口", "霜松の峠"), T("Glacier Shelf", "冰川台地", "冰川台地", "氷河の棚"),
        T("Whiteout Plateau", "白茫高原", "白茫高原", "白銀の高原")],
}

HUNTS = {
    1: [  # Forest
        "d1 BH4", "d1 SB3", "d1 GM3", "d1 BH3 SB2", "d1 BR1", "d1 BR1 BH3", "d2 BR2", "d1 TH1", "d2 TH1 BR1",
        "d1 GM5", "d2 RM1", "d2 TH1 SB4", "d2 RM1 GM3", "d2 BR1 GM2 SB2", "d2 TH2", "d2 RM1 BR1", "d3 RM1 TH1",
        "d1 SB6", "d2 BR3", "d3 RM2", "d3 TH1 RM1 BR1",
    ],
    2: [  # Cave
        "d2 DF4", "d2 DF3 SB3", "d2 MH1", "d2 CJ1", "d3 MH2", "d2 CJ1 DF3", "d3 HW1", "d2 SB5 DF2", "d3 CJ1 MH1",
        "d3 HW1 DF4", "d3 CJ2", "d2 MH1 SB4", "d3 HW1 MH1", "d4 HW2", "d3 CJ1 HW1", "d2 DF7", "d3 MH3",
        "d4 CJ2 HW1", "d3 HW1 CJ1 DF3", "d3 MH2 CJ1", "d4 HW2 MH1",
    ],
    3: [  # Swamp
        "d2 BT4", "d2 BT3 GM3", "d2 ST1", "d2 RM1", "d3 ST2", "d3 BM1", "d2 ST1 BT3", "d3 RM1 ST1", "d3 BM1 BT4",
        "d2 GM6", "d3 RM2", "d3 BM1 GM3 ~ST", "d4 BM2", "d3 BM1 ST1", "d2 BT7", "d3 RM1 BT5", "d3 ST3",
        "d4 BM1 RM1", "d3 ST2 BT4", "d4 BM2 ST1", "d3 RM1 ST1 GM2", "d3 BM1 RM1", "d4 RM2 BM1", "d4 BM3",
    ],
    4: [  # Desert
        "d3 DS4", "d3 SK1", "d3 DB1", "d3 DS3 SK1", "d3 CJ1 DS3", "d4 SK2", "d4 SS1", "d3 DB1 DS4", "d4 DB1 SK1",
        "d3 DS8", "d4 DB2", "d4 SS1 DS3", "d4 CJ2 SK1", "d4 SS1 SK1", "d5 SS2", "d4 DB1 CJ1 ~SK", "d4 SK3",
        "d5 SS1 DB1", "d4 DB1 SK1 DS3", "d5 SS2 DS2", "d5 SS1 DB2", "d6 GC1", "d4 CJ1 DB1 SK1", "d5 SS2 SK1",
        "d6 GC1 DS3",
    ],
    5: [  # Rain forest
        "d3 JH4", "d3 LC1", "d3 JH3 GM3", "d3 HW1", "d3 BM1", "d4 LC2", "d4 TC1", "d3 LC1 JH3", "d4 TC1 GM4",
        "d3 JH7", "d4 HW1 LC1", "d4 BM1 JH3", "d4 TC1 LC1", "d5 TC2", "d4 HW2", "d4 BM2", "d4 LC3",
        "d5 TC1 HW1", "d5 TC1 BM1", "d4 HW1 BM1 JH3", "d5 TC2 LC1", "d6 GC1", "d5 TC1 HW1 LC1", "d6 GC1 TC1",
    ],
    6: [  # Volcano
        "d4 CN4", "d4 CN3 DF3", "d4 SS1", "d5 MM1", "d5 PW1", "d4 DF6 CN2", "d5 SS1 CN4", "d5 MM1 CN3",
        "d5 PW1 DF4", "d5 SS2", "d5 MM2", "d5 PW2", "d5 MM1 PW1", "d5 SS1 MM1", "d4 CN8", "d5 PW1 SS1",
        "d5 MM1 SS2", "d5 PW2 CN3", "d6 PA1", "d5 MM1 PW1 SS1", "d6 PA1 CN3",
    ],
    7: [  # Snowfields
        "d4 RP4", "d4 DH1", "d5 DH1 RP3", "d5 GT1", "d5 WG1", "d5 DH2", "d4 RP7", "d5 GT1 RP3", "d5 WG1 DH1",
        "d5 GT1 DH1", "d5 WG2", "d5 GT2", "d5 DH3", "d5 GT1 WG1", "d5 WG1 RP4", "d6 HO1", "d5 GT2 DH1",
        "d5 WG2 RP3", "d6 HO1 RP3",
    ],
}

# Monsters every hunt of a map shares (its "Hunt0"): a few small monsters wander in.
# code, count; spawners start at a 30 % chance, +10 % after a miss, -25 % after a spawn, every 15 s.
AMBIENT = {
    1: [("BH", 3), ("GM", 2)], 2: [("DF", 3), ("SB", 2)], 3: [("BT", 3), ("GM", 2)], 4: [("DS", 3)],
    5: [("JH", 3), ("GM", 2)], 6: [("CN", 3), ("DF", 2)], 7: [("RP", 3)], 8: [],
}
AMBIENT_SPAWNER = (30, 10, 25, 15)   # start %, rise %, fall %, seconds between tries
TARGET_SPAWNER = (70, 15, 10, 5)     # the spawner that brings in a hunt's small targets
LARGE_X = [40, 62, 84, 106, 128]     # where large monsters stand, in order of the hunt line
SMALL_X = [18, 26, 32]               # where the first small targets stand
SMALL_PLACED = 2                     # small targets placed at the start; the spawner brings the rest
SPARE = 2                            # a spawner brings this many more than the hunt needs

# Scouting chances by class: base, expert, master; and what one bait adds.
SCOUT_CHANCES = {SMALL: (0.5, 0.3, 0.3), MID: (0.35, 0.4, 0.1), BIG: (0.15, 0.3, 0.3), LEGENDARY: (0.05, 0.0, 0.1)}
BAIT_INCREASE = 0.3

TRAINING_MAP = 8
TUTORIAL = (T("Basic Training", "基础训练", "基礎訓練", "基礎訓練"),
            T("Learn to run, roll, jump and shoot before your first hunt.", "在第一次狩猎前，学会奔跑、翻滚、跳跃和射箭。",
              "在第一次狩獵前，學會奔跑、翻滾、跳躍和射箭。", "初めての狩りの前に、走る、転がる、跳ぶ、射るを覚えよう。"))

# ---- hunt texts: chosen by the kind of hunt, varied by map and index ----
# {place} a spot of the map, {map} the map, {t} the targets with counts, {m0} the first target,
# {A0}/{a0} the first target with an English article.
CULL, ONE, MIXED, MANY, LEGEND, LEGEND_MORE = "cull", "one", "mixed", "many", "legend", "legend_more"

NAMES = {
    CULL: [T("Pest Control at {place}", "{place}驱害", "{place}驅害", "{place}の害獣駆除"),
           T("Thinning the Herd", "数量控制", "數量控制", "数の調整"),
           T("Trouble at {place}", "{place}的麻烦", "{place}的麻煩", "{place}の騒ぎ"),
           T("{place} Patrol", "{place}巡逻", "{place}巡邏", "{place}の見回り"),
           T("Supplies from the {map}", "{map}的物资", "{map}的物資", "{map}の物資集め"),
           T("Clearing {place}", "清理{place}", "清理{place}", "{place}の掃除")],
    ONE: [T("The {m0} of {place}", "{place}的{m0}", "{place}的{m0}", "{place}の{m0}"),
          T("{m0} Sighted", "发现{m0}", "發現{m0}", "{m0}目撃"),
          T("{A0} at {place}", "{place}出现{m0}", "{place}出現{m0}", "{place}に現れた{m0}"),
          T("Hunt the {m0}", "狩猎{m0}", "狩獵{m0}", "{m0}狩り"),
          T("Tracks of the {m0}", "{m0}的踪迹", "{m0}的蹤跡", "{m0}の足跡"),
          T("{m0} on the Prowl", "{m0}出没", "{m0}出沒", "うろつく{m0}")],
    MIXED: [T("{m0} and Company", "{m0}与它的同伴", "{m0}與牠的同伴", "{m0}とその仲間"),
            T("Crowded {place}", "拥挤的{place}", "擁擠的{place}", "にぎわう{place}"),
            T("Busy Day at {place}", "{place}的忙碌一天", "{place}的忙碌一天", "{place}の忙しい一日"),
            T("No Rest at {place}", "{place}不得安宁", "{place}不得安寧", "{place}に休みなし"),
            T("{m0} with an Escort", "带着随从的{m0}", "帶著隨從的{m0}", "お供を連れた{m0}")],
    MANY: [T("Big Trouble at {place}", "{place}的大麻烦", "{place}的大麻煩", "{place}の大騒動"),
           T("Clash at {place}", "{place}的冲突", "{place}的衝突", "{place}の激突"),
           T("A Hard Day's Hunt", "艰难的一天", "艱難的一天", "厳しい一日"),
           T("Rampage at {place}", "{place}的暴乱", "{place}的暴亂", "{place}の大暴れ"),
           T("Beasts of {place}", "{place}的群兽", "{place}的群獸", "{place}の獣たち"),
           T("Showdown at {place}", "{place}决战", "{place}決戰", "{place}の決戦"),
           T("Hold the Line at {place}", "坚守{place}", "堅守{place}", "{place}を守り抜け"),
           T("{m0} Trouble", "{m0}之患", "{m0}之患", "{m0}の脅威")],
    LEGEND: [T("Legend of the {map}", "{map}的传说", "{map}的傳說", "{map}の伝説"),
             T("The {m0} Awakens", "{m0}苏醒", "{m0}甦醒", "{m0}の目覚め"),
             T("Final Hunt: {m0}", "终极狩猎：{m0}", "終極狩獵：{m0}", "最後の狩り：{m0}"),
             T("Shadow over {place}", "笼罩{place}的阴影", "籠罩{place}的陰影", "{place}を覆う影")],
}

MESSAGES = {
    CULL: [T("There are too many of them around {place}. Hunt {t}.", "{place}附近的{m0}泛滥成灾。狩猎{t}。",
             "{place}附近的{m0}氾濫成災。狩獵{t}。", "{place}の周りで{m0}が増えすぎている。{t}を狩れ。"),
           T("The lodge is short of supplies. Hunt {t} at {place}.", "猎人小屋的物资不足。去{place}狩猎{t}。",
             "獵人小屋的物資不足。去{place}狩獵{t}。", "宿の物資が足りない。{place}で{t}を狩れ。"),
           T("Travellers are being chased off the path near {place}. Hunt {t}.", "{place}附近的旅人被赶离了道路。狩猎{t}。",
             "{place}附近的旅人被趕離了道路。狩獵{t}。", "{place}の近くで旅人が道を追われている。{t}を狩れ。"),
           T("A quick job for a steady bow: hunt {t}.", "适合稳健弓手的简单任务：狩猎{t}。", "適合穩健弓手的簡單任務：狩獵{t}。",
             "確かな腕ならすぐ終わる仕事だ。{t}を狩れ。")],
    ONE: [T("{A0} has been seen near {place}. Track it down and bring it back.", "有人在{place}附近看到了{m0}。找到它并将它讨伐。",
            "有人在{place}附近看到了{m0}。找到牠並將牠討伐。", "{place}の近くで{m0}が目撃された。見つけ出して討伐せよ。"),
          T("Scouts report {a0} at {place}. Hunt it before it moves on.", "斥候报告{place}出现了{m0}。在它离开之前狩猎它。",
            "斥候報告{place}出現了{m0}。在牠離開之前狩獵牠。", "斥候によると{place}に{m0}がいる。移動する前に狩れ。"),
          T("{A0} has made {place} its own. Show it who hunts whom.", "{m0}把{place}当成了自己的地盘。让它知道谁才是猎人。",
            "{m0}把{place}當成了自己的地盤。讓牠知道誰才是獵人。", "{m0}が{place}を縄張りにした。狩る者が誰か教えてやれ。"),
          T("The elders want the {m0} of {place} brought down.", "长老们希望讨伐{place}的{m0}。", "長老們希望討伐{place}的{m0}。",
            "長老たちは{place}の{m0}の討伐を望んでいる。")],
    MIXED: [T("Hunt {t}. Deal with the small ones first, or save them for last.", "狩猎{t}。先解决小的，还是留到最后，由你决定。",
              "狩獵{t}。先解決小的，還是留到最後，由你決定。", "{t}を狩れ。小さいのを先に片づけるか、最後に回すかは任せる。"),
            T("It is getting crowded at {place}. Hunt {t}.", "{place}太拥挤了。狩猎{t}。", "{place}太擁擠了。狩獵{t}。", "{place}が混み合っている。{t}を狩れ。"),
            T("The gatherers cannot work at {place} until you hunt {t}.", "在你狩猎{t}之前，采集者们无法在{place}工作。",
              "在你狩獵{t}之前，採集者們無法在{place}工作。", "{t}を狩るまで、採集係は{place}で仕事ができない。"),
            T("Keep your quiver full: hunt {t}.", "把箭筒装满：狩猎{t}。", "把箭筒裝滿：狩獵{t}。", "矢筒をいっぱいにしておけ。{t}を狩れ。")],
    MANY: [T("Hunt {t}. They will not make it easy.", "狩猎{t}。它们可不好对付。", "狩獵{t}。牠們可不好對付。", "{t}を狩れ。手ごわい相手だ。"),
           T("There are too many big problems at {place}. Hunt {t}.", "{place}的大麻烦太多了。狩猎{t}。", "{place}的大麻煩太多了。狩獵{t}。",
             "{place}に大きな問題が多すぎる。{t}を狩れ。"),
           T("The lodge wants {t} brought down at {place}.", "猎人小屋希望在{place}讨伐{t}。", "獵人小屋希望在{place}討伐{t}。",
             "狩人の宿は{place}での{t}の討伐を望んでいる。"),
           T("Bring plenty of potions: hunt {t}.", "多带些回复药：狩猎{t}。", "多帶些回復藥：狩獵{t}。", "ポーションを多めに持っていけ。{t}を狩れ。"),
           T("Hunt {t} before they drive the gatherers away for good.", "在它们把采集者彻底赶走之前，狩猎{t}。",
             "在牠們把採集者徹底趕走之前，狩獵{t}。", "採集係を追い払ってしまう前に、{t}を狩れ。"),
           T("A big job for a steady hand: hunt {t}.", "需要沉稳双手的大任务：狩猎{t}。", "需要沉穩雙手的大任務：狩獵{t}。",
             "腕の確かな者向けの大仕事だ。{t}を狩れ。")],
    LEGEND: [T("The {m0} has come to {place}. Bring your best gear and your bravest friends.", "{m0}降临到了{place}。带上你最好的装备和最勇敢的伙伴。",
               "{m0}降臨到了{place}。帶上你最好的裝備和最勇敢的夥伴。", "{m0}が{place}に現れた。最高の装備と、最も勇敢な仲間を連れていけ。"),
             T("Only a master hunter can face the {m0}. The lodge is counting on you.", "只有大师级猎人才能面对{m0}。猎人小屋全靠你了。",
               "只有大師級獵人才能面對{m0}。獵人小屋全靠你了。", "{m0}に挑めるのは達人の狩人だけだ。宿はお前に懸けている。"),
             T("Even the wind has gone quiet. The {m0} waits at {place}.", "连风都安静了下来。{m0}正在{place}等待。",
               "連風都安靜了下來。{m0}正在{place}等待。", "風さえも静まり返った。{m0}が{place}で待っている。"),
             T("The old hunters' songs told of the {m0}. Now it is here, at {place}.", "古老猎人的歌谣里传唱着{m0}。如今它就在{place}。",
               "古老獵人的歌謠裡傳唱著{m0}。如今牠就在{place}。", "古い狩人の歌が語る{m0}が、今{place}にいる。")],
    # A legendary monster with company: the message names everything to hunt.
    LEGEND_MORE: [T("The {m0} has come to {place}, and it is not alone. Hunt {t}.", "{m0}降临到了{place}，而且不是独自前来。狩猎{t}。",
                    "{m0}降臨到了{place}，而且不是獨自前來。狩獵{t}。", "{m0}が{place}に現れた。しかも一体ではない。{t}を狩れ。"),
                  T("Only a master hunter can face what waits at {place}: hunt {t}.", "只有大师级猎人才能面对{place}等待着的一切：狩猎{t}。",
                    "只有大師級獵人才能面對{place}等待著的一切：狩獵{t}。", "{place}で待つものに挑めるのは達人だけだ。{t}を狩れ。")],
}

# Hunts that the story leans on get their own words.
OVERRIDES = {
    (1, 1): (T("A Hunter's First Job", "猎人的第一份工作", "獵人的第一份工作", "狩人の初仕事"),
             T("Burrowhops are digging up the lodge's garden. Hunt {t} to get used to your bow.",
               "掘跳兔正在挖猎人小屋的菜园。狩猎{t}，熟悉一下你的弓吧。", "掘跳兔正在挖獵人小屋的菜園。狩獵{t}，熟悉一下你的弓吧。",
               "ホリホップが宿の畑を掘り返している。{t}を狩って、弓に慣れよう。")),
    (1, 2): (T("Sap on the Path", "路上的树汁", "路上的樹汁", "道の樹液"),
             T("Sapbeetles have gummed up the woodcutters' path. Hunt {t}.", "树汁甲虫把樵夫的小路弄得黏糊糊的。狩猎{t}。",
               "樹汁甲蟲把樵夫的小路弄得黏糊糊的。狩獵{t}。", "ジュエキカブトが木こりの道をべとべとにした。{t}を狩れ。")),
    (1, 5): (T("The Angry Boar", "暴怒的野猪", "暴怒的野豬", "怒れるイノシシ"),
             T("A Briarhog has flattened the fence at {place} three times this week. Hunt it.",
               "这周荆棘野猪已经三次撞倒了{place}的栅栏。狩猎它。", "這週荊棘野豬已經三次撞倒了{place}的柵欄。狩獵牠。",
               "イバライノシシが今週三度も{place}の柵を倒した。狩ってこい。")),
    (1, 8): (T("The Bark-Coated Bear", "披着树皮的熊", "披著樹皮的熊", "樹皮をまとう熊"),
             T("Every young hunter faces a Thornhide sooner or later. Today is your day.", "每个年轻猎人迟早都要面对棘皮熊。今天轮到你了。",
               "每個年輕獵人遲早都要面對棘皮熊。今天輪到你了。", "若い狩人は誰でもいつかトゲカワグマに挑む。今日がその日だ。")),
    (7, 16): (T("Endless Winter", "无尽寒冬", "無盡寒冬", "終わらない冬"),
              T("The Hoarwyrm has woken beneath the glacier. If it is not hunted, spring will never come.",
                "霜星古龙在冰川下苏醒了。如果不将它讨伐，春天将永远不会到来。", "霜星古龍在冰川下甦醒了。如果不將牠討伐，春天將永遠不會到來。",
                "ムヒョウリュウが氷河の下で目覚めた。狩らなければ、春は二度と来ない。")),
}
