#!/usr/bin/env python3
"""Writes the hunter's assets under assets/Player/: the character prefab with its skeleton, rig
and effects, its animator controller, the body sprites, the sounds, for every gear index of the
roster the four equipment templates NN/NNArmor, NNWeapon, NNArrow and NNWC with their sprites,
and the equipment icons of the hub's panels under Equip/.

Shapes are drawn in the space of the bone they are bound to (x along the bone), in the
character's own units: the hunter stands 19 units tall and is shown at scale 0.1. The gear is
read from OtherItems/ of the folder written or checked.
"""
import colorsys
import json
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean when run from a test
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import generated_assets  # noqa: E402


# Skeleton, in bone-code order. (name, parent, local position, rest rotation)
BONES = [
    ("Hips", None, (0, 9.5), 90),
    ("Torso", "Hips", (0.5, 0), 0),
    ("Head", "Torso", (0, 0), 90),
    ("UpperArmFront", "Torso", (5.0, -0.4), -150),
    ("LowerArmFront", "UpperArmFront", (3.0, 0), 20),
    ("HandFront", "LowerArmFront", (3.0, 0), 0),
    ("UpperArmBack", "Torso", (5.0, 0.4), -160),
    ("LowerArmBack", "UpperArmBack", (3.0, 0), 15),
    ("HandBack", "LowerArmBack", (3.0, 0), 0),
    ("ThighFront", "Hips", (-0.5, -0.9), 180),
    ("ShinFront", "ThighFront", (4.5, 0), 0),
    ("FootFront", "ShinFront", (4.5, 0), 90),
    ("ThighBack", "Hips", (-0.5, 0.9), 180),
    ("ShinBack", "ThighBack", (4.5, 0), 0),
    ("FootBack", "ShinBack", (4.5, 0), 90),
]
BONE_INDEX = {b[0]: i for i, b in enumerate(BONES)}

ELEMENT_HUE = {"": 0.08, "F": 0.02, "I": 0.55, "T": 0.14, "P": 0.80, "A": 0.28, "D": 0.72}


def bone_path(name):
    parts = []
    while name:
        parts.append(name)
        if name == "Head":
            parts.append("Neck")  # the neck turns the head's frame so that 90 degrees is upright
        name = next(b[1] for b in BONES if b[0] == name)
    return "Body/Skeleton/" + "/".join(reversed(parts))


def hexcolor(rgb, a=1.0):
    r, g, b = (max(0, min(255, int(round(c * 255)))) for c in rgb)
    return "#%02x%02x%02x%02x" % (r, g, b, int(round(a * 255)))


def rgba(rgb, a=1.0):
    return [round(rgb[0], 3), round(rgb[1], 3), round(rgb[2], 3), a]


def hsv(h, s, v):
    return colorsys.hsv_to_rgb(h % 1.0, max(0, min(1, s)), max(0, min(1, v)))


def write(files, path, data):
    files["Player/" + path] = json.dumps(data, indent=1 if path.endswith(".prefab") or path.endswith(".json") else None) + "\n"


def rect(x0, y0, x1, y1):
    return [[x0, y0], [x1, y0], [x1, y1], [x0, y1]]


def limb(length, w0, w1):
    """A tapering limb along +x from the joint."""
    return [[0, -w0], [length, -w1], [length, w1], [0, w0]]


def sprite(files, path, shapes):
    write(files, path + ".sprite", {"shapes": shapes})
    return "asset:Player/" + path


def poly(points, color):
    return {"polygon": points, "color": color}


def circle(cx, cy, r, color, segments=20):
    return {"center": [cx, cy], "radius": r, "color": color, "segments": segments}


# ---------------------------------------------------------------- body
SKIN = hexcolor((0.93, 0.76, 0.62))
SKIN_DARK = hexcolor((0.80, 0.62, 0.50))
CLOTH = hexcolor((0.30, 0.27, 0.24))


def body_sprites(files):
    s = {}
    s["Hips"] = sprite(files, "Body/Hips", [poly(rect(-0.8, -1.6, 1.2, 1.6), CLOTH)])
    s["Torso"] = sprite(files, "Body/Torso", [poly([[0, -1.5], [5.2, -1.8], [5.6, 1.6], [0, 1.4]], CLOTH)])
    s["Head"] = sprite(files, "Body/Head", [poly(rect(-0.3, -0.6, 0.9, 0.6), SKIN), circle(2.0, 0.1, 1.7, SKIN),
                                     circle(2.3, -1.0, 0.25, hexcolor((0.1, 0.1, 0.1)), 10)])
    for side, col in (("Front", SKIN), ("Back", SKIN_DARK)):
        s["UpperArm" + side] = sprite(files, "Body/UpperArm" + side, [poly(limb(3.0, 0.6, 0.5), col)])
        s["LowerArm" + side] = sprite(files, "Body/LowerArm" + side, [poly(limb(3.0, 0.5, 0.4), col)])
        s["Hand" + side] = sprite(files, "Body/Hand" + side, [circle(0.4, 0, 0.55, col, 12)])
        legcol = CLOTH if side == "Front" else hexcolor((0.24, 0.21, 0.19))
        s["Thigh" + side] = sprite(files, "Body/Thigh" + side, [poly(limb(4.5, 0.9, 0.7), legcol)])
        s["Shin" + side] = sprite(files, "Body/Shin" + side, [poly(limb(4.5, 0.7, 0.55), legcol)])
        s["Foot" + side] = sprite(files, "Body/Foot" + side, [poly([[-0.6, -0.2], [2.2, -0.2], [2.2, 0.4], [0.4, 1.0], [-0.6, 1.0]], legcol)])
    return s


# Drawing order of the parts (back limbs behind the torso, front limbs before it).
ORDER = {"ThighBack": 1, "ShinBack": 1, "FootBack": 1, "UpperArmBack": 2, "LowerArmBack": 2, "HandBack": 2,
         "Hips": 4, "Torso": 5, "Head": 6, "ThighFront": 7, "ShinFront": 7, "FootFront": 7,
         "UpperArmFront": 9, "LowerArmFront": 9, "HandFront": 10}


# ---------------------------------------------------------------- gear
def gear_look(index, element):
    hue = ELEMENT_HUE.get(element, 0.08) + (index * 0.037) % 0.09
    sat = 0.5 + (index % 4) * 0.12
    val = 0.55 + (index % 3) * 0.13
    main = hsv(hue, sat, val)
    trim = hsv(hue + 0.08, min(1, sat + 0.3), min(1, val + 0.3))
    dark = hsv(hue, sat, val * 0.55)
    glow = hsv(hue + 0.02, 0.9, 1.0)
    return main, trim, dark, glow


