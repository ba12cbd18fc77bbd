"""The tutorials' interfaces in the hub's visual language: "UI/TutorialUI", the in-hunt
tutorial (three message boxes, the demonstration panel with its two phones, the instruction
banner, two pointing hands) with the phones' and hands' animators; the training ground's
movement and attack targets; and "UI/HubTutorial", the hub lessons' overlay of six pages.

TutorialUI children by index: 0-2 message boxes (child 0 the text; box 0 outlines the part of
the screen to touch and is placed by its left edge), 3 the demonstration panel (children 2 and
3 the phones, 4 the next control), 4 the instruction banner (child 0 its text), 5-6 the hands."""
import icons
from kit import (AMBER, AMBER_LIGHT, BODY, BRASS, CARD, INK, INK_DARK, INK_DIM, NIGHT, SMALL, TITLE, button, call,
                 image, label, node, poly, s)
from panels.common import card_node, glyph

UI = "@:TutorialUi"
SCREEN = (300, 150)   # a phone's screen, reference pixels
GROUND = -48          # the ground line on it
START = 95            # how far from the middle the little hunter starts
PHONE_PARAMS = ["RightRun", "LeftRun", "ChangeControl", "ChangeControl2", "RightRoll", "LeftRoll", "RightJump",
                "LeftJump", "RightAim", "LeftAim", "RightAttack", "LeftAttack"]


# ---------------------------------------------------------------- animators
def pos(t, x, y):
    return [round(t, 3), s(x), s(y)]


def phone_controller(side):
    """One phone's demonstrations: side "Right" for the first phone, "Left" for the mirrored one.
    The finger shows the touch; the little hunter shows what it does."""
    f = 1 if side == "Right" else -1
    x0 = -f * START
    idle = {"name": "Idle", "length": 1, "loop": True, "bones": [
        {"path": "Screen/Hunter", "position": [pos(0, x0, GROUND + 22)], "rotation": [[0, 0]]},
        {"path": "Finger", "scale": [[0, 0, 0]]}, {"path": "Screen/Arrow", "scale": [[0, 0, 0]]},
        {"path": "Screen/Charge", "scale": [[0, 0, 0]]}]}
    run = {"name": "Run", "length": 2.0, "loop": True, "bones": [
        {"path": "Screen/Hunter", "position": [pos(0, x0, GROUND + 22), pos(0.2, x0, GROUND + 22), pos(1.7, -x0 * 0.6, GROUND + 22),
                                               pos(2.0, -x0 * 0.6, GROUND + 22)], "rotation": [[0, 0]]},
        {"path": "Finger", "position": [pos(0, f * 110, -20)], "scale": [[0, 1.15, 1.15], [0.2, 0.9, 0.9], [1.7, 0.9, 0.9],
                                                                         [1.8, 1.15, 1.15], [2.0, 1.15, 1.15]]},
        {"path": "Screen/Arrow", "scale": [[0, 0, 0]]}, {"path": "Screen/Charge", "scale": [[0, 0, 0]]}]}

    def taps(y):
        return [[0, 1.15, 1.15], [0.15, 0.85, 0.85], [0.3, 1.15, 1.15], [0.45, 0.85, 0.85], [0.6, 1.15, 1.15],
                [1.8, 1.15, 1.15]]
    roll = {"name": "Roll", "length": 1.8, "loop": True, "bones": [
        {"path": "Screen/Hunter", "position": [pos(0, x0, GROUND + 22), pos(0.6, x0, GROUND + 22), pos(1.1, x0 + f * 90, GROUND + 16),
                                               pos(1.8, x0 + f * 90, GROUND + 22)],
         "rotation": [[0, 0], [0.6, 0], [1.1, -f * 360], [1.8, -f * 360]]},
        {"path": "Finger", "position": [pos(0, f * 90, -40)], "scale": taps(-40)},
        {"path": "Screen/Arrow", "scale": [[0, 0, 0]]}, {"path": "Screen/Charge", "scale": [[0, 0, 0]]}]}
    jump = {"name": "Jump", "length": 1.8, "loop": True, "bones": [
        {"path": "Screen/Hunter", "position": [pos(0, x0 / 2, GROUND + 22), pos(0.6, x0 / 2, GROUND + 22), pos(0.9, x0 / 2, GROUND + 80),
                                               pos(1.2, x0 / 2, GROUND + 22), pos(1.8, x0 / 2, GROUND + 22)], "rotation": [[0, 0]]},
        {"path": "Finger", "position": [pos(0, f * 90, 40)], "scale": taps(40)},
        {"path": "Screen/Arrow", "scale": [[0, 0, 0]]}, {"path": "Screen/Charge", "scale": [[0, 0, 0]]}]}
    # Touch, drag back, hold while the draw charges, let go: the arrow flies.
    attack = {"name": "Attack", "length": 2.6, "loop": True, "bones": [
        {"path": "Screen/Hunter", "position": [pos(0, x0, GROUND + 22)], "rotation": [[0, 0]]},
        {"path": "Finger", "position": [pos(0, f * 60, 30), pos(0.3, f * 60, 30), pos(0.8, f * 10, 0), pos(2.6, f * 10, 0)],
         "scale": [[0, 1.15, 1.15], [0.3, 0.9, 0.9], [1.7, 0.9, 0.9], [1.8, 1.15, 1.15], [2.6, 1.15, 1.15]]},
        {"path": "Screen/Charge", "position": [pos(0, x0 + f * 14, GROUND + 30)],
         "scale": [[0, 0, 0], [0.8, 0.2, 0.2], [1.7, 1, 1], [1.75, 0, 0], [2.6, 0, 0]]},
        {"path": "Screen/Arrow", "position": [pos(0, x0 + f * 20, GROUND + 30), pos(1.75, x0 + f * 20, GROUND + 30),
                                              pos(2.3, f * 140, GROUND + 50), pos(2.6, f * 140, GROUND + 50)],
         "scale": [[0, 0, 0], [1.75, 0, 0], [1.76, f, 1], [2.3, f, 1], [2.31, 0, 0], [2.6, 0, 0]]}]}
    on = lambda p: {"param": side + p, "equals": True}
    off = lambda p: {"param": side + p, "equals": False}
    return {"parameters": [{"name": n, "type": "bool"} for n in PHONE_PARAMS],
            "clips": [idle, run, roll, jump, attack],
            "states": [{"name": n, "clip": n} for n in ("Idle", "Run", "Roll", "Jump", "Attack")],
            "defaultState": "Idle",
            "transitions": [
                {"from": "*", "to": "Attack", "conditions": [on("Attack")]},
                {"from": "*", "to": "Jump", "conditions": [on("Jump"), off("Attack")]},
                {"from": "*", "to": "Roll", "conditions": [on("Roll"), off("Jump"), off("Attack")]},
                {"from": "*", "to": "Run", "conditions": [on("Run"), off("Roll"), off("Jump"), off("Attack")]},
                {"from": "*", "to": "Idle", "conditions": [off("Run"), off("Roll"), off("Jump"), off("Attack")]}]}


