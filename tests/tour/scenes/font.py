"""Animated fonts, from the selector to the other person's window."""

from ..client import Client
from ..tour import Tour
from ..window import Window

INPUT = "EditMsgRichEdit"
VIEW = "ShowMsgRichEdit"
SELECTOR = "CustomFontName"


def objects_in(text: str) -> int:
    return len(text.replace(" ", ""))


def open_selector(client: Client, chat: Window) -> Window:
    chat.click(SELECTOR)
    return client.window("DropDown")


def pick(client: Client, chat: Window, font: str) -> None:
    open_selector(client, chat).click(font)
    chat.expect(SELECTOR, text=font)


def expect_next_frame(chat: Window, label: str) -> None:
    chat.bring_to_front()
    before = chat.pixels(label)
    chat.expect_pixels(label, lambda now: now != before, "the next frame")


def from_selector_to_friend(tour: Tour) -> None:
    alice, bob = tour.start("alice"), tour.start("bob")
    hers = alice.open_chat("bob").move_to(80, 100)
    hers.click("FontTabButton")
    hers.expect(SELECTOR, text="Candy")
    fonts = open_selector(alice, hers)
    fonts.hover("Rainbow")
    tour.screenshot("selector", hers, fonts)
    fonts.click("Rainbow")
    hers.expect(SELECTOR, text="Rainbow")

    shown = 0
    for font, text in [("Bounce", "Morning 早上好"), ("Rainbow", "Sunny 晴天"), ("Candy", "Hi Bob 你好")]:
        pick(alice, hers, font)
        hers.type(INPUT, text)
        hers.expect(INPUT, text=text, objects=objects_in(text))
        expect_next_frame(hers, INPUT)
        tour.screenshot("input", hers)
        hers.press("Return")
        shown += objects_in(text)
        hers.expect(VIEW, objects=shown)
        his = bob.window("ChatFrame").move_to(640, 100)
        his.expect(VIEW, objects=shown)

    his.click(INPUT)
    for frame in (1, 2):
        expect_next_frame(his, VIEW)
        tour.screenshot(f"message-{frame}", his)


def switched_off(tour: Tour) -> None:
    alice, bob = tour.start("alice"), tour.start("bob")
    bob.choose_main_menu("Settings")
    settings = bob.window("Settings")
    settings.click("CustomFontSwitch")
    settings.click("SettingsOk")
    settings.expect_gone()

    hers = alice.open_chat("bob").move_to(80, 100)
    hers.click("FontTabButton")
    hers.type(INPUT, "Hello")
    hers.press("Return")
    hers.expect(VIEW, objects=5)

    his = bob.window("ChatFrame")
    his.expect_text("Hello", VIEW)
    his.expect(VIEW, objects=0)


def prompts(tour: Tour) -> None:
    bob = tour.start("bob")
    chat = bob.open_chat("alice").move_to(80, 100)
    chat.click("FontTabButton")
    chat.expect(SELECTOR, text="Candy")
    for font, frame, name in [("Aurora", "LumoLevel", "level"), ("Royal Gold", "MembershipPrompt", "member")]:
        open_selector(bob, chat).click(font)
        prompt = bob.window(frame)
        chat.expect(SELECTOR, text="Candy")
        tour.screenshot(f"{name}-prompt", chat, prompt)
        prompt.close()


SCENES = [from_selector_to_friend, switched_off, prompts]
