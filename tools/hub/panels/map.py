"""Menu 0, the map: the seven hunting grounds as pins on a painted land. A pin has no children
of its own, so the attention marker the hub adds is its child 0."""
import icons
from kit import BODY, INK, INK_DIM, SMALL, HOME, call, image, label, node, poly, s
from panels.common import menu_panel

# Pin name, the map its press shows, where it stands, its caption. "M5" shows map 6 and "M6"
# map 5, as the markers' table has it.
MARKERS = [
    ("M1", 1, (-360, 40), "Forest", "#5fb35a"),
    ("M2", 2, (-150, -120), "Cave", "#9a8f86"),
    ("M3", 3, (-420, -160), "Swamp", "#6f9a54"),
    ("M4", 4, (240, -150), "Desert", "#e0b050"),
    ("M5", 6, (380, 90), "Volcano", "#e3562b"),
    ("M6", 5, (30, 60), "Rain forest", "#3fa07a"),
    ("M7", 7, (110, 190), "Snow", "#bfe0f0"),
]


def land(kit):
    W, H = 1120, 450

    def blob(cx, cy, rx, ry, colour, k=14, wob=0.12, seed=1):
        import math
        pts = []
        for i in range(k):
            a = 2 * math.pi * i / k
            f = 1 + wob * math.sin(seed * 3.1 + i * 2.3)
            pts.append([s(cx + rx * f * math.cos(a)), s(cy + ry * f * math.sin(a))])
        return poly(pts, colour)
    shapes = [poly([[-s(W / 2), -s(H / 2)], [s(W / 2), -s(H / 2)], [s(W / 2), s(H / 2)], [-s(W / 2), s(H / 2)]], "#1f4a63"),
              blob(-20, -10, 470, 190, "#c9b58a", 18, 0.1, 2),
              blob(-20, -10, 452, 175, "#7f9a5a", 18, 0.1, 2),
              blob(-330, 10, 170, 130, "#4f7d43", 12, 0.15, 3),       # forest
              blob(-400, -150, 120, 60, "#55704a", 10, 0.2, 4),       # swamp
              blob(-150, -120, 110, 60, "#7b746d", 10, 0.2, 5),       # cave hills
              blob(240, -140, 160, 70, "#d9b56a", 12, 0.15, 6),       # desert
              blob(30, 60, 120, 70, "#3f8a5e", 10, 0.2, 7),           # rain forest
              blob(380, 80, 110, 80, "#7a4a3a", 10, 0.2, 8),          # volcano
              poly([[s(350), s(60)], [s(410), s(60)], [s(380), s(130)]], "#3a2420"),
              poly([[s(370), s(118)], [s(390), s(118)], [s(380), s(136)]], "#e3562b"),
              blob(110, 180, 150, 40, "#dfeef5", 10, 0.15, 9),        # snow
              poly([[s(60), s(170)], [s(110), s(220)], [s(160), s(170)]], "#ffffff")]
    shapes += landmarks()
    return kit.sprite("MapLand", shapes)


def landmarks():
    """Small signs of each ground, so that a pin's place reads without a name."""
    out = []

    def tri(x, y, w, h, colour):
        return poly([[s(x - w), s(y)], [s(x + w), s(y)], [s(x), s(y + h)]], colour)
    for x, y in ((-430, 60), (-390, 100), (-300, 90), (-250, 40), (-420, -20), (-260, -30), (-340, -60)):  # pines
        out += [tri(x, y, 16, 40, "#2f5a2c"), tri(x, y + 16, 12, 30, "#3b6e36")]
    for x, y in ((-20, 90), (80, 70), (40, 20), (-40, 40)):  # rain forest canopies
        out.append({"center": [s(x), s(y)], "radius": s(16), "color": "#2d7a50", "segments": 16})
    for x, y in ((-460, -150), (-430, -170), (-350, -160), (-380, -140)):  # swamp reeds
        out += [poly([[s(x), s(y)], [s(x + 3), s(y)], [s(x + 3), s(y + 26)], [s(x), s(y + 26)]], "#3a5a30"),
                {"center": [s(x + 1.5), s(y + 28)], "radius": s(4), "color": "#6b4a2a", "segments": 8}]
    for x, y, r in ((-190, -130, 22), (-130, -110, 16), (-100, -140, 12)):  # cave rocks
        out.append(poly([[s(x - r), s(y - r * 0.6)], [s(x + r), s(y - r * 0.6)], [s(x + r * 0.6), s(y + r * 0.6)],
                         [s(x - r * 0.4), s(y + r * 0.8)]], "#5e5852"))
    out.append({"center": [s(-150), s(-146)], "radius": s(10), "color": "#2a2624", "segments": 14})  # the cave mouth
    for x, y in ((170, -160), (260, -120), (320, -170)):  # dunes
        out.append(poly([[s(x - 50), s(y)], [s(x + 50), s(y)], [s(x + 20), s(y + 18)], [s(x - 10), s(y + 22)]], "#c79a4e"))
    return out


def build(kit):
    pins = []
    for name, mode, (x, y), _, colour in MARKERS:
        pins.append(node(name, (x, y - 24), (84, 84), [
            image(kit.sprite("Pin" + name, icons.marker(colour))),
            {"type": "Button", "fields": {"onClick": [call(HOME, "seeMapHuntInfo", mode),
                                                       call(HOME, "removeAttention2", obj="@Map/" + name),
                                                       call(HOME, "playUISOund", 1)], "highlightedColor": "#c8c8c8"}}]))
    shadows = [node("Shadow" + name, (x, y - 66), (60, 16), [image(kit.disc("PinShadow", 30, [(1.0, "#0a0f1766")]),
                                                                 raycast=False)]) for name, _, (x, y), _, _ in MARKERS]
    sea = node("Land", (0, -30), (1120, 450), [image(land(kit), raycast=False)])
    # The land first, the pins over it. Child 10 is the training ground's hunt card, which the
    # story starts alone for a new hunter; it is never shown.
    children = [sea] + shadows + pins
    children.insert(10, training_card())
    return menu_panel(kit, "Map", "Hunting Grounds", children)


def training_card():
    return node("TrainingHunt", None, (10, 10), [{"type": "Huntinfo", "fields": {
        "mapIndex": 8, "loacalHuntIndex": 1, "huntName": "Basic Training"}}], active=False)
