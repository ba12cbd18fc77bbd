"""Menu 10, the login menu. Its first page offers the four languages; then the three start
choices (guest, log in, register); the forms' fields, submit controls, back control and error
bubble wait switched off until the accounts work fills them."""
from kit import (AMBER, BODY, INK, INK_DARK, INK_DIM, SMALL, TITLE, button, image, label, node, sound)
from panels.common import card_node, menu_panel
from panels.settings import LANGUAGES


def field(kit, name, caption, y):
    return node(name, (0, y), (520, 64), [image(kit.well(520, 64), raycast=False)], [
        label("Caption", caption, (-130, 0), (240, 30), SMALL, INK_DIM, "middle-left"),
        label("Text", "", (60, 0), (360, 30), BODY, INK, "middle-left")], active=False)


def choice(kit, name, caption, y, kind="slate", active=True):
    return node(name, (0, y), (420, 76), [image(kit.button(420, 76, kind)), button(sound(1))], [
        label("Caption", caption, (0, 0), (400, 36), BODY, INK_DARK if kind == "amber" else INK)], active=active)


def build(kit):
    langs = [node("Language%d" % i, (-130 + 260 * ((i - 1) % 2), 40 - 100 * ((i - 1) // 2)), (240, 80), [
        image(kit.button(240, 80, "slate")), button(sound(1))], [label("Caption", name, (0, 0), (230, 36), BODY, INK)])
        for i, name in LANGUAGES]
    return menu_panel(kit, "Login", "Welcome, hunter", [
        node("Languages", (0, -10), (560, 300), [], [
            label("Prompt", "Choose your language", (0, 140), (540, 40), BODY, INK_DIM)] + langs),
        choice(kit, "Guest", "Play as a guest", 90, "amber", False),
        choice(kit, "LoginChoice", "Log in", -6, active=False),
        choice(kit, "Register", "Create an account", -102, active=False),
        field(kit, "DisplayName", "Hunter name", 130),
        field(kit, "Email", "E-mail", 50),
        field(kit, "Password", "Password", -30),
        field(kit, "PasswordConfirm", "Repeat password", -110),
        choice(kit, "LoginAction", "Log in", -200, "amber", False),
        choice(kit, "RegisterAction", "Register", -200, "amber", False),
        node("Back", (-480, 186), (150, 60), [image(kit.button(150, 60, "slate")), button(sound(1))], [
            label("Caption", "Back", (0, 0), (140, 32), BODY, INK)], active=False),
        dict(card_node(kit, "Notification", (300, 0), (320, 90), [
            label("Text", "", (0, 0), (300, 60), SMALL, "#f07a6a")], fill="#2a1418"), active=False)])
