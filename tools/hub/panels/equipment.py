"""Menu 1, equipment: the hunter on the stand (child 5, where the hub puts the figure), the
statistics card that StateDisplay fills, and the uiItemPanel with its list tabs, the 6 x 3
carousel (columns 205 canvas units apart, as the panel's wrap rule expects) and three slots."""
from kit import (AMBER, BODY, BRASS, HOME, INK, INK_DARK, INK_DIM, SMALL, button, call, image, label, node, s, sound)
from panels.common import card_node, glyph, menu_panel

ITEMS = "@Equip/Items:uiItemPanel"
COLUMN = 205 / 1.5   # canvas units between columns, written at reference size
ROW = 100
BOX = (112, 88)
GRID_POS = (174, -26)
SLOT = 84


def stat_row(name, pos, icon, font=SMALL, width=44):
    """An element row: the icon on the row, its number in child 0 to the right."""
    return node(name, pos, (28, 28), [image(icon, raycast=False)], [
        label("Value", "0", (16 + width / 2, 0), (width, 28), font, INK, "middle-left")], active=False)


def stats(kit):
    icons = ["asset:Player/Icons/Defence" + e for e in "FITPAD"] + ["asset:Player/Icons/Attack" + e for e in "FITPAD"]
    xs = [-120, -60, 0, 60, 120]
    defence = node("Defence", None, (330, 224), [], [
        label("Base", "0", (-34, 66), (110, 44), 32, INK, "middle-left")] +
        [stat_row("Element%d" % k, (xs[k - 1] - 18, 14), icons[0]) for k in range(1, 6)] +
        [label("SetBonus", "", (0, -84), (310, 28), SMALL, INK, "middle-center")] +
        [node("Icon", (-116, 66), (44, 44), [image("asset:Player/Icons/Defence", raycast=False)])])
    attack = node("Attack", None, (330, 224), [], [
        label("Base", "0", (112, 66), (110, 44), 32, INK, "middle-left")] +
        [stat_row("Element%d" % k, (xs[k - 1] - 18, -36), icons[6]) for k in range(1, 3)] +
        [node("Icon", (34, 66), (44, 44), [image("asset:Player/Icons/Attack", raycast=False)])])
    display = {"type": "StateDisplay", "fields": {"defenceInfo": "@Equip/Stats/Defence", "attackInfo": "@Equip/Stats/Attack",
                                                  "icons": icons}}
    return card_node(kit, "Stats", (-404, -164), (330, 224), [defence, attack], [display])


def grid_box(kit, i):
    col, row = divmod(i, 3)
    x, y = -330 + COLUMN * col, ROW - ROW * row
    return node("Box%d" % i, (x, y), BOX, [image(kit.well(*BOX)), button(call(ITEMS, "equip", i), sound(2))], [
        node("Label", (BOX[0] / 2 - 26, -BOX[1] / 2 + 14), (48, 24), [], [
            node("Text", None, (48, 24), [{"type": "Text", "fields": {"text": "", "fontSize": s(18), "color": AMBER,
                                                                       "alignment": "middle-right", "raycastTarget": False}}])])])


def slot(kit, i):
    return node("Slot%d" % i, (40 + 104 * i, -226), (SLOT, SLOT), [
        image(kit.well(SLOT, SLOT)), {"type": "ItemUi"}, button(call(ITEMS, "unequipItem", i), sound(2))], [
        node("Picture", None, (SLOT - 20, SLOT - 20), [image(raycast=False)], active=False),
        node("Count", (SLOT / 2 - 22, -SLOT / 2 + 14), (40, 24), [], [
            node("Text", None, (40, 24), [{"type": "Text", "fields": {"text": "", "fontSize": s(19), "color": INK,
                                                                       "alignment": "middle-right", "raycastTarget": False}}])],
             active=False)])


def tab(kit, name, glyph_name, kind, x):
    return node(name, (x, 164), (120, 60), [image(kit.button(120, 60, "slate")), button(
        call(ITEMS, "switchItemTYpe", kind), sound(1))], [
        node("Glyph", None, (48, 48), [image(glyph(kit, glyph_name), raycast=False)])])


def build(kit):
    grid = node("Grid", GRID_POS, (800, 300), [], [grid_box(kit, i) for i in range(18)])
    items = node("Items", None, (1180, 556), [{"type": "uiItemPanel", "fields": {
        "home": HOME, "itexBoxes": ["@Equip/Items/Grid/Box%d" % i for i in range(18)], "armorItem": "asset:UI/ItemTile",
        "craft": "@Craft/Cards:craftUI", "equippedItemBox": ["@Equip/Items/Slot%d" % i for i in range(3)]}}],
        [grid] + [slot(kit, i) for i in range(3)] +
        [tab(kit, "Armors", "equip", 1, -146), tab(kit, "Bows", "bow", 2, -10), tab(kit, "Bag", "bag", 3, 126)])
    light = kit.disc("StandLight", 150, [(1.0, "#e39a3314"), (0.75, "#e39a331e"), (0.5, "#f7c25e26")])
    plinth = kit.sprite("Plinth", [{"center": [0, 0], "radius": s(60), "color": "#7a5f2e", "segments": 40},
                                   {"center": [0, s(6)], "radius": s(56), "color": "#c9a45c", "segments": 40},
                                   {"center": [0, s(10)], "radius": s(50), "color": "#33465f", "segments": 40}])
    children = [
        node("StandLight", (-404, 100), (300, 300), [image(light, raycast=False)]),
        node("Plinth", (-404, -34), (150, 40), [image(plinth, raycast=False)]),
        stats(kit),
        node("SlotsGlyph", (-50, -226), (56, 56), [image(glyph(kit, "potion"), color="#ffffffb0", raycast=False)]),
        card_node(kit, "GridFrame", (174, -26), (820, 300), fill="#162232"),
        node("Stand", (-404, -30), (200, 300)),
        items]
    return menu_panel(kit, "Equip", "Equipment", children)


def item_tile(kit):
    """The tile the panel puts into every box: frame, then the picture as child 1."""
    return {"name": "ItemTile", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [s(BOX[0]), s(BOX[1])]}}, {"type": "ItemUi"}], "children": [
        node("Frame", None, BOX, [image(kit.outline("TileEdge", BOX[0], BOX[1], 2, "#c9a45c55"), raycast=False)]),
        node("Picture", (0, 4), (68, 68), [image(raycast=False)])]}
