"""Skills and the interface-text table of each language.

A table row is a languageInfo record; cell r.c is column c (Ingame1..6) of row r. Rows are
positional, so this file lists every row in order with one comment per cell saying what reads it.
"""

from lang import T


class Skill:
    def __init__(self, number, name, effect, tree):
        self.number, self.name, self.effect, self.tree = number, name, effect, tree

    @property
    def page_text(self):
        """The skills page description: name and effect."""
        return T(*(getattr(self.name, k) + sep + getattr(self.effect, k)
                   for k, sep in (("en", ": "), ("zhs", "："), ("zht", "："), ("ja", "："))))


TREE = {
    1: T("Skill tree I: levels up with every hit you land.", "技能树 I：每次命中都会获得经验。", "技能樹 I：每次命中都會獲得經驗。",
         "スキルツリー I：攻撃を当てるたびに経験を得る。"),
    2: T("Skill tree II: levels up with every hit you land.", "技能树 II：每次命中都会获得经验。", "技能樹 II：每次命中都會獲得經驗。",
         "スキルツリー II：攻撃を当てるたびに経験を得る。"),
    3: T("Skill tree III: levels up with every hit you land.", "技能树 III：每次命中都会获得经验。", "技能樹 III：每次命中都會獲得經驗。",
         "スキルツリー III：攻撃を当てるたびに経験を得る。"),
}

