"""Menu glyphs for the hub's buttons, drawn in a unit square (-0.5 .. 0.5) that a transparent
square keeps whole, so an icon keeps its proportions in any square widget."""

CLEAR = "#00000000"
LIGHT = "#f4ead6"
SHADE = "#c9a45c"
DARK = "#2a1c0c"


def box():
    return {"polygon": [[-0.5, -0.5], [0.5, -0.5], [0.5, 0.5], [-0.5, 0.5]], "color": CLEAR}


def p(points, colour=LIGHT):
    return {"polygon": [[round(x, 3), round(y, 3)] for x, y in points], "color": colour}


def c(x, y, r, colour=LIGHT, segments=24):
    return {"center": [x, y], "radius": r, "color": colour, "segments": segments}


def rect(x0, y0, x1, y1, colour=LIGHT):
    return p([[x0, y0], [x1, y0], [x1, y1], [x0, y1]], colour)


def map_glyph():  # a folded map with a route mark
    return [box(), p([[-0.42, -0.3], [-0.14, -0.4], [0.14, -0.3], [0.42, -0.4], [0.42, 0.3], [0.14, 0.4], [-0.14, 0.3],
                      [-0.42, 0.4]]),
            p([[-0.14, 0.3], [0.14, 0.4], [0.14, -0.3], [-0.14, -0.4]], SHADE),
            c(0.26, 0.1, 0.08, "#d8473a"), c(-0.28, -0.12, 0.05, DARK)]


def equip_glyph():  # a breastplate
    return [box(), p([[-0.36, 0.36], [-0.12, 0.42], [0, 0.3], [0.12, 0.42], [0.36, 0.36], [0.3, -0.05], [0.2, -0.38],
                      [0, -0.46], [-0.2, -0.38], [-0.3, -0.05]]),
            p([[-0.04, 0.26], [0.04, 0.26], [0.04, -0.38], [-0.04, -0.38]], SHADE),
            p([[-0.3, 0.02], [0.3, 0.02], [0.28, -0.06], [-0.28, -0.06]], SHADE)]


def lobby_glyph():  # three hunters
    out = [box()]
    for x, y, r in ((-0.28, 0.0, 0.12), (0.28, 0.0, 0.12), (0, 0.08, 0.15)):
        colour = LIGHT if x == 0 else SHADE
        out += [c(x, y + 0.14, r * 0.8, colour), p([[x - r * 1.5, y - 0.42], [x + r * 1.5, y - 0.42], [x + r * 1.2, y - 0.05],
                                                    [x - r * 1.2, y - 0.05]], colour)]
    return out


def skills_glyph():  # a star
    import math
    pts = []
    for i in range(10):
        a = math.radians(90 + 36 * i)
        r = 0.46 if i % 2 == 0 else 0.2
        pts.append([r * math.cos(a), r * math.sin(a) - 0.03])
    return [box(), p(pts), c(0, -0.03, 0.09, SHADE)]


def craft_glyph():  # hammer over an anvil
    return [box(), p([[-0.44, 0.04], [0.44, 0.04], [0.3, -0.06], [0.14, -0.08], [0.14, -0.2], [-0.2, -0.2], [-0.2, -0.08],
                       [-0.34, -0.06]], SHADE),
            rect(-0.16, -0.42, 0.1, -0.2, SHADE),
            p([[-0.05, 0.05], [0.03, 0.0], [0.3, 0.38], [0.22, 0.44]]),
            p([[0.05, 0.3], [0.3, 0.5], [0.44, 0.34], [0.2, 0.14]])]


def shop_glyph():  # a coin pouch
    return [box(), c(0, -0.12, 0.34), p([[-0.16, 0.2], [0.16, 0.2], [0.26, 0.42], [-0.26, 0.42]]),
            rect(-0.2, 0.14, 0.2, 0.22, SHADE), c(0, -0.12, 0.14, SHADE), c(0, -0.12, 0.07, LIGHT)]


def scout_glyph():  # a spyglass eye
    return [box(), p([[-0.46, 0], [-0.2, 0.26], [0.2, 0.26], [0.46, 0], [0.2, -0.26], [-0.2, -0.26]]),
            c(0, 0, 0.2, SHADE), c(0, 0, 0.1, DARK), c(0.05, 0.05, 0.035, LIGHT)]