def armor_template(files, nn, index, element):
    main, trim, dark, glow = gear_look(index, element)
    M, T, D = hexcolor(main), hexcolor(trim), hexcolor(dark)
    style = index % 4
    if index == 0:  # the starter leathers
        M, T, D = hexcolor((0.45, 0.32, 0.2)), hexcolor((0.6, 0.45, 0.3)), hexcolor((0.3, 0.2, 0.12))
    parts = []  # (name, bone code, shapes, order)
    helm = [poly([[0.3, -1.9], [3.9, -2.0], [4.2, 0.2], [3.6, 1.9], [0.3, 2.0]], M)]
    if style == 1:
        helm += [poly([[3.4, 0.6], [5.6, 1.8], [3.8, 1.6]], T), poly([[3.4, -0.6], [5.6, -1.8], [3.8, -1.6]], T)]
    elif style == 2:
        helm += [poly([[3.7, -0.3], [5.2, -0.1], [5.2, 0.1], [3.7, 0.3]], T), circle(4.3, 0, 0.7, T, 14)]
    elif style == 3:
        helm += [poly([[0.2, 1.6], [-1.2, 2.6], [0.8, 2.0]], D)]
    if index == 0:
        helm = [poly([[0.6, -1.8], [3.6, -1.9], [3.9, 1.9], [0.6, 1.8], [-0.6, 2.3]], M)]
    helm.append(poly([[1.2, -1.95], [2.2, -2.05], [2.2, -0.4], [1.2, -0.4]], SKIN))  # face opening
    parts.append(("Helm", BONE_INDEX["Head"], helm, 7))
    chest = [poly([[0.3, -1.9], [5.4, -2.1], [5.8, 1.9], [0.3, 1.7]], M),
             poly([[2.4, -2.0], [3.0, -2.0], [3.2, 1.8], [2.6, 1.8]], T)]
    if style in (1, 3):
        chest.append(circle(4.2, -0.4, 0.6, hexcolor(glow), 12))
    parts.append(("Chest", BONE_INDEX["Torso"], chest, 6))
    # A skirt bound to the hips with the torso as its second bone (code 100 + hips).
    parts.append(("Belt", 100 * BONE_INDEX["Torso"] + BONE_INDEX["Hips"],
                  [poly(rect(-1.6, -1.8, 1.0, 1.8), D), poly(rect(0.4, -1.9, 0.9, 1.9), T)], 5))
    pad = 1.0 + 0.25 * style
    parts.append(("PauldronFront", BONE_INDEX["UpperArmFront"],
                  [poly([[-0.6, -pad], [1.8, -pad * 0.9], [1.8, pad * 0.9], [-0.6, pad]], T)], 11))
    parts.append(("PauldronBack", BONE_INDEX["UpperArmBack"],
                  [poly([[-0.6, -pad], [1.8, -pad * 0.9], [1.8, pad * 0.9], [-0.6, pad]], D)], 3))
    parts.append(("BracerFront", BONE_INDEX["LowerArmFront"], [poly(limb(2.6, 0.65, 0.55), M)], 11))
    parts.append(("BracerBack", BONE_INDEX["LowerArmBack"], [poly(limb(2.6, 0.65, 0.55), D)], 3))
    parts.append(("TassetFront", BONE_INDEX["ThighFront"], [poly(limb(3.6, 1.05, 0.85), M)], 8))
    parts.append(("TassetBack", BONE_INDEX["ThighBack"], [poly(limb(3.6, 1.05, 0.85), D)], 2))
    parts.append(("GreaveFront", BONE_INDEX["ShinFront"], [poly(limb(4.2, 0.85, 0.7), T if style == 2 else M)], 8))
    parts.append(("GreaveBack", BONE_INDEX["ShinBack"], [poly(limb(4.2, 0.85, 0.7), D)], 2))
    boot = [[-0.7, -0.35], [2.5, -0.35], [2.5, 0.5], [0.6, 1.4], [-0.7, 1.4]]
    parts.append(("BootFront", BONE_INDEX["FootFront"], [poly(boot, D)], 8))
    parts.append(("BootBack", BONE_INDEX["FootBack"], [poly(boot, D)], 2))
    children = []
    for name, code, shapes, order in parts:
        children.append({"name": name, "components": [
            {"type": "SpriteRenderer", "fields": {"sortingOrder": order, "sprite": sprite(files, "%s/%s%s" % (nn, nn, name), shapes)}},
            {"type": "SpriteSkin"}]})
    trail_start = rgba(glow, 0.53) if index else [0, 0, 0, 0.53]
    trail_end = rgba(glow, 0.0) if index else [0, 0, 0, 0]
    write(files, "%s/%sArmor.prefab" % (nn, nn), {
        "name": nn + "Armor",
        "components": [{"type": "WearArmor", "fields": {
            "color1": trail_start, "color2": trail_end, "color3": [1, 1, 1, 1],
            "bones": [p[1] for p in parts]}}],
        "children": children})


