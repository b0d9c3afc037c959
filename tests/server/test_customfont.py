"""Command 0x173 and the files that its replies point to."""

import hashlib
import io
import struct
import zipfile
from urllib.parse import urlsplit
from xml.etree import ElementTree

from support import ALICE, BOB, COMMAND, ServerTest

FONTS = 0x173


class CustomFonts(ServerTest):
    def fetch(self, url: str, announced_hash: str) -> bytes:
        body = self.http("GET", urlsplit(url).path).body
        self.assertEqual(hashlib.md5(body).hexdigest(), announced_hash)
        return body

    def test_every_listed_font_has_a_complete_package_under_its_announced_hash(self) -> None:
        reply = self.log_in(ALICE).command(FONTS, bytes.fromhex("01 00002711 01 00000000"))

        self.assertEqual(reply[:11], bytes.fromhex("01 00002711 00 00000000 01"))
        url, time_stamp, list_hash = struct.unpack(f">{int.from_bytes(reply[11:13], 'big')}sI33p", reply[13:])
        self.assertNotEqual(time_stamp, 0)

        fonts = ElementTree.fromstring(self.fetch(url.decode(), list_hash.decode())).findall("list/font")
        self.assertEqual([font.get("id") for font in fonts], list("12345678"))
        for font in fonts:
            with self.subTest(font=font.get("name")):
                package = zipfile.ZipFile(io.BytesIO(self.fetch(font.get("package_url"), font.get("package_hash"))))
                config = ElementTree.fromstring(package.read("CFConfig.xml"))
                pictures = {name for frame in config.find("CFBackgroundList") for name in frame.attrib.values()}
                self.assertEqual(set(package.namelist()), pictures | {"CFConfig.xml", "Preview.png", "Preview.gif"})
                self.assertEqual(config.find("CFConfigInfo").get("CFName"), font.get("name"))

    def test_font_info_leads_to_the_package(self) -> None:
        reply = self.log_in(BOB).command(FONTS, bytes.fromhex("02 00002712 00000007"))

        self.assertEqual(reply[:14], bytes.fromhex("02 00002712 00000007 00 00000000"))
        url, info_hash, _ = struct.unpack(f">{int.from_bytes(reply[14:16], 'big')}s33p33p", reply[16:])
        font = ElementTree.fromstring(self.fetch(url.decode(), info_hash.decode())).find("font")
        self.assertEqual(font.get("id"), "7")
        self.fetch(font.get("package_url"), font.get("package_hash"))

    def test_an_unknown_font_is_refused(self) -> None:
        reply = self.log_in(BOB).command(FONTS, bytes.fromhex("02 00002712 00000063"))

        self.assertEqual(reply, bytes.fromhex("02 00002712 00000063 01 00000001 0000 00 00"))
        for path in "info/99.xml", "packages/99.zip", "packages/...zip":
            self.assertEqual(self.http("GET", f"/customfont/{path}").status, 404)

    def test_recent_fonts_are_kept_for_their_user_alone(self) -> None:
        alice, bob = self.log_in(ALICE), self.log_in(BOB)

        reply = alice.command(FONTS, bytes.fromhex("04 00002711 0002 00000003 00000107"))
        self.assertEqual(reply, bytes.fromhex("04 00002711 00 00000000"))

        bob.send(COMMAND, bytes.fromhex("0173 04 00002711 0001 00000005"))
        alice.send(COMMAND, bytes.fromhex("0173 04 00002711 0002 00000005"))
        self.assertEqual(alice.news() + bob.news(), [])

        reply = self.log_in(ALICE).command(FONTS, bytes.fromhex("03 00002711"))
        self.assertEqual(reply, bytes.fromhex("03 00002711 00 00000000 0002 00000003 00000107"))
        reply = bob.command(FONTS, bytes.fromhex("03 00002712"))
        self.assertEqual(reply, bytes.fromhex("03 00002712 00 00000000 0000"))
