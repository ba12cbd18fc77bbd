"""Menu 11, the tutorial menu: the story's messages. Children by index: 0 the guide's crest,
1 the message card, whose child 0 is the message text the progression writes, 2 the next
control, which takes the story's next step."""
from kit import AMBER, BODY, HOME, INK, INK_DARK, button, image, label, node, sound, call
from panels.common import card_node, glyph, menu_panel


def build(kit):
    return menu_panel(kit, "Tutorial", "Tutorial", [
        node("Guide", (-400, -30), (200, 200), [image("asset:UI/Sprites/Emblem", raycast=False)]),
        card_node(kit, "Message", (120, 0), (720, 300), [
            label("Text", "", (0, 0), (660, 260), BODY, INK, "middle-left")]),
        node("Next", (370, -200), (220, 72), [image(kit.button(220, 72, "amber")), button(call(HOME, "storyNext"), sound(1))], [
            label("Label", "Next", (-20, 0), (140, 40), BODY, INK_DARK),
            node("Arrow", (70, 0), (40, 40), [image(glyph(kit, "next"), raycast=False)])])])
