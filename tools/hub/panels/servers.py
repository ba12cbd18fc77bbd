"""Notice 0, the lobby's join list: the first three lobbies found on the network, each row a
control that joins it (its Name the lobby's name, or the empty entry's text)."""
from kit import BODY, BRASS, HOME, INK, INK_DIM, NIGHT, NIGHT_BAND, SMALL, TITLE, AMBER, button, call, image, label, node, sound
import icons

SIZE = (760, 440)


def row(kit, i):
    return node("Server%d" % i, (0, 90 - 100 * i), (640, 84), [image(kit.card(640, 84)), button(
        call(HOME, "startClient", i), sound(1))], [
        label("Name", "No lobbies nearby", (-60, 0), (480, 40), BODY, INK, "middle-left"),
        label("Join", "Join", (250, 0), (120, 40), SMALL, AMBER)])


def build(kit):
    w, h = SIZE
    frame = kit.frame("Notice", w, h, [(0, 22, BRASS), (3, 20, "#0a0f17"), (6, 18, NIGHT), (6, 18, NIGHT_BAND, 64)])
    return node("Servers", (0, -10), SIZE, [image(frame)], [row(kit, i) for i in range(3)] + [
        label("Searching", "Looking for hunters nearby...", (0, -h / 2 + 34), (640, 34), SMALL, INK_DIM),
        label("Title", "Join a hunt", (0, h / 2 - 38), (560, 52), TITLE, INK),
        node("Close", (w / 2 - 56, h / 2 - 44), (72, 72), [image(kit.button(72, 72, "red")), button(
            call(HOME, "noticeOut"), sound(1))], [
            node("Glyph", None, (34, 34), [image(kit.sprite("GlyphClose", icons.close_glyph()), raycast=False)])])],
        active=False)
