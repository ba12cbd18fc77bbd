#!/usr/bin/env python3
"""Writes the home hub: assets/UI/HomeScreen.prefab, the tiles its panels place
(UI/ItemTile, UI/CraftTile), the attention marker (UI/Attention), the tutorials' interfaces
(UI/TutorialUI, UI/HubTutorial and UI/Tutorial/, training.py) and the hub's sprites under
UI/Sprites/Hub/. kit.py holds the one visual language; each panel has its own module under
panels/, so a panel's layout changes in one place.
"""
import json
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean when run from a test
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(HERE))

import generated_assets  # noqa: E402
import icons  # noqa: E402
import training  # noqa: E402
from kit import HOME, Kit, image, node, s  # noqa: E402
from panels import board, book, craft, equipment, home, huntinfo, lobby, login, map as map_panel, scout, servers, settings, shop, skills, tutorial  # noqa: E402,E501

MENUS = [("map", "Map"), ("equip", "Equip"), ("lobby", "Lobby"), ("skills", "Skills"), ("craft", "Craft"),
         ("shop", "Shop"), ("scout", "Scout"), ("huntboard", "Board"), ("setting", "Setting"), ("book", "Book"),
         ("login", "Login"), ("tutorial", "Tutorial")]


def home_fields():
    f = {field: "@%s:RectTransform" % name for field, name in MENUS}
    f.update({
        "huntInfoPanel": "@HuntInfo:RectTransform", "inputRequest": "@Servers:RectTransform", "black": "@Black:Image",
        "huntInfoPanelScrip": "@HuntInfo:uiHuntInfoPanel", "stateDisplay": "@Equip/Stats:StateDisplay",
        "equipPanel": "@Equip/Items:uiItemPanel", "craftUI": "@Craft/Cards:craftUI",
        "backgroundMustic": "@Music:AudioSource",
        "UIsoundSource": "@UISound:AudioSource",
        "UISounds": ["asset:UI/Sounds/" + n for n in ("EmptySlot", "ItemUsed", "HuntWon", "HuntFailed", "Loading")]})
    f.update(lobby.home_fields())
    return f


def menus(kit, assets):
    built = {"Map": map_panel.build(kit), "Equip": equipment.build(kit), "Craft": craft.build(kit),
             "Board": board.build(kit, assets), "Lobby": lobby.build(kit), "Shop": shop.build(kit), "Skills": skills.build(kit), "Scout": scout.build(kit), "Book": book.build(kit, assets), "Setting": settings.build(kit), "Login": login.build(kit), "Tutorial": tutorial.build(kit)}
    return [built[name] for _, name in MENUS]


def home_screen(kit, assets):
    huntinfo.map_thumbnails(kit)
    children = home.build(kit) + menus(kit, assets) + [huntinfo.build(kit), servers.build(kit)] + home.sounds()
    # A canvas of its own, under the hunter's parts on the "UI" layer, so that the figure on the
    # equipment stand is drawn whole over the menus; the game manager's curtain stays on top.
    screen = {"name": "HomeScreen", "sortingLayer": "UI", "components": [
        {"type": "Canvas", "fields": {"referenceResolution": [1920, 1080], "screenMatchMode": "expand", "renderMode": "camera",
                                      "sortingOrder": -50}},
        {"type": "HomeScreenUi", "fields": home_fields()}], "children": children}
    settings.wire_texts(screen)
    return screen


def attention(kit):
    return {"name": "Attention", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [s(30), s(30)]}},
        image(kit.sprite("Attention", icons.attention()), raycast=False)]}


def dump(prefab):
    """One object per line, so that a change to a panel reads as a small diff."""
    lines = []

    def walk(o, depth):
        kids = o.get("children", [])
        head = {k: v for k, v in o.items() if k != "children"}
        text = json.dumps(head, ensure_ascii=False)
        pad = "  " * depth
        if not kids:
            lines.append(pad + text)
            return
        lines.append(pad + text[:-1] + ', "children": [')
        for i, k in enumerate(kids):
            walk(k, depth + 1)
            if i + 1 < len(kids):
                lines[-1] += ","
        lines.append(pad + "]}")
    walk(prefab, 0)
    return "\n".join(lines) + "\n"


def build(assets):
    kit = Kit()
    files = {"UI/HomeScreen.prefab": dump(home_screen(kit, assets)),
             "UI/ItemTile.prefab": dump(equipment.item_tile(kit)),
             "UI/CraftTile.prefab": dump(craft.craft_tile(kit)),
             "UI/Attention.prefab": dump(attention(kit))}
    files.update(training.files(kit, dump))
    files.update(kit.files)
    return files


if __name__ == "__main__":
    sys.exit(generated_assets.main(__doc__, build, ["UI/Sprites/Hub", "UI/Tutorial"], "tools/hub/generate.py"))
