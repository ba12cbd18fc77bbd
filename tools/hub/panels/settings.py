"""Menu 8, settings: the player's card on the left; sound, language and, for a guest, the login
entry on the right (the entry's label's parent is the entry itself). Its component relabels
every fixed text of the hub from the language tables."""
import os
import sys

# The language tables' own source says which cell holds each text; after the hub's own modules.
sys.path.append(os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "content"))
from ui_texts import TABLE  # noqa: E402
from kit import (AMBER, BODY, HOME, INK, INK_DARK, INK_DIM, SMALL, TITLE, button, call, image, label, node, sound)
from panels import skills
from panels.common import card_node, menu_panel
from panels.lobby import lobby_labels

LANGUAGES = [(1, "English"), (2, "简体中文"), (3, "繁體中文"), (4, "日本語")]
SETTINGS = "@Setting:settingUI"
CARD_X, OPTIONS_X = -290, 290


def player_card(kit):
    return card_node(kit, "Card", (CARD_X, -36), (540, 462), [
        label("Caption", "Hunter", (-120, 196), (260, 30), SMALL, INK_DIM, "middle-left"),
        label("Name", "-", (-120, 160), (260, 48), TITLE, INK, "middle-left"),
        node("ArmorWell", (160, 150), (128, 128), [image(kit.well(128, 128), raycast=False)]),
        node("ArmorIcon", (160, 150), (104, 104), [image(raycast=False)]),
        label("MoneyCaption", "Money", (-110, 56), (220, 34), BODY, INK_DIM, "middle-left"),
        label("Money", "0", (140, 56), (240, 40), 30, AMBER, "middle-right"),
        label("ArmorCaption", "Armour sets", (-110, -4), (220, 34), BODY, INK_DIM, "middle-left"),
        label("Armor", "0/0", (140, -4), (240, 36), BODY, INK, "middle-right"),
        label("WeaponCaption", "Bows", (-110, -64), (220, 34), BODY, INK_DIM, "middle-left"),
        label("Weapon", "0/0", (140, -64), (240, 36), BODY, INK, "middle-right"),
        node("RankIcon", (-196, -150), (84, 84), [image(raycast=False)]),
        label("RankCaption", "Rank", (40, -132), (300, 30), SMALL, INK_DIM, "middle-left"),
        label("Rank", "", (40, -166), (300, 36), BODY, AMBER, "middle-left")])


def volume(kit):
    bar = kit.frame("Track", 440, 28, [(0, 14, "#0a0f17"), (2, 12, "#182334")])
    fill = kit.frame("TrackFill", 440, 28, [(0, 14, "#0a0f17"), (2, 12, "#e39a33"), (4, 10, "#f7c25e", 8)])
    return node("Volume", (OPTIONS_X, 96), (440, 28), [
        image(bar), {"type": "Slider", "fields": {"interactable": True, "value": 1,
                                                  "fillRect": "@Setting/Volume/Fill:RectTransform",
                                                  "onValueChanged": [call(SETTINGS, "soundadjust")]}}], [
        # The slider moves the fill's right anchor; its pivot and place are the bar's left end.
        node("Fill", (-220, 0), (0, 0), [image(fill, raycast=False)], stretch=((0, 0), (1, 1)), pivot=(0, 0.5))])


