"""Menu 11, the tutorial menu: the story's messages. Children by index: 0 the guide's crest,
1 the message card, whose child 0 is the message text the progression writes."""
from kit import BODY, INK, image, label, node
from panels.common import card_node, menu_panel


def build(kit):
    return menu_panel(kit, "Tutorial", "Tutorial", [
        node("Guide", (-400, -30), (200, 200), [image("asset:UI/Sprites/Emblem", raycast=False)]),
        card_node(kit, "Message", (120, -30), (720, 320), [
            label("Text", "", (0, 0), (660, 280), BODY, INK, "middle-left")])])
