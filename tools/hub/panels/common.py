"""Pieces several panels share: the menu frame with its title, picture wells, target slots."""
import icons
from kit import BODY, BRASS, CARD, INK, INK_DIM, SMALL, TITLE, image, label, node, text

MENU_POS = (0, -65)
MENU_SIZE = (1180, 546)
HEADER = 64


def title(value, width):
    """The header's title, last among the panel's children so that it draws over the band."""
    return label("Title", value, (0, MENU_SIZE[1] / 2 - 6 - HEADER / 2), (width - 120, HEADER - 8), TITLE, INK)


def menu_panel(kit, name, caption, children):
    w, h = MENU_SIZE
    # Kept under the main buttons on a taller screen: both hold to the top edge.
    return node(name, MENU_POS, MENU_SIZE, [image(kit.panel(w, h, HEADER))], list(children) + [title(caption, w)],
                active=False, anchor=(0.5, 1))


def glyph(kit, name):
    return kit.sprite("Glyph" + name[0].upper() + name[1:], getattr(icons, name + "_glyph")())


def target_slot(kit, name, pos, size=72):
    """A monster slot: its image is the portrait, child 0 the frame ring, child 1 the count."""
    return node(name, pos, (size, size), [image(kit.well(size, size))], [
        node("Frame", None, (size, size), [image(count_frame(kit, size), raycast=False)]),
        label("Count", "", (size / 2 - 16, -size / 2 + 13), (28, 22), 18, INK)])


def count_frame(kit, size):
    """A brass edge with a dark tab in the lower right corner for the count."""
    from kit import poly, s
    W, t = s(size), s(3)
    h = W / 2
    bars = [(-h, -h, h, -h + t), (-h, h - t, h, h), (-h, -h + t, -h + t, h - t), (h - t, -h + t, h, h - t)]
    shapes = [poly([[a, b], [c, b], [c, d], [a, d]], BRASS) for a, b, c, d in bars]
    x0, y1 = h - s(32), -h + s(24)
    shapes.append(poly([[x0, -h + t], [h - t, -h + t], [h - t, y1], [x0 + s(6), y1], [x0, y1 - s(6)]], "#0a0f17e0"))
    return kit.sprite("CountFrame%d" % size, shapes)


def difficulty_marks(kit, name, pos, count=5, gap=24):
    """Marks 0..count-1 light up to the difficulty; the last child stands alone above five."""
    star = kit.sprite("MarkStar", icons.star_mark())
    skull = kit.sprite("MarkSkull", icons.skull_mark())
    x0 = -gap * (count - 1) / 2
    marks = [node("Mark%d" % i, (x0 + gap * i, 0), (gap - 2, gap - 2), [image(star, raycast=False)], active=False)
             for i in range(count)]
    marks.append(node("Beyond", None, (gap + 8, gap + 8), [image(skull, raycast=False)], active=False))
    # The row's own picture: the unlit marks, so that the lit ones read as a share of five.
    return node(name, pos, (gap * count, gap), [image(unlit_marks(kit, count, gap), raycast=False)], marks)


def unlit_marks(kit, count, gap):
    from kit import s
    shapes = [icons.rect(-gap * count / 2, -gap / 2, gap * count / 2, gap / 2, "#00000000")]
    x0 = -gap * (count - 1) / 2
    for i in range(count):
        for shape in icons.star_mark(False)[1:]:
            shapes.append({"polygon": [[round(x0 + gap * i + (gap - 2) * x, 3), round((gap - 2) * y, 3)]
                                       for x, y in shape["polygon"]], "color": "#00000040"})
    return kit.sprite("UnlitMarks%d" % count, shapes)


def picture_well(kit, name, pos, size, inner_name, inner_size):
    """A sunken frame whose child 0 carries the picture."""
    return node(name, pos, size, [image(kit.well(*size), raycast=False)],
                [node(inner_name, None, inner_size, [image(kit.well(*inner_size), raycast=False)])])


def caption(name, value, pos, size, font=SMALL, color=INK_DIM, align="middle-center"):
    return label(name, value, pos, size, font, color, align)


def card_node(kit, name, pos, size, children=(), comps=(), fill=CARD):
    return node(name, pos, size, [image(kit.card(size[0], size[1], fill), raycast=False)] + list(comps), children)


def money_display(kit, pos):
    """The player's money in a sunken well; its child "Amount" is the number, the well shakes on a refusal."""
    import icons as icon_set
    from kit import AMBER
    coin = kit.sprite("GlyphCoin", icon_set.coin())
    return node("Money", pos, (220, 56), [image(kit.well(220, 56), raycast=False)], [
        node("Coin", (-80, 0), (34, 34), [image(coin, raycast=False)]),
        label("Amount", "0", (20, 0), (150, 40), 30, AMBER, "middle-right")])


def money_effect():
    """The burst of coins where money was spent."""
    return node("MoneyEffect", None, None, [{"type": "ParticleSystem", "fields": {
        "duration": 0.4, "looping": False, "playOnAwake": False, "startLifetime": 0.6, "startSpeed": 240,
        "startSize": 18, "startColor": "#f7c25e", "gravityModifier": 30, "emissionRate": 0, "maxParticles": 40,
        "bursts": [{"time": 0, "count": 16}], "angle": 90, "spread": 120}}])


__all__ = ["menu_panel", "glyph", "target_slot", "difficulty_marks", "picture_well", "caption",
           "card_node", "money_display", "money_effect", "text", "BODY", "SMALL"]
