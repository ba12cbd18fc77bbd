"""assets/README.md: the content design, rendered from the same tables as the data files."""

import math

import hunts as H
from gear import BONUSES, PRICE_STEP, SETS, STARTER_DAMAGE, material, number
from hunt_model import all_hunts, hunt_texts
from items import BAITS, COATING_GROUP, CONSUMABLES, SLOT_CAP, STARTER_BAIT
from roster import (BIG, DROP_CHANCES, DROPS_PER_KILL, GAUGE_LIMITS, LARGE, LEGENDARY, MATERIALS, MID, MONSTERS,
                    SMALL, BY_CODE, minion_prefab)
from story import STORY
from ui_texts import SKILLS

ELEMENT_NAMES = {"": "raw", "F": "fire", "I": "ice", "T": "thunder", "P": "poison", "A": "acid", "D": "dark"}
SCOUT_COST = {1: 200, 2: 500, 3: 1000}
# An average arrow of bow damage b: charge level 2 (x1.5) with the base 20 % critical chance of a
# level-2 charge and a x1.8 critical: 1.5 x (0.8 + 0.2 x 1.8) = 1.74 x b.
ARROW_FACTOR = 1.5 * (0.8 + 0.2 * 1.8)
# Drawing, charging, aiming and the arrows that miss: about one arrow lands every 1.5 seconds.
ARROW_SECONDS = 1.5


def table(head, rows):
    out = ["| " + " | ".join(head) + " |", "|" + "---|" * len(head)]
    out += ["| " + " | ".join(str(c) for c in r) + " |" for r in rows]
    return "\n".join(out)


def expected_drops(monster):
    """Expected number of each material per kill, by the game's cursor walk over the drop table."""
    chances = DROP_CHANCES[monster.cls]
    n = len(chances)
    p = [(c + 1) / 101.0 for c in chances]
    loop_fail = 1.0
    for x in p:
        loop_fail *= 1 - x
    cursor = [1.0] + [0.0] * (n - 1)
    got = [0.0] * n
    for _ in range(DROPS_PER_KILL[monster.cls]):
        nxt = [0.0] * n
        for start in range(n):
            reach = cursor[start] / (1 - loop_fail)
            for d in range(n):
                j = (start + d) % n
                got[j] += reach * p[j]
                nxt[(j + 1) % n] += reach * p[j]
                reach *= 1 - p[j]
        cursor = nxt
    return got


def resist_text(m):
    parts = []
    for letter in "FITDA":
        v = m.res.get(letter, 0)
        if v:
            parts.append("%s %+d%%" % (ELEMENT_NAMES[letter], round(-v * 100)))
    return ", ".join(parts) or "none"


def maps_text(m):
    return ", ".join(H.MAP_NAMES[i].en for i in m.maps)


def roster_section():
    rows = []
    for m in MONSTERS:
        drops = expected_drops(m)
        drop_text = "<br>".join("%d %s %d%% (%.2f)" % (i, name, c, e) for (i, name, c), e in
                                zip([(i, nm, c) for i, nm, c in zip(m.material_indices, m.materials, DROP_CHANCES[m.cls])], drops))
        rows.append([m.index, m.name.en, m.cls, "★" * m.star, maps_text(m), ELEMENT_NAMES[m.element], resist_text(m),
                     m.hp, m.money, "%d: %s" % (DROPS_PER_KILL[m.cls], drop_text), m.gear, "`%s`" % m.prefab])
    return table(["#", "Monster", "Class", "Stars", "Maps", "Attacks", "Damage taken (resistance)", "HP", "Money",
                  "Drops per kill: material, table chance (expected per kill)", "Craftable", "Prefab"], rows)


def behaviour_section():
    rows = []
    for m in MONSTERS:
        notes = []
        if m.movement:
            notes.append(m.movement)
        if m.minion:
            notes.append("calls in `%s` minions (the hunt files list that entry)" % minion_prefab(BY_CODE[m.minion]))
        if not notes:
            continue
        rows.append([m.index, m.name.en, m.cls, "; ".join(notes)])
    return table(["#", "Monster", "Class", "Behaviour"], rows)