def weapon_templates(files, nn, index, element):
    main, trim, dark, glow = gear_look(index, element)
    if index == 0:
        main, trim, dark, glow = (0.45, 0.3, 0.18), (0.6, 0.5, 0.35), (0.3, 0.2, 0.1), (1.0, 0.2, 0.2)
    M, T, D = hexcolor(main), hexcolor(trim), hexcolor(dark)
    reach = 4.2 + (index % 3) * 0.5
    curve = 1.4 + (index % 4) * 0.3
    # The bow in the hand's space: the grip at the hand, limbs across the arm's line.
    bow = [poly([[0.2, -0.4], [curve, -reach * 0.5], [curve * 0.6, -reach], [0.0, -reach * 1.02],
                 [curve * 0.2, -reach * 0.5], [-0.2, -0.4]], M),
           poly([[0.2, 0.4], [curve, reach * 0.5], [curve * 0.6, reach], [0.0, reach * 1.02],
                 [curve * 0.2, reach * 0.5], [-0.2, 0.4]], M),
           poly(rect(-0.35, -0.6, 0.45, 0.6), D),
           poly([[-0.02, -reach], [0.04, -reach], [0.04, reach], [-0.02, reach]], hexcolor((0.95, 0.95, 0.9)))]
    if index % 2:
        bow.append(circle(curve * 0.6, -reach, 0.35, T, 10))
        bow.append(circle(curve * 0.6, reach, 0.35, T, 10))
    quiver = [poly(rect(-0.6, 1.2, 4.2, 2.4), D), poly(rect(3.6, 1.0, 4.6, 2.6), T)]
    parts = [("Bow", BONE_INDEX["HandFront"], bow, 12), ("Quiver", BONE_INDEX["Torso"], quiver, 0)]
    write(files, "%s/%sWeapon.prefab" % (nn, nn), {
        "name": nn + "Weapon",
        "components": [{"type": "WearArmor", "fields": {
            "color1": rgba(glow, 1.0) if index else [1, 0, 0, 1],
            "color2": rgba(trim, 1.0) if index else [0, 0, 0, 1],
            "color3": rgba(glow, 1.0) if index else [1, 0, 0, 1],
            "bones": [p[1] for p in parts]}}],
        "children": [{"name": n, "components": [
            {"type": "SpriteRenderer", "fields": {"sortingOrder": o, "sprite": sprite(files, "%s/%s%s" % (nn, nn, n), sh)}},
            {"type": "SpriteSkin"}]} for n, _, sh, o in parts]})

    # The arrow: its up axis points backward, the tip lies 4 units along -up.
    arrow_sprite = sprite(files, "%s/%sArrowSprite" % (nn, nn), [
        poly(rect(-0.12, -3.4, 0.12, 0.6), hexcolor((0.55, 0.4, 0.25))),
        poly([[-0.45, -3.3], [0.45, -3.3], [0, -4.0]], T),
        poly([[-0.5, 0.8], [0, 0.1], [0.5, 0.8], [0, 0.5]], hexcolor(glow))])
    write(files, "%s/%sArrow.prefab" % (nn, nn), {
        "name": nn + "Arrow", "layer": 10, "active": False,
        "components": [
            {"type": "Rigidbody2D", "fields": {"gravityScale": 3, "mass": 0.05, "freezeRotation": True}},
            {"type": "BoxCollider2D", "fields": {"size": [0.6, 3.6], "offset": [0, -2.0]}},
            {"type": "AudioSource", "fields": {"volume": 0.6}},
            {"type": "ArrowMovement", "fields": {
                "baseDamage": 20, "baseCritcalChance": 0.0, "bsaeCriticalDamageMultiper": 0.0, "size": 4,
                "rb": "@:Rigidbody2D", "effect": "@Trail", "hitEffect": "@Hit", "critialEffect": "@Critical",
                "arrowSounds": ["asset:Player/Sounds/Fly0", "asset:Player/Sounds/Fly1", "asset:Player/Sounds/Fly2",
                                "asset:Player/Sounds/Bounce0", "asset:Player/Sounds/Bounce1", "asset:Player/Sounds/Bounce2",
                                "asset:Player/Sounds/Stick0", "asset:Player/Sounds/Stick1", "asset:Player/Sounds/Stick2",
                                "asset:Player/Sounds/Clack"]}}],
        # Over the scenery, the monsters and the hunters for the whole flight and where it sticks.
        "children": [
            {"name": "Sprite", "sortingLayer": "Effects", "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": arrow_sprite, "sortingOrder": 20}}]},
            {"name": "Trail", "sortingLayer": "Effects", "components": [{"type": "TrailRenderer", "fields": {
                "time": 0.25, "startColor": rgba(glow, 0.8), "endColor": rgba(glow, 0.0),
                "startWidth": 0.08, "endWidth": 0.0, "minVertexDistance": 0.05, "sortingOrder": 19}}]},
            {"name": "Hit", "active": False, "sortingLayer": "Effects", "transform": {"position": [0, -4]}, "components": [
                {"type": "ParticleSystem", "fields": burst_fields((1, 1, 0.85), 8, 0.25)}]},
            {"name": "Critical", "active": False, "sortingLayer": "Effects", "transform": {"position": [0, -4]},
             "components": [{"type": "ParticleSystem", "fields": burst_fields((1, 0.35, 0.1), 16, 0.4)}]}]})

    write(files, "%s/%sWC.prefab" % (nn, nn), {
        "name": nn + "WC", "transform": {"position": [3.8, 0]},
        "components": [{"type": "WeaponCharge", "fields": {"chargesEffects": ["@Orb:ParticleSystem", "@Burst:ParticleSystem",
                                                                          "@Glow2a:ParticleSystem", "@Glow2b:ParticleSystem",
                                                                          "@Glow3a:ParticleSystem", "@Glow3b:ParticleSystem"]}}],
        "children": [
            {"name": "Orb", "active": False, "transform": {"scale": [1, 1, 1]}, "components": [
                {"type": "ParticleSystem", "fields": orb_fields(glow, 0.04)}]},
            {"name": "Burst", "active": False, "components": [
                {"type": "ParticleSystem", "fields": burst_fields(glow, 12, 0.3)}]},
            {"name": "Glow2a", "active": False, "components": [{"type": "ParticleSystem", "fields": orb_fields(trim, 0.03)}]},
            {"name": "Glow2b", "active": False, "components": [{"type": "ParticleSystem", "fields": orb_fields(glow, 0.02)}]},
            {"name": "Glow3a", "active": False, "components": [{"type": "ParticleSystem", "fields": orb_fields((1, 1, 1), 0.04)}]},
            {"name": "Glow3b", "active": False, "components": [{"type": "ParticleSystem", "fields": orb_fields(glow, 0.05)}]}]})


def burst_fields(rgb, count, life):
    return {"looping": False, "playOnAwake": False, "duration": life, "startLifetime": life, "startSpeed": 1.5,
            "startSize": 0.06, "startColor": rgba(rgb, 1.0), "emissionRate": 0, "bursts": [{"time": 0, "count": count}],
            "spread": 360, "maxParticles": 40, "sortingOrder": 30}


def orb_fields(rgb, size):
    return {"looping": True, "playOnAwake": False, "duration": 1, "startLifetime": 0.4, "startSpeed": 0.05,
            "startSize": size, "startColor": rgba(rgb, 0.9), "emissionRate": 20, "spread": 360, "maxParticles": 30,
            "shapeRadius": 0.02, "useColorOverLifetime": True,
            "colorOverLifetime": {"colorKeys": [{"color": rgba(rgb), "time": 0}, {"color": [1, 1, 1, 1], "time": 1}],
                                  "alphaKeys": [{"alpha": 1, "time": 0}, {"alpha": 0, "time": 1}]},
            "sortingOrder": 25}


# ---------------------------------------------------------------- the character
def skeleton_node(name, body_sprite):
    b = next(x for x in BONES if x[0] == name)
    children = [skeleton_node(c[0], body_sprite) for c in BONES if c[1] == name]
    if name == "HandFront":
        # The bow-string point rests behind the bow hand.
        children.append({"name": "String", "transform": {"position": [-1.88, -0.3]}})
    node = {"name": name, "transform": {"position": list(b[2]), "rotation": b[3]}}
    if children:
        node["children"] = children
    if name == "Head":
        return {"name": "Neck", "transform": {"position": [6.2, 0], "rotation": -90}, "children": [node]}
    return node


