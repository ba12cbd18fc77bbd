"""The hub's visual language and the builders every panel module uses.

Layouts are written at the 1280 x 720 reference size; the game's canvas works in 1920 x 1080
units, so every position and size is scaled by SCALE on the way out. Sprites are drawn at the
size of the widget that shows them (an image stretches its sprite over its rectangle), so a
frame's corners and borders stay true whatever the widget's proportions.
"""
import json
import math

SCALE = 1.5
SPRITE_DIR = "UI/Sprites/Hub"

# One palette for every panel: night-blue leather with brass, warm amber for what acts.
INK = "#f4ead6"          # body text
INK_DIM = "#aab6c6"      # secondary text
INK_DARK = "#2a1c0c"     # text on amber
BRASS = "#c9a45c"
BRASS_DARK = "#7a5f2e"
NIGHT = "#121a26"        # panel fill
NIGHT_BAND = "#1c2a3d"   # header band
CARD = "#22324a"         # cards and boxes
CARD_EDGE = "#3f5878"
SLOT = "#0d141e"         # sunken wells for pictures
AMBER = "#e39a33"
AMBER_LIGHT = "#f7c25e"
AMBER_DEEP = "#a35f17"
SLATE = "#34495f"
SLATE_LIGHT = "#4d6884"
RED = "#d8473a"
GREEN = "#5fb35a"

TITLE = 38   # titles and headers (reference pixels)
BODY = 24    # body text
SMALL = 19   # captions under icons; never below 16


def s(v):
    """A reference-size length in canvas units."""
    out = round(v * SCALE, 2)
    return int(out) if out == int(out) else out


class Kit:
    """Collects the sprite files the panels ask for while they build their objects."""

    def __init__(self):
        self.files = {}

    # ------------------------------------------------------------------ sprites
    def sprite(self, name, shapes):
        path = "%s/%s" % (SPRITE_DIR, name)
        for i, shape in enumerate(shapes):
            if "polygon" in shape and not simple(shape["polygon"]):
                raise ValueError("sprite %s, shape %d: the polygon has no area or crosses itself" % (name, i))
        text = json.dumps({"shapes": shapes}, ensure_ascii=False) + "\n"
        if self.files.get(path + ".sprite", text) != text:
            raise ValueError("two different sprites named " + name)
        self.files[path + ".sprite"] = text
        return "asset:" + path

    def frame(self, kind, w, h, layers, notch=None):
        """A stack of rounded rectangles, outermost first: (inset, radius, colour[, top-only height])."""
        W, H = s(w), s(h)
        shapes = []
        for layer in layers:
            inset, radius, colour = layer[0], layer[1], layer[2]
            i = s(inset)
            if len(layer) > 3:  # a band across the top
                band = s(layer[3])
                shapes.append(poly(rounded(-W / 2 + i, H / 2 - i - band, W - 2 * i, band, s(radius), top_only=True), colour))
            else:
                shapes.append(poly(rounded(-W / 2 + i, -H / 2 + i, W - 2 * i, H - 2 * i, s(radius)), colour))
        if notch:
            shapes += notch(W, H)
        return self.sprite("%s%dx%d" % (kind, w, h), shapes)

    def panel(self, w, h, header=64):
        """A menu: brass rim, dark fill, a header band with a brass rule under it."""
        def rule(W, H):
            y = H / 2 - s(6) - s(header)
            return [poly([[-W / 2 + s(18), y], [W / 2 - s(18), y], [W / 2 - s(18), y - s(3)], [-W / 2 + s(18), y - s(3)]],
                         BRASS_DARK)] + corner_studs(W, H)
        return self.frame("Panel", w, h, [(0, 22, BRASS), (3, 20, "#0a0f17"), (6, 18, NIGHT), (6, 18, NIGHT_BAND, header)],
                          notch=rule)

    def card(self, w, h, fill=CARD, edge=CARD_EDGE):
        return self.frame("Card%s" % fill[1:], w, h, [(0, 12, edge), (2, 10, fill)])

    def well(self, w, h):
        """A sunken slot for a picture or an item."""
        return self.frame("Well", w, h, [(0, 10, "#3a4f6b"), (2, 8, SLOT), (2, 8, "#182334", h * 0.35)])

    def button(self, w, h, kind="amber"):
        """An amber face for what acts, a slate one for choices and tabs."""
        top, face, low = {"amber": (AMBER_LIGHT, AMBER, AMBER_DEEP), "slate": (SLATE_LIGHT, SLATE, "#1e2b3a"),
                          "red": ("#f07a6a", RED, "#8a2a22")}[kind]
        return self.frame("Button%s" % kind.capitalize(), w, h,
                          [(0, min(14, h / 2), "#0a0f17"), (2, min(12, h / 2 - 2), low), (2, min(12, h / 2 - 2), face),
                           (4, min(10, h / 2 - 4), top, h * 0.28)])

    def outline(self, kind, w, h, thickness, colour):
        """A hollow rectangle: four bars around a clear middle."""
        W, H, t = s(w), s(h), s(thickness)
        x0, y0, x1, y1 = -W / 2, -H / 2, W / 2, H / 2
        bars = [(x0, y0, x1, y0 + t), (x0, y1 - t, x1, y1), (x0, y0 + t, x0 + t, y1 - t), (x1 - t, y0 + t, x1, y1 - t)]
        return self.sprite("%s%dx%d" % (kind, w, h), [poly([[a, b], [c, b], [c, d], [a, d]], colour) for a, b, c, d in bars])

    def disc(self, name, radius, layers):
        return self.sprite(name, [{"center": [0, 0], "radius": s(radius * f), "color": c, "segments": 40} for f, c in layers])


