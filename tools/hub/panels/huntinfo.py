"""Notice 1, the hunt info panel: a carousel of five hunt boxes over a header that hides the
box waiting above the visible four. Box children by index: 0-2 target slots, 3 the map
picture (its child 0), 4 start alone, 5 to the lobby, 6 difficulty marks, 7 name, 8 message,
9 the take control of scouting results."""
from kit import (AMBER, BODY, BRASS, BRASS_DARK, HOME, INK, INK_DARK, INK_DIM, NIGHT, NIGHT_BAND, SMALL, TITLE,
                 button, call, image, label, node, poly, rounded, s, sound)
from panels.common import difficulty_marks, glyph, picture_well, target_slot
import icons

SIZE = (1020, 600)
POS = (0, -10)
HEADER = 120
BOX = (960, 108)
STEP = 116
PORTRAITS = 30


def box_positions():
    """Home positions, top to bottom: the last box (hidden under the header), then boxes 0-3."""
    first = SIZE[1] / 2 - HEADER - 4 - BOX[1] / 2
    ys = [first - STEP * i for i in range(4)] + [first + STEP]
    return [(0, y) for y in ys]


def hunt_box(kit, i, pos):
    w, h = BOX
    path = "@HuntInfo/Box%d" % i
    return node("Box%d" % i, pos, BOX, [image(kit.card(w, h), raycast=False), {"type": "Huntinfo"}], [
        target_slot(kit, "Target0", (60, 0)),
        target_slot(kit, "Target1", (140, 0)),
        target_slot(kit, "Target2", (220, 0)),
        picture_well(kit, "Picture", (-430, 0), (84, 84), "Map", (76, 76)),
        # Wide enough for the longest caption of the four languages on one line.
        node("Alone", (318, 0), (100, 76), [image(kit.button(100, 76, "amber")), button(
            call(HOME, "goAlone", obj=path), sound(1))], [
            label("Caption", "Hunt Alone", (0, 0), (96, 70), SMALL, INK_DARK)]),
        node("Lobby", (424, 0), (100, 76), [image(kit.button(100, 76, "slate")), button(
            call(HOME, "sentHunttoLobby", obj=path), sound(1))], [
            label("Caption", "Hunt Together", (0, 0), (96, 70), SMALL, INK)]),
        difficulty_marks(kit, "Difficulty", (-45, 0)),
        label("Name", "", (-241, 28), (270, 36), BODY, INK, "middle-left"),
        label("Message", "", (-241, -18), (270, 52), SMALL, INK_DIM, "middle-left"),
        node("Take", (376, 0), (176, 76), [image(kit.button(176, 76, "amber")), button(
            call(HOME, "MarkOnMap", obj=path), sound(1))], [
            label("Caption", "Take Hunt", (0, 0), (170, 70), BODY, INK_DARK)], active=False)])


def cover(kit):
    """The header band, drawn over the boxes so that the waiting one stays out of sight."""
    W, H = s(SIZE[0]), s(HEADER)
    def top(inset, colour):
        i = s(inset)
        return poly(rounded(-W / 2 + i, -H / 2, W - 2 * i, H - i, s(22 - inset), top_only=True), colour)
    y = -H / 2 + s(4)
    shapes = [top(0, BRASS), top(3, "#0a0f17"), top(6, NIGHT_BAND),
              poly([[-W / 2 + s(6), -H / 2], [W / 2 - s(6), -H / 2], [W / 2 - s(6), -H / 2 + s(52)],
                    [-W / 2 + s(6), -H / 2 + s(52)]], NIGHT),
              poly([[-W / 2 + s(18), y], [W / 2 - s(18), y], [W / 2 - s(18), y + s(3)], [-W / 2 + s(18), y + s(3)]], BRASS_DARK)]
    return kit.sprite("NoticeCover%dx%d" % SIZE, shapes)


def build(kit):
    positions = box_positions()
    boxes = [hunt_box(kit, i, positions[i]) for i in range(5)]
    portraits = ["asset:Monsters/Portraits/%d" % i for i in range(PORTRAITS)]
    environments = ["asset:UI/Sprites/Hub/MapThumb%d" % m for m in range(1, 8)]
    panel = {"type": "uiHuntInfoPanel", "fields": {
        "nohuntMarked": "@HuntInfo/NoHunt", "home": HOME,
        "huntinFoBoxes": ["@HuntInfo/Box%d" % i for i in range(5)],
        "environmentBg": environments, "monsterIndex": portraits,
        "originalPos": [[s(x), s(y), 0] for x, y in positions], "countdisplay": "@HuntInfo/Count",
        "marked": "@Board/Marked"}}
    w, h = SIZE
    frame = kit.frame("Notice", w, h, [(0, 22, BRASS), (3, 20, "#0a0f17"), (6, 18, NIGHT)])
    hy = h / 2 - HEADER / 2
    return node("HuntInfo", POS, SIZE, [image(frame), panel], boxes + [
        node("NoHunt", (0, -40), (720, 200), [image(kit.card(720, 200), raycast=False)], [
            label("Text", "No hunts on this map yet.", (0, 30), (680, 40), BODY, INK),
            label("Hint", "Take one from the hunt board.", (0, -24), (680, 34), SMALL, INK_DIM)], active=False),
        node("Cover", (0, hy), (w, HEADER), [image(cover(kit), raycast=False)]),
        node("CountGlyph", (-w / 2 + 60, hy + 4), (64, 64), [image(glyph(kit, "pin"), raycast=False)]),
        label("Count", "0", (-w / 2 + 150, hy + 4), (100, 60), TITLE, AMBER, "middle-left"),
        node("Close", (w / 2 - 66, hy + 4), (76, 76), [image(kit.button(76, 76, "red")), button(
            call(HOME, "noticeOut"), sound(1))], [
            node("Glyph", None, (36, 36), [image(kit.sprite("GlyphClose", icons.close_glyph()), raycast=False)])])],
        active=False)


def map_thumbnails(kit):
    """One small picture per map for the hunt boxes: ground, sky and a sign of the place."""
    looks = {1: ("#4f7d43", "#9fd0e8"), 2: ("#5a524c", "#2a2630"), 3: ("#55704a", "#8aa08a"), 4: ("#d9b56a", "#f0d8a0"),
             5: ("#3f8a5e", "#7ac0a0"), 6: ("#6a3a2a", "#e3562b"), 7: ("#e8f2f8", "#9fc4dc")}
    for m, (ground, sky) in looks.items():
        shapes = [poly([[-0.5, -0.5], [0.5, -0.5], [0.5, 0.5], [-0.5, 0.5]], sky),
                  poly([[-0.5, -0.5], [0.5, -0.5], [0.5, -0.05], [0.2, 0.1], [-0.1, -0.02], [-0.5, 0.12]], ground),
                  {"center": [0.28, 0.3], "radius": 0.1, "color": "#ffffff99", "segments": 16}]
        kit.sprite("MapThumb%d" % m, shapes)