def player_prefab(files, body):
    parts = []
    for name, _, _, _ in BONES:
        parts.append({"name": name, "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": body[name], "sortingOrder": ORDER[name]}},
            {"type": "SpriteSkin", "fields": {"rootBone": "@" + bone_path(name)}}]})
    glow_children = []
    for i, rgb in enumerate([(1, 1, 1), (1, 0.3, 0.3), (1, 0.8, 0.2)]):
        glow_children.append({"name": "Glow%d" % i, "components": [
            {"type": "ParticleSystem", "fields": dict(orb_fields(rgb, 0.03), playOnAwake=True)}]})
    rig_poses = [  # pull origin, pull target, weapon origin, weapon target, in the aiming holder's space
        ("PullOriginPose", [-0.8, 0.3]), ("PullTargetPose", [1.4, 0.0]),
        ("WeaponOriginPose", [1.5, 0.0]), ("WeaponTargetPose", [5.7, 0.0])]
    sound = lambda n: "asset:Player/Sounds/" + n
    prefab = {
        "name": "Player", "layer": 8, "sortingLayer": "Player",
        "components": [
            {"type": "NetworkIdentity"},
            {"type": "Rigidbody2D", "fields": {"gravityScale": 3, "mass": 1, "freezeRotation": True}},
            {"type": "BoxCollider2D", "fields": {"size": [5, 18], "offset": [0, 9]}},
            {"type": "CharacterController2D", "fields": {"m_JumpForce": 500, "m_RollForce": 9, "m_MovementSmoothing": 0.05}},
            {"type": "Animator", "fields": {"controller": "asset:Player/PlayerAnimator"}},
            {"type": "PlayerState", "fields": {
                "skeleton": ["@" + bone_path(b[0]) for b in BONES],
                "invulnerableTimeHeavy": 1.2, "invulnerableTimeLight": 0.6,
                "damageTriggers": ["@Body/HurtBoxes/Upper", "@Body/HurtBoxes/Lower"],
                "poisonEffect": "@Effects/PoisonCloud", "sunnedSEffect": "@Effects/StunStars"}},
            {"type": "CorvaneTouchSyn"},
            {"type": "PlayerMovement", "fields": {
                "controller": "@:CharacterController2D", "animator": "@:Animator", "playerstate": "@:PlayerState",
                "remoteTouch": "@:CorvaneTouchSyn", "shadow": "@Effects/Shadow:PositionConstraint",
                "frontleg": "@Effects/FrontDust:ParticleSystem", "backleg": "@Effects/BackDust:ParticleSystem",
                "trail": "@Effects/Trail:TrailRenderer", "arrowTrajectory": "@Effects/Trajectory:LineRenderer",
                "audioSource": ["@Effects/Audio/FrontStep:AudioSource", "@Effects/Audio/BackStep:AudioSource",
                                "@Effects/Audio/Jump:AudioSource", "@Effects/Audio/Roll:AudioSource",
                                "@Effects/Audio/Bow:AudioSource"],
                "stepSounds": [sound("Step%d" % i) for i in range(5)],
                "attackSounds": [sound(n) for n in ("Pull0", "Pull1", "Pull2", "Release0", "Release1", "Release2",
                                                    "Charge2", "Charge3")],
                "shootingHandPos": "@" + bone_path("HandBack"),
                "weaponStringPos": "@" + bone_path("HandFront") + "/String",
                "arrowEffect": "@Rig/AimHolder/Arrows/ArrowGlow",
                "arrows": ["@Rig/AimHolder/Arrows/Arrow0", "@Rig/AimHolder/Arrows/Arrow1", "@Rig/AimHolder/Arrows/Arrow2"],
                "solverWeaponTarget": "@Rig/WeaponTarget", "solverPullTarget": "@Rig/PullTarget",
                "weaponOrigin": "@Rig/WeaponOrigin", "pullOrigin": "@Rig/PullOrigin",
                "head": "@" + bone_path("Head"), "attackPosHolder": "@Rig/AimHolder",
                "attackPoses": ["@Rig/AimHolder/" + n for n, _ in rig_poses],
                "sovlerWeapon": "@Rig/WeaponSolver:TwoBoneIkSolver", "solverPull": "@Rig/PullSolver:TwoBoneIkSolver",
                "num_arrow_prepare": 3}}],
        "children": [
            {"name": "Body", "children": [
                {"name": "Skeleton", "children": [skeleton_node("Hips", body)]},
                {"name": "Parts", "children": parts},
                # Hurt boxes: what monster attacks touch (head and body, legs). On the "Player" layer
                # and a little wider than the body's box, so that a beam's ray meets them first.
                {"name": "HurtBoxes", "children": [
                    {"name": "Upper", "layer": 8, "components": [
                        {"type": "BoxCollider2D", "fields": {"size": [5.6, 9.8], "offset": [0, 13.5], "isTrigger": True}},
                        {"type": "PlayerDamageTrigger", "fields": {"player": "@:PlayerState"}}]},
                    {"name": "Lower", "layer": 8, "components": [
                        {"type": "BoxCollider2D", "fields": {"size": [5.6, 8.6], "offset": [0, 4.4], "isTrigger": True}},
                        {"type": "PlayerDamageTrigger", "fields": {"player": "@:PlayerState"}}]}]}]},
            {"name": "Effects", "children": [
                {"name": "Shadow", "components": [
                    {"type": "SpriteRenderer", "fields": {"sortingOrder": -5, "sprite": sprite(files, "Fx/Shadow", [
                        {"center": [0, 0], "radius": 3.2, "color": "#00000055", "segments": 24}])}},
                    {"type": "PositionConstraint", "fields": {"freezeY": True, "freezeX": False}}],
                 "transform": {"scale": [1, 0.25, 1]}},
                {"name": "FrontDust", "transform": {"position": [1.5, 0.2]}, "components": [
                    {"type": "ParticleSystem", "fields": burst_fields((0.75, 0.68, 0.55), 5, 0.35)}]},
                {"name": "BackDust", "transform": {"position": [-1.5, 0.2]}, "components": [
                    {"type": "ParticleSystem", "fields": burst_fields((0.75, 0.68, 0.55), 5, 0.35)}]},
                {"name": "Trail", "transform": {"position": [0, 9]}, "components": [
                    {"type": "TrailRenderer", "fields": {"time": 0.3, "startColor": [0, 0, 0, 0.53], "endColor": [0, 0, 0, 0],
                                                         "startWidth": 0.6, "endWidth": 0.0, "minVertexDistance": 0.1}}]},
                {"name": "Trajectory", "active": False, "components": [
                    {"type": "LineRenderer", "fields": {
                        "useWorldSpace": True, "startWidth": 0.16, "endWidth": 0.09,
                        # A dark rim keeps the line readable on snow and sand as on night maps.
                        "edgeWidth": 0.09, "edgeColor": rgba((0.05, 0.04, 0.08), 0.95)}}]},
                {"name": "Audio", "children": [
                    {"name": n, "components": [{"type": "AudioSource", "fields": dict(
                        {"volume": 0.7}, **({"clip": sound(n)} if n in ("Jump", "Roll") else {}))}]}
                    for n in ("FrontStep", "BackStep", "Jump", "Roll", "Bow")]},
                # Status effects, shown while poisoned or stunned, over the world and the monsters.
                {"name": "PoisonCloud", "active": False, "sortingLayer": "Effects", "transform": {"position": [0, 9]},
                 "components": [
                    {"type": "ParticleSystem", "fields": {
                        "looping": True, "playOnAwake": True, "duration": 1, "startLifetime": 0.9, "startSpeed": 2.5,
                        "startSize": 0.12, "startColor": rgba((0.45, 0.85, 0.25), 0.8), "emissionRate": 14, "angle": 90,
                        "spread": 60, "shapeRadius": 2.5, "gravityModifier": -0.05, "maxParticles": 40,
                        "useColorOverLifetime": True,
                        "colorOverLifetime": {"colorKeys": [{"color": rgba((0.45, 0.85, 0.25)), "time": 0},
                                                            {"color": rgba((0.3, 0.5, 0.2)), "time": 1}],
                                              "alphaKeys": [{"alpha": 0.8, "time": 0}, {"alpha": 0, "time": 1}]},
                        "sortingOrder": 26}}]},
                {"name": "StunStars", "active": False, "sortingLayer": "Effects", "transform": {"position": [0, 20]},
                 "components": [
                    {"type": "SpriteRenderer", "fields": {"sortingOrder": 27, "sprite": sprite(files, "Fx/StunStars", [
                        poly([[-2.6, 0.3], [-2.3, 0.3], [-2.2, 0.6], [-2.1, 0.3], [-1.8, 0.3], [-2.05, 0.1], [-1.95, -0.2],
                              [-2.2, 0], [-2.45, -0.2], [-2.35, 0.1]], hexcolor((1, 0.9, 0.2))),
                        poly([[-0.3, 0.9], [0, 0.9], [0.1, 1.2], [0.2, 0.9], [0.5, 0.9], [0.25, 0.7], [0.35, 0.4],
                              [0.1, 0.6], [-0.15, 0.4], [-0.05, 0.7]], hexcolor((1, 0.9, 0.2))),
                        poly([[1.8, 0.3], [2.1, 0.3], [2.2, 0.6], [2.3, 0.3], [2.6, 0.3], [2.35, 0.1], [2.45, -0.2],
                              [2.2, 0], [1.95, -0.2], [2.05, 0.1]], hexcolor((1, 0.9, 0.2)))])}},
                    {"type": "ParticleSystem", "fields": {
                        "looping": True, "playOnAwake": True, "duration": 1, "startLifetime": 0.5, "startSpeed": 0.8,
                        "startSize": 0.08, "startColor": rgba((1, 0.95, 0.5), 1.0), "emissionRate": 8, "spread": 360,
                        "shapeRadius": 2.4, "maxParticles": 20, "sortingOrder": 27}}]}]},
            {"name": "Rig", "children": [
                {"name": "AimHolder", "transform": {"position": [0.4, 15.0]}, "children": [
                    {"name": n, "transform": {"position": p}} for n, p in rig_poses] + [
                    {"name": "Arrows", "transform": {"position": [2.6, 0]}, "children": [
                        {"name": "Arrow0", "active": False, "transform": {"rotation": 90}, "components": [
                            {"type": "SpriteRenderer", "fields": {"sprite": "asset:Player/00/00ArrowSprite", "sortingOrder": 13}}]},
                        {"name": "Arrow1", "active": False, "transform": {"position": [-0.6, -0.5], "rotation": 100}, "components": [
                            {"type": "SpriteRenderer", "fields": {"sprite": "asset:Player/00/00ArrowSprite", "sortingOrder": 1}}]},
                        {"name": "Arrow2", "active": False, "transform": {"position": [-0.6, 0.5], "rotation": 80}, "components": [
                            {"type": "SpriteRenderer", "fields": {"sprite": "asset:Player/00/00ArrowSprite", "sortingOrder": 1}}]},
                        {"name": "ArrowGlow", "active": False, "transform": {"position": [3.6, 0]}, "children": glow_children}]}]},
                {"name": "PullOrigin", "transform": {"position": [-0.4, 15.3]}},
                {"name": "PullTarget", "transform": {"position": [1.2, 10.2]}},
                {"name": "WeaponOrigin", "transform": {"position": [1.9, 15.0]}},
                {"name": "WeaponTarget", "transform": {"position": [2.2, 10.4]}},
                {"name": "WeaponSolver", "components": [{"type": "TwoBoneIkSolver", "fields": {
                    "effector": "@" + bone_path("HandFront"), "target": "@Rig/WeaponTarget"}}]},
                {"name": "PullSolver", "components": [{"type": "TwoBoneIkSolver", "fields": {
                    "effector": "@" + bone_path("HandBack"), "target": "@Rig/PullTarget", "flip": True}}]}]}
        ]}
    write(files, "Player.prefab", prefab)