def board_glyph():  # a notice board with a pinned sheet
    return [box(), rect(-0.44, -0.3, 0.44, 0.36, SHADE), rect(-0.38, -0.24, 0.38, 0.3, "#7a5f2e"),
            rect(-0.34, -0.44, -0.26, -0.3, SHADE), rect(0.26, -0.44, 0.34, -0.3, SHADE),
            p([[-0.2, -0.16], [0.16, -0.2], [0.2, 0.22], [-0.16, 0.24]]), c(0, 0.2, 0.05, "#d8473a"),
            rect(-0.1, 0.06, 0.1, 0.1, DARK), rect(-0.1, -0.04, 0.08, 0.0, DARK)]


def setting_glyph():  # a cog
    import math
    pts = []
    for i in range(16):
        a = math.radians(22.5 * i + 11.25)
        r = 0.46 if (i // 2) % 2 == 0 else 0.34
        pts.append([r * math.cos(a), r * math.sin(a)])
    # rotate the pairs so that teeth are square-ish
    return [box(), p(pts), c(0, 0, 0.25, SHADE), c(0, 0, 0.12, DARK)]


def book_glyph():  # an open book
    return [box(), p([[-0.46, -0.3], [-0.02, -0.38], [-0.02, 0.3], [-0.46, 0.38]]),
            p([[0.02, -0.38], [0.46, -0.3], [0.46, 0.38], [0.02, 0.3]], SHADE),
            rect(-0.38, 0.14, -0.1, 0.18, SHADE), rect(-0.38, 0.02, -0.1, 0.06, SHADE), rect(-0.38, -0.1, -0.1, -0.06, SHADE)]


def login_glyph():  # a key
    return [box(), c(-0.22, 0.1, 0.2), c(-0.22, 0.1, 0.08, DARK), p([[-0.06, 0.04], [0.44, 0.04], [0.44, -0.06], [-0.06, -0.06]]),
            rect(0.26, -0.22, 0.34, -0.06), rect(0.38, -0.18, 0.44, -0.06)]


def star_mark(filled=True):
    import math
    pts = []
    for i in range(10):
        a = math.radians(90 + 36 * i)
        r = 0.5 if i % 2 == 0 else 0.21
        pts.append([r * math.cos(a), r * math.sin(a) - 0.03])
    return [box(), p(pts, "#f7c25e" if filled else "#3a4f6b")]


def skull_mark():  # difficulty beyond five stars
    return [box(), c(0, 0.08, 0.36, "#e8e0d0"), rect(-0.18, -0.42, 0.18, -0.16, "#e8e0d0"),
            c(-0.13, 0.06, 0.1, "#7a1e18"), c(0.13, 0.06, 0.1, "#7a1e18"), p([[0, -0.06], [0.05, -0.16], [-0.05, -0.16]], "#7a1e18")]


def close_glyph():
    return [box(), p([[-0.36, -0.28], [-0.28, -0.36], [0.36, 0.28], [0.28, 0.36]]),
            p([[-0.36, 0.28], [0.28, -0.36], [0.36, -0.28], [-0.28, 0.36]])]


def coin():
    return [box(), c(0, 0, 0.48, "#a35f17", 28), c(0, 0, 0.4, "#f7c25e", 28), c(0, 0, 0.26, "#e39a33", 24),
            rect(-0.05, -0.16, 0.05, 0.16, "#fbe3a6")]


def critical():  # a burst: the bow's critical chance
    return [box(), p([[0, 0.5], [0.12, 0.12], [0.5, 0], [0.12, -0.12], [0, -0.5], [-0.12, -0.12], [-0.5, 0],
                      [-0.12, 0.12]], "#f7c25e"), c(0, 0, 0.12, "#fbe3a6", 16)]


def shots():  # three arrows: the bow's extra shots
    return [box()] + [p([[x, 0.5], [x + 0.12, 0.28], [x + 0.04, 0.28], [x + 0.04, -0.5], [x - 0.04, -0.5],
                         [x - 0.04, 0.28], [x - 0.12, 0.28]], "#8fd0e8") for x in (-0.28, 0, 0.28)]


def focus():  # concentric rings: the bow's charge speed
    return [box(), c(0, 0, 0.48, "#7fd67f", 28), c(0, 0, 0.36, "#0a0f17", 28), c(0, 0, 0.24, "#7fd67f", 24),
            c(0, 0, 0.12, "#0a0f17", 16)]


def attention():
    return [c(0, 0, 0.5, "#ffffff", 28), c(0, 0, 0.42, "#d8473a", 28), rect(-0.07, -0.05, 0.07, 0.3, "#ffffff"),
            c(0, -0.2, 0.075, "#ffffff", 12)]


def marker(colour):  # a map pin
    return [box(), c(0, 0.12, 0.34, "#0a0f17"), p([[-0.26, 0.0], [0.26, 0.0], [0, -0.48]], "#0a0f17"),
            c(0, 0.12, 0.29, colour), p([[-0.21, 0.02], [0.21, 0.02], [0, -0.4]], colour), c(0, 0.12, 0.13, "#f4ead6")]


def bow_glyph():
    upper = [[0.06, 0.04], [-0.3, 0.2], [-0.16, 0.44], [0.02, 0.48], [-0.06, 0.42], [-0.2, 0.22], [0.1, 0.06]]
    lower = [[x, -y] for x, y in reversed(upper)]
    return [box(), rect(0.06, -0.46, 0.1, 0.46, SHADE), p(upper), p(lower), rect(-0.02, -0.1, 0.14, 0.1, SHADE)]


def bag_glyph():  # a belt pouch with a flask
    return [box(), rect(-0.36, -0.4, 0.36, 0.16, SHADE), p([[-0.4, 0.16], [0.4, 0.16], [0.3, 0.34], [-0.3, 0.34]]),
            c(0.0, 0.02, 0.07, DARK), c(0.0, 0.02, 0.035, LIGHT)]


def potion_glyph():
    return [box(), c(0, -0.14, 0.3), rect(-0.09, 0.12, 0.09, 0.34), rect(-0.13, 0.34, 0.13, 0.42, SHADE),
            c(0, -0.14, 0.2, SHADE)]


def story_glyph():  # a sealed scroll
    return [box(), rect(-0.34, -0.3, 0.34, 0.3), c(-0.34, 0, 0.3, SHADE), rect(-0.2, 0.1, 0.22, 0.14, SHADE),
            rect(-0.2, -0.02, 0.22, 0.02, SHADE), c(0.22, -0.22, 0.12, "#d8473a")]


def daily_glyph():  # a sun rising over the horizon
    import math
    cy = -0.12
    half = [[0.26 * math.cos(math.radians(a)), cy + 0.26 * math.sin(math.radians(a))] for a in range(0, 181, 15)]
    out = [box(), p(half)]
    for i in range(5):
        a = math.radians(20 + 35 * i)
        x, y = math.cos(a), math.sin(a)
        nx, ny = -y * 0.045, x * 0.045
        out.append(p([[0.34 * x + nx, cy + 0.34 * y + ny], [0.5 * x, cy + 0.5 * y], [0.34 * x - nx, cy + 0.34 * y - ny]]))
    out.append(rect(-0.46, cy - 0.1, 0.46, cy - 0.02, SHADE))
    out.append(rect(-0.3, cy - 0.22, 0.3, cy - 0.15, SHADE))
    return out


def take_glyph():  # a pin with a tick: the hunt goes onto the map
    return [box(), c(0, 0.14, 0.3, DARK), p([[-0.24, 0.02], [0.24, 0.02], [0, -0.46]], DARK),
            p([[-0.2, 0.16], [-0.1, 0.26], [-0.02, 0.14], [0.14, 0.36], [0.24, 0.26], [-0.02, -0.04]], LIGHT)]


def tick_glyph():
    return [box(), p([[-0.4, 0.02], [-0.24, 0.18], [-0.08, 0.0], [0.26, 0.4], [0.42, 0.24], [-0.08, -0.34]])]


def pin_glyph():
    return [box(), c(0, 0.14, 0.3, SHADE), p([[-0.24, 0.02], [0.24, 0.02], [0, -0.46]], SHADE), c(0, 0.14, 0.13, DARK)]


def next_glyph():  # an arrow pointing on
    return [box(), p([[-0.4, -0.1], [0.06, -0.1], [0.06, -0.34], [0.44, 0], [0.06, 0.34], [0.06, 0.1], [-0.4, 0.1]], DARK)]


def hand_glyph():  # a pointing hand, the finger up
    return [box(), p([[-0.1, 0.0], [-0.1, 0.42], [0.04, 0.46], [0.08, 0.42], [0.08, 0.02]], "#f4d7b8"),
            p([[-0.3, -0.5], [-0.36, -0.06], [-0.24, 0.02], [-0.1, -0.06], [0.3, 0.04], [0.36, -0.12], [0.28, -0.5]],
              "#f4d7b8"),
            p([[-0.3, -0.5], [0.28, -0.5], [0.28, -0.42], [-0.3, -0.42]], SHADE)]


def bait_glyph():  # a haunch on the bone
    return [box(), c(-0.08, 0.08, 0.3, "#b5563a"), c(-0.1, 0.12, 0.2, "#d8785a"),
            p([[0.1, -0.1], [0.36, -0.36], [0.3, -0.42], [0.04, -0.16]], LIGHT), c(0.38, -0.34, 0.08), c(0.32, -0.42, 0.08)]


def gift_glyph():  # a wrapped gift: the promoted items
    return [box(), rect(-0.4, -0.42, 0.4, 0.12, SHADE), rect(-0.46, 0.12, 0.46, 0.3), rect(-0.07, -0.42, 0.07, 0.3, "#d8473a"),
            p([[-0.07, 0.3], [-0.32, 0.46], [-0.36, 0.36], [-0.14, 0.3]], "#d8473a"),
            p([[0.07, 0.3], [0.14, 0.3], [0.36, 0.36], [0.32, 0.46]], "#d8473a")]


def play_glyph():  # a play mark: watch an advert
    return [box(), c(0, 0, 0.48, DARK, 28), p([[-0.16, -0.26], [0.3, 0], [-0.16, 0.26]], LIGHT)]


def lock_glyph():  # a padlock
    import math
    shackle = [[0.26 * math.cos(math.radians(a)), 0.1 + 0.26 * math.sin(math.radians(a))] for a in range(0, 181, 15)]
    inner = [[0.15 * math.cos(math.radians(a)), 0.1 + 0.15 * math.sin(math.radians(a))] for a in range(180, -1, -15)]
    return [box(), p(shackle + inner, SHADE), rect(-0.36, -0.44, 0.36, 0.1), c(0, -0.14, 0.08, DARK),
            rect(-0.03, -0.32, 0.03, -0.16, DARK)]


def monster_glyph():  # a horned head: the monsters
    return [box(), c(0, -0.06, 0.32), p([[-0.26, 0.12], [-0.44, 0.46], [-0.1, 0.24]], SHADE),
            p([[0.26, 0.12], [0.1, 0.24], [0.44, 0.46]], SHADE), c(-0.12, -0.02, 0.06, DARK), c(0.12, -0.02, 0.06, DARK),
            p([[-0.12, -0.22], [0.12, -0.22], [0, -0.32]], DARK)]


def skill_badge(tree, k):
    """A skill's picture: a badge in its tree's colour, a star, and k pips (0 for the base)."""
    import math
    colour = {1: "#5fb35a", 2: "#4d8fd6", 3: "#d8473a"}[tree]
    pts = []
    for i in range(10):
        a = math.radians(90 + 36 * i)
        r = 0.3 if i % 2 == 0 else 0.13
        pts.append([r * math.cos(a), r * math.sin(a) + 0.06])
    out = [box(), c(0, 0, 0.48, "#0a0f17", 28), c(0, 0, 0.44, colour, 28), p(pts, LIGHT)]
    for i in range(k):
        out.append(c(-0.2 * (k - 1) / 2 + 0.2 * i, -0.3, 0.06, SHADE, 12))
    return out