# Monster-book skill entries 0-17, in this order; the page descriptions are the ordinary skills.
SKILLS = [
    Skill(10, T("Hunter's Path", "猎人之道", "獵人之道", "狩人の道"),
          T("Base of the first tree. It fills as your skills level up; at 15 levels the second tree opens.",
            "第一棵技能树的根基。技能升级时逐渐充满，累计15级时开启第二棵技能树。",
            "第一棵技能樹的根基。技能升級時逐漸充滿，累計15級時開啟第二棵技能樹。",
            "第一のツリーの基礎。スキルのレベルが上がるとたまり、合計15レベルで第二のツリーが開く。"), 1),
    Skill(11, T("Raw Power", "蛮力", "蠻力", "剛力"),
          T("+5% raw damage per level.", "每级物理伤害+5%。", "每級物理傷害+5%。", "レベルごとに物理ダメージ+5%。"), 1),
    Skill(12, T("Tough Hide", "坚韧", "堅韌", "頑強"),
          T("+3% defence per level.", "每级防御+3%。", "每級防禦+3%。", "レベルごとに防御力+3%。"), 1),
    Skill(13, T("Endurance", "耐力", "耐力", "持久力"),
          T("About 8% less stamina cost per level.", "每级耐力消耗约减少8%。", "每級耐力消耗約減少8%。", "レベルごとにスタミナ消費が約8%減る。"), 1),
    Skill(14, T("Second Wind", "复苏", "復甦", "立て直し"),
          T("More of every hit can be recovered, and health refills faster.", "受到的伤害中可恢复的部分更多，体力恢复也更快。",
            "受到的傷害中可恢復的部分更多，體力恢復也更快。", "受けたダメージの回復できる分が増え、体力の回復も早くなる。"), 1),
    Skill(15, T("Keen Eye", "锐眼", "銳眼", "鋭い目"),
          T("+3% critical chance per level.", "每级暴击率+3%。", "每級暴擊率+3%。", "レベルごとに会心率+3%。"), 1),
    Skill(20, T("Archer's Path", "弓手之道", "弓手之道", "射手の道"),
          T("Base of the second tree. While equipped, a long draw charges to level 3. At 35 levels the third tree opens.",
            "第二棵技能树的根基。装备时长时间拉弓可蓄力至3级。累计35级时开启第三棵技能树。",
            "第二棵技能樹的根基。裝備時長時間拉弓可蓄力至3級。累計35級時開啟第三棵技能樹。",
            "第二のツリーの基礎。装備中は長く引くと溜めがレベル3まで届く。合計35レベルで第三のツリーが開く。"), 2),
    Skill(21, T("Split Shot", "分裂箭", "分裂箭", "二連矢"),
          T("Looses a second arrow that grows stronger with each level.", "额外射出第二支箭，威力随等级提升。",
            "額外射出第二支箭，威力隨等級提升。", "二本目の矢を放つ。レベルが上がるほど強くなる。"), 2),
    Skill(22, T("Acid Mastery", "酸之精通", "酸之精通", "酸の極意"),
          T("+5% acid damage per level.", "每级酸属性伤害+5%。", "每級酸屬性傷害+5%。", "レベルごとに酸属性ダメージ+5%。"), 2),
    Skill(23, T("Coating Expert", "涂层专家", "塗層專家", "コーティング名人"),
          T("Coatings grow stronger with each level.", "涂层效果随等级增强。", "塗層效果隨等級增強。", "レベルが上がるほどコーティングが強くなる。"), 2),
    Skill(24, T("Venom Mastery", "毒之精通", "毒之精通", "毒の極意"),
          T("+5% poison damage per level.", "每级毒伤害+5%。", "每級毒傷害+5%。", "レベルごとに毒ダメージ+5%。"), 2),
    Skill(25, T("Deadly Aim", "致命瞄准", "致命瞄準", "必殺の狙い"),
          T("+10% critical damage per level.", "每级暴击伤害+10%。", "每級暴擊傷害+10%。", "レベルごとに会心ダメージ+10%。"), 2),
    Skill(30, T("Master's Path", "大师之道", "大師之道", "達人の道"),
          T("Base of the third tree, for hunters who have seen everything. It fills up to 60 levels.",
            "第三棵技能树的根基，属于见多识广的猎人。最多累计至60级。",
            "第三棵技能樹的根基，屬於見多識廣的獵人。最多累計至60級。",
            "すべてを見てきた狩人のための第三のツリーの基礎。合計60レベルまでたまる。"), 3),
    Skill(31, T("Triple Shot", "三连箭", "三連箭", "三連矢"),
          T("Looses a third arrow that grows stronger with each level.", "额外射出第三支箭，威力随等级提升。",
            "額外射出第三支箭，威力隨等級提升。", "三本目の矢を放つ。レベルが上がるほど強くなる。"), 3),
    Skill(32, T("Fire Mastery", "火之精通", "火之精通", "火の極意"),
          T("+5% fire damage per level.", "每级火属性伤害+5%。", "每級火屬性傷害+5%。", "レベルごとに火属性ダメージ+5%。"), 3),
    Skill(33, T("Ice Mastery", "冰之精通", "冰之精通", "氷の極意"),
          T("+5% ice damage per level.", "每级冰属性伤害+5%。", "每級冰屬性傷害+5%。", "レベルごとに氷属性ダメージ+5%。"), 3),
    Skill(34, T("Thunder Mastery", "雷之精通", "雷之精通", "雷の極意"),
          T("+5% thunder damage per level.", "每级雷属性伤害+5%。", "每級雷屬性傷害+5%。", "レベルごとに雷属性ダメージ+5%。"), 3),
    Skill(35, T("Dark Mastery", "暗之精通", "暗之精通", "闇の極意"),
          T("+5% dark damage per level.", "每级暗属性伤害+5%。", "每級暗屬性傷害+5%。", "レベルごとに闇属性ダメージ+5%。"), 3),
]

_PAGE = {s.number: s.page_text for s in SKILLS}

