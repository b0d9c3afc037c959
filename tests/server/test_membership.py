import re
from pathlib import Path

from support import ALICE, BOB, PUSH, ServerTest

ROOT = Path(__file__).parents[2]
TIP_REQUEST = "04 02 %02x 00000000 00000000 08 01 0000"


def blocks_of(reply: bytes) -> dict[int, bytes]:
    """The sections behind the title, by their tags. Their lengths must lead exactly to the end."""
    position = 4 + 2 * int.from_bytes(reply[2:4], "big")
    blocks = {}
    while position != len(reply):
        end = position + 3 + int.from_bytes(reply[position + 1 : position + 3], "big")
        blocks[reply[position]], position = reply[position + 3 : end], end
    return blocks


class MembershipTest(ServerTest):
    def test_counters_are_answered_and_pushed(self) -> None:
        alice = self.log_in(ALICE)
        request = bytes.fromhex("01 00002711")
        self.assertEqual(alice.command(0x1B7, request),
                         bytes.fromhex("01 00002711 00 00000000 01 01 00000003 00000001 00000000"))

        self.http("POST", f"/control/counters?uin={ALICE}&messages=0&gifts=0&offers=120")
        counters = "01 00000000 00000000 00000078"
        self.assertEqual(alice.news(), [(PUSH, bytes.fromhex("00c2 01 00002711" + counters))])
        self.assertTrue(alice.command(0x1B7, request).endswith(bytes.fromhex(counters)))

    def test_the_tip_has_every_block_and_a_button_for_the_standing(self) -> None:
        alice = self.log_in(ALICE)
        for member_flag, button in ((1, "Renew"), (4, "Join"), (0, "Join")):
            reply = alice.command(0xDA, bytes.fromhex(TIP_REQUEST % member_flag))
            self.assertTrue(reply.startswith(bytes.fromhex("04 01 000c") + "Welcome back".encode("utf-16-be")))
            blocks = blocks_of(reply)
            self.assertEqual(list(blocks), [0x02, 0x03, 0x10, 0x11, 0x20, 0x21, 0x30, 0x31, 0x40])
            self.assertTrue(blocks[0x02].startswith(bytes([len(button)]) + button.encode("utf-16-be")))

    def test_every_page_that_the_plug_in_and_the_client_name_exists(self) -> None:
        code = "".join(path.read_text(encoding="utf-8") for path in (ROOT / "src").rglob("*.cpp"))
        places = re.findall(r"(?:\.page|\bkPage\w+|\.dwWhere) = (\{[\d, ]+\}|\d+)", code)
        numbers = set(re.findall(r"\b\d{3}\b", " ".join(places)))
        bundles = [*(ROOT / "package/strings").iterdir(), *(ROOT / "host/resources/strings").iterdir()]
        names = re.findall(r'\{server\}(/vip/[\w-]+)"', "".join(path.read_text(encoding="utf-8") for path in bundles))

        self.assertGreater(len(numbers), 50)
        for target in [*names, *(f"/vip/page?where={number}" for number in numbers)]:
            self.assertEqual(self.http("GET", target).status, 200, target)

    def test_only_a_signed_request_gets_what_is_personal(self) -> None:
        signed = self.log_in(BOB).signed_query
        for target, status, text in (
            (f"/vip/page?where=546&para={ALICE}&{signed}", 200, b"This page is about Alice Moore."),
            (f"/vip/level?{signed}", 200, b"You are at level 6\n"),
            (f"/vip/expert?friend=10005&{signed}", 200, b"Expert: Elias Berg\n"),
            (f"/vip/expert?{signed}", 404, b""),
            (f"/vip/page?where=546&uin={ALICE}&key=00", 403, b""),
            (f"/vip/level?uin={BOB}", 403, b""),
            ("/vip/page?where=1", 404, b""),
        ):
            reply = self.http("GET", target)
            self.assertEqual(reply.status, status, target)
            self.assertIn(text, reply.body)
        self.assertNotIn(b"Alice", self.http("GET", f"/vip/page?where=546&para={ALICE}&uin={BOB}").body)
