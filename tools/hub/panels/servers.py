"""The other notice: the lobby's list of games found on the network (filled with the lobby)."""
from kit import BODY, BRASS, HOME, INK, INK_DIM, NIGHT, NIGHT_BAND, TITLE, button, call, image, label, node, sound
import icons

SIZE = (760, 440)


def build(kit):
    w, h = SIZE
    frame = kit.frame("Notice", w, h, [(0, 22, BRASS), (3, 20, "#0a0f17"), (6, 18, NIGHT), (6, 18, NIGHT_BAND, 64)])
    rows = [node("Server%d" % i, (0, 90 - 100 * i), (640, 84), [image(kit.card(640, 84), raycast=False)], [
        label("Name", "", (-60, 0), (480, 40), BODY, INK, "middle-left")], active=False) for i in range(3)]
    return node("Servers", (0, -10), SIZE, [image(frame)], rows + [
        label("Searching", "Looking for hunters nearby...", (0, 0), (640, 40), BODY, INK_DIM),
        label("Title", "Join a hunt", (0, h / 2 - 38), (560, 52), TITLE, INK),
        node("Close", (w / 2 - 56, h / 2 - 44), (72, 72), [image(kit.button(72, 72, "red")), button(
            call(HOME, "noticeOut"), sound(1))], [
            node("Glyph", None, (34, 34), [image(kit.sprite("GlyphClose", icons.close_glyph()), raycast=False)])])],
        active=False)