def hand_controller():
    """"1": press and hold where the hand points; "3": a drag back and release."""
    press = {"name": "Press", "length": 1.2, "loop": True, "bones": [
        {"path": "", "scale": [[0, 1.1, 1.1], [0.3, 0.9, 0.9], [0.9, 0.9, 0.9], [1.2, 1.1, 1.1]]},
        {"path": "Ripple", "scale": [[0, 0.2, 0.2], [0.3, 0.2, 0.2], [1.0, 1.6, 1.6], [1.2, 0.2, 0.2]]}]}
    drag = {"name": "Drag", "length": 1.6, "loop": True, "bones": [
        {"path": "Finger", "position": [pos(0, 0, 0), pos(0.2, 0, 0), pos(0.9, -90, -60), pos(1.3, -90, -60), pos(1.6, 0, 0)]},
        {"path": "Ripple", "scale": [[0, 0.2, 0.2], [0.2, 0.8, 0.8], [1.3, 0.8, 0.8], [1.35, 0, 0], [1.6, 0, 0]]}]}
    still = {"name": "Still", "length": 1, "loop": True, "bones": [{"path": "Ripple", "scale": [[0, 0, 0]]}]}
    return {"parameters": [{"name": "1", "type": "bool"}, {"name": "3", "type": "bool"}],
            "clips": [still, press, drag], "states": [{"name": n, "clip": n} for n in ("Still", "Press", "Drag")],
            "defaultState": "Still",
            "transitions": [{"from": "*", "to": "Press", "conditions": [{"param": "1", "equals": True}]},
                            {"from": "*", "to": "Drag", "conditions": [{"param": "3", "equals": True}]}]}