# ---------------------------------------------------------------- animation
def track(path, rotation=None, position=None):
    t = {"path": path}
    if rotation:
        t["rotation"] = rotation
    if position:
        t["position"] = position
    return t


def rest(name):
    return next(b[3] for b in BONES if b[0] == name)


def legs(length, swing, phase=0.0):
    """A walk cycle of both legs: thighs swing opposite, shins bend on the way forward."""
    def keys(base, amp, shift):
        n = 4
        out = []
        for k in range(n + 1):
            t = round(length * k / n, 4)
            s = [0, 1, 0, -1, 0][(k + shift) % 4] if k < n else [0, 1, 0, -1, 0][shift % 4]
            out.append([t, base + amp * s])
        return out
    return [track(bone_path("ThighFront"), keys(rest("ThighFront"), swing, 0)),
            track(bone_path("ThighBack"), keys(rest("ThighBack"), swing, 2)),
            track(bone_path("ShinFront"), keys(0, -swing * 0.8, 1)),
            track(bone_path("ShinBack"), keys(0, -swing * 0.8, 3))]


def still_legs():
    return [track(bone_path(n), [[0, rest(n)]]) for n in ("ThighFront", "ThighBack", "ShinFront", "ShinBack", "Torso", "Hips")]


def rig_rest():
    return [track("Rig/WeaponTarget", position=[[0, 2.2, 10.4]]), track("Rig/PullTarget", position=[[0, 1.2, 10.2]]),
            track(bone_path("Head"), [[0, 90]]), track("Rig/AimHolder", [[0, 0]])]


def aim_pose(length):
    return [track("Rig/WeaponTarget", position=[[0, 3.8, 12.5], [length, 6.1, 15.0]]),
            track("Rig/PullTarget", position=[[0, 2.4, 12.8], [length, 1.8, 15.0]])]