# Rows 0-18 of every language's table.
TABLE = [
    # 0: in-hunt menu labels 0-5
    [T("Targets", "狩猎目标", "狩獵目標", "狩猟目標"),
     T("Resume", "继续", "繼續", "再開"),
     T("Abandon Hunt", "放弃狩猎", "放棄狩獵", "狩りを中断"),
     T("Rewards", "报酬", "報酬", "報酬"),
     T("Money", "金钱", "金錢", "所持金"),
     T("Return Home", "返回营地", "返回營地", "拠点に戻る")],
    # 1: home menu buttons 0-5 (entry i opens home menu i)
    [T("Map", "地图", "地圖", "マップ"),
     T("Equipment", "装备", "裝備", "装備"),
     T("Lobby", "大厅", "大廳", "ロビー"),
     T("Skills", "技能", "技能", "スキル"),
     T("Crafting", "制作", "製作", "生産"),
     T("Shop", "商店", "商店", "ショップ")],
    # 2: home menu buttons 6-9, then hunt buttons 1 and 2 of each group
    [T("Scouting", "侦察", "偵察", "偵察"),
     T("Hunt Board", "狩猎板", "狩獵板", "依頼板"),
     T("Settings", "设置", "設定", "設定"),
     T("Monster Book", "怪物图鉴", "怪物圖鑑", "モンスター図鑑"),
     T("Hunt Alone", "单人狩猎", "單人狩獵", "ソロで狩る"),
     T("Party Hunt", "组队狩猎", "組隊狩獵", "協力で狩る")],
    # 3: hunt button 3 of each group, skills page 1 descriptions 0-4
    [T("Take Hunt", "接受狩猎", "接受狩獵", "依頼を受ける"),
     _PAGE[11], _PAGE[12], _PAGE[13], _PAGE[14], _PAGE[15]],
    # 4: skills page 2 descriptions 0-4, skills page 3 description 0
    [_PAGE[21], _PAGE[22], _PAGE[23], _PAGE[24], _PAGE[25], _PAGE[31]],
    # 5: skills page 3 descriptions 1-4, crafting button, header 0
    [_PAGE[32], _PAGE[33], _PAGE[34], _PAGE[35],
     T("Craft", "制作", "製作", "作る"),
     T("Hunting Grounds", "狩猎场", "狩獵場", "狩り場")],
    # 6: headers 1-6
    [T("Equipment", "装备", "裝備", "装備"),
     T("Lobby", "大厅", "大廳", "ロビー"),
     T("Skills", "技能", "技能", "スキル"),
     T("Crafting", "制作", "製作", "生産"),
     T("Shop", "商店", "商店", "ショップ"),
     T("Scouting", "侦察", "偵察", "偵察")],
    # 7: headers 7-9, lobby texts 1-3 (3 is also lobby label 0)
    [T("Hunt Board", "狩猎板", "狩獵板", "依頼板"),
     T("Settings", "设置", "設定", "設定"),
     T("Monster Book", "怪物图鉴", "怪物圖鑑", "モンスター図鑑"),
     T("Ready", "准备就绪", "準備就緒", "準備完了"),
     T("Close Lobby", "关闭大厅", "關閉大廳", "ロビーを閉じる"),
     T("Host", "创建大厅", "建立大廳", "ロビーを開く")],
    # 8: lobby texts 4-9 (5 is also lobby labels 1, 4, 5, 6; 6 is also lobby label 2)
    [T("No lobbies nearby", "附近没有大厅", "附近沒有大廳", "近くにロビーがない"),
     T("Join", "加入", "加入", "参加"),
     T("Start", "出发", "出發", "出発"),
     T("Leave", "离开", "離開", "退出"),
     T("Pick a hunt on the map first.", "请先在地图上选择狩猎。", "請先在地圖上選擇狩獵。", "まずマップで狩りを選んでください。"),
     T("Not ready", "未准备", "未準備", "準備中")],
    # 9: lobby label 3, rank 1 and every reader's fallback, ranks 2-3, setting texts 1-2
    [T("Hunters", "猎人", "獵人", "ハンター"),
     T("Novice Hunter", "新手猎人", "新手獵人", "駆け出しハンター"),
     T("Seasoned Hunter", "老练猎人", "老練獵人", "熟練ハンター"),
     T("Master Hunter", "大师猎人", "大師獵人", "達人ハンター"),
     T("Volume", "音量", "音量", "音量"),
     T("Language", "语言", "語言", "言語")],
    # 10: login labels 0-5 (0 and 1 also labels 8 and 9; 0 is also setting text 3)
    [T("Log In", "登录", "登入", "ログイン"),
     T("Register", "注册", "註冊", "新規登録"),
     T("Play as Guest", "以游客身份游玩", "以訪客身分遊玩", "ゲストで遊ぶ"),
     T("E-mail", "电子邮箱", "電子郵件", "メールアドレス"),
     T("Password", "密码", "密碼", "パスワード"),
     T("Confirm Password", "确认密码", "確認密碼", "パスワード（確認）")],
    # 11: login labels 6-7, login errors 1-4
    [T("Display Name", "显示名称", "顯示名稱", "表示名"),
     T("Back", "返回", "返回", "戻る"),
     T("The password must be longer than 5 characters.", "密码必须超过5个字符。", "密碼必須超過5個字元。", "パスワードは6文字以上にしてください。"),
     T("Check the e-mail address: it is not valid or has no account.", "请检查电子邮箱：地址无效或没有对应的账号。",
       "請檢查電子郵件：地址無效或沒有對應的帳號。", "メールアドレスを確認してください。無効か、アカウントがありません。"),
     T("Choose a password longer than 5 characters.", "请设置超过5个字符的密码。", "請設定超過5個字元的密碼。", "6文字以上のパスワードを決めてください。"),
     T("This name is taken or too short. Use 3 or more characters, and not GUEST.", "该名称已被使用或太短。请使用3个以上字符，且不能是GUEST。",
       "該名稱已被使用或太短。請使用3個以上字元，且不能是GUEST。", "この名前は使われているか短すぎます。3文字以上で、GUEST以外にしてください。")],
    # 12: login error 5, book texts 1-3 (labels of the three set-bonus pages), two book tips
    [T("This e-mail address already has an account.", "该电子邮箱已注册账号。", "該電子郵件已註冊帳號。", "このメールアドレスは登録済みです。"),
     T("Tier I Bonuses", "一阶套装效果", "一階套裝效果", "I段階のセット効果"),
     T("Tier II Bonuses", "二阶套装效果", "二階套裝效果", "II段階のセット効果"),
     T("Tier III Bonuses", "三阶套装效果", "三階套裝效果", "III段階のセット効果"),
     T("A set bonus works when armour and bow come from the same monster.", "防具与弓来自同一怪物时，套装效果才会生效。",
       "防具與弓來自同一怪物時，套裝效果才會生效。", "防具と弓が同じモンスターのものだとセット効果が発動する。"),
     T("Every hunter gets their own drops from each monster.", "每只怪物会为每位猎人分别掉落素材。",
       "每隻怪物會為每位獵人分別掉落素材。", "素材はモンスターごとに、ハンターそれぞれが手に入れる。")],
    # 13: tutorial messages 0-5 (0 story start, 1 demo title, 2 run, 3 roll, 4 first instruction)
    [T("Welcome to the hunters' lodge! Before your first real hunt, warm up on the training ground.",
       "欢迎来到猎人小屋！在第一次真正的狩猎之前，先去训练场热热身吧。",
       "歡迎來到獵人小屋！在第一次真正的狩獵之前，先去訓練場熱熱身吧。",
       "狩人の宿へようこそ！初めての本番の前に、訓練場で体を慣らそう。"),
     T("Controls", "操作", "操作", "操作"),
     T("Hold a side of the screen to walk that way; hold near the edge to dash.",
       "按住屏幕的一侧即可朝那边行走；按住靠近边缘的位置可以冲刺。",
       "按住螢幕的一側即可朝那邊行走；按住靠近邊緣的位置可以衝刺。",
       "画面の左右どちらかを押し続けるとその方向へ歩く。端の近くを押すとダッシュ。"),
     T("Tap twice in the lower half of the screen to roll forward. Rolling dodges attacks.",
       "在屏幕下半部分连点两下即可向前翻滚。翻滚可以躲避攻击。",
       "在螢幕下半部分連點兩下即可向前翻滾。翻滾可以躲避攻擊。",
       "画面の下半分を2回タップすると前に転がる。転がれば攻撃をかわせる。"),
     T("Watch the phones: hold the side you want to go to. Carry on when you are ready.",
       "看看手机演示：按住你想去的那一侧。准备好后就继续吧。",
       "看看手機示範：按住你想去的那一側。準備好後就繼續吧。",
       "スマホの見本を見よう。行きたい側を押し続ける。準備ができたら先へ進もう。"),
     T("Dashing costs stamina; stand still to catch your breath.", "冲刺会消耗耐力；站着不动可以恢复。",
       "衝刺會消耗耐力；站著不動可以恢復。", "ダッシュはスタミナを使う。止まれば息が整う。")],
    # 14: tutorial messages 6-11 (7 roll, 8 jump, 9 bow, 10 charge)
    [T("When your stamina runs out you stop to pant for two seconds.", "耐力耗尽时，你会停下来喘息两秒。",
       "耐力耗盡時，你會停下來喘息兩秒。", "スタミナが切れると、2秒間立ち止まって息を切らす。"),
     T("Now the roll: two quick taps low on the screen.", "接下来是翻滚：在屏幕下方快速点两下。",
       "接下來是翻滾：在螢幕下方快速點兩下。", "次は回避：画面の下の方をすばやく2回タップ。"),
     T("Tap twice in the upper half of the screen to jump.", "在屏幕上半部分连点两下即可跳跃。",
       "在螢幕上半部分連點兩下即可跳躍。", "画面の上半分を2回タップするとジャンプ。"),
     T("Time for the bow: touch, drag to aim and let go to loose an arrow.", "该用弓了：按住并拖动来瞄准，松开即可射箭。",
       "該用弓了：按住並拖動來瞄準，鬆開即可射箭。", "弓の番だ。触れてドラッグで狙い、離すと矢を放つ。"),
     T("Hold the draw longer to charge the shot for more damage.", "拉弓时间越长，蓄力射击的伤害越高。",
       "拉弓時間越長，蓄力射擊的傷害越高。", "長く引くほど溜まり、ダメージが上がる。"),
     T("Arrows fly in an arc: aim a little higher for distant targets.", "箭矢会划出弧线：射远处的目标时瞄得稍高一些。",
       "箭矢會劃出弧線：射遠處的目標時瞄得稍高一些。", "矢は弧を描いて飛ぶ。遠くの的は少し上を狙おう。")],
    # 15: tutorial messages 12-17 (14 shoot the target, 17 after the tutorial)
    [T("Weak spots take more damage; armoured parts take less.", "弱点受到的伤害更高，坚硬的部位伤害更低。",
       "弱點受到的傷害更高，堅硬的部位傷害更低。", "弱点はダメージが大きく、硬い部位は小さい。"),
     T("Health lost to a hit comes back slowly if you avoid the next one.", "避开下一次攻击，刚失去的体力会慢慢恢复。",
       "避開下一次攻擊，剛失去的體力會慢慢恢復。", "次の攻撃を避ければ、失った体力は少しずつ戻る。"),
     T("Shoot the target! Drag, aim and release.", "射击靶子！拖动、瞄准、松开。", "射擊靶子！拖動、瞄準、鬆開。",
       "的を射よう！ドラッグして狙い、離す。"),
     T("Monsters tire after a flurry of attacks: that is your opening.", "怪物连续攻击后会疲惫，这正是你的机会。",
       "怪物連續攻擊後會疲憊，這正是你的機會。", "モンスターは攻撃を続けると疲れる。それが好機だ。"),
     T("Too many arrows stuck in a monster make it shake them off.", "怪物身上插着太多箭时，会把箭甩掉。",
       "怪物身上插著太多箭時，會把箭甩掉。", "矢が刺さりすぎると、モンスターは体を振って落とす。"),
     T("Well done, your training is over! The hunt board has your first real jobs. Look at your gear in Equipment first.",
       "干得好，训练结束了！狩猎板上有你的第一批正式任务。先去“装备”看看你的装备吧。",
       "幹得好，訓練結束了！狩獵板上有你的第一批正式任務。先去「裝備」看看你的裝備吧。",
       "よくやった、訓練は終わりだ！依頼板に初めての仕事がある。まずは「装備」で装備を確認しよう。")],
    # 16: tutorial messages 18-23 (18 first skill tree, 19-20 later trees, 21 first overlay, 22-23 indicators)
    [T("Your first big catch! The elders have opened your first skill tree, and the rest of the camp is now open to you.",
       "你的第一个大猎物！长老们为你开启了第一棵技能树，营地的其他设施也向你开放了。",
       "你的第一個大獵物！長老們為你開啟了第一棵技能樹，營地的其他設施也向你開放了。",
       "初めての大物だ！長老たちが最初のスキルツリーを開いてくれた。キャンプの他の施設も使えるようになった。"),
     T("Your skills have grown: the second skill tree is open!", "你的技能成长了：第二棵技能树已开启！",
       "你的技能成長了：第二棵技能樹已開啟！", "スキルが成長した。第二のスキルツリーが開いた！"),
     T("True mastery: the third skill tree is open!", "真正的精通：第三棵技能树已开启！", "真正的精通：第三棵技能樹已開啟！",
       "真の熟練だ。第三のスキルツリーが開いた！"),
     T("Tap Equipment to look at your gear.", "点击“装备”查看你的装备。", "點擊「裝備」查看你的裝備。", "「装備」をタップして装備を確認しよう。"),
     T("Health: the pale part comes back if you avoid the next hit.", "体力：浅色部分在避开下一次攻击后会恢复。",
       "體力：淺色部分在避開下一次攻擊後會恢復。", "体力：薄い部分は次の攻撃を避ければ戻る。"),
     T("Stamina: running, rolling and jumping use it up.", "耐力：奔跑、翻滚和跳跃都会消耗它。", "耐力：奔跑、翻滾和跳躍都會消耗它。",
       "スタミナ：走る、転がる、跳ぶと減る。")],
    # 17: tutorial messages 24-29 (24 indicator, 25-29 the skills overlay)
    [T("Items: tap one to use it.", "道具：点击即可使用。", "道具：點擊即可使用。", "アイテム：タップで使う。"),
     T("Each tree holds five skills.", "每棵技能树有五个技能。", "每棵技能樹有五個技能。", "ツリーにはそれぞれ5つのスキルがある。"),
     T("Tap a skill to equip it; every open tree lets you equip two.", "点击技能即可装备；每开启一棵技能树可以装备两个。",
       "點擊技能即可裝備；每開啟一棵技能樹可以裝備兩個。", "スキルをタップすると装備できる。開いたツリー1つにつき2つまで。"),
     T("Equipped skills level up from the hits you land in hunts.", "已装备的技能会通过狩猎中的命中升级。",
       "已裝備的技能會透過狩獵中的命中升級。", "装備したスキルは、狩りで攻撃を当てるとレベルが上がる。"),
     T("Level up enough skills to complete the tree and open the next one.", "提升足够的技能等级即可完成技能树并开启下一棵。",
       "提升足夠的技能等級即可完成技能樹並開啟下一棵。", "スキルのレベルを十分に上げるとツリーが完成し、次のツリーが開く。"),
     T("Equip a skill to continue.", "装备一个技能以继续。", "裝備一個技能以繼續。", "スキルを1つ装備して次へ進もう。")],
    # 18: tutorial messages 30-35 (30 crafting, 31-32 scouting, 33 book, 34 shop, 35 the lock caption)
    [T("Turn monster materials into armour, bows and items. Pick a list to begin.", "把怪物素材制作成防具、弓和道具。选择一个列表开始吧。",
       "把怪物素材製作成防具、弓和道具。選擇一個列表開始吧。", "モンスターの素材から防具、弓、アイテムを作ろう。まずリストを選ぶ。"),
     T("Choose a map, then a scout type. Baits draw the monsters you want.", "先选择地图，再选择侦察方式。诱饵能吸引你想要的怪物。",
       "先選擇地圖，再選擇偵察方式。誘餌能吸引你想要的怪物。", "マップを選び、次に偵察の種類を選ぶ。エサで狙ったモンスターを誘える。"),
     T("The scout reports after a few hunts. Open Scouting again to see what was found.", "侦察员会在几次狩猎后回报。再次打开“侦察”查看发现。",
       "偵察員會在幾次狩獵後回報。再次打開「偵察」查看發現。", "偵察の結果は何回か狩りをした後に届く。もう一度「偵察」を開いて確かめよう。"),
     T("The Monster Book describes every item, bait, skill and monster. Open an entry.", "怪物图鉴记载了所有道具、诱饵、技能和怪物。打开一个条目看看。",
       "怪物圖鑑記載了所有道具、誘餌、技能和怪物。打開一個條目看看。", "モンスター図鑑にはアイテム、エサ、スキル、モンスターがすべて載っている。項目を開いてみよう。"),
     T("Buy items and baits here. Watch an advert for a free promoted item each day.", "在这里购买道具和诱饵。每天观看广告可免费领取推荐商品。",
       "在這裡購買道具和誘餌。每天觀看廣告可免費領取推薦商品。", "ここでアイテムとエサを買える。広告を見ると毎日おすすめ品が無料でもらえる。"),
     T("Level up your skills to unlock:", "提升技能等级以解锁：", "提升技能等級以解鎖：", "スキルのレベルを上げて解放：")],
    # 19: hunt HUD labels 0-4 (bag toggle, won banner, lost banner, revive watch, revive give up),
    # login first page caption 0 (above the languages)
    [T("Bag", "道具袋", "道具袋", "ポーチ"),
     T("Hunt complete", "狩猎成功", "狩獵成功", "狩猟成功"),
     T("Hunt failed", "狩猎失败", "狩獵失敗", "狩猟失敗"),
     T("Watch", "观看", "觀看", "見る"),
     T("Give up", "放弃", "放棄", "あきらめる"),
     T("Choose your language", "选择语言", "選擇語言", "言語を選んでください")],
    # 20: settings card captions 0-4 (card title, money, armour sets, bows, rank),
    # login first page caption 1 (the menu's title)
    [T("Hunter", "猎人", "獵人", "ハンター"),
     T("Money", "金钱", "金錢", "所持金"),
     T("Armour sets", "防具", "防具", "防具"),
     T("Bows", "弓", "弓", "弓"),
     T("Rank", "等级", "等級", "ランク"),
     T("Welcome, hunter", "欢迎你，猎人", "歡迎你，獵人", "ようこそ、ハンター")],
]

