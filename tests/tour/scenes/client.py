"""The client's own windows."""

from ..client import contact_row
from ..tour import Tour

GOLD = (0xF2, 0xA9, 0x3B)


def main_panel(tour: Tour) -> None:
    alice = tour.start("alice")
    panel = alice.panel
    panel.expect("OwnUser/UserName", text="Alice Moore")
    panel.expect(f"{contact_row('xiaoyu')}/UserName", text="林小雨")
    panel.expect_pixels(f"{contact_row('xiaoyu')}/MemberBadge", lambda badge: badge.count(GOLD) > 100, "gold")
    panel.expect("EntryButton")
    panel.expect("SafeSpecialAreaSite")
    tour.screenshot("main-panel", panel)

    alice.window("TipWindow").close()
    panel.click("Colleagues")
    panel.expect_gone(contact_row("elias"))
    panel.click("MainMenuButton")
    alice.window("Menu").hover("Message history")
    tour.screenshot("main-menu", panel, alice.window("Menu"))
    alice.choose_menu("Message history")
    tour.screenshot("history", alice.window("History"))


def two_clients_chat(tour: Tour) -> None:
    bob, carol = tour.start("bob"), tour.start("carol")
    bobs_chat = bob.open_chat("carol").move_to(80, 150)
    bobs_chat.type("EditMsgRichEdit", "Hello Carol, 你好! Lunch at noon?")
    bobs_chat.press("Return")

    carols_chat = carol.window("ChatFrame").move_to(640, 150)
    carols_chat.expect_text("Lunch at noon?", "ShowMsgRichEdit")
    carols_chat.expect_text("你好", "ShowMsgRichEdit")
    carols_chat.type("EditMsgRichEdit", "Gladly. See you there!")
    carols_chat.click("SendButton")
    bobs_chat.expect_text("See you there!", "ShowMsgRichEdit")
    tour.screenshot("chat", bobs_chat, carols_chat)


def cards(tour: Tour) -> None:
    carol = tour.start("carol")
    carol.panel.move_to(24, 48).hover(f"{contact_row('elias')}/ContactAvatar")
    mini_card = carol.window("MiniCard")
    mini_card.expect("UserName", text="Elias Berg")
    mini_card.expect("ExpertBadge", checked=True)
    tour.screenshot("mini-card", carol.panel, mini_card)

    mini_card.click("CardAvatar")
    card = carol.window("InfoCard")
    card.expect("UserNumber", text="10005")
    tour.screenshot("info-card", card)
    card.close()

    card = carol.open_card("carol")
    card.click("TB_SelfLumoLevel")
    card.expect("ActiveDaysFigure", text="276")
    tour.screenshot("own-card", card)


def settings(tour: Tour) -> None:
    alice = tour.start("alice")
    alice.choose_main_menu("Settings")
    dialog = alice.window("Settings")
    dialog.expect("GeneralPage/UserName", text="Alice Moore")
    dialog.expect("SettingsApply", enabled=False)
    dialog.expect("VipFlag", checked=True)
    tour.screenshot("settings", dialog)
    dialog.click("SettingsOk")
    dialog.expect_gone()


SCENES = [main_panel, two_clients_chat, cards, settings]