def material_section():
    rows = []
    for i, name, m in MATERIALS:
        used = sum(1 for s in SETS for bow in (False, True) for pairs, _ in s.recipes(bow) for k, _ in pairs if k == i)
        used += sum(1 for c in CONSUMABLES for n, _ in c.recipe if material(n) == i)
        rows.append([i, name, m.name.en, used])
    return table(["Material", "Name", "Dropped by", "Recipes using it"], rows)


def gear_section():
    rows = []
    for s in SETS:
        if s.monster is None:
            rows.append([0, "starter", 4, "-", STARTER_DAMAGE, "-", 0, "-", "owned from the start"])
            continue
        m = s.monster
        e = m.element
        rows.append([s.index, m.name.en, "%d → %d" % (s.defence, s.defence + s.max * s.defence_step),
                     "%s %d (+%d/level)" % (ELEMENT_NAMES[e], s.armor_element, s.element_step) if e else "-",
                     "%d → %d" % (s.damage, s.damage + s.max * s.damage_step),
                     "%s %d (+%d/level)" % (ELEMENT_NAMES[e], s.bow_element, s.element_step) if e else "-",
                     s.max, bonus_text(s),
                     "%d / %d" % (s.recipes(False)[0][1], s.recipes(True)[0][1])])
    return table(["Set", "Monster", "Armour defence (level 0 → max)", "Armour element", "Bow damage (level 0 → max)",
                  "Bow element", "Max level", "Set bonus", "First craft: armour / bow money"], rows)


def bonus_text(s):
    name, pairs, step = BONUSES[s.index]
    return "%s: %s (+%s per level)" % (name.en, ", ".join("%s %s" % (k, number(v)) for k, v in pairs), number(step))


def consumable_section():
    rows = []
    sale = [0, 1, 2, 6, 7, 8, 15, 9, 10, 11, 12]
    for i, c in enumerate(CONSUMABLES):
        recipe = ", ".join("%d %s" % (k, n) for n, k in c.recipe) + ", %d money" % c.money
        rows.append([i, c.name.en, '"%s"' % c.effect, SLOT_CAP[i], c.price, recipe,
                     "rare" if c.rare else ("sold" if i in sale else "")])
    return table(["#", "Name", "Effect name", "Per slot", "Price", "Recipe", "Shop"], rows)


def bait_section():
    rows = [[i, b.name.en, b.price, ", ".join("%s (%d)" % (m.name.en, m.index) for m in b.attracts)]
            for i, b in enumerate(BAITS)]
    return table(["#", "Bait", "Price", "Attracts (portrait)"], rows)


def hunt_section(hunts):
    parts = []
    summary = []
    for map_index in range(1, 8):
        lst = hunts[map_index]
        summary.append([map_index, H.MAP_NAMES[map_index].en, len(lst),
                        ", ".join(sorted({m.name.en for h in lst for m, _ in h.targets}, key=lambda n: n)),
                        "%d–%d" % (min(h.difficulty for h in lst), max(h.difficulty for h in lst)),
                        round(sum(money(h) for h in lst) / len(lst))])
    parts.append(table(["Map", "Name", "Hunts", "Targets met there", "Difficulty", "Average money"], summary))
    for map_index in range(1, 9):
        lst = hunts[map_index]
        rows = []
        for h in lst:
            name, _ = hunt_texts(h)
            targets = ", ".join("%s × %d" % (m.name.en, n) for m, n in h.targets) or "none (the in-hunt tutorial)"
            if h.roaming:
                targets += "; roaming: " + ", ".join(m.name.en for m in h.roaming)
            rows.append([h.local, h.code, h.difficulty, name.en, targets, money(h)])
        parts.append("#### Map %d, %s (`%s`)\n\n" % (map_index, H.MAP_NAMES[map_index].en, H.ENVIRONMENTS[map_index])
                     + table(["Hunt", "Code", "Difficulty", "Name", "Targets", "Money"], rows))
    return "\n\n".join(parts)


def money(hunt):
    """Money of the targets and roaming monsters; the ambient small monsters come on top."""
    return sum(m.money * n for m, n in hunt.targets) + sum(m.money for m in hunt.roaming)


