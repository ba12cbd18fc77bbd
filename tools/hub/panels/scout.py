"""Menu 6, scouting: the seven maps on the left; the three scout types (each a button whose
child "Lock" covers it until skills open it, the lock's child 1 its caption); over them, while a
paid scout waits to be sent, the bait stage with its three slots (each slot's picture is child
0) and the send control; and the bait chooser, one button per bait with its count."""
from kit import AMBER, BODY, HOME, INK, INK_DARK, INK_DIM, SMALL, button, call, image, label, node, s, sound
from panels.common import money_display, money_effect, card_node, glyph, menu_panel
import icons

SCOUT = "@Scout:scoutUI"
TYPE = (236, 250)
TYPE_X = [-124, 136, 396]
TYPE_Y = -67 / 1.5   # the panels' resting place, in canvas units 67 below the middle
COSTS = [200, 500, 1000]
MAP = (116, 78)


def map_button(kit, m):
    col, row = (m - 1) % 2, (m - 1) // 2
    return node("Map%d" % m, (-500 + 130 * col, 132 - 92 * row), MAP, [
        image(kit.well(*MAP)), button(call(SCOUT, "choose", m), sound(1))], [
        node("Picture", None, (MAP[0] - 12, MAP[1] - 12), [image("asset:UI/Sprites/Hub/MapThumb%d" % m, raycast=False)])])


def scout_type(kit, t):
    coin = kit.sprite("GlyphCoin", icons.coin())
    star = glyph(kit, "skills")
    lock = node("Lock", None, TYPE, [image(kit.card(TYPE[0], TYPE[1], "#0d141e"))], [
        node("Padlock", (0, 56), (84, 84), [image(kit.sprite("GlyphLock", icons.lock_glyph()), raycast=False)]),
        node("Caption", (0, -54), (220, 110), [{"type": "Text", "fields": {
            "text": "", "fontSize": s(20), "minFontSize": s(13), "color": INK, "alignment": "middle-center",
            "raycastTarget": False}}])])
    return node("Type%d" % t, (TYPE_X[t - 1], TYPE_Y), TYPE, [
        image(kit.card(TYPE[0], TYPE[1])), button(call(SCOUT, "chooseScoutType", t), sound(1))], [
        node("Emblem", (0, 52), (120, 120), [image(glyph(kit, "scout"), raycast=False)]),
        node("Stars", (0, -28), (40 * t, 36), [], [
            node("Star%d" % i, (-20 * (t - 1) + 40 * i, 0), (34, 34), [image(star, raycast=False)]) for i in range(t)]),
        node("Cost", (-34, -84), (34, 34), [image(coin, raycast=False)], [
            label("Amount", str(COSTS[t - 1]), (56, 0), (80, 34), BODY, AMBER, "middle-left")]),
        lock])


def bait_slot(kit, i):
    return node("Slot%d" % i, (-250 + 150 * i, 40), (120, 120), [
        image(kit.well(120, 120)), button(call(SCOUT, "panelAppear", i), sound(1))], [
        node("Picture", None, (92, 92), [image(raycast=False)], active=False)])


def bait_stage(kit):
    """Opaque over the type panels, which slide down under it while it is up."""
    return node("BaitStage", (136, -40), (780, 440), [image(kit.card(780, 440, "#182536"))], [
        node("BaitGlyph", (-250, 150), (46, 46), [image(glyph(kit, "bait"), raycast=False)]),
        bait_slot(kit, 0), bait_slot(kit, 1), bait_slot(kit, 2),
        node("Go", (250, -120), (200, 76), [image(kit.button(200, 76, "amber")), button(call(SCOUT, "go"), sound(1))], [
            label("Caption", "Send", (-16, 0), (130, 36), BODY, INK_DARK),
            node("Arrow", (70, 0), (36, 36), [image(glyph(kit, "next"), raycast=False)])])], active=False)


def chooser(kit):
    kids = []
    for k in range(18):
        col, row = k % 6, k // 6
        kids.append(node("Bait%d" % k, (-300 + 120 * col, 90 - 116 * row), (104, 104), [
            image(kit.well(104, 104)), button(call(SCOUT, "setBaits", k), call(SCOUT, "panelDiappear"), sound(1))], [
            node("Picture", (0, 6), (80, 80), [image("asset:OtherItems/baits/%d" % k, raycast=False)]),
            label("Count", "0", (30, -38), (40, 26), SMALL, AMBER, "middle-right")]))
    kids.append(node("Close", (360, 160), (56, 56), [image(kit.button(56, 56, "slate")), button(
        call(SCOUT, "panelDiappear"), sound(1))], [node("Glyph", None, (34, 34), [image(glyph(kit, "close"), raycast=False)])]))
    return node("BaitChooser", (136, -26), (800, 420), [image(kit.card(800, 420, "#121a26"))], kids, active=False)


def build(kit):
    money = money_display(kit, (430, 232))
    effect = money_effect()
    panel = menu_panel(kit, "Scout", "Scouting", [
        card_node(kit, "Maps", (-435, -26), (290, 400), fill="#162232")] +
        [map_button(kit, m) for m in range(1, 8)] + [scout_type(kit, t) for t in (1, 2, 3)] +
        [bait_stage(kit), chooser(kit), money, effect])
    panel["components"].append({"type": "scoutUI", "fields": {
        "home": HOME, "mapButtones": ["@Scout/Map%d:Button" % m for m in range(1, 8)],
        "locks": ["@Scout/Type%d/Lock" % t for t in (1, 2, 3)],
        "baitImages": ["@Scout/BaitStage/Slot%d/Picture:Image" % i for i in range(3)],
        "baitsPanel": "@Scout/BaitChooser", "baitsOwnedCOunt": ["@Scout/BaitChooser/Bait%d/Count:Text" % k for k in range(18)],
        "moneyAMount": "@Scout/Money/Amount:Text", "moneyEffect": "@Scout/MoneyEffect:ParticleSystem",
        "baitStage": "@Scout/BaitStage"}})
    return panel
