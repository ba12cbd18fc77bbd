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
BUTTON_SIZE = (116, 92)
BUTTON_GAP = 120
# Low enough that the attention marker the hub puts up and to the right of a button stays on screen.
BUTTON_Y = 360 - 100


def main_button(kit, name, mode, glyph_name, caption, click, x):
    w, h = BUTTON_SIZE
    face = kit.frame("MainButton", w, h, [(0, 18, "#0a0f17"), (2, 16, BRASS), (4, 14, "#26384f"), (4, 14, "#31496a", h * 0.45)])
    # Exactly two children: the attention marker the progression adds becomes child 2.
    return node(name, (x, BUTTON_Y), BUTTON_SIZE, [image(face), {"type": "Button", "fields": {"onClick": [
        call(HOME, "MenuAppear", mode), call(HOME, "removeAttention", obj="@" + name), sound(click)],
        "highlightedColor": "#b8b8b8"}}], [
        node("Icon", (0, 12), (52, 52), [image(glyph(kit, glyph_name), raycast=False)]),
        label("Label", caption, (0, -29), (w - 4, 26), 17, INK)], anchor=(0.5, 1))


def backdrop(kit):
    """Dusk over the hunters' lodge: a warm horizon under the night, snow peaks, pine ridges,
    the lodge with lit windows and a campfire. Wide enough for 21:9 at the reference height."""
    import math
    import random
    rng = random.Random(15)
    W = 2560

    def P(points, colour):
        return poly([[s(x), s(y)] for x, y in points], colour)

    def band(y0, y1, colour):
        return P([[-W / 2, y0], [W / 2, y0], [W / 2, y1], [-W / 2, y1]], colour)
    SW = 1280  # the sky stretches over the screen: drawn at the reference size, so the moon stays round at 16:9
    sky_bands = ["#141f33", "#18253c", "#1d2c46", "#233452", "#2b3c5c", "#3a4563", "#564d68", "#7a5868", "#a66a5e"]
    def sky_band(y0, y1, colour):
        return P([[-SW / 2, y0], [SW / 2, y0], [SW / 2, y1], [-SW / 2, y1]], colour)
    sky = [sky_band(-360, 360, sky_bands[0])]
    for k, colour in enumerate(sky_bands[1:], 1):
        sky.append(sky_band(-360, 360 - 70 * k, colour))
    for _ in range(50):  # stars, thinning toward the horizon
        x, y = rng.uniform(-SW / 2, SW / 2), rng.uniform(80, 350)
        sky.append({"center": [s(x), s(y)], "radius": s(rng.choice((1.2, 1.6, 2.2))), "color": "#f4ead6%02x" % int(
            90 + 120 * (y - 80) / 270), "segments": 6})
    sky += [{"center": [s(340), s(186)], "radius": s(22), "color": "#f4ead6", "segments": 40},
            {"center": [s(350), s(195)], "radius": s(20), "color": "#233452", "segments": 40}]
    sky_sprite = kit.sprite("Sky", sky)

    def ridge(base, top, step, jag, colour, seed_shift):
        pts = [[-W / 2, base]]
        x = -W / 2
        while x < W / 2:
            pts.append([x, top + jag * math.sin(x * 0.004 + seed_shift) + rng.uniform(-jag, jag) * 0.5])
            x += step
        pts += [[W / 2, top], [W / 2, base]]
        return P(pts, colour)
    peaks = []
    for cx, h, w in ((-900, 260, 260), (-560, 320, 300), (-160, 230, 240), (260, 300, 320), (700, 250, 260), (1050, 290, 300)):
        peaks.append(P([[cx - w, -40], [cx + w, -40], [cx, h - 120]], "#2c3954"))
        cap = 0.18 * (h + 80)
        peaks.append(P([[cx - w * cap / (h + 80), h - 120 - cap], [cx - w * cap / (h + 80) * 0.3, h - 120 - cap * 0.7],
                        [cx + w * cap / (h + 80) * 0.2, h - 120 - cap * 0.85], [cx + w * cap / (h + 80), h - 120 - cap],
                        [cx, h - 120]], "#8d99b2"))
    hills = [band(-360, 360, "#00000000")] + peaks + [
        ridge(-360, -30, 80, 26, "#1f2a40", 0.3),
        ridge(-360, -90, 60, 18, "#18223a", 1.7)]
    for k in range(46):  # pines along the near ridge
        x = -W / 2 + k * (W / 45) + rng.uniform(-14, 14)
        h = rng.uniform(60, 110)
        y = -110 + rng.uniform(-12, 12)
        hills.append(P([[x - h * 0.28, y], [x + h * 0.28, y], [x, y + h]], "#121a2c"))
    hills.append(band(-360, -170, "#111826"))
    hills.append(P([[-160, -360], [80, -360], [-10, -170], [-70, -170]], "#1a2233"))  # the path up to the lodge
    ridges_sprite = kit.sprite("Ridges", hills)

    lodge = [
        P([[-170, -100], [170, -100], [170, 40], [-170, 40]], "#3b2a1c"),
        P([[-170, -100], [170, -100], [170, -86], [-170, -86]], "#2a1e14"),
        P([[-200, 30], [200, 30], [40, 150], [-40, 150]], "#4f3320"),
        P([[-186, 38], [186, 38], [34, 142], [-34, 142]], "#6b4528"),
        P([[90, 100], [126, 100], [126, 170], [90, 170]], "#2e2218"),  # chimney
        P([[-34, -100], [34, -100], [34, -6], [-34, -6]], "#f0b050"),
        P([[-34, -6], [34, -6], [0, 14]], "#e39a33"),
        P([[-130, -50], [-70, -50], [-70, 0], [-130, 0]], "#e39a33"),
        P([[70, -50], [130, -50], [130, 0], [70, 0]], "#e39a33"),
        P([[-102, -50], [-98, -50], [-98, 0], [-102, 0]], "#3b2a1c"),
        P([[98, -50], [102, -50], [102, 0], [98, 0]], "#3b2a1c"),
        {"center": [s(108), s(196)], "radius": s(14), "color": "#aab6c630", "segments": 20},
        {"center": [s(120), s(226)], "radius": s(20), "color": "#aab6c622", "segments": 20},
        {"center": [s(138), s(262)], "radius": s(26), "color": "#aab6c618", "segments": 20}]
    lodge_sprite = kit.sprite("Lodge", lodge)
    banner = kit.sprite("Banner", [
        P([[-4, -130], [4, -130], [4, 130], [-4, 130]], "#7a5f2e"),
        P([[4, 120], [84, 110], [70, 70], [84, 30], [4, 40]], "#8a2a22"),
        {"center": [s(40), s(76)], "radius": s(14), "color": "#c9a45c", "segments": 20}])
    fire = kit.sprite("Campfire", [
        P([[-70, -70], [70, -70], [70, 70], [-70, 70]], "#00000000"),
        P([[-60, -44], [60, -44], [40, -30], [-40, -30]], "#3a2a22"),
        {"center": [-44, -36], "radius": s(8), "color": "#55504a", "segments": 10},
        {"center": [s(44), -s(36)], "radius": s(8), "color": "#55504a", "segments": 10},
        P([[-32, -30], [30, -18], [32, -26], [-30, -38]], "#4a3020"),
        P([[-30, -18], [32, -32], [30, -40], [-32, -26]], "#3a2418"),
        P([[-18, -22], [18, -22], [10, 10], [2, 40], [-8, 8]], "#e3562b"),
        P([[-10, -22], [12, -22], [4, 24], [-4, 4]], "#f7c25e")])
    tent = kit.sprite("Tent", [
        P([[-130, -75], [130, -75], [0, 75]], "#5a4632"),
        P([[-130, -75], [-10, -75], [0, 75]], "#6e563c"),
        P([[-26, -75], [26, -75], [0, 10]], "#1a1410"),
        P([[-3, 75], [3, 75], [3, 100], [-3, 100]], "#7a5f2e")])
    # A canvas of its own on the "Background" layer: the hunter, back home, stands in the camp
    # in front of it, while the buttons and menus on the hub's canvas stay over the hunter.
    backdrop = node("Backdrop", None, None, [{"type": "Canvas", "fields": {
        "referenceResolution": [1920, 1080], "screenMatchMode": "expand", "renderMode": "camera"}}], [
        node("Sky", None, (0, 0), [image(sky_sprite, raycast=False)], stretch=((0, 0), (1, 1))),
        node("Ridges", (0, 0), (W, 720), [image(ridges_sprite, raycast=False)], anchor=(0.5, 0)),
        node("Lodge", (-40, -140), (400, 372), [image(lodge_sprite, raycast=False)], anchor=(0.5, 0)),
        node("Banner", (220, -150), (88, 260), [image(banner, raycast=False)], anchor=(0.5, 0)),
        node("Tent", (460, -200), (260, 150), [image(tent, raycast=False)], anchor=(0.5, 0)),
        node("Campfire", (-250, -252), (140, 140), [image(fire, raycast=False)], anchor=(0.5, 0))])
    backdrop["sortingLayer"] = "Background"
    return backdrop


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