def arriving_bow(star):
    """The bow a player brings to a tier: the best bow of the tier before, fully upgraded."""
    if star == 1:
        return STARTER_DAMAGE
    best = [s for s in SETS[1:] if s.star == star - 1]
    return max(s.damage + s.max * s.damage_step for s in best)


def ambient_money(map_index):
    return sum(BY_CODE[c].money * n for c, n in H.AMBIENT[map_index])


def full_price(gear_set):
    return sum(price for bow in (False, True) for _, price in gear_set.recipes(bow))


def balance_section(hunts):
    rows = []
    for star in range(1, 7):
        bow = arriving_bow(star)
        arrow = bow * ARROW_FACTOR
        for cls in (SMALL, MID, BIG, LEGENDARY):
            kinds = [m for m in MONSTERS if m.cls == cls and m.star == star]
            if not kinds:
                continue
            lo, hi = min(m.hp for m in kinds), max(m.hp for m in kinds)
            arrows = sorted({math.ceil(lo / arrow), math.ceil(hi / arrow)})
            seconds = list(dict.fromkeys(duration(a * ARROW_SECONDS) for a in arrows))
            rows.append(["★" * star, cls, "%d–%d" % (lo, hi) if lo != hi else lo, bow, "%.0f" % arrow,
                         "–".join(str(a) for a in arrows), "–".join(seconds)])
    hp_table = table(["Stars", "Class", "HP", "Bow brought (damage)", "Average arrow", "Arrows to kill",
                      "Time alone"], rows)
    money_rows, spans = [], []
    for map_index in range(1, 8):
        lst = hunts[map_index]
        average = sum(money(h) for h in lst) / len(lst)
        own = [s for s in SETS[1:] if s.monster.maps[0] == map_index and s.monster.cls != LEGENDARY]
        cheapest = min(own, key=lambda s: s.recipes(False)[0][1])
        full = full_price(cheapest)
        spans.append(full / average)
        money_rows.append([H.MAP_NAMES[map_index].en, "%d / %d / %d" % (min(money(h) for h in lst), round(average),
                                                                       max(money(h) for h in lst)),
                           ambient_money(map_index), "%s: %d" % (cheapest.monster.name.en, cheapest.recipes(False)[0][1]),
                           "%d (%.0f hunts)" % (full, full / average),
                           " / ".join("%.1f" % (SCOUT_COST[t] / average) for t in (1, 2, 3))])
    money_table = table(["Map", "Money per hunt: least / average / most", "Wandering small monsters, all hunted",
                         "Cheapest first armour of the map's own gear", "That armour and bow, every level",
                         "Scouts 200 / 500 / 1000, in average hunts"], money_rows)
    return hp_table, money_table, (min(spans), max(spans))


def duration(seconds):
    return "%d s" % seconds if seconds < 90 else "%.1f min" % (seconds / 60.0)


def book_section():
    rows = [["1 consumable", len(CONSUMABLES), "name, effect, how to get it", "none"],
            ["2 bait", len(BAITS), "name, description", "the monsters it attracts (portraits)"],
            ["3 skill", len(SKILLS), "name, effect, its tree", "none"],
            ["4 set bonus", len(SETS) - 1, "name, what it does", "none (index = armour set)"],
            ["5 monster", len(MONSTERS), "name, description", "the materials it drops"]]
    out = table(["Type", "Entries", "Texts", "Pictures"], rows)
    pages = []
    for star in range(1, 7):
        pages.append("`%s` = %s" % (["onestar", "twostar", "threestar", "fourstar", "fivestar", "sixstar"][star - 1],
                                     [m.index for m in MONSTERS if m.star == star]))
    for tier, stars in ((1, (1, 2)), (2, (3, 4)), (3, (5, 6))):
        pages.append("`tier%dspecial` = %s" % (tier, [s.index for s in SETS[1:] if s.star in stars]))
    return out + "\n\nSuggested page arrays for the book's scene data: " + "; ".join(pages) + "."


