"""The membership entry points, as a member, a user on trial and a guest meet them."""

from ..client import Client, contact_row
from ..tour import Tour


def read_page(client: Client, title: str) -> None:
    page = client.window("Page")
    page.expect("PageTitle", text=title)
    page.close()


def welcome_tips(tour: Tour) -> None:
    """Each client's tip takes the next free place, so the three stand one above the other."""
    clients, tips = [], []
    for account, variant in (("alice", "VipTipFrame"), ("carol", "SemiVipTipFrame"), ("bob", "NonVipTipFrame")):
        clients.append(tour.start(account))
        tips.append(clients[-1].window("TipWindow"))
        tips[-1].expect(variant)
    alice, carol, bob = clients
    bob.wait_for(lambda: tips[0].box.top > tips[1].box.top > tips[2].box.top, "three places")
    tour.screenshot("tip", *tips)

    for client, link, title in (
        (alice, "VipVariant", "Renew your membership"),
        (alice, "AttachedTag", "What's new"),
        (carol, "SemiVipEntry", "Your trial"),
        (carol, "SafeEntry", "Safety centre"),
        (bob, "VipEntry", "Why become a member?"),
        (bob, "viptiptext", "All benefits"),
    ):
        client.window("TipWindow").click(link)
        read_page(client, title)


def panel(tour: Tour) -> None:
    alice = tour.start("alice")
    alice.panel.expect("EntryRedPoint")
    alice.panel.hover("EntryButton")
    alice.window("Tooltip").expect_text("New messages: 3")
    tour.screenshot("panel", alice.panel, alice.window("Tooltip"))

    alice.panel.click("EntryButton")
    read_page(alice, "Membership news")
    alice.panel.expect_gone("EntryRedPoint")
    tour.control("counters", uin=alice.uin, messages=0, gifts=0, offers=120)
    alice.panel.expect("EntryButton", tooltip="Membership\n  Offers for you: 99+")
    alice.panel.expect("EntryRedPoint")

    for label, title in (
        ("SafeSpecialArea_RS", "Members' area"),
        ("OwnUser/MemberBadge", "Your membership"),
        (f"{contact_row('xiaoyu')}/MemberBadge", "A fellow member"),
        (f"{contact_row('elias')}/ExpertBadge", "Expert: Elias Berg"),
    ):
        alice.panel.click(label)
        read_page(alice, title)

    card = alice.open_card("alice")
    tour.screenshot("avatar-link", card)
    card.click("SetHead_ImageLink")
    read_page(alice, "Your avatars")


def menus(tour: Tour) -> None:
    bob = tour.start("bob")
    bob.window("TipWindow").close()
    bob.panel.move_to(24, 48)
    bob.choose_main_menu("Membership", "Personal style")
    bob.window("Menu").hover("Animated fonts")
    tour.screenshot("menu", bob)
    bob.choose_menu("Animated fonts")
    read_page(bob, "Animated fonts")

    bob.choose_main_menu("Membership", "Become a member")
    read_page(bob, "Become a member")

    bob.panel.right_click(contact_row("alice"))
    bob.choose_menu("Member shortcuts", "Alert when online")
    page = bob.window("Page")
    page.expect_text("This page is about Alice Moore.")
    tour.screenshot("page", page)


SCENES = [welcome_tips, panel, menus]
