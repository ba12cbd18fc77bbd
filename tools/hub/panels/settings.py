"""Menu 8, settings: the player's card on the left, sound and language on the right, and the
login entry a guest sees (its text's parent is the entry)."""
from kit import (AMBER, BODY, BRASS, INK, INK_DARK, INK_DIM, SMALL, TITLE, button, image, label, node, sound)
from panels.common import card_node, menu_panel

LANGUAGES = [(1, "English"), (2, "简体中文"), (3, "繁體中文"), (4, "日本語")]


def player_card(kit):
    return card_node(kit, "PlayerCard", (-300, -32), (520, 470), [
        node("Armour", (-150, 110), (150, 150), [image(kit.well(150, 150), raycast=False)], [
            node("Picture", None, (124, 124), [image(raycast=False)])]),
        label("Name", "-", (90, 160), (300, 48), TITLE, INK, "middle-left"),
        node("Rank", (20, 86), (56, 56), [image(raycast=False)]),
        label("RankText", "", (150, 86), (200, 36), BODY, AMBER, "middle-left"),
        label("MoneyCaption", "Money", (-200, -40), (160, 34), BODY, INK_DIM, "middle-left"),
        label("Money", "0", (80, -40), (240, 40), 30, AMBER, "middle-right"),
        label("ArmourCaption", "Armour sets", (-200, -100), (200, 34), BODY, INK_DIM, "middle-left"),
        label("ArmourCount", "0/0", (80, -100), (240, 34), BODY, INK, "middle-right"),
        label("BowCaption", "Bows", (-200, -160), (200, 34), BODY, INK_DIM, "middle-left"),
        label("BowCount", "0/0", (80, -160), (240, 34), BODY, INK, "middle-right")])


def volume(kit):
    bar = kit.frame("Track", 420, 24, [(0, 12, "#0a0f17"), (2, 10, "#182334")])
    fill = kit.frame("TrackFill", 420, 24, [(0, 12, "#0a0f17"), (2, 10, "#e39a33")])
    return node("Volume", (0, 100), (420, 24), [image(bar, raycast=False),
                                               {"type": "Slider", "fields": {"value": 1, "fillRect": "@Setting/Options/Volume/Fill:RectTransform"}}], [
        node("Fill", None, (0, 0), [image(fill, raycast=False)], stretch=((0, 0), (1, 1)))])


def options(kit):
    langs = [node("Language%d" % i, (-110 + 220 * ((i - 1) % 2), -30 - 84 * ((i - 1) // 2)), (200, 72), [
        image(kit.button(200, 72, "slate")), button(sound(1))], [label("Caption", name, (0, 0), (190, 34), BODY, INK)])
        for i, name in LANGUAGES]
    login = node("LoginEntry", (0, -232), (420, 72), [image(kit.button(420, 72, "amber")), button(sound(1))], [
        label("Text", "Log in or register", (0, 0), (400, 34), BODY, INK_DARK)], active=False)
    return card_node(kit, "Options", (280, -32), (560, 470), [
        label("VolumeCaption", "Sound volume", (0, 160), (500, 36), BODY, INK_DIM),
        volume(kit),
        label("LanguageCaption", "Language", (0, 40), (500, 36), BODY, INK_DIM)] + langs + [login])


def build(kit):
    return menu_panel(kit, "Setting", "Settings", [player_card(kit), options(kit)])
