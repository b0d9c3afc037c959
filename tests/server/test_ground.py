"""What every feature of the server stands on."""

import io
import os
import random
import socket
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import zipfile
from pathlib import Path
from unittest import mock

from support import ALICE, BOB, CAROL, ServerTest
from support import CHAT, COMMAND, CONTACTS, LOGIN, LOGOUT, MASK_FLAGS, PUSH, REPORT, USER

from server import files
from server.feature import Feature
from server.features import control
from server.hub import Hub
from server.users import User
from server.web import HttpError, Request, Response, page
from server.wire import Reader, Writer

ADD, CRASH = 0x101, 0x102

sample = Feature()


class Total:
    def __init__(self, user: User) -> None:
        self.value = 0


@sample.command(ADD)
def add(hub: Hub, user: User, request: Reader) -> Writer:
    total = user.state(Total)
    total.value += request.u8()
    return Writer().u16(total.value)


@sample.command(CRASH)
@sample.get("/crash")
def crash(*arguments: object) -> None:
    raise RuntimeError("a fault in a feature")


@sample.get("/hello/<word>.txt")
def hello(request: Request, word: str) -> Response:
    return page(word, request.signed_user().name)


@sample.control("promote")
def promote(request: Request) -> None:
    user = request.named_user()
    user.values = {}
    request.hub.push(user, 0xC2, b"\x07")
    request.hub.update_user(user)


class GroundTest(ServerTest):
    features = [control.feature, sample]

    def test_login_answers_the_bytes_that_the_protocol_gives(self) -> None:
        self.server.hub.users[7] = User("dee", 7, "雨", "F", 4, 3500, {157}, {(4, 74)}, {"n": 20, "t": "x"})
        answer = self.connect(7).ask(LOGIN)

        self.assertEqual(answer[0], 0)
        self.assertAlmostEqual(int.from_bytes(answer[1:5], "big"), time.time(), delta=60)
        record = "00000007 0003e99ba8 000146 00000004 0dac 01 0000009d 0001 044a 02 00016e 00 00000014 000174 01 000178"
        self.assertEqual(answer[5:], bytes.fromhex(f"0002 00000067 00000073 {record} 00000006"))
        self.assertEqual(self.connect(8).ask(LOGIN), b"\x01")

    def test_ten_thousand_contacts_come_in_pages_that_fit_a_packet(self) -> None:
        self.server.hub.users = {uin: User("u", uin, "Some name", "Friends") for uin in range(1, 10_002)}
        client, known = self.connect(1), 0
        client.ask(LOGIN)
        while known < 10_000:
            answer = client.ask(CONTACTS, struct.pack(">I", known))
            count, first_uin = struct.unpack_from(">HI", answer)
            self.assertEqual(first_uin, known + 2)
            self.assertLess(len(answer), 59_000)
            known += count
        self.assertEqual(known, 10_000)

    def test_a_packet_counts_only_with_the_signature_issued_to_its_user_and_address(self) -> None:
        alice, bob = self.log_in(ALICE), self.log_in(BOB)
        elsewhere = self.connect(ALICE)
        for client, uin, signature in [
            (alice, ALICE, bytes(32)),
            (alice, ALICE, bob.signature),
            (bob, ALICE, bob.signature),
            (elsewhere, ALICE, alice.signature),
        ]:
            with mock.patch.multiple(client, uin=uin, signature=signature):
                client.send(COMMAND, b"\x01\x01\x05")
        self.assertEqual(alice.command(ADD, b"\x01"), b"\x00\x01")
        self.assertEqual(alice.news() + bob.news(), [])

    def test_state_and_mask_flags_outlast_a_login_but_not_a_reset(self) -> None:
        carol = self.log_in(CAROL)
        carol.send(MASK_FLAGS, bytes([4, 2, 64, 70, 1, 74]))
        carol.command(ADD, b"\x05")
        self.assertIn(bytes([0, 2, 4, 64, 4, 70]), carol.ask(LOGIN))
        self.assertEqual(carol.command(ADD, b"\x01"), b"\x00\x06")
        self.assertEqual(self.log_in(BOB).command(ADD, b"\x01"), b"\x00\x01")

        self.assertEqual(self.http("POST", "/control/reset").status, 200)
        self.assertEqual(self.http("GET", f"/hello/a.txt?{carol.signed_query}").status, 403)
        self.assertIn(bytes([0, 1, 4, 74]), carol.ask(LOGIN))
        self.assertEqual(carol.command(ADD, b"\x01"), b"\x00\x01")

    def test_chat_reaches_each_login_of_the_receiver_and_nobody_else(self) -> None:
        alice, carol, bobs = self.log_in(ALICE), self.log_in(CAROL), [self.log_in(BOB), self.log_in(BOB)]
        alice.send(CHAT, struct.pack(">I", BOB) + b"hi")
        self.assertEqual(alice.news() + carol.news(), [])
        for bob in bobs:
            [(kind, body)] = bob.news()
            self.assertEqual((kind, body[:4], body[8:]), (CHAT, struct.pack(">I", ALICE), b"hi"))

    def test_a_push_reaches_its_user_and_an_update_everybody_without_private_flags(self) -> None:
        alice, carol = self.log_in(ALICE), self.log_in(CAROL)
        self.http("POST", f"/control/promote?uin={CAROL}")

        [push, (_, own_record)] = carol.news()
        self.assertEqual(push, (PUSH, b"\x00\xc2\x07"))
        self.assertEqual(own_record[-5:], bytes([0, 1, 4, 74, 0]))
        self.assertEqual(alice.news(), [(USER, own_record[:-5] + bytes(3))])

    def test_http_statuses_and_no_signature_in_the_log(self) -> None:
        with self.assertLogs(level="INFO") as log:
            alice, gone = self.log_in(ALICE), self.log_in(BOB)
            gone.send(LOGOUT)
            alice.send(REPORT, bytes.fromhex("38000013 0002 01 0002 0003"))
            alice.news()
            key = alice.signature.hex()
            for method, target, headers, status in [
                ("GET", f"/hello/a.txt?{alice.signed_query}", {}, 200),
                ("GET", "/hello/a.txt", {"X-LumoUIN": str(ALICE), "x-key": key}, 200),
                ("GET", "/hello/a.txt", {}, 403),
                ("GET", f"/hello/a.txt?uin={CAROL}&key={key}", {}, 403),
                ("GET", f"/hello/a.txt?uin={ALICE}&key={key[:-1]}", {}, 403),
                ("GET", f"/hello/a.txt?{gone.signed_query}", {}, 403),
                ("GET", f"/hello/a/b.txt?{alice.signed_query}", {}, 404),
                ("GET", f"/crash?{alice.signed_query}", {}, 500),
                ("GET", "/control/reset", {}, 404),
                ("POST", "/control/promote?uin=-1", {}, 400),
                ("POST", "/control/promote?uin=5", {}, 404),
                ("POST", "/control/reset", {"Content-Length": "-1"}, 411),
                ("POST", "/control/reset", {"Content-Length": "9999999999"}, 413),
            ]:
                self.assertEqual(self.http(method, target, headers=headers).status, status, target)
            body = self.http("GET", f"/hello/%E9%9B%A8.txt?{alice.signed_query}").body

        self.assertEqual(body.decode(), "雨\nAlice Moore")
        self.assertIn("alice reports 0x38000013, version 2: {1: 3}", str(log.output))
        self.assertNotIn(key[:16], str(log.output))

    def test_garbage_and_a_faulty_feature_leave_it_serving(self) -> None:
        alice, noise = self.log_in(ALICE), random.Random(3)
        for size in range(300):
            alice.socket.send(b"\x02" + noise.randbytes(noise.randrange(60)))
            alice.send(noise.choice([0, CONTACTS, COMMAND, MASK_FLAGS, CHAT, REPORT, 99]), noise.randbytes(size % 12))
            alice.news()
        with self.assertLogs(level="ERROR"):
            alice.send(COMMAND, struct.pack(">H", CRASH))
            alice.news()
        for request in [b"\xff\x00\r\n\r\n", b"POST /control/reset HTTP/1.1\r\nContent-Length: 9\r\n\r\ncut"]:
            with socket.create_connection(("127.0.0.1", self.port)) as connection:
                connection.sendall(request)
                connection.shutdown(socket.SHUT_WR)
                self.assertIn(b"400", connection.makefile("rb").read())

        self.assertEqual(alice.command(ADD, b"\x01"), b"\x00\x01")


