"""Menu 3, skills: three pages side by side (children 0-2 of the menu), one per skill tree. A
page's child 0 holds the tree's progress bar as its child 0; children 1-5 are the skill buttons
(child 0 the description, 1 the experience bar, 2 the level badge with its text as child 0);
the last child is the lock cover (child 1 its caption). The equipped counter stands in the
header, the one counter the three pages write."""
import os
import sys

sys.path.append(os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "content"))
from ui_texts import SKILLS  # noqa: E402
from kit import AMBER, BRASS, HOME, INK, INK_DARK, SMALL, button, call, image, label, node, s, sound  # noqa: E402
from panels.common import card_node, glyph, menu_panel  # noqa: E402
import icons  # noqa: E402

PAGE = (372, 440)
PAGE_X = [-392, 0, 392]
PAGE_Y = -44
SKILL = (344, 68)
DESCRIPTIONS = {sk.number: sk.page_text.en for sk in SKILLS}


def bar(kit, name, path, pos, size, colour="#e39a33"):
    """A display bar: its fill's right anchor follows the value."""
    track = kit.frame("Track", size[0], size[1], [(0, size[1] / 2, "#0a0f17"), (1, size[1] / 2 - 1, "#182334")])
    fill = kit.frame("Fill%s" % colour[1:], size[0], size[1], [(0, size[1] / 2, "#0a0f17"), (1, size[1] / 2 - 1, colour)])
    return node(name, pos, size, [image(track, raycast=False), {"type": "Slider", "fields": {
        "interactable": False, "value": 0, "fillRect": "@%s/Fill:RectTransform" % path}}], [
        node("Fill", (-size[0] / 2, 0), (0, 0), [image(fill, raycast=False)], stretch=((0, 0), (1, 1)), pivot=(0, 0.5))])


def skill_button(kit, page, k, number):
    path = "Skills/Page%d/Skill%d" % (page, k)
    badge = kit.disc("LevelBadge", 20, [(1.0, "#0a0f17"), (0.88, BRASS), (0.74, "#22324a")])
    return node("Skill%d" % k, (0, 146 - 74 * (k - 1)), SKILL, [
        image(kit.button(SKILL[0], SKILL[1], "slate")),
        {"type": "Button", "fields": {"onClick": [call("@Skills/Page%d:SkillsUi" % page, "equip", k), sound(1)],
                                      "highlightedColor": "#808080", "normalColor": "#808080"}}], [
        node("Description", (22, 6), (288, 46), [{"type": "Text", "fields": {
            "text": DESCRIPTIONS[number], "fontSize": s(SMALL), "minFontSize": s(12), "color": INK,
            "alignment": "middle-left", "raycastTarget": False}}]),
        bar(kit, "Experience", path + "/Experience", (22, -24), (288, 8), "#7fd67f"),
        node("Level", (-SKILL[0] / 2 + 26, 0), (40, 40), [image(badge, raycast=False)], [
            label("Text", "1", (0, 0), (34, 30), SMALL, AMBER)])])


def page(kit, p):
    base = (p + 1) * 10
    stars = node("Stars", (-120, 0), (90, 30), [], [
        node("Star%d" % i, (-30 * (p) / 2 + 30 * i, 0), (28, 28), [image(glyph(kit, "skills"), raycast=False)])
        for i in range(p + 1)])
    holder = node("Tree", (0, 198), (340, 30), [], [
        bar(kit, "Progress", "Skills/Page%d/Tree/Progress" % p, (50, 0), (220, 14)), stars])
    # Its picture takes the taps, so that a locked page's buttons cannot be pressed.
    lock = node("Lock", None, PAGE, [image(kit.card(PAGE[0], PAGE[1], "#0d141e"))], [
        node("Padlock", (0, 60), (110, 110), [image(kit.sprite("GlyphLock", icons.lock_glyph()), raycast=False)]),
        node("Caption", (0, -70), (330, 120), [{"type": "Text", "fields": {
            "text": "", "fontSize": s(22), "minFontSize": s(14), "color": INK, "alignment": "middle-center",
            "raycastTarget": False}}])], active=False)
    ui = {"type": "SkillsUi", "fields": {
        "home": HOME, "skillIndex": [base] + [base + k for k in range(1, 6)],
        "skillButtons": ["@Skills/Page%d/Skill%d:Button" % (p, k) for k in range(1, 6)],
        "descriptions": ["@Skills/Page%d/Skill%d/Description:Text" % (p, k) for k in range(1, 6)],
        "equippedTex": "@Skills/Equipped/Count:Text", "lockPage": "@Skills/Page%d/Lock" % p}}
    return card_node(kit, "Page%d" % p, (PAGE_X[p], PAGE_Y), PAGE,
                     [holder] + [skill_button(kit, p, k, base + k) for k in range(1, 6)] + [lock], [ui])


def build(kit):
    equipped = node("Equipped", (470, 232), (150, 50), [image(kit.well(150, 50), raycast=False)], [
        node("Glyph", (-46, 0), (34, 34), [image(glyph(kit, "skills"), raycast=False)]),
        label("Count", "0/0", (22, 0), (90, 40), 28, AMBER, "middle-center")])
    return menu_panel(kit, "Skills", "Skills", [page(kit, p) for p in range(3)] + [equipped])


def description_labels(page_number):
    return ["@Skills/Page%d/Skill%d/Description:Text" % (page_number, k) for k in range(1, 6)]