def languages(kit, on_press, name="Languages", pos=(OPTIONS_X, -78), size=(210, 72), columns=2, gap=(226, 86)):
    buttons = []
    for i, caption in LANGUAGES:
        col, row = (i - 1) % columns, (i - 1) // columns
        x = gap[0] * (col - (columns - 1) / 2)
        y = -gap[1] * row + gap[1] * ((len(LANGUAGES) // columns) - 1) / 2
        buttons.append(node("Lang%d" % i, (x, y), size, [image(kit.button(size[0], size[1], "slate")), button(
            *on_press(i))], [label("Label", caption, (0, 0), (size[0] - 10, 36), BODY, INK)]))
    return node(name, pos, (gap[0] * columns, gap[1] * 2), [], buttons)


def build(kit):
    rank_badges(kit)
    panel = menu_panel(kit, "Setting", "Settings", [
        card_node(kit, "OptionsCard", (OPTIONS_X, -36), (540, 462)),
        player_card(kit),
        label("VolumeCaption", "Sound volume", (OPTIONS_X, 150), (500, 36), BODY, INK_DIM),
        volume(kit),
        label("LanguageCaption", "Language", (OPTIONS_X, 24), (500, 36), BODY, INK_DIM),
        languages(kit, lambda i: [call(SETTINGS, "setLanguage", i), sound(1)]),
        node("LoginEntry", (OPTIONS_X, -214), (440, 72), [image(kit.button(440, 72, "amber")), button(
            call(HOME, "MenuAppear", 10), sound(1))], [label("Label", "Log in or register", (0, 0), (420, 34), BODY, INK_DARK)])])
    panel["components"].append(settings_ui())
    return panel


def settings_ui():
    buttons = ["MapButton", "EquipButton", "LobbyButton", "SkillButton", "CraftButton", "ShopButton", "ScoutButton",
               "BoardButton", "SettingButton", "BookButton"]
    headers = ["Map", "Equip", "Lobby", "Skills", "Craft", "Shop", "Scout", "Board", "Setting", "Book"]
    login = ["Start/LoginButton", "Start/RegisterButton", "Start/GuestButton", "Email", "Password", "PasswordConfirm",
             "DisplayName", "Back", "LoginAction", "RegisterAction"]
    return {"type": "settingUI", "fields": {
        "home": HOME, "nameOfPlayer": "@Setting/Card/Name:Text", "moneyAMount": "@Setting/Card/Money:Text",
        "armorText": "@Setting/Card/Armor:Text", "weaponText": "@Setting/Card/Weapon:Text",
        "rankText": "@Setting/Card/Rank:Text", "CurrentIcon": "@Setting/Card/ArmorIcon:Image",
        "currentRank": "@Setting/Card/RankIcon:Image",
        "skillsSprite": ["asset:UI/Sprites/Hub/Rank%d" % r for r in (1, 2, 3)],
        "login": "@Setting/LoginEntry/Label:Text", "soundVolue": "@Setting/Volume:Slider",
        "iconButtonTexts": ["@%s/Label:Text" % b for b in buttons],
        "headerTexts": ["@%s/Title:Text" % h for h in headers],
        "loginMenuTexts": ["@Login/%s/Label:Text" % p for p in login],
        "settingTexts": ["@Setting/VolumeCaption:Text", "@Setting/LanguageCaption:Text"],
        "cardTexts": ["@Setting/Card/%s:Text" % c for c in ("Caption", "MoneyCaption", "ArmorCaption", "WeaponCaption",
                                                            "RankCaption")],
        "loginPageTexts": ["@Login/Languages/Caption:Text", "@Login/Title:Text"],
        "huntButtonTexts": ["@HuntInfo/Box%d/%s/Caption:Text" % (b, c) for b in range(5) for c in ("Alone", "Lobby", "Take")],
        "craftTexts": ["@Craft/Cards/Card%d/Make/Caption:Text" % c for c in range(4)],
        "skillTexts1": skills.description_labels(0), "skillTexts2": skills.description_labels(1),
        "skillTexts3": skills.description_labels(2),
        "lobbyTexts": lobby_labels()}}


def wire_texts(screen):
    """Gives every other fixed text of the built hub its cell: the table text it was written in,
    in English. A fixed text the tables do not hold stops the build, so no label stays in one
    language."""
    english = {}
    for r, row in enumerate(TABLE):
        for c, t in enumerate(row):
            english.setdefault(t.en.strip().lower(), (r, c + 1))
    fields = next(c["fields"] for c in find(screen, "Setting")["components"] if c["type"] == "settingUI")
    wired = {v for vs in fields.values() for v in (vs if isinstance(vs, list) else [vs]) if isinstance(v, str)}
    fixed, missing = [], []
    for path, value in texts(screen):
        ref = "@%s:Text" % path
        if ref in wired or value in LANGUAGE_NAMES or not any(ch.isalpha() for ch in value):
            continue
        if value.strip().lower() in english:
            r, c = english[value.strip().lower()]
            fixed.append({"label": ref, "row": r, "column": c})
        else:
            missing.append("%s %r" % (path, value))
    if missing:
        raise SystemExit("fixed texts with no cell in the language tables (tools/content/ui_texts.py): " +
                         ", ".join(missing))
    fields["fixedTexts"] = fixed


LANGUAGE_NAMES = {name for _, name in LANGUAGES}  # each in its own script, in every language


def find(node_, name):
    return next(c for c in node_["children"] if c["name"] == name)


def texts(node_, path=""):
    """(path under the hub, text) of every Text below it."""
    for child in node_.get("children", []):
        p = path + "/" + child["name"] if path else child["name"]
        for comp in child.get("components", []):
            if comp["type"] == "Text":
                yield p, comp.get("fields", {}).get("text", "")
        yield from texts(child, p)


def rank_badges(kit):
    """Ranks 1-3: one, two and three chevrons on a shield."""
    from kit import poly
    for r in (1, 2, 3):
        shapes = [poly([[-0.45, 0.48], [0.45, 0.48], [0.42, -0.1], [0, -0.5], [-0.42, -0.1]], "#c9a45c"),
                  poly([[-0.38, 0.41], [0.38, 0.41], [0.35, -0.08], [0, -0.42], [-0.35, -0.08]], "#22324a")]
        for k in range(r):
            y = 0.2 - 0.22 * k
            shapes.append(poly([[-0.26, y], [0, y - 0.14], [0.26, y], [0.26, y - 0.08], [0, y - 0.22], [-0.26, y - 0.08]],
                               "#f7c25e"))
        kit.sprite("Rank%d" % r, shapes)
