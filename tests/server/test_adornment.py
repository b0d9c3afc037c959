"""Adornments and skins: who may wear what, and who gets to see it."""

import io
import struct
import zipfile
from urllib.parse import urlsplit
from xml.etree import ElementTree

from support import ALICE, BOB, CAROL, PUSH, Client, ServerTest

MEADOW, BLOSSOM, BALLOONS, LANTERNS = 1001, 1003, 1004, 1005
PNG = b"\x89PNG\r\n\x1a\n and so on"


def change(client: Client, adorn_id: int, types: tuple[int, ...] = (0, 1, 2), uin: int | None = None) -> bytes:
    choices = b"".join(struct.pack(">IB", adorn_id, adorn_type) for adorn_type in types)
    return client.command(0x160, struct.pack(">BII", 4, uin or client.uin, len(types)) + choices)


def be_seen(client: Client, seen: bool) -> bytes:
    return client.command(0x160, struct.pack(">BI?", 6, client.uin, seen))


def stamp_of(asker: Client, uin: int) -> int | None:
    reply = asker.command(0x160, struct.pack(">BHI", 1, 1, uin))
    return int.from_bytes(reply[8:], "big") if reply[3] else None


def pushes(client: Client) -> list[bytes]:
    return [body for kind, body in client.news() if kind == PUSH]


class AdornmentTest(ServerTest):
    def file_list(self, asker: Client, uin: int) -> ElementTree.Element:
        return ElementTree.fromstring(self.http("GET", f"/adornment/files?{asker.signed_query}&of={uin}").body)

    def package(self, entry: ElementTree.Element) -> zipfile.ZipFile:
        return zipfile.ZipFile(io.BytesIO(self.http("GET", urlsplit(entry.get("url")).path).body))

    def test_stamps_are_listed_only_for_those_who_can_be_seen(self) -> None:
        reply = self.log_in(CAROL).command(0x160, bytes.fromhex("01 0004 00002711 00002712 00002713 00000007"))
        self.assertEqual(reply, bytes.fromhex("01 00 0002 00002711 000003E8 00002713 00000000"))

    def test_a_change_reaches_friends_and_names_its_packages(self) -> None:
        alice, bob = self.log_in(ALICE), self.log_in(BOB)
        reply = change(alice, LANTERNS)
        self.assertEqual(reply[:6], bytes.fromhex("04 00 00002711"))
        self.assertEqual(pushes(bob), [bytes.fromhex("00B0 01 00002711") + reply[6:]])

        files = self.file_list(bob, ALICE)
        self.assertEqual({entry.get("file_id") for entry in files}, {"1005"})
        self.assertEqual([self.package(entry).namelist() for entry in files],
                         [["aio.png", "aio_config.xml"], ["selfinfo.png"], ["mininfo.png"], ["skin.png"]])

        self.assertEqual(change(alice, 1), bytes.fromhex("04 00 00002711 00000000"))

    def test_changes_that_are_refused(self) -> None:
        alice, bob = self.log_in(ALICE), self.log_in(BOB)
        for name, reply, error in [
            ("for members", change(bob, LANTERNS), 1),
            ("unknown", change(alice, 4711), 1),
            ("no such type", change(alice, MEADOW, types=(0, 3)), 1),
            ("for another user", change(bob, MEADOW, uin=ALICE), 1),
            ("in use", change(alice, BALLOONS), 35),
        ]:
            with self.subTest(name):
                self.assertEqual(reply, struct.pack(">BBI", 4, 1, error))
        self.assertEqual(stamp_of(bob, ALICE), 1000)

    def test_friends_see_only_what_is_shown_and_earned(self) -> None:
        bob, carol = self.log_in(BOB), self.log_in(CAROL)
        self.assertEqual(be_seen(bob, True), bytes.fromhex("06 00002712 00 00000000"))
        change(bob, BLOSSOM)
        self.assertIsNone(stamp_of(carol, BOB))
        self.assertEqual(self.http("GET", f"/adornment/files?{carol.signed_query}&of={BOB}").status, 403)

        stamp = change(bob, MEADOW)[6:]
        self.assertEqual(pushes(carol)[-1], bytes.fromhex("00B0 01 00002712") + stamp)
        be_seen(bob, False)
        self.assertIsNone(stamp_of(carol, BOB))

    def test_a_skin_takes_the_place_of_the_adornment(self) -> None:
        alice, bob = self.log_in(ALICE), self.log_in(BOB)
        for body, kind, file_id in [("01 FF102030", "1", "4279246896"), ("02 0004 4D696E74", "2", "Mint")]:
            with self.subTest(kind):
                reply = alice.command(0x160, bytes.fromhex("05 00002711" + body))
                self.assertEqual(reply, bytes.fromhex("05 00002711 00 00000000"))
                self.assertEqual([push[:2] for push in pushes(alice) + pushes(bob)], [b"\x00\xcf"] * 2)
                files = self.file_list(bob, ALICE)
                self.assertEqual(files.get("version"), "2")
                self.assertEqual([(entry.get("id_type"), entry.get("file_id")) for entry in files], [(kind, file_id)])

    def test_a_custom_skin_goes_from_its_owner_to_friends(self) -> None:
        alice, bob = self.log_in(ALICE), self.log_in(BOB)
        self.assertEqual(self.http("POST", f"/adornment/skin?uin={ALICE}&key=00", PNG).status, 403)
        self.assertEqual(self.http("POST", f"/adornment/skin?{alice.signed_query}", b"MZ").status, 415)

        reply = self.http("POST", f"/adornment/skin?{alice.signed_query}", PNG)
        self.assertEqual(int(reply.headers["X-Stamp"]), stamp_of(bob, ALICE))
        self.assertEqual(self.package(self.file_list(bob, ALICE)[0]).read("skin.png"), PNG)