def simple(points):
    """The loader's test: some area, and no two edges crossing."""
    n = len(points)
    area = sum(points[i][0] * points[(i + 1) % n][1] - points[(i + 1) % n][0] * points[i][1] for i in range(n))
    if n < 3 or abs(area) < 1e-9:
        return False

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
    for i in range(n):
        a, b = points[i], points[(i + 1) % n]
        for j in range(i + 2, n):
            if (j + 1) % n == i:
                continue
            c, d = points[j], points[(j + 1) % n]
            d1, d2, d3, d4 = cross(c, d, a), cross(c, d, b), cross(a, b, c), cross(a, b, d)
            if ((d1 > 0) != (d2 > 0) and (d3 > 0) != (d4 > 0)) or 0 in (d1, d2, d3, d4) and touches(a, b, c, d):
                return False
    return True


def touches(a, b, c, d):
    def on(p, q, r):
        return (min(p[0], q[0]) - 1e-9 <= r[0] <= max(p[0], q[0]) + 1e-9 and
                min(p[1], q[1]) - 1e-9 <= r[1] <= max(p[1], q[1]) + 1e-9 and
                abs((q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0])) < 1e-9)
    return on(a, b, c) or on(a, b, d) or on(c, d, a) or on(c, d, b)


def poly(points, colour):
    return {"polygon": [[round(x, 2), round(y, 2)] for x, y in points], "color": colour}


def rounded(x, y, w, h, r, steps=5, top_only=False):
    """Counter-clockwise outline of a rectangle with rounded corners (only the top two if asked)."""
    r = max(0.0, min(r, w / 2, h / 2))
    pts = []
    corners = [(x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180)]
    for k, (cx, cy, start) in enumerate(corners):
        if top_only and k in (0, 3):
            pts.append((cx + (r if k == 0 else -r), y))
            continue
        for i in range(steps + 1):
            a = math.radians(start + 90 * i / steps)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    out = []
    for p in pts:  # no repeated points for the triangulator
        if not out or abs(out[-1][0] - p[0]) > 1e-3 or abs(out[-1][1] - p[1]) > 1e-3:
            out.append(p)
    return out


def corner_studs(W, H):
    out = []
    for sx in (-1, 1):
        for sy in (-1, 1):
            cx, cy = sx * (W / 2 - s(14)), sy * (H / 2 - s(14))
            out.append({"center": [round(cx, 2), round(cy, 2)], "radius": s(4), "color": BRASS, "segments": 16})
    return out


# ---------------------------------------------------------------------- objects
def rect(size, anchor=None, pivot=None, stretch=None):
    f = {}
    if stretch:
        f["anchorMin"], f["anchorMax"] = list(stretch[0]), list(stretch[1])
        f["sizeDelta"] = [s(size[0]), s(size[1])] if size else [0, 0]
    else:
        if anchor:
            f["anchorMin"] = f["anchorMax"] = list(anchor)
        f["sizeDelta"] = [s(size[0]), s(size[1])]
    if pivot:
        f["pivot"] = list(pivot)
    return {"type": "RectTransform", "fields": f}


def node(name, pos=None, size=None, comps=(), children=(), active=True, anchor=None, stretch=None, scale=None,
         pivot=None):
    o = {"name": name}
    if pos and (pos[0] or pos[1]):
        o["transform"] = {"position": [s(pos[0]), s(pos[1])]}
    if scale is not None:
        o.setdefault("transform", {})["scale"] = [scale, scale, 1]
    if not active:
        o["active"] = False
    c = []
    if size is not None or stretch:
        c.append(rect(size, anchor=anchor, pivot=pivot, stretch=stretch))
    c += [x for x in comps if x]
    if c:
        o["components"] = c
    if children:
        o["children"] = list(children)
    return o


def image(sprite=None, color=None, raycast=None):
    f = {}
    if sprite:
        f["sprite"] = sprite
    if color:
        f["color"] = color
    if raycast is False:
        f["raycastTarget"] = False
    return {"type": "Image", "fields": f} if f else {"type": "Image"}


def text(value, size=BODY, color=INK, align="middle-center"):
    return {"type": "Text", "fields": {"text": value, "fontSize": s(size), "color": color, "alignment": align,
                                       "raycastTarget": False}}


def label(name, value, pos, size, font=BODY, color=INK, align="middle-center", active=True):
    return node(name, pos, size, [text(value, font, color, align)], active=active)


def call(target, operation, arg=None, obj=None):
    b = {"target": target, "operation": operation}
    if arg is not None:
        b["intArgument"] = arg
    if obj is not None:
        b["objectArgument"] = obj
    return b


HOME = "@:HomeScreenUi"


def button(*bindings):
    return {"type": "Button", "fields": {"onClick": list(bindings), "highlightedColor": "#c8c8c8"}}


def sound(index):
    return call(HOME, "playUISOund", index)
