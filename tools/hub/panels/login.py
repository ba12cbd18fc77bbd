"""Menu 10, the login menu. Its first page offers the four languages; then the three start
choices (guest, log in, register); the forms' fields, submit controls, back control and error
bubble (child 0 its text) are switched by the menu's component. Each field is a text entry whose
children come in a fixed order: 0 its caption (to its left), 1 the typed text, 2 the focus ring;
the bubble becomes child 3 of the field it speaks of, to its right. The profile choice stands in
for the login form when the account's stored profile is blank and this phone's is not."""
from kit import (AMBER_LIGHT, BODY, HOME, INK, INK_DARK, INK_DIM, SMALL, TITLE, button, call, image, label, node, poly,
                 rounded, s, sound)
from panels.common import card_node, menu_panel
from panels.settings import languages

LOGIN = "@Login:loginMenu"
FIELD_X, FIELD_W, FIELD_H = -70, 520, 64
BUBBLE_X, BUBBLE_W, BUBBLE_H = 372, 330, 112


def field(kit, name, caption, y, limit, password=False):
    path = "@Login/" + name
    entry = {"type": "TextField", "fields": {
        "textComponent": path + "/Text:Text", "focusMark": path + "/Focus",
        "maxLength": limit, "password": password}}
    return node(name, (FIELD_X, y), (FIELD_W, FIELD_H), [image(kit.well(FIELD_W, FIELD_H)), entry], [
        label("Label", caption, (-FIELD_W / 2 - 112, 0), (200, 34), BODY, INK_DIM, "middle-right"),
        label("Text", "", (0, 0), (FIELD_W - 40, 34), BODY, INK, "middle-left"),
        node("Focus", None, (FIELD_W, FIELD_H),
             [image(kit.outline("FieldFocus", FIELD_W, FIELD_H, 3, AMBER_LIGHT), raycast=False)], active=False)],
        active=False)


def choice(kit, name, caption, pos, kind="slate", bindings=(), active=True, size=(440, 76)):
    return node(name, pos, size, [image(kit.button(size[0], size[1], kind)), button(*bindings, sound(1))], [
        label("Label", caption, (0, 0), (size[0] - 20, 36), BODY, INK_DARK if kind == "amber" else INK)], active=active)


def bubble(kit):
    """A dark red callout whose tail points left, at the field it stands beside."""
    W, H, tail = s(BUBBLE_W), s(BUBBLE_H), s(22)
    body = rounded(-W / 2 + tail, -H / 2, W - tail, H, s(12))
    inner = rounded(-W / 2 + tail + s(2), -H / 2 + s(2), W - tail - s(4), H - s(4), s(10))
    point = [[-W / 2 + tail + s(1), s(14)], [-W / 2, 0], [-W / 2 + tail + s(1), -s(14)]]
    shapes = [poly(body, "#f07a6a"), poly(point, "#f07a6a"), poly(inner, "#2a1418")]
    return kit.sprite("LoginBubble", shapes)


def profile_choice(kit):
    return dict(card_node(kit, "ProfileChoice", (0, -36), (760, 380), [
        label("Caption", "Which progress do you keep?", (0, 130), (700, 48), TITLE, INK),
        label("Text", "This account has no saved progress yet, but this phone has.", (0, 40), (660, 90), BODY,
              INK_DIM),
        choice(kit, "KeepPhone", "Keep this phone's", (0, -60), "amber", [call(LOGIN, "keepPhoneProfile")]),
        choice(kit, "TakeAccount", "Take the account's", (0, -150), bindings=[call(LOGIN, "takeAccountProfile")])],
        fill="#1c2a3d"), active=False)


def build(kit):
    langs = languages(kit, lambda i: [call("@Setting:settingUI", "setLanguage", i), call(LOGIN, "languageSet"), sound(1)],
                      pos=(0, -80), size=(250, 84), gap=(270, 100))
    langs["children"].insert(0, label("Caption", "Choose your language", (0, 140), (600, 40), BODY, INK_DIM))
    panel = menu_panel(kit, "Login", "Welcome, hunter", [
        card_node(kit, "Backing", (0, -36), (1100, 462), [
            node("Crest", (440, -154), (90, 90), [image("asset:UI/Sprites/Emblem", raycast=False)])]),
        langs,
        node("Start", (0, -40), (440, 300), [], [
            choice(kit, "GuestButton", "Play as a guest", (0, 96), "amber", [call(LOGIN, "startGuest")], active=False),
            choice(kit, "LoginButton", "Log in", (0, 0), bindings=[call(LOGIN, "appearLogin")], active=False),
            choice(kit, "RegisterButton", "Create an account", (0, -96), bindings=[call(LOGIN, "appearRegister")],
                   active=False)]),
        field(kit, "Email", "E-mail", 150, 254),
        field(kit, "Password", "Password", 72, 64, password=True),
        field(kit, "PasswordConfirm", "Repeat password", -6, 64, password=True),
        field(kit, "DisplayName", "Hunter name", -84, 32),
        choice(kit, "LoginAction", "Log in", (FIELD_X, -30), "amber", [call(LOGIN, "login")], active=False),
        choice(kit, "RegisterAction", "Register", (FIELD_X, -190), "amber", [call(LOGIN, "register")], active=False),
        choice(kit, "Back", "Back", (-440, -190), bindings=[call(LOGIN, "resetAppear")], active=False, size=(150, 64)),
        node("Notification", (BUBBLE_X, -250), (BUBBLE_W, BUBBLE_H), [image(bubble(kit), raycast=False)], [
            label("Text", "", (11, 0), (BUBBLE_W - 50, BUBBLE_H - 16), SMALL, "#f7b0a4")], active=False),
        profile_choice(kit)])
    panel["components"].append({"type": "loginMenu", "fields": {
        "homeManger": HOME, "displayname": "@Login/DisplayName", "email": "@Login/Email", "password": "@Login/Password",
        "passwordConfirm": "@Login/PasswordConfirm", "loginAction": "@Login/LoginAction",
        "registerAction": "@Login/RegisterAction", "guestButton": "@Login/Start/GuestButton",
        "loginButton": "@Login/Start/LoginButton", "registerButton": "@Login/Start/RegisterButton", "back": "@Login/Back",
        "notification": "@Login/Notification", "languages": ["@Login/Languages"],
        "profileChoice": "@Login/ProfileChoice"}})
    return panel