# Rows 21 on: the hub's other fixed texts, six to a row. The hub generator finds each label's
# cell by the English it was written in; a fixed text it cannot find stops its build.
HUB_LABELS = [
    T("Tutorial", "教程", "教學", "チュートリアル"),
    T("No hunts on this map yet.", "这张地图上还没有狩猎。", "這張地圖上還沒有狩獵。", "このマップにはまだ狩りがない。"),
    T("Take one from the hunt board.", "去狩猎板接一个吧。", "去狩獵板接一個吧。", "依頼板で受けよう。"),
    T("Looking for hunters nearby...", "正在寻找附近的猎人……", "正在尋找附近的獵人……", "近くのハンターを探しています…"),
    T("Join a hunt", "加入狩猎", "加入狩獵", "狩りに参加"),
    T("Next", "继续", "繼續", "次へ"),
    T("Send", "派出", "派出", "送り出す"),
    T("The host is gone. You are back in a game of your own, and everything you earned is kept.",
      "与主机的连接已断开。你已回到自己的游戏，获得的一切都已保留。",
      "與主機的連線已中斷。你已回到自己的遊戲，獲得的一切都已保留。",
      "ホストとの接続が切れた。自分のゲームに戻った。手に入れたものはすべて残っている。"),
    T("Which progress do you keep?", "要保留哪一份进度？", "要保留哪一份進度？", "どちらの進行状況を残しますか？"),
    T("This account has no saved progress yet, but this phone has.", "这个账号还没有保存的进度，但这台手机上有。",
      "這個帳號還沒有儲存的進度，但這支手機上有。", "このアカウントには保存された進行状況がまだないが、この端末にはある。"),
    T("Keep this phone's", "保留这台手机的", "保留這支手機的", "この端末のものを残す"),
    T("Take the account's", "使用账号的", "使用帳號的", "アカウントのものを使う"),
    T("You are in, but your saved progress did not come through. Check the connection and log in again.",
      "登录成功，但你保存的进度没能取回。请检查网络连接后再登录一次。",
      "登入成功，但你儲存的進度沒能取回。請檢查網路連線後再登入一次。",
      "ログインできたが、進行状況を受け取れなかった。接続を確かめて再ログインしよう。"),
]
HUB_ROW = len(TABLE)
_BLANK = T("", "", "", "")  # fills the last row: every row has six cells
for start in range(0, len(HUB_LABELS), 6):
    cells = HUB_LABELS[start:start + 6]
    TABLE.append(cells + [_BLANK] * (6 - len(cells)))

assert HUB_ROW == 21 and len(TABLE) == 24 and all(len(row) == 6 for row in TABLE)