# ---------------------------------------------------------------- pieces
def hunter_figure(kit):
    """The little hunter on a phone's screen: a cloaked figure with a bow, facing +x."""
    shapes = [poly([[s(-10), s(-22)], [s(10), s(-22)], [s(8), s(8)], [s(-8), s(8)]], "#3f5878"),
              {"center": [0, s(14)], "radius": s(8), "color": "#f4d7b8", "segments": 16},
              poly([[s(-9), s(16)], [s(9), s(16)], [s(0), s(28)]], "#7a5f2e"),
              poly([[s(12), s(-14)], [s(16), s(-6)], [s(17), s(4)], [s(16), s(12)], [s(12), s(20)], [s(14), s(20)],
                    [s(19), s(12)], [s(20), s(4)], [s(19), s(-6)], [s(14), s(-14)]], BRASS)]
    return kit.sprite("TutorialHunter", shapes)


def phone(kit, name, side, x):
    w, h = SCREEN
    body = kit.frame("Phone", w + 40, h + 30, [(0, 26, "#0a0f17"), (3, 24, "#2a3444"), (8, 18, "#0d141e")])
    sky = kit.frame("PhoneSky", w, h, [(0, 10, "#5d86a8"), (0, 10, "#86b1cf", h * 0.55)])
    clear = poly([[-s(w / 2), -s(h / 2)], [s(w / 2), -s(h / 2)], [s(w / 2), s(h / 2)], [-s(w / 2), s(h / 2)]], "#00000000")
    ground = kit.sprite("PhoneGround", [clear, poly([[-s(w / 2), -s(h / 2)], [s(w / 2), -s(h / 2)], [s(w / 2), s(GROUND - 0)],
                                              [-s(w / 2), s(GROUND - 0)]], "#6b8f3a"),
                                         poly([[-s(w / 2), s(GROUND - 6)], [s(w / 2), s(GROUND - 6)], [s(w / 2), s(GROUND)],
                                               [-s(w / 2), s(GROUND)]], "#8fb34e")])
    arrow = kit.sprite("PhoneArrow", [poly([[s(-14), s(-1.5)], [s(8), s(-1.5)], [s(8), s(1.5)], [s(-14), s(1.5)]], INK),
                                      poly([[s(8), s(-5)], [s(16), 0], [s(8), s(5)]], BRASS)])
    charge = kit.disc("PhoneCharge", 16, [(1.0, "#f7c25e80"), (0.6, "#fbe3a6c0")])
    finger = kit.sprite("TouchDot", [{"center": [0, 0], "radius": s(18), "color": "#ffffff40", "segments": 24},
                                     {"center": [0, 0], "radius": s(11), "color": "#ffffffd0", "segments": 24}])
    anim = "asset:UI/Tutorial/Phone" + side
    return node(name, (x, -6), (w + 40, h + 30), [
        {"type": "Animator", "fields": {"controller": anim}},
        {"type": "tutorialDeviceUI", "fields": {"texts": ["@Demo/%s/Caption" % name, "@Demo/%s/Title" % name]}}], [
        label("Title", "", (0, h / 2 + 56), (w + 40, 40), BODY, AMBER_LIGHT),
        node("Body", None, (w + 40, h + 30), [image(body, raycast=False)]),
        node("Screen", None, SCREEN, [image(sky, raycast=False)], [
            node("Ground", None, SCREEN, [image(ground, raycast=False)]),
            node("Hunter", (-START, GROUND + 22), (46, 56), [image(hunter_figure(kit), raycast=False)]),
            node("Charge", (0, 0), (32, 32), [image(charge, raycast=False)], scale=0),
            node("Arrow", (0, 0), (36, 12), [image(arrow, raycast=False)], scale=0)]),
        node("Finger", (0, 0), (40, 40), [image(finger, raycast=False)], scale=0),
        label("Caption", "", (0, -h / 2 - 56), (w + 60, 70), SMALL, INK)])


def hand(kit, name):
    ripple = kit.disc("HandRipple", 30, [(1.0, "#f7c25e30"), (0.8, "#f7c25e60")])
    return node(name, None, (80, 80), [{"type": "Animator", "fields": {"controller": "asset:UI/Tutorial/Hand"}}], [
        node("Ripple", None, (80, 80), [image(ripple, raycast=False)], scale=0.2),
        node("Finger", None, (80, 80), [], [
            node("Hand", (26, -50), (110, 110), [image(kit.sprite("GlyphHand", icons.hand_glyph()), raycast=False)])])],
        active=False)


