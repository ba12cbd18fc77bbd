"""Menu 7, the hunt board: the story and daily list buttons over three posted hunts. Board box
children by index: 0-2 target slots, 3 difficulty marks, 4 the map picture, 5 name, 6 message;
7 is the take control. The story table comes from the content's OtherItems/tribeHuntProgress."""
import json
import os

from kit import (AMBER, BODY, HOME, INK, INK_DARK, INK_DIM, SMALL, button, call, image, label, node, sound)
from panels.common import difficulty_marks, glyph, menu_panel, target_slot

BOARD = "@Board:boardUi"
PANEL = "@HuntInfo:uiHuntInfoPanel"
SHOWN, OTHER = 0.83065, 0.63065  # the list buttons' scales: the larger marks the list shown

BOX = (360, 376)
XS = (-380, 0, 380)


def hunt_box(kit, i, x):
    w, h = BOX
    path = "@Board/Hunt%d" % i
    paper = kit.frame("Notice", w, h, [(0, 14, "#7a5f2e"), (3, 12, "#e9dcc0"), (3, 12, "#f3e8d0", 44)])
    pin = kit.disc("BoardPin", 10, [(1.0, "#7a1e18"), (0.6, "#d8473a")])
    return node("Hunt%d" % i, (x, -78), BOX, [image(paper, raycast=False), {"type": "Huntinfo"}], [
        target_slot(kit, "Target0", (-88, -80)),
        target_slot(kit, "Target1", (0, -80)),
        target_slot(kit, "Target2", (88, -80)),
        difficulty_marks(kit, "Difficulty", (0, -28)),
        node("Picture", (0, 118), (320, 108), [image(kit.well(320, 108), raycast=False)]),
        label("Name", "", (0, 40), (330, 36), BODY, "#2a1c0c"),
        label("Message", "", (0, 6), (330, 28), SMALL, "#5a4630"),
        node("Take", (0, -150), (200, 64), [image(kit.button(200, 64, "amber")), button(
            call(HOME, "MarkOnMap", obj=path), call(BOARD, "dailyhuntTaken", i), call(PANEL, "scoutMoveDown", obj=path),
            sound(1))], [
            node("Glyph", None, (50, 50), [image(glyph(kit, "take"), raycast=False)])]),
        node("Pin", (0, 176), (22, 22), [image(pin, raycast=False)])])


def list_button(kit, name, glyph_name, x, index, scale):
    return node(name, (x, 164), (160, 60), [image(kit.button(160, 60, "slate")), button(
        call(BOARD, "huntChoose", index), sound(1))], [
        node("Glyph", None, (50, 50), [image(glyph(kit, glyph_name), raycast=False)])], scale=scale)


def story_table(assets):
    with open(os.path.join(assets, "OtherItems", "tribeHuntProgress.json"), encoding="utf-8") as f:
        return json.load(f)["tribeHuntProgress"]


def component(assets):
    return {"type": "boardUi", "fields": {
        "homeManger": HOME, "tribeButton": "@Board/Story", "dailyButton": "@Board/Daily",
        "hunts": ["@Board/Hunt%d" % i for i in range(len(XS))], "huntPanel": PANEL,
        "environment": ["asset:UI/Sprites/Hub/MapThumb%d" % m for m in range(1, 8)],
        "tribeHuntProgress": story_table(assets)}}


def build(kit, assets):
    stamp = kit.disc("TakenStamp", 60, [(1.0, "#d8473a"), (0.86, "#f3e8d0"), (0.74, "#d8473a")])
    panel = menu_panel(kit, "Board", "Hunt board", [
        list_button(kit, "Story", "story", -90, 0, SHOWN),
        list_button(kit, "Daily", "daily", 90, 1, OTHER)] +
        [hunt_box(kit, i, x) for i, x in enumerate(XS)] + [
        node("Marked", None, (120, 120), [image(stamp, raycast=False)], [
            node("Glyph", None, (64, 64), [image(glyph(kit, "tick"), color="#d8473a", raycast=False)])], active=False)])
    panel["components"].append(component(assets))
    return panel
