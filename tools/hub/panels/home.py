"""The home screen itself: the camp backdrop, the row of main buttons, the dimming overlay, the
music and the interface sound source. The menus and notices are the other modules'."""
from kit import (AMBER, BRASS, HOME, INK, NIGHT, SMALL, call, image, label, node, poly, s, sound)
from panels.common import glyph

# (object name, menu mode, glyph, caption, click sound). The names are the ones the progression
# and the markers look for.
MAIN_BUTTONS = [
    ("MapButton", 0, "map", "Map", 1),
    ("EquipButton", 1, "equip", "Equipment", 2),
    ("LobbyButton", 2, "lobby", "Lobby", 1),
    ("SkillButton", 3, "skills", "Skills", 1),
    ("CraftButton", 4, "craft", "Crafting", 1),
    ("ShopButton", 5, "shop", "Shop", 1),
    ("ScoutButton", 6, "scout", "Scouting", 1),
    ("BoardButton", 7, "board", "Hunt board", 1),
    ("SettingButton", 8, "setting", "Settings", 1),
    ("BookButton", 9, "book", "Book", 1),
]
BUTTON_SIZE = (116, 104)
BUTTON_GAP = 120
BUTTON_Y = 360 - 24 - BUTTON_SIZE[1] / 2


def main_button(kit, name, mode, glyph_name, caption, click, x):
    w, h = BUTTON_SIZE
    face = kit.frame("MainButton", w, h, [(0, 18, "#0a0f17"), (2, 16, BRASS), (4, 14, "#26384f"), (4, 14, "#31496a", h * 0.45)])
    # Exactly two children: the attention marker the progression adds becomes child 2.
    return node(name, (x, BUTTON_Y), BUTTON_SIZE, [image(face), {"type": "Button", "fields": {"onClick": [
        call(HOME, "MenuAppear", mode), call(HOME, "removeAttention", obj="@" + name), sound(click)],
        "highlightedColor": "#b8b8b8"}}], [
        node("Icon", (0, 14), (58, 58), [image(glyph(kit, glyph_name), raycast=False)]),
        label("Label", caption, (0, -34), (w - 4, 28), 17, INK)], anchor=(0.5, 1))


def backdrop(kit):
    """Dusk over the hunters' camp: sky bands, two ridges, the lodge and a fire."""
    W, H = 1280 * 2, 720  # wide enough for 21:9 at the reference height
    def band(y0, y1, colour):
        return poly([[-s(W / 2), s(y0)], [s(W / 2), s(y0)], [s(W / 2), s(y1)], [-s(W / 2), s(y1)]], colour)
    sky = kit.sprite("Sky", [band(-360, 360, "#1b2b45"), band(-40, 360, "#24385a"), band(80, 360, "#2d4670"),
                             band(200, 360, "#35527f"), band(290, 360, "#3b5b8a")])
    ridge_far = [[-W / 2, -120]] + [[x, 40 + 70 * ((x * 7919 // 997) % 5) / 4 - abs(x) * 0.02] for x in range(-1280, 1281, 160)] + [[W / 2, -120]]
    ridge_near = [[-W / 2, -360]] + [[x, -60 + 50 * ((x * 104729 // 613) % 4) / 3] for x in range(-1280, 1281, 120)] + [[W / 2, -360]]
    hills = kit.sprite("Ridges", [
        band(-360, 360, "#00000000"),
        poly([[s(x), s(y)] for x, y in ridge_far], "#1a2a40"),
        poly([[s(x), s(y)] for x, y in ridge_near], "#142033"),
        band(-360, -200, "#101a29")])
    lodge = kit.sprite("Lodge", [
        poly([[-s(150), -s(90)], [s(150), -s(90)], [s(150), s(30)], [-s(150), s(30)]], "#3a2a1c"),
        poly([[-s(185), s(20)], [s(185), s(20)], [0, s(120)]], "#5a3b22"),
        poly([[-s(170), s(26)], [s(170), s(26)], [0, s(110)]], "#6e4a2a"),
        poly([[-s(40), -s(90)], [s(40), -s(90)], [s(40), -s(10)], [-s(40), -s(10)]], "#f0b050"),
        poly([[-s(120), -s(40)], [-s(70), -s(40)], [-s(70), s(0)], [-s(120), s(0)]], "#e39a33"),
        poly([[s(70), -s(40)], [s(120), -s(40)], [s(120), s(0)], [s(70), s(0)]], "#e39a33")])
    fire = kit.sprite("Campfire", [
        {"center": [0, 0], "radius": s(60), "color": "#e39a3322", "segments": 32},
        {"center": [0, 0], "radius": s(36), "color": "#f7c25e33", "segments": 32},
        poly([[-s(26), -s(22)], [s(26), -s(14)], [s(24), -s(22)], [-s(24), -s(30)]], "#4a3020"),
        poly([[-s(14), -s(18)], [s(14), -s(18)], [s(4), s(34)]], "#e3562b"),
        poly([[-s(8), -s(18)], [s(10), -s(18)], [s(2), s(18)]], "#f7c25e")])
    return node("Backdrop", None, None, [], [
        node("Sky", None, (0, 0), [image(sky, raycast=False)], stretch=((0, 0), (1, 1))),
        node("Ridges", (0, -40), (W, 720), [image(hills, raycast=False)], anchor=(0.5, 0)),
        node("Lodge", (-330, -150), (370, 210), [image(lodge, raycast=False)], anchor=(0.5, 0)),
        node("Campfire", (-60, -250), (120, 120), [image(fire, raycast=False)], anchor=(0.5, 0)),
        node("Vignette", (0, -330), (W, 120), [image(color="#0a0f1799", raycast=False)], anchor=(0.5, 0))],
        stretch=((0, 0), (1, 1)))


def build(kit):
    n = len(MAIN_BUTTONS)
    x0 = -BUTTON_GAP * (n - 1) / 2
    buttons = [main_button(kit, name, mode, g, cap, click, x0 + BUTTON_GAP * i)
               for i, (name, mode, g, cap, click) in enumerate(MAIN_BUTTONS)]
    black = node("Black", None, (0, 0), [image(color="#00000000", raycast=False)], stretch=((0, 0), (1, 1)))
    return [backdrop(kit)] + buttons + [black]


def sounds():
    return [
        node("Music", None, None, [{"type": "AudioSource", "fields": {"clip": "asset:UI/Sounds/Loading", "volume": 0,
                                                                      "loop": True, "playOnAwake": True}}]),
        node("UISound", None, None, [{"type": "AudioSource"}])]


__all__ = ["build", "sounds", "MAIN_BUTTONS", "AMBER", "NIGHT"]
