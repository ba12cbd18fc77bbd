"""Menu 5, the shop: three page tabs, the money, and the sliding strip of ten tiles. The strip
is drawn smaller so that its row of ten (230 strip units apart, from -1040 to 1034 as
the carousel's wrap rule expects) stands whole inside the panel. Tile children by index: 0 the
promotion mark, 1 the price tag (its child 0 the price), 2 the sold-out veil, 3 the picture."""
from kit import AMBER, BODY, HOME, INK, INK_DARK, SMALL, button, call, image, label, node, sound
from panels.common import money_display, money_effect, glyph, menu_panel
import icons

SHOP = "@Shop:shopUI"
STRIP_SCALE = 0.77
TILE = 200 / 1.5          # strip units, written at reference size
X0, GAP, ROW_Y = -576, 230, -51


def tile_x(i):
    return X0 + GAP * i if i < 8 else (-1040 if i == 8 else -808)


def tile(kit, i):
    coin = kit.sprite("GlyphCoin", icons.coin())
    ribbon = kit.frame("Ribbon", 120, 34, [(0, 10, "#0a0f17"), (2, 8, "#a35f17"), (2, 8, AMBER), (4, 6, "#f7c25e", 10)])
    return node("Tile%d" % i, (tile_x(i) / 1.5, ROW_Y / 1.5), (TILE, TILE), [
        image(kit.well(TILE, TILE)), {"type": "ItemUi"}, button(call(SHOP, "purchase", i), sound(1))], [
        node("Promotion", (0, TILE / 2 - 8), (120, 34), [image(ribbon, raycast=False)], [
            node("Play", None, (28, 28), [image(kit.sprite("GlyphPlay", icons.play_glyph()), raycast=False)])],
            active=False),
        node("PriceTag", (-30, -TILE / 2 + 20), (30, 30), [image(coin, raycast=False)], [
            label("Price", "0", (56, 0), (74, 30), BODY, AMBER, "middle-left")], active=False),
        node("Veil", None, (TILE, TILE), [image(color="#0a0f17a0", raycast=False)], active=False),
        node("Picture", (0, 12), (TILE - 44, TILE - 44), [image(raycast=False)])])


def tab(kit, name, glyph_name, page, x):
    return node(name, (x, 168), (120, 60), [image(kit.button(120, 60, "slate")), button(
        call(SHOP, "itemsAppear", page), sound(1))], [
        node("Glyph", None, (46, 46), [image(glyph(kit, glyph_name), raycast=False)])])


def build(kit):
    money = money_display(kit, (430, 168))
    strip = node("Strip", None, (1180 / STRIP_SCALE, 300), [], [tile(kit, i) for i in range(10)], active=False,
                 scale=STRIP_SCALE)
    effect = money_effect()
    panel = menu_panel(kit, "Shop", "Shop", [
        tab(kit, "Consumables", "potion", 1, -136), tab(kit, "Baits", "bait", 2, 0), tab(kit, "Promotions", "gift", 3, 136),
        money, strip, effect])
    panel["components"].append({"type": "shopUI", "fields": {
        "home": HOME, "moneyAMount": "@Shop/Money/Amount:Text", "items": ["@Shop/Strip/Tile%d" % i for i in range(10)],
        "itemSpace": "@Shop/Strip", "uiItemPanel": "@Equip/Items:uiItemPanel", "moneyEffect": "@Shop/MoneyEffect:ParticleSystem"}})
    return panel
