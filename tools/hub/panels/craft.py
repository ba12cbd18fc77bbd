"""Menu 4, crafting: list buttons over a four-card carousel (cards 215 canvas units apart, as
the panel's wrap rule expects; the fourth waits below). Card children by index: 0 the tile's
holder, 1 the requirement checker, 2 armour, 3 bow, 4 consumable information, 5 the price
(its child 0 the price text); 6 is the craft control."""
from kit import (AMBER, BODY, BRASS, HOME, INK, INK_DARK, INK_DIM, SMALL, button, call, image, label, node, s, sound)
from panels.common import card_node, glyph, menu_panel
import icons

CARD = (1100, 118)
STEP = 215 / 1.5
CARDS_Y = -64
SLOT = 54
CRAFT = "@Craft/Cards:craftUI"


def entry(name, x, y, icon=None, value="", width=44, active=False):
    """An icon with its text as child 0."""
    return node(name, (x, y), (30, 30), [image(icon, raycast=False)] if icon else [], [
        label("Text", value, (17 + width / 2, 0), (width, 28), SMALL, INK, "middle-left")], active=active)


def requirement(kit, name, x):
    return node(name, (x, 12), (SLOT, SLOT), [image(kit.well(SLOT, SLOT), raycast=False)], [
        label("Text", "", (0, -SLOT / 2 - 14), (SLOT + 8, 24), SMALL, INK)], active=False)


def requirements(kit, first, count=7, x0=-40, step=60):
    return [requirement(kit, "Need%d" % (first + k), x0 + step * k) for k in range(count)]


def armour_info(kit):
    kids = [entry("Defence", -380, 22, "asset:Player/Icons/Defence", "", 60, True)]
    kids += [entry("Element%d" % k, -300 + 54 * (k - 1), 22, "asset:Player/Icons/DefenceF") for k in range(1, 7)]
    kids += [node("SetBonus", (-230, -32), (300, 50), [], [label("Text", "", (0, 0), (300, 50), SMALL, AMBER, "middle-left")],
                  active=False)]
    return node("ArmourInfo", None, CARD, [], kids + requirements(kit, 8), active=False)


def bow_info(kit):
    kids = [entry("Attack", -380, 22, "asset:Player/Icons/Attack", "", 60, True)]
    kids += [entry("Element%d" % k, -300 + 54 * (k - 1), 22, "asset:Player/Icons/AttackF") for k in range(1, 7)]
    kids += [entry("Attribute%d" % k, -380 + 100 * (k - 7), -30, "asset:Player/Icons/Attack", "", 56) for k in range(7, 10)]
    return node("BowInfo", None, CARD, [], kids + requirements(kit, 10), active=False)


def consumable_info(kit):
    kids = [node("Name", (-300, 0), (260, 34), [], [label("Text", "", (0, 0), (260, 34), BODY, INK, "middle-left")])]
    return node("ConsumableInfo", None, CARD, [], kids + requirements(kit, 1), active=False)


def card(kit, j):
    coin = kit.sprite("GlyphCoin", icons.coin())
    return card_node(kit, "Card%d" % j, (0, STEP * (1 - j)), CARD, [
        node("Tile", (-490, 0), (100, 100), [image(kit.well(100, 100), raycast=False)]),
        node("Requirements", None, None, [{"type": "craftMaterialFullfilled"}]),
        armour_info(kit), bow_info(kit), consumable_info(kit),
        node("Price", (400, 30), (30, 30), [image(coin, raycast=False)], [
            label("Text", "0", (62, 0), (84, 30), BODY, AMBER, "middle-left")]),
        node("Make", (484, -22), (116, 64), [image(kit.button(116, 64, "amber")), button(call(CRAFT, "craft", j), sound(1))], [
            label("Caption", "Craft", (0, 0), (110, 32), BODY, INK_DARK)])])


def tab(kit, name, glyph_name, kind, x):
    return node(name, (x, 168), (120, 60), [image(kit.button(120, 60, "slate")), button(
        call(CRAFT, "switchItemTYpe", kind), sound(1))], [
        node("Glyph", None, (46, 46), [image(glyph(kit, glyph_name), raycast=False)])])


def build(kit):
    # Element icons by letter F I T P A D for armour, then for bows, then the bow attributes C, S and FT.
    icons_ = (["asset:Player/Icons/Defence" + e for e in "FITPAD"] + ["asset:Player/Icons/Attack" + e for e in "FITPAD"] +
              [kit.sprite("GlyphCritical", icons.critical()), kit.sprite("GlyphShots", icons.shots()),
               kit.sprite("GlyphFocus", icons.focus())])
    panel = {"type": "craftUI", "fields": {
        "home": HOME, "itexBoxes": ["@Craft/Cards/Card%d" % j for j in range(4)], "armorItem": "asset:UI/CraftTile",
        "icons": icons_, "uiItemPanel": "@Equip/Items:uiItemPanel"}}
    # A clear image under the cards takes the finger, so that a drag anywhere on them scrolls.
    cards = node("Cards", (0, CARDS_Y), (CARD[0], 4 * STEP), [image(color="#00000000"), panel],
                 [card(kit, j) for j in range(4)])
    return menu_panel(kit, "Craft", "Crafting", [
        cards, tab(kit, "Armors", "equip", 1, -136), tab(kit, "Bows", "bow", 2, 0), tab(kit, "Items", "potion", 3, 136),
        node("Edge", (0, -289), (1180, 22), [image(color="#0a0f17", raycast=False)])])


def craft_tile(kit):
    """The tile a card holds: frame, picture (child 1) and level text (child 2)."""
    return {"name": "CraftTile", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [s(100), s(100)]}}, {"type": "ItemUi"}], "children": [
        node("Frame", None, (100, 100), [image(kit.outline("TileEdge", 100, 100, 2, "#c9a45c55"), raycast=False)]),
        node("Picture", None, (76, 76), [image(raycast=False)]),
        label("Level", "", (30, -36), (44, 24), SMALL, AMBER, "middle-right")]}
