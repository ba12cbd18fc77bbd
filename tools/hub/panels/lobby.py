"""Menu 2, the lobby. Children by index: 0 the lobby card (0-2 target slots, 3 the map picture
under its child 0, 4 difficulty marks, 5 the hunt's name, 6 its message; its Huntinfo is the
hunt put into the lobby), 1 the four player slots (each a picture well whose child 0 shows the
armour, a number and a status label), 2 the host's name, 3 the host control, 4 the join control,
5 the ready control (its child 0 the label)."""
from kit import (AMBER, BODY, BRASS, HOME, INK, INK_DARK, INK_DIM, SMALL, TITLE, button, call, image, label, node,
                 sound)
from panels.common import card_node, difficulty_marks, glyph, menu_panel, picture_well, target_slot

LOBBY = "@Lobby"
SLOTS = 4
CARD = (520, 330)
SLOT = (124, 236)


def lobby_card(kit):
    w, h = CARD
    return node("Card", (-300, 44), CARD, [image(kit.card(w, h), raycast=False),
                                          {"type": "Huntinfo", "fields": {"huntName": "NO HUNT"}}], [
        target_slot(kit, "Target0", (-140, -112)),
        target_slot(kit, "Target1", (-56, -112)),
        target_slot(kit, "Target2", (28, -112)),
        picture_well(kit, "Picture", (-176, 74), (120, 120), "Map", (110, 110)),
        difficulty_marks(kit, "Difficulty", (-176, -16)),
        label("Name", "", (70, 118), (340, 40), BODY, INK, "middle-left"),
        label("Message", "", (70, 40), (340, 96), SMALL, INK_DIM, "upper-left")])


def player_slot(kit, i):
    w, h = SLOT
    x = -(SLOTS - 1) * (w + 12) / 2 + i * (w + 12)
    return node("Slot%d" % i, (x, -20), SLOT, [image(kit.card(w, h), raycast=False)], [
        picture_well(kit, "Picture", (0, 34), (104, 104), "Armor", (92, 92)),
        node("Badge", (-w / 2 + 20, h / 2 - 20), (32, 32), [image(kit.disc("SlotBadge", 16, [(1, BRASS), (0.82, "#0a0f17")]),
                                                                 raycast=False)], [
            label("Number", str(i + 1), (0, 0), (30, 30), SMALL, AMBER)]),
        label("Status", "Not ready", (0, -78), (w - 10, 56), SMALL, INK_DIM)])


def players(kit):
    return node("Players", (280, 44), (560, 330), [], [
        label("Caption", "Hunters", (0, 140), (520, 44), TITLE, INK)] + [player_slot(kit, i) for i in range(SLOTS)])


def control(kit, name, caption, x, w, kind, bindings, active=True):
    return node(name, (x, -200), (w, 80), [image(kit.button(w, 80, kind)), button(*bindings, sound(1))], [
        label("Label", caption, (0, 0), (w - 16, 40), BODY, INK_DARK if kind == "amber" else INK)], active=active)


def build(kit):
    host = control(kit, "Host", "Host", -420, 220, "slate", [
        call(HOME, "hostUI", obj=LOBBY + "/Host"), call(HOME, "nominalStartHost", obj=LOBBY + "/HostName/Name"),
        call(HOME, "toggleHostJoin", obj=LOBBY + "/Join"), call(HOME, "toggleReady", obj=LOBBY + "/Ready")])
    join = control(kit, "Join", "Join", -180, 220, "slate", [call(HOME, "joinLobby", obj=LOBBY + "/Join")])
    ready = control(kit, "Ready", "Ready", 380, 300, "amber", [call(HOME, "ready", obj=LOBBY + "/Ready")], active=False)
    host_name = node("HostName", (130, -200), (300, 64), [image(kit.well(300, 64), raycast=False)], [
        label("Name", "-", (24, 0), (230, 40), BODY, INK, "middle-left"),
        node("Glyph", (-118, 0), (40, 40), [image(glyph(kit, "lobby"), raycast=False)])])
    return menu_panel(kit, "Lobby", "Lobby", [lobby_card(kit), players(kit), host_name, host, join, ready])


def home_fields():
    """What the home screen's lobby reads: the status labels, then the join list's names."""
    return {
        "lobbyArray": ["%s/Players/Slot%d/Status:Text" % (LOBBY, i) for i in range(SLOTS)] +
                      ["@Servers/Server%d/Name:Text" % i for i in range(3)],
        "lobbyPlayersDisplays": ["%s/Players/Slot%d/Picture/Armor:Image" % (LOBBY, i) for i in range(SLOTS)],
        "lobbyHunt": LOBBY + "/Card:Huntinfo", "Hostbutton": LOBBY + "/Host", "readyButton": LOBBY + "/Ready"}


def lobby_labels():
    """The lobby labels the language tables write: host, join, ready, the slots' caption and the
    join list's three join captions."""
    return [LOBBY + "/Host/Label:Text", LOBBY + "/Join/Label:Text", LOBBY + "/Ready/Label:Text",
            LOBBY + "/Players/Caption:Text"] + ["@Servers/Server%d/Join:Text" % i for i in range(3)]