def controller(files):
    P = lambda n, t="bool": {"name": n, "type": t}
    params = [P(n) for n in ("Back", "Jump", "Roll", "PrepareAttack", "FastAttack", "Attack", "ReadyAttack",
                             "Tired", "FastTurn", "Flinch", "Down", "Die")] + [P("RunningSpeed", "float")]
    ev = lambda t, cue, arg=None: dict({"time": t, "cue": cue}, **({"arg": arg} if arg is not None else {}))
    clips = [
        {"name": "Idle", "length": 1.2, "loop": True, "bones": still_legs() + rig_rest() + [
            track(bone_path("Torso"), [[0, 0], [0.6, 2], [1.2, 0]])]},
        {"name": "Walk", "length": 0.6, "loop": True, "events": [ev(0.1, "playLegParticle", 0), ev(0.4, "playLegParticle", 1)],
         "bones": legs(0.6, 22) + rig_rest()},
        {"name": "Run", "length": 0.4, "loop": True, "events": [ev(0.05, "playLegParticle", 0), ev(0.25, "playLegParticle", 1)],
         "bones": legs(0.4, 38) + rig_rest() + [track(bone_path("Torso"), [[0, -12]])]},
        {"name": "BackWalk", "length": 0.8, "loop": True, "events": [ev(0.2, "playLegParticle", 1), ev(0.6, "playLegParticle", 0)],
         "bones": legs(0.8, -16) + rig_rest() + [track(bone_path("Torso"), [[0, 6]])]},
        {"name": "Turn", "length": 0.3, "events": [ev(0.0, "changeCameraBias"), ev(0.2, "turn")],
         "bones": still_legs() + [track(bone_path("Torso"), [[0, 0], [0.15, 10], [0.3, 0]])]},
        {"name": "Roll", "length": 0.5, "events": [ev(0.02, "Roll"), ev(0.48, "RollFinish")],
         "bones": [track(bone_path("Hips"), [[0, 90], [0.25, 270], [0.5, 450]], [[0, 0, 9.5], [0.25, 0, 5], [0.5, 0, 9.5]]),
                   track(bone_path("ThighFront"), [[0, 120]]), track(bone_path("ThighBack"), [[0, 130]]),
                   track(bone_path("ShinFront"), [[0, 90]]), track(bone_path("ShinBack"), [[0, 90]])]},
        {"name": "Jump", "length": 0.7, "events": [ev(0.05, "Jump"), ev(0.68, "finishJump")],
         "bones": [track(bone_path("ThighFront"), [[0, 180], [0.2, 140], [0.6, 170]]),
                   track(bone_path("ShinFront"), [[0, 0], [0.2, 60], [0.6, 10]]),
                   track(bone_path("ThighBack"), [[0, 180], [0.2, 200], [0.6, 185]]),
                   track(bone_path("ShinBack"), [[0, 0], [0.2, 40], [0.6, 5]])]},
        {"name": "PrepareDraw", "length": 0.5, "events": [ev(0.08, "prepareArrows", 1), ev(0.3, "prepareArrows", 0),
                                                          ev(0.32, "pullWeapon"), ev(0.5, "readyArrowAttack")],
         "bones": aim_pose(0.5) + still_legs()},
        {"name": "FastDraw", "length": 0.2, "events": [ev(0.0, "prepareArrows", 0), ev(0.02, "pullWeapon"),
                                                       ev(0.2, "readyArrowAttack")],
         "bones": aim_pose(0.2) + still_legs()},
        {"name": "ReadyDraw", "length": 1.0, "loop": True, "bones": []},
        {"name": "FastTurn", "length": 0.25, "events": [ev(0.1, "turn"), ev(0.25, "fastTurnEnd")], "bones": []},
        {"name": "Release", "length": 0.35, "events": [ev(0.0, "releaseArrow"), ev(0.35, "finishAttack")],
         "bones": [track("Rig/PullTarget", position=[[0, 1.8, 15.0], [0.1, 0.2, 14.8], [0.35, 1.2, 11.0]])]},
        {"name": "Flinch", "length": 0.45, "events": [ev(0.45, "flinchFinish")],
         "bones": [track(bone_path("Torso"), [[0, 0], [0.1, 18], [0.45, 0]])] + still_legs()[:4]},
        {"name": "Down", "length": 1.3, "events": [ev(1.3, "flinchFinish")],
         "bones": [track(bone_path("Hips"), [[0, 90], [0.3, 175], [1.0, 175], [1.3, 90]],
                         [[0, 0, 9.5], [0.3, -3, 2.5], [1.0, -3, 2.5], [1.3, 0, 9.5]])]},
        {"name": "Tired", "length": 1.0, "loop": True,
         "bones": [track(bone_path("Torso"), [[0, -25], [0.5, -30], [1.0, -25]]),
                   track(bone_path("Head"), [[0, 70]])] + still_legs()[:4]},
        {"name": "Die", "length": 0.8,
         "bones": [track(bone_path("Hips"), [[0, 90], [0.8, 180]], [[0, 0, 9.5], [0.8, -4, 2.0]])]},
    ]
    states = [{"name": c["name"], "clip": c["name"]} for c in clips]
    B = lambda p, v: {"param": p, "equals": v}
    F = lambda p, op, v: {"param": p, op: v}
    T = lambda a, b, conds=None, exit=None: dict({"from": a, "to": b}, **({"conditions": conds} if conds else {}),
                                                 **({"exitTime": exit} if exit is not None else {}))
    not_busy = [B("PrepareAttack", False), B("FastAttack", False)]
    moves = ["Idle", "Walk", "Run", "BackWalk"]
    transitions = [
        T("*", "Die", [B("Die", True)]),
        T("*", "Down", [B("Down", True), B("Die", False)]),
        T("*", "Flinch", [B("Flinch", True), B("Die", False)]),
        T("*", "Roll", [B("Roll", True), B("Die", False)]),
        T("*", "Jump", [B("Jump", True), B("Die", False), B("Roll", False)]),
    ]
    for m in moves:
        transitions += [T(m, "PrepareDraw", [B("PrepareAttack", True)]), T(m, "FastDraw", [B("FastAttack", True)]),
                        T(m, "Tired", [B("Tired", True)] + not_busy)]
    transitions += [
        T("Idle", "Turn", [B("Back", True), F("RunningSpeed", "greater", 10.5)]),
        T("BackWalk", "Turn", [F("RunningSpeed", "greater", 10.5)]),
        T("Idle", "BackWalk", [B("Back", True), F("RunningSpeed", "greater", 1)]),
        T("Idle", "Run", [B("Back", False), F("RunningSpeed", "greater", 30)]),
        T("Idle", "Walk", [B("Back", False), F("RunningSpeed", "greater", 1)]),
        T("Walk", "Run", [F("RunningSpeed", "greater", 30)]),
        T("Walk", "Idle", [F("RunningSpeed", "less", 1)]),
        T("Walk", "BackWalk", [B("Back", True)]),
        T("Run", "Walk", [F("RunningSpeed", "less", 30)]),
        T("Run", "BackWalk", [B("Back", True)]),
        T("BackWalk", "Idle", [F("RunningSpeed", "less", 1)]),
        T("BackWalk", "Walk", [B("Back", False)]),
        T("Turn", "Idle", exit=1),
        T("PrepareDraw", "ReadyDraw", exit=1),
        T("FastDraw", "ReadyDraw", exit=1),
        T("ReadyDraw", "Release", [B("Attack", True)]),
        T("ReadyDraw", "FastTurn", [B("FastTurn", True)]),
        T("FastTurn", "ReadyDraw", exit=1),
        T("Release", "Idle", exit=1),
        T("Flinch", "Idle", exit=1),
        T("Down", "Idle", exit=1),
        T("Roll", "Idle", exit=1),
        T("Jump", "Idle", exit=1),
        T("Tired", "Idle", [B("Tired", False)]),
    ]
    write(files, "PlayerAnimator.json", {"parameters": params, "clips": clips, "states": states, "defaultState": "Idle",
                                  "transitions": transitions})


