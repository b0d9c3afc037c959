"""Adornments and skins, between real clients."""

from collections.abc import Callable

from ..client import Client, contact_row
from ..picture import Color, Picture
from ..tour import Tour
from ..window import Window

SEASIDE = 1002

# A colour that only this picture has, in all its sizes.
GRASS, SEA, PETALS, BALLOON = (0xA9, 0xDB, 0x92), (0x86, 0xCF, 0xEA), (0xFF, 0x9F, 0xBB), (0xF4, 0x75, 0x6B)
DUNE, PEACH = (0xF4, 0xC2, 0x95), (0xFC, 0xD7, 0xBC)


def shows(color: Color) -> Callable[[Picture], bool]:
    return lambda picture: picture.count(color) > 50


def expect_color(window: Window, color: Color) -> None:
    window.bring_to_front()
    window.expect_pixels("", shows(color), f"the colour {color}")


def expect_no_color(window: Window, color: Color) -> None:
    window.bring_to_front()
    window.expect_pixels("", lambda picture: not shows(color)(picture), f"the colour {color} to go")


def open_settings(client: Client, page: str) -> Window:
    client.choose_main_menu("Settings")
    dialog = client.window("Settings")
    dialog.click(f"SettingsTabs/{page}")
    return dialog


def wait_for_own_adornment(client: Client) -> None:
    """It arrives three seconds after the login, and would take over a chat that is open by then."""
    client.wait_for(lambda: "OnDataFetchedEvt(), AdornType: 0" in client.log(), "the own adornment")


def chat(tour: Tour) -> None:
    alice = tour.start("alice")
    wait_for_own_adornment(alice)
    friends = alice.open_chat("xiaoyu").move_to(60, 150)
    expect_color(friends, PETALS)
    friends.click("switch_button")
    expect_color(friends, BALLOON)
    friends.click("switch_button")
    expect_color(friends, PETALS)

    xiaoyu = tour.start("xiaoyu")
    wait_for_own_adornment(xiaoyu)
    friends.type("EditMsgRichEdit", "I love your cherry blossoms!")
    friends.press("Return")
    others = xiaoyu.window("ChatFrame").move_to(620, 150)
    expect_color(others, BALLOON)
    others.type("EditMsgRichEdit", "谢谢! Your balloons are lovely too.")
    others.press("Return")
    friends.expect_text("lovely too", "ShowMsgRichEdit")
    tour.screenshot("chat", friends, others)

    tour.control("adornment", uin=xiaoyu.uin, id=SEASIDE)
    expect_color(friends, SEA)


def cards(tour: Tour) -> None:
    alice = tour.start("alice")
    wait_for_own_adornment(alice)
    alice.panel.move_to(24, 48)
    own = alice.open_card("alice").move_to(610, 396)
    expect_color(own, BALLOON)

    carol = tour.start("carol")
    carol.panel.move_to(24, 48)
    card = carol.open_card("xiaoyu").move_to(610, 48)
    expect_color(card, PETALS)

    # A mini card doesn't wait for its picture, so only the second one has it.
    avatar = f"{contact_row('xiaoyu')}/ContactAvatar"
    carol.panel.hover(avatar)
    mini_card = carol.window("MiniCard")
    carol.wait_for(lambda: "OnDataFetchedEvt(), AdornType: 2" in carol.log(), "the mini card's picture")
    carol.panel.hover("MainMenuButton")
    mini_card.expect_gone()
    carol.panel.hover(avatar)
    mini_card.expect_pixels("", shows(PETALS), "petals")
    tour.screenshot("cards", carol.panel, card, own, mini_card)


def settings(tour: Tour) -> None:
    alice, bob = tour.start("alice"), tour.start("bob")
    wait_for_own_adornment(alice)
    seen_by_bob = bob.open_chat("alice").move_to(730, 150)
    expect_color(seen_by_bob, BALLOON)

    own = alice.open_chat("bob")
    own.click("change_button")
    dialog = alice.window("Settings").move_to(10, 150)
    dialog.expect("Balloons", checked=True)
    dialog.click("Meadow")
    dialog.click("SettingsApply")
    expect_color(seen_by_bob, GRASS)
    tour.screenshot("settings", dialog, seen_by_bob)

    dialog.click("None")
    dialog.click("SettingsOk")
    dialog.expect_gone()
    expect_no_color(seen_by_bob, GRASS)
    expect_no_color(own, GRASS)


def non_member(tour: Tour) -> None:
    bob = tour.start("bob")
    dialog = open_settings(bob, "Adornment")
    dialog.click("Lanterns")
    dialog.click("SettingsOk")
    dialog.expect_text("couldn't be changed", "SettingsError")
    prompt = bob.window("MembershipPrompt")
    tour.screenshot("members-only", dialog, prompt)
    prompt.close()

    dialog.click("Blossom")
    dialog.click("SettingsApply")
    prompt = bob.window("LumoLevel")
    prompt.expect_text("level 10")
    tour.screenshot("level", dialog, prompt)
    prompt.click("BtnOk")

    dialog.click("Seaside")
    dialog.click("SettingsOk")
    dialog.expect_gone()
    expect_color(tour.start("carol").open_chat("bob"), SEA)


def skins(tour: Tour) -> None:
    alice, bob = tour.start("alice"), tour.start("bob")
    wait_for_own_adornment(alice)
    seen_by_bob = bob.open_chat("alice").move_to(730, 150)
    dialog = open_settings(alice, "Skin").move_to(10, 150)
    dialog.click("Peach")
    dialog.click("SettingsApply")
    expect_color(seen_by_bob, PEACH)

    dialog.click("Dunes")
    dialog.click("SettingsApply")
    expect_color(seen_by_bob, DUNE)
    tour.screenshot("skins", dialog, seen_by_bob)
    dialog.click("SettingsOk")
    expect_color(alice.open_chat("carol"), DUNE)


SCENES = [chat, cards, settings, non_member, skins]