class ContentTest(unittest.TestCase):
    def test_a_package_depends_only_on_its_files_and_no_name_leaves_the_content(self) -> None:
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(mock.patch.object(files, "CONTENT", root))
        (root / "font/frames").mkdir(parents=True)
        (root / "font/frames/1.png").write_bytes(b"picture")

        package = files.zip_folder(files.content_path("font"))
        os.utime(root / "font/frames/1.png", (1e9, 1e9))
        self.assertEqual(files.zip_folder(root / "font"), package)
        self.assertEqual(zipfile.ZipFile(io.BytesIO(package)).read("frames/1.png"), b"picture")
        for names in [("..",), ("font", ".."), ("/etc",), ("font/frames",), ("",), ("font", "frames", "1.png", "x")]:
            self.assertRaises(HttpError, files.content_path, *names)


class ProgramTest(unittest.TestCase):
    def test_it_prints_its_address_keeps_its_port_and_ends_on_sigterm(self) -> None:
        command = [sys.executable, "-m", "server"]
        server = self.enterContext(subprocess.Popen(command, stdout=subprocess.PIPE, text=True))
        self.addCleanup(server.kill)
        host, port = server.stdout.readline().strip().split(":")
        self.assertEqual(host, "127.0.0.1")

        rival = subprocess.run([*command, "--port", port], capture_output=True, text=True, timeout=30)
        self.assertIn(f"Can't listen on port {port}", rival.stderr)
        server.terminate()
        self.assertEqual(server.wait(30), 0)