# ---------------------------------------------------------------- sounds
def sounds(files):
    def s(name, layers, length):
        write(files, "Sounds/%s.sound" % name, {"sampleRate": 22050, "length": length, "seed": sum(map(ord, name)) % 1000 + 1,
                                         "layers": layers})
    for i in range(5):
        s("Step%d" % i, [{"wave": "noise", "amplitude": 0.25, "length": 0.06 + 0.01 * i,
                          "envelope": {"attack": 0.002, "decay": 0.04, "sustain": 0.2, "release": 0.02}},
                         {"wave": "sine", "frequency": 90 + 12 * i, "frequencyEnd": 60, "amplitude": 0.2, "length": 0.08}], 0.12)
    s("Jump", [{"wave": "noise", "amplitude": 0.2, "length": 0.12}, {"wave": "triangle", "frequency": 180, "frequencyEnd": 320,
                                                                      "amplitude": 0.2, "length": 0.15}], 0.2)
    s("Roll", [{"wave": "noise", "amplitude": 0.25, "length": 0.35, "envelope": {"attack": 0.05, "decay": 0.1, "sustain": 0.6, "release": 0.15}}], 0.4)
    for i in range(3):
        s("Pull%d" % i, [{"wave": "saw", "frequency": 140 + 20 * i, "frequencyEnd": 260 + 20 * i, "amplitude": 0.15, "length": 0.35}], 0.4)
        s("Release%d" % i, [{"wave": "noise", "amplitude": 0.3, "length": 0.08},
                            {"wave": "triangle", "frequency": 420 + 40 * i, "frequencyEnd": 180, "amplitude": 0.3, "length": 0.12}], 0.2)
        s("Fly%d" % i, [{"wave": "noise", "amplitude": 0.12, "length": 0.3,
                         "envelope": {"attack": 0.05, "decay": 0.1, "sustain": 0.5, "release": 0.1}}], 0.3)
        s("Bounce%d" % i, [{"wave": "square", "frequency": 900 + 120 * i, "frequencyEnd": 500, "amplitude": 0.15, "length": 0.06}], 0.1)
        s("Stick%d" % i, [{"wave": "noise", "amplitude": 0.3, "length": 0.05},
                          {"wave": "sine", "frequency": 160 + 15 * i, "amplitude": 0.3, "length": 0.1}], 0.15)
    s("Clack", [{"wave": "square", "frequency": 1400, "frequencyEnd": 900, "amplitude": 0.15, "length": 0.04}], 0.06)
    s("Charge2", [{"wave": "sine", "frequency": 660, "frequencyEnd": 880, "amplitude": 0.25, "length": 0.25}], 0.3)
    s("Charge3", [{"wave": "sine", "frequency": 880, "frequencyEnd": 1320, "amplitude": 0.25, "length": 0.3},
                  {"wave": "triangle", "frequency": 1320, "amplitude": 0.1, "start": 0.1, "length": 0.2}], 0.35)


# ---------------------------------------------------------------- the equipment info panel
ICON_COLORS = [("F", (0.95, 0.35, 0.15)), ("I", (0.45, 0.8, 1.0)), ("T", (1.0, 0.85, 0.2)),
               ("P", (0.7, 0.3, 0.9)), ("A", (0.5, 0.9, 0.3)), ("D", (0.35, 0.25, 0.5))]


def icons(files):
    paths = []
    for letter, rgb in ICON_COLORS:  # shields for defences
        paths.append(sprite(files, "Icons/Defence" + letter, [
            poly([[-0.5, 0.5], [0.5, 0.5], [0.45, -0.1], [0, -0.55], [-0.45, -0.1]], hexcolor(rgb)),
            poly([[-0.3, 0.35], [0.3, 0.35], [0.27, -0.05], [0, -0.35], [-0.27, -0.05]], hexcolor(rgb, 0.5))]))
    for letter, rgb in ICON_COLORS:  # arrowheads for damages
        paths.append(sprite(files, "Icons/Attack" + letter, [
            poly([[0, 0.55], [0.4, -0.1], [0.12, -0.05], [0.12, -0.55], [-0.12, -0.55], [-0.12, -0.05], [-0.4, -0.1]],
                 hexcolor(rgb))]))
    sprite(files, "Icons/Defence", [poly([[-0.5, 0.5], [0.5, 0.5], [0.45, -0.1], [0, -0.55], [-0.45, -0.1]], "#c8c8c8")])
    sprite(files, "Icons/Attack", [poly([[0, 0.55], [0.4, -0.1], [0.12, -0.05], [0.12, -0.55], [-0.12, -0.55],
                                  [-0.12, -0.05], [-0.4, -0.1]], "#c8c8c8")])
    return paths


# ---------------------------------------------------------------- equipment icons
# The panels index the icons of Player/Equip by equipment index: armour i at i, bow i at
# MAX_EQUIPMENT + i, so every armour place up to the bows has an icon, owned by a set or not.
MAX_EQUIPMENT = 51
CLEAR = "#00000000"


def square():
    return poly(rect(-0.5, -0.5, 0.5, 0.5), CLEAR)  # keeps the icon square when stretched