def message_box(kit, name):
    return node(name, None, (420, 120), [image(kit.card(420, 120), raycast=False)], [
        label("Text", "", (0, 0), (390, 100), BODY, INK)], active=False)


def touch_zone(kit):
    """Box 0: the part of the screen to touch, tinted and outlined in amber, its text across the
    middle, clear of the hands. It is placed by its left edge and sized when shown."""
    w, h = 400, 600
    fill = kit.frame("TouchZone", w, h, [(0, 22, "#f7c25e24")])
    return node("Box0", None, (w, h), [image(fill, raycast=False)], [
        # As wide as the zone, less a margin, however the zone is sized.
        node("Text", (8, 0), (-16, 130), [image(kit.card(368, 130, "#121a26"), raycast=False),
                                         {"type": "Text", "fields": {"text": "", "fontSize": s(SMALL), "color": INK,
                                                                     "alignment": "middle-center", "raycastTarget": False}}],
             stretch=((0, 0.5), (1, 0.5)), pivot=(0, 0.5)),
        node("Edge", None, None, [image(kit.outline("TouchZoneEdge", w, h, 4, AMBER_LIGHT), raycast=False)],
             stretch=((0, 0), (1, 1)), pivot=(0, 0.5))], active=False, pivot=(0, 0.5))


def demonstrations(kit):
    w, h = 900, 330
    return node("Demo", (0, -40), (w, h), [image(kit.panel(w, h, 56), raycast=False)], [
        node("Crest", (0, h / 2 - 4), (70, 70), [image("asset:UI/Sprites/Emblem", raycast=False)]),
        node("Divider", (0, -10), (4, 240), [image(color="#7a5f2e", raycast=False)]),
        phone(kit, "Device1", "Right", 215),
        phone(kit, "Device2", "Left", -215),
        node("Next", (w / 2 + 100, -h / 2 + 40), (170, 64), [image(kit.button(170, 64, "amber")),
                                                          button(call(UI, "nextTutorialMessage"))], [
            node("Arrow", (0, 0), (40, 40), [image(glyph(kit, "next"), raycast=False)])])], active=False)


def tutorial_ui(kit):
    return {"name": "TutorialUI", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"type": "TutorialUi", "fields": {
            "uiBoxes": ["@Box0:RectTransform", "@Box1:RectTransform", "@Box2:RectTransform", "@Demo:RectTransform",
                        "@Instruction:RectTransform"],
            "MovementTarget1": "asset:UI/Tutorial/MovementTarget", "attackTarget1": "asset:UI/Tutorial/AttackTarget",
            "device1": "@Demo/Device1:Animator", "device2": "@Demo/Device2:Animator",
            "hands": ["@Hand0", "@Hand1"]}}], "children": [
        touch_zone(kit), message_box(kit, "Box1"), message_box(kit, "Box2"), demonstrations(kit),
        node("Instruction", (0, 262), (860, 96), [image(kit.card(860, 96, "#121a26"), raycast=False)], [
            label("Text", "", (0, 0), (820, 84), BODY, INK)], active=False, anchor=(0.5, 1)),
        hand(kit, "Hand0"), hand(kit, "Hand1")]}


# ---------------------------------------------------------------- the targets
def movement_target(kit):
    """A banner post on the ground: walk into it."""
    pole = kit.sprite("MoveTargetPole", [poly([[-0.06, -1.3], [0.06, -1.3], [0.06, 1.3], [-0.06, 1.3]], "#6b4a2a"),
                                         poly([[0.06, 1.25], [0.9, 1.0], [0.06, 0.7]], AMBER),
                                         poly([[0.06, 1.12], [0.55, 0.98], [0.06, 0.84]], AMBER_LIGHT)])
    ring = kit.sprite("MoveTargetRing", [{"center": [0, 0], "radius": 0.7, "color": "#f7c25e50", "segments": 32},
                                         {"center": [0, 0], "radius": 0.5, "color": "#f7c25e90", "segments": 32}])
    return {"name": "MovementTarget", "sortingLayer": "Enemy", "children": [
        {"name": "Ring", "sortingLayer": "Enemy", "transform": {"position": [0, -1.25], "scale": [1.4, 0.35, 1]},
         "components": [{"type": "SpriteRenderer", "fields": {"sprite": ring, "sortingOrder": 1}}]},
        {"name": "Post", "sortingLayer": "Enemy", "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": pole, "sortingOrder": 2}},
            {"type": "BoxCollider2D", "fields": {"size": [1.0, 2.6], "isTrigger": True}},
            {"type": "TrainingTarget", "fields": {"attack": False}}]}]}


