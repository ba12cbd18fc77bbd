"""Menu 9, the monster book: five category buttons, a grid of 27 entry buttons (each with an
ItemUi; child 0 the caption a sub-page button shows, 1 the picture, 2 the word of an effect
entry) and the information box (children 0-2 the texts, 3-18 the picture slots with their
picture as child 0, 19 the close control). Buttons 18-20 open the three set-bonus pages, 21-26
the monster pages of one to six stars."""
import json
import os

from kit import AMBER, BODY, HOME, INK, INK_DIM, SMALL, TITLE, button, call, image, label, node, s, sound
from panels.common import card_node, glyph, menu_panel
import icons

BOOK = "@Book:bookUI"
ENTRY = 100
SKILLS = [(1, k) for k in range(6)] + [(2, k) for k in range(6)] + [(3, k) for k in range(6)]


def entry(kit, i):
    col, row = i % 9, i // 9
    caption = "%d★" % (i - 20) if i >= 21 else ""
    return node("Entry%d" % i, (-416 + 104 * col, 92 - 112 * row), (ENTRY, ENTRY), [
        image(kit.well(ENTRY, ENTRY)), {"type": "ItemUi"},
        button(call(BOOK, "InfoUp", obj="@Book/Entries/Entry%d" % i), sound(1))], [
        node("Caption", None, (ENTRY - 8, ENTRY - 8), [{"type": "Text", "fields": {
            "text": caption, "fontSize": s(22), "minFontSize": s(12), "color": AMBER, "alignment": "middle-center",
            "raycastTarget": False}}], active=False),
        node("Picture", None, (ENTRY - 20, ENTRY - 20), [image(raycast=False)]),
        node("Word", None, (ENTRY - 8, ENTRY - 8), [{"type": "Text", "fields": {
            "text": "", "fontSize": s(18), "minFontSize": s(11), "color": INK, "alignment": "middle-center",
            "raycastTarget": False}}], active=False)], active=False, scale=0.8230613)


def category(kit, i, glyph_name):
    return node("Category%d" % i, (-288 + 144 * i, 160), (120, 60), [image(kit.button(120, 60, "slate")), button(
        call(BOOK, "AppearInfo", i), sound(1))], [
        node("Glyph", None, (46, 46), [image(glyph(kit, glyph_name), raycast=False)])], scale=0.96)


def info_box(kit):
    def text_node(name, pos, size, font, colour, align):
        return node(name, pos, size, [{"type": "Text", "fields": {
            "text": "", "fontSize": s(font), "minFontSize": s(12), "color": colour, "alignment": align,
            "raycastTarget": False}}])
    slots = [node("Slot%d" % k, (-375 + 50 * k, -130), (46, 46), [image(kit.well(46, 46), raycast=False)], [
        node("Picture", None, (40, 40), [image(raycast=False)])], active=False) for k in range(16)]
    return node("InfoBox", (0, -70), (860, 380), [image(kit.card(860, 400, "#182536"))], [
        text_node("Name", (0, 140), (700, 50), TITLE, INK, "middle-center"),
        text_node("Description", (0, 45), (780, 130), BODY, INK, "middle-center"),
        text_node("Second", (0, -55), (780, 60), SMALL, INK_DIM, "middle-center")] + slots + [
        node("Close", (390, 150), (56, 56), [image(kit.button(56, 56, "slate")), button(call(BOOK, "infoDown"), sound(1))], [
            node("Glyph", None, (34, 34), [image(glyph(kit, "close"), raycast=False)])])], active=False)


def stars(assets):
    with open(os.path.join(assets, "OtherItems", "MonsterRoster.json"), encoding="utf-8") as f:
        roster = json.load(f)["Monsters"]
    return {n: [m["index"] for m in roster if m["star"] == n] for n in range(1, 7)}


def build(kit, assets):
    by_star = stars(assets)
    skill_pictures = [kit.sprite("Skill%d%d" % (t, k), icons.skill_badge(t, k)) for t, k in SKILLS]
    names = ["onestar", "twostar", "threestar", "fourstar", "fivestar", "sixstar"]
    fields = {"home": HOME, "consumable": list(range(16)), "baits": list(range(18)),
              "tier1special": list(range(1, 8)), "tier2special": list(range(8, 15)), "tier3special": list(range(15, 22)),
              "skillsImages": skill_pictures, "buttons": ["@Book/Entries/Entry%d" % i for i in range(27)],
              "selectionButtons": ["@Book/Category%d" % i for i in range(5)], "InfoBox": "@Book/InfoBox"}
    fields.update({names[n - 1]: by_star[n] for n in range(1, 7)})
    entries = node("Entries", (0, -56), (960, 340), [], [entry(kit, i) for i in range(27)])
    panel = menu_panel(kit, "Book", "Monster book", [
        node("Emblem", (0, -40), (240, 240), [image(glyph(kit, "book"), color="#ffffff18", raycast=False)])] +
        [category(kit, i, g) for i, g in enumerate(["potion", "bait", "skills", "gift", "monster"])] +
        [entries, info_box(kit)])
    panel["components"].append({"type": "bookUI", "fields": fields})
    return panel