def armor_icon(index, element, known):
    if not known:
        return [square(), poly([[-0.3, 0.3], [0.3, 0.3], [0.22, -0.3], [0, -0.4], [-0.22, -0.3]], "#33465f")]
    main, trim, dark, glow = gear_look(index, element)
    M, T, D = hexcolor(main), hexcolor(trim), hexcolor(dark)
    if index == 0:
        M, T, D = hexcolor((0.45, 0.32, 0.2)), hexcolor((0.6, 0.45, 0.3)), hexcolor((0.3, 0.2, 0.12))
    style = index % 4
    shapes = [square(),
              # breastplate with shoulders, a trim down the middle and a belt
              poly([[-0.42, 0.16], [-0.2, 0.24], [0, 0.14], [0.2, 0.24], [0.42, 0.16], [0.34, -0.12], [0.26, -0.42],
                    [-0.26, -0.42], [-0.34, -0.12]], M),
              poly([[-0.05, 0.16], [0.05, 0.16], [0.05, -0.42], [-0.05, -0.42]], T),
              poly([[-0.28, -0.3], [0.28, -0.3], [0.27, -0.38], [-0.27, -0.38]], D),
              # helm above it
              poly([[-0.2, 0.22], [0.2, 0.22], [0.22, 0.4], [0.1, 0.5], [-0.1, 0.5], [-0.22, 0.4]], D),
              poly([[-0.1, 0.26], [0.1, 0.26], [0.1, 0.36], [-0.1, 0.36]], hexcolor((0.93, 0.76, 0.62)))]
    if style == 1:
        shapes += [poly([[0.2, 0.42], [0.38, 0.54], [0.24, 0.36]], T), poly([[-0.2, 0.42], [-0.24, 0.36], [-0.38, 0.54]], T)]
    if style in (1, 3):
        shapes.append(circle(0, -0.05, 0.07, hexcolor(glow), 12))
    return shapes


def bow_icon(index, element, known):
    if not known:
        return [square(), poly([[-0.04, -0.4], [0.04, -0.4], [0.04, 0.4], [-0.04, 0.4]], "#33465f")]
    main, trim, dark, glow = gear_look(index, element)
    if index == 0:
        main, trim, dark, glow = (0.45, 0.3, 0.18), (0.6, 0.5, 0.35), (0.3, 0.2, 0.1), (1.0, 0.2, 0.2)
    M, T, D = hexcolor(main), hexcolor(trim), hexcolor(dark)
    bend = 0.16 + (index % 4) * 0.03
    # Two limbs bowed to the left of the string, the grip between them.
    upper = [[-0.06, 0.04], [-0.26 - bend, 0.2], [-0.16, 0.44], [-0.04, 0.48], [-0.1, 0.42], [-0.2 - bend * 0.6, 0.2],
             [-0.02, 0.06]]
    lower = [[x, -y] for x, y in reversed(upper)]
    shapes = [square(), poly([[0.0, -0.47], [0.025, -0.47], [0.025, 0.47], [0.0, 0.47]], "#f2f0e6"),
              poly(upper, M), poly(lower, M), poly(rect(-0.1, -0.09, 0.02, 0.09), D)]
    if index % 2:
        shapes += [circle(-0.06, 0.46, 0.05, T, 10), circle(-0.06, -0.46, 0.05, T, 10)]
    # an arrow across, the element's glow at its head
    shapes += [poly([[-0.36, -0.012], [0.3, -0.012], [0.3, 0.012], [-0.36, 0.012]], "#b08c60"),
               poly([[0.3, -0.05], [0.42, 0], [0.3, 0.05]], hexcolor(glow))]
    return shapes


def equipment_icons(files, roster, elements):
    known = {rec["Index"] for rec in roster}
    for i in range(MAX_EQUIPMENT):
        sprite(files, "Equip/%d" % i, armor_icon(i, elements.get(i, ""), i in known))
    for i in range(max(known) + 1):
        sprite(files, "Equip/%d" % (MAX_EQUIPMENT + i), bow_icon(i, elements.get(i, ""), i in known))


def rect_fields(pos, size, anchor=(0, 1), pivot=(0, 1)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
                                                "sizeDelta": list(size)}}


def info_row(name, y, icon, value="0"):
    return {"name": name, "transform": {"position": [0, y]}, "components": [
        rect_fields((0, y), (48, 48)), {"type": "Image", "fields": {"sprite": icon}}],
        "children": [{"name": "Value", "transform": {"position": [60, 0]}, "components": [
            rect_fields((60, 0), (160, 48)),
            {"type": "Text", "fields": {"text": value, "fontSize": 34, "color": "#ffffff", "alignment": "middle-left"}}]}]}


def state_display(files, icon_paths):
    defence = [info_row("Defence", 0, "asset:Player/Icons/Defence")]
    defence += [info_row("Element%d" % k, -60 * k, icon_paths[0]) for k in range(1, 6)]
    defence.append({"name": "SetBonus", "transform": {"position": [0, -360]}, "components": [
        rect_fields((0, -360), (420, 48)),
        {"type": "Text", "fields": {"text": "", "fontSize": 30, "color": "#ffffff", "alignment": "middle-left"}}]})
    attack = [info_row("Attack", 0, "asset:Player/Icons/Attack")]
    attack += [info_row("Element%d" % k, -60 * k, icon_paths[6]) for k in range(1, 3)]
    write(files, "StateDisplay.prefab", {
        "name": "StateDisplay",
        "components": [rect_fields((0, 0), (520, 420), (0.5, 0.5), (0.5, 0.5)),
                       {"type": "StateDisplay", "fields": {"defenceInfo": "@DefenceInfo", "attackInfo": "@AttackInfo",
                                                           "icons": icon_paths}}],
        "children": [
            {"name": "DefenceInfo", "transform": {"position": [-250, 200]}, "components": [rect_fields((-250, 200), (240, 420))],
             "children": defence},
            {"name": "AttackInfo", "transform": {"position": [20, 200]}, "components": [rect_fields((20, 200), (240, 200))],
             "children": attack}]})


def build(assets):
    with open(os.path.join(assets, "OtherItems", "ArmorInfo1.json"), encoding="utf-8") as f:
        roster = json.load(f)["Monsters"]
    elements = {}
    monsters_file = os.path.join(assets, "OtherItems", "MonsterRoster.json")
    if os.path.exists(monsters_file):
        with open(monsters_file, encoding="utf-8") as f:
            for m in json.load(f)["Monsters"]:
                gear = m.get("Craftable", 0)
                if gear:
                    elements[gear] = m.get("element", "")
    for rec in roster:
        # The element of a set shows in its defence text when it has one.
        d = rec["Defence"].split("|")
        if len(d) > 1:
            elements[rec["Index"]] = d[1].split("-")[0]
    files = {}
    body = body_sprites(files)
    for rec in roster:
        i = rec["Index"]
        nn = "%02d" % i
        armor_template(files, nn, i, elements.get(i, ""))
        weapon_templates(files, nn, i, elements.get(i, ""))
    equipment_icons(files, roster, elements)
    player_prefab(files, body)
    state_display(files, icons(files))
    controller(files)
    sounds(files)
    return files


if __name__ == "__main__":
    sys.exit(generated_assets.main(__doc__, build, ["Player"], "tools/playerart/generate.py"))