def attack_target(kit):
    """A straw bullseye on a frame: an arrow into it counts."""
    board = kit.sprite("AttackTargetBoard", [{"center": [0, 0], "radius": 0.62, "color": "#d8c38f", "segments": 36},
                                             {"center": [0, 0], "radius": 0.5, "color": "#d8473a", "segments": 36},
                                             {"center": [0, 0], "radius": 0.36, "color": "#f4ead6", "segments": 36},
                                             {"center": [0, 0], "radius": 0.22, "color": "#d8473a", "segments": 36},
                                             {"center": [0, 0], "radius": 0.09, "color": "#f7c25e", "segments": 24}])
    frame = kit.sprite("AttackTargetFrame", [poly([[-0.7, -3.5], [-0.58, -3.5], [-0.58, 0.75], [-0.7, 0.75]], "#6b4a2a"),
                                             poly([[0.58, -3.5], [0.7, -3.5], [0.7, 0.75], [0.58, 0.75]], "#6b4a2a"),
                                             poly([[-0.8, 0.68], [0.8, 0.68], [0.8, 0.82], [-0.8, 0.82]], "#7a5f2e")])
    return {"name": "AttackTarget", "sortingLayer": "Enemy", "children": [
        {"name": "Frame", "sortingLayer": "Enemy", "components": [{"type": "SpriteRenderer", "fields": {"sprite": frame, "sortingOrder": 1}}]},
        {"name": "Board", "layer": "HitZone", "sortingLayer": "Enemy", "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": board, "sortingOrder": 2}},
            {"type": "BoxCollider2D", "fields": {"size": [1.2, 1.2], "isTrigger": True}},
            {"type": "TrainingTarget", "fields": {"attack": True}}]}]}


# ---------------------------------------------------------------- the hub lessons' overlay
def overlay_card(kit, name, pos, size):
    return node(name, pos, size, [image(kit.card(size[0], size[1], "#121a26ee"), raycast=False)], [
        label("Text", "", (0, 0), (size[0] - 30, size[1] - 20), SMALL, INK)])


def hub_tutorial(kit):
    """Six pages, each a card (or a row of cards for pages 2 and 4) that points out what to do
    and lets every press through to the menu under it."""
    def single(name, pos, size):
        return dict(node(name, pos, size, [image(kit.card(size[0], size[1], "#121a26ee"), raycast=False)], [
            label("Text", "", (0, 0), (size[0] - 30, size[1] - 20), BODY, INK)]), active=False)
    pages = [
        single("Page1", (0, 140), (620, 110)),
        dict(node("Page2", (0, -200), (1100, 120), [], [overlay_card(kit, "Tip%d" % i, (-440 + 220 * i, 0), (208, 120))
                                                       for i in range(5)]), active=False),
        single("Page3", (0, -210), (760, 100)),
        dict(node("Page4", (0, -200), (1000, 110), [], [overlay_card(kit, "Tip%d" % i, (-250 + 500 * i, 0), (480, 110))
                                                       for i in range(2)]), active=False),
        single("Page5", (0, -210), (760, 100)),
        single("Page6", (0, -210), (760, 100))]
    return {"name": "HubTutorial", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"type": "UiTutorial"}], "children": pages}


def files(kit, dump):
    import json
    out = {"UI/TutorialUI.prefab": dump(tutorial_ui(kit)),
           "UI/HubTutorial.prefab": dump(hub_tutorial(kit)),
           "UI/Tutorial/MovementTarget.prefab": dump(movement_target(kit)),
           "UI/Tutorial/AttackTarget.prefab": dump(attack_target(kit))}
    for side in ("Right", "Left"):
        out["UI/Tutorial/Phone%s.json" % side] = json.dumps(phone_controller(side), indent=1) + "\n"
    out["UI/Tutorial/Hand.json"] = json.dumps(hand_controller(), indent=1) + "\n"
    return out