def story_section():
    rows = []
    hunts = all_hunts()
    for stage, code, number in STORY:
        h = hunts[code % 10][code // 10 - 1]
        rows.append([stage, code, number, H.MAP_NAMES[h.map].en, h.local, hunt_texts(h)[0].en])
    return table(["Stage", "Hunt code", "Story number", "Map", "Hunt", "Name"], rows)


def spawner_text(numbers):
    start, rise, fall, seconds = numbers
    return "%d %% chance at first, +%d %% after a miss, −%d %% after a spawn, a try every %d s" % (start, rise, fall, seconds)


def readme(hunts):
    hp_table, money_table, spans = balance_section(hunts)
    sold = [c for c in CONSUMABLES if not c.rare]

    def price_span(items):
        prices = [c.price for c in items]
        return "%d–%d" % (min(prices), max(prices))

    def time_span(cls):
        times = [math.ceil(m.hp / (arriving_bow(m.star) * ARROW_FACTOR)) * ARROW_SECONDS for m in MONSTERS if m.cls == cls]
        lo, hi = duration(min(times)), duration(max(times))
        return lo if lo == hi else "%s to %s" % (lo, hi)

    small = [math.ceil(m.hp / (arriving_bow(m.star) * ARROW_FACTOR)) for m in MONSTERS if m.cls == SMALL]
    classes = {c: sum(1 for m in MONSTERS if m.cls == c) for c in (SMALL, MID, BIG, LEGENDARY)}
    return TEMPLATE.format(
        small=classes[SMALL], mid=classes[MID], big=classes[BIG], legendary=classes[LEGENDARY],
        kinds=len(MONSTERS), sets=len(SETS), materials=len(MATERIALS), hunts=sum(len(hunts[m]) for m in range(1, 8)),
        roster=roster_section(), behaviour=behaviour_section(), materials_table=material_section(),
        gear=gear_section(), consumables=consumable_section(), baits=bait_section(), hunt_tables=hunt_section(hunts),
        story=story_section(), book=book_section(), hp_table=hp_table, money_table=money_table, starter_bait=STARTER_BAIT,
        coatings="%d–%d" % (COATING_GROUP[0], COATING_GROUP[-1]),
        skills=", ".join("%d %s" % (s.number, s.name.en) for s in SKILLS),
        gauges=", ".join("%s %d / %d" % (c, *GAUGE_LIMITS[c]) for c in (MID, BIG, LEGENDARY)),
        drop_rule="; ".join("%s %d per kill from %s %%" % (c.lower(), DROPS_PER_KILL[c], " / ".join(map(str, DROP_CHANCES[c])))
                            for c in (SMALL, MID, BIG, LEGENDARY)),
        bait_increase=H.BAIT_INCREASE,
        scout_chances="; ".join("%s %s" % (c.lower(), " / ".join(str(x) for x in H.SCOUT_CHANCES[c]))
                                for c in (SMALL, MID, BIG, LEGENDARY)),
        large_x=", ".join(str(x) for x in H.LARGE_X[:3]), small_placed=H.SMALL_PLACED, spare=H.SPARE,
        target_spawner=spawner_text(H.TARGET_SPAWNER), ambient_spawner=spawner_text(H.AMBIENT_SPAWNER),
        arrow_seconds=ARROW_SECONDS, small_arrows="%d to %d" % (min(small), max(small)) if min(small) != max(small) else str(min(small)),
        mid_time=time_span(MID), big_time=time_span(BIG), legend_time=time_span(LEGENDARY),
        potion=next(c.price for c in sold if c.effect == "Potion"),
        drinks=price_span([c for c in sold if c.effect.endswith("Drink")]),
        coatings_price=price_span([c for c in sold if c.effect.endswith("Coating")]),
        baits_price="%d–%d" % (min(b.price for b in BAITS), max(b.price for b in BAITS)),
        gem=expected_drops(next(m for m in MONSTERS if m.cls == BIG))[-1],
        large=len(LARGE), step=round(PRICE_STEP * 100), span="%.0f to %.0f" % spans)


TEMPLATE = """# Trailfang content

Everything under `OtherItems/` and `HuntInfo1`–`HuntInfo4/` and this page are written by
`tools/content/generate.py` from the tables in `tools/content/` (roster, gear, items, hunts, story,
interface texts). Change the tables, run `python3 tools/content/generate.py`, and commit the
tables and the output together; the `content_generator` test fails when they disagree. The
`test_content` suite loads every file with the game's own loaders and checks every reference.

## Index spaces

| Index | Range | Meaning |
|---|---|---|
| portrait (monster picture) | 0–{last_kind} | position in the roster below; hunt targets, the monster book (type 5) and the bait book entries use it |
| gear (armour set and bow) | 0–{last_set} | 0 the starter gear; a large monster of portrait p unlocks set p − 8 (`Craftable`); small monsters have `Craftable` 0, which is always owned and changes nothing |
| material | 0–{last_material} | numbered in roster order, each monster's materials in its drop-table order; 327 is money |
| consumable | 0–15 | consumables {coatings} are the coatings, of which a hunter carries one at a time |
| bait | 0–17 | a new profile holds one bait {starter_bait} |
| map | 1–8 | 1 Forest, 2 Cave, 3 Swamp, 4 Desert, 5 Rain Forest, 6 Volcano, 7 Snowfields, 8 the training ground (only the tutorial hunt) |
| hunt code | map + 10 × local hunt | used by the story table, daily hunts and scouting |

## Roster

{kinds} kinds: {small} small, {mid} mid-size, {big} big and {legendary} legendary. The stars are the
monster book's pages. "Damage taken" gives the resistance as what changes in the elemental part of an
arrow: fire −75 % means the monster's `fireResistance` is 0.75, fire +25 % a weakness of −0.25. HP,
money, drops and `Craftable` are the values of the monster's `EnemyState`; the same data, field by
field, is in `OtherItems/MonsterRoster.json` (with `boss` true for big and legendary monsters and
the suggested poison/stun gauge limits {gauges}; small monsters ignore the gauges).

{roster}

Drop tables follow the class ({drop_rule}; the last entry of a big or legendary monster is its gem
or orb). Each entry is `chance × 1000 + material`; the expected counts per kill come from the game's
cursor walk over the table.

Behaviour notes for the monster prefabs:

{behaviour}

Prefab paths are `Monsters/<Class>/<Name>` (the file is `<path>.prefab`), minions
`Monsters/Minions/<Name>` (a template with `isMinon` set). The content validator requires every
prefab a hunt names once its class folder (`Monsters/Small`, `Monsters/Mid`, `Monsters/Big`,
`Monsters/Legendary`, `Monsters/Minions`) exists, except in a folder still being filled, and lists
the ones still to come. The big monsters' bodies, animator controllers,
hazards and sounds are written by `tools/maps/generate.py` from the tuning table
`tools/content/big_tuning.py` (attacks, chances calm and raging, distances, rests, damage and the
element it carries, wind-ups). A big monster's attacks are built from the kinds swipe, bite, slam,
volley, breath, bolt, burrow and charge; more stars hit harder, with less rest between attacks.
The legendary monsters are written the same way from `tools/content/legendary_tuning.py`, drawn
larger than any big monster: six attacks each, of the big monsters' kinds and their own (lasers
from up to three points that sweep the ground, a launcher lobbing shells at the hunters, strikes
falling around the hunters, and a sixth attack that only the rage brings: a teleport and every
beam at once while strikes and shells fall).
The mid-size monsters and the minions they call in are written the same way from
`tools/content/mid_tuning.py`: three attacks each (weak, normal, charge) built from the kinds gore,
stamp, bite, howl, spit, buffet and charge, all landing through the monster's one strike, which
each attack places and sizes; a howl or spit may call in the hunt's minion (at most 3 alive, 2 a
call). A minion is a small monster as it is, or a mid-size one at 15 % of its hit points, a fifth of its
money, one drop, three quarters of its size, walking and flying at half speed.

## Materials

{materials} materials; every one is dropped by a monster and used by at least one recipe.

{materials_table}

## Armour sets and bows

{sets} sets: the starter set and one per large monster ({large}). Each tier's numbers grow with the
monster's stars; mid-size sets have 2 less defence and 3 less damage than big sets of their tier, raw
monsters' sets 2 more of each in place of an element. Recipe k makes level k: the monster's hide
and claw (the claw leads for bows), its third material from level 2, its gem or orb for the last
level, and two of the home map's small-monster materials up to level 3. Each level costs {step} % of
the first craft more than the one before. The starter set cannot be upgraded: the game never puts an
owned index into the craftable lists.

{gear}

## Consumables

Effect names are those the effect templates (`itemUsage.effect`) carry; `OtherItems/ItemEffects.json`
lists them by index. The rare ones are never sold nor on a new profile's craftable list.

{consumables}

## Baits and scouting

A bait raises the chance of every scouting row of the monsters it attracts by {bait_increase} (the book's
bait entries list the same monsters). Scouting rows, per map and per monster targeted there, with
base / expert / master chances: {scout_chances}. Expert and master scouts with a bait roll base +
{bait_increase}, so a bait helps every scout type; every group of every scout type has a row with a
positive chance on every map.

{baits}

## Hunts

{hunts} hunts on maps 1–7, plus the tutorial on the training ground. Every hunt has at most three
targets; the counts never contain the digit 0. Large targets stand at x = {large_x} …; up to
{small_placed} of each small target stand near the start and a spawner brings the rest plus {spare} spare
({target_spawner}). Each map's `Hunt0` adds a few wandering small monsters to every hunt there
({ambient_spawner}). A hunt with a mid-size monster that calls minions lists that
minion (zPos 1). Difficulty is the highest star among the targets, or one more for a heavier hunt,
at most 5; only hunts with a legendary target have difficulty 6 (the "above 5" mark).

{hunt_tables}

## Story

The hunt board's `tribeHuntProgress`, in `OtherItems/tribeHuntProgress.json` (`stage-code-number`).
Story numbers avoid the marks the hub tutorials write at their stage (5 at stage 2; 3–7 at stage 3,
whose state starts as 123). Stage 3 opens with three hunts numbered 1, which fill the board's three
boxes: winning any of them gives state 13 and the first skill tree; the hunt numbered 8 only shows
once the state is 123. Stage 3 has no second extra hunt: the hub tutorials add their marks without a
length check, and 123 with five marks and two story digits would overflow the profile's 32-bit
`tutorialState`. After stage 9 the story deals random hunts. The content validator walks every
reachable story state to hold these properties.

{story}

## Monster book

`OtherItems/bookInfo1`–`4`, entries keyed by type and index:

{book}

## Interface texts

`OtherItems/English`, `Chinese`, `ChineseT`, `Japanese`: 19 rows of six cells each, every cell filled.
Row 0 the in-hunt menu; rows 1–2 the home menu buttons (entry i opens home menu i) and the hunt
buttons; rows 3–5 the skill descriptions; rows 5–7 the headers; rows 7–9 the lobby texts and labels,
ranks and settings; rows 10–12 the login menu, its errors and the book's set-bonus page labels; rows
13–18 the tutorial messages 0–35. Skills of the book (type 3, entries 0–17): {skills}.

## Balance

Hit points against the bow a hunter brings to a tier: the best bow of the tier before, fully
upgraded, or the starter bow of {starter} damage for 1-star monsters. An average arrow is a level-2
charged shot (x1.5) with the level-2 critical chance of 20 % and a x1.8 critical: 1.74 x bow damage,
before hit-zone multipliers and resistances. Drawing, charging, aiming and misses give about one
landed arrow every {arrow_seconds} s. So small monsters fall to {small_arrows} arrows, mid-size monsters take
{mid_time}, big ones {big_time} and legendary ones {legend_time} alone (a party shares the work: monsters
do not gain hit points per hunter). An element the monster is weak to, weak spots and
skills shorten all of it.

{hp_table}

Money is paid for every monster killed: the targets, and the wandering small monsters if the hunter
takes the time. A new profile starts with 500: a base scout and some potions. A potion costs {potion},
drinks {drinks}, coatings {coatings_price}, baits {baits_price}, scouts 200 / 500 / 1000. On the first map a base
scout costs less than an average hunt pays and a master scout a few hunts; from the desert on
every scout costs at most about one hunt, so scouting with baits becomes the way to pick what to
hunt. A first armour costs less than an average hunt of its map; a fully upgraded armour and bow
of the map's cheapest gear cost {span} average hunts, about as long as the materials take (a big
monster's gem drops {gem:.2f} times per kill).

{money_table}
""".replace("{last_kind}", str(len(MONSTERS) - 1)).replace("{last_set}", str(len(SETS) - 1)) \
    .replace("{last_material}", str(len(MATERIALS) - 1)).replace("{starter}", str(STARTER_DAMAGE))
