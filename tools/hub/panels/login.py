"""Menu 10, the login menu. Its first page offers the four languages; then the three start
choices (guest, log in, register); the forms' fields, submit controls, back control and error
bubble (child 0 its text) are switched by the menu's component."""
from kit import (BODY, HOME, INK, INK_DARK, INK_DIM, SMALL, button, call, image, label, node, sound)
from panels.common import card_node, menu_panel
from panels.settings import languages

LOGIN = "@Login:loginMenu"


def field(kit, name, caption, y):
    return node(name, (0, y), (560, 64), [image(kit.well(560, 64), raycast=False)], [
        label("Label", caption, (0, 0), (520, 34), BODY, INK_DIM, "middle-left")], active=False)


def choice(kit, name, caption, y, kind="slate", bindings=(), active=True):
    return node(name, (0, y), (440, 76), [image(kit.button(440, 76, kind)), button(*bindings, sound(1))], [
        label("Label", caption, (0, 0), (420, 36), BODY, INK_DARK if kind == "amber" else INK)], active=active)


def build(kit):
    langs = languages(kit, lambda i: [call("@Setting:settingUI", "setLanguage", i), call(LOGIN, "languageSet"), sound(1)],
                      pos=(0, -80), size=(250, 84), gap=(270, 100))
    langs["children"].insert(0, label("Caption", "Choose your language", (0, 140), (600, 40), BODY, INK_DIM))
    panel = menu_panel(kit, "Login", "Welcome, hunter", [
        card_node(kit, "Backing", (0, -36), (700, 462), [
            node("Crest", (0, 176), (90, 90), [image("asset:UI/Sprites/Emblem", raycast=False)])]),
        langs,
        node("Start", (0, -40), (440, 300), [], [
            choice(kit, "GuestButton", "Play as a guest", 96, "amber", [call(LOGIN, "startGuest")], active=False),
            choice(kit, "LoginButton", "Log in", 0, active=False),
            choice(kit, "RegisterButton", "Create an account", -96, active=False)]),
        field(kit, "Email", "E-mail", 150),
        field(kit, "DisplayName", "Hunter name", 74),
        field(kit, "Password", "Password", -2),
        field(kit, "PasswordConfirm", "Repeat password", -78),
        choice(kit, "LoginAction", "Log in", -180, "amber", active=False),
        choice(kit, "RegisterAction", "Register", -180, "amber", active=False),
        node("Back", (-270, 150), (150, 64), [image(kit.button(150, 64, "slate")), button(sound(1))], [
            label("Label", "Back", (0, 0), (140, 32), BODY, INK)], active=False),
        dict(card_node(kit, "Notification", (0, -250), (560, 60), [
            label("Text", "", (0, 0), (540, 40), SMALL, "#f07a6a")], fill="#2a1418"), active=False)])
    panel["components"].append({"type": "loginMenu", "fields": {
        "homeManger": HOME, "displayname": "@Login/DisplayName", "email": "@Login/Email", "password": "@Login/Password",
        "passwordConfirm": "@Login/PasswordConfirm", "loginAction": "@Login/LoginAction",
        "registerAction": "@Login/RegisterAction", "guestButton": "@Login/Start/GuestButton",
        "loginButton": "@Login/Start/LoginButton", "registerButton": "@Login/Start/RegisterButton", "back": "@Login/Back",
        "notification": "@Login/Notification", "languages": ["@Login/Languages"]}})
    return panel
