"""A running server for each test, and a client that speaks to it byte by byte, with none of the server's code."""

import http.client
import socket
import struct
import unittest
from collections.abc import Sequence
from typing import NamedTuple

from server.app import Server
from server.feature import Feature
from server.features import FEATURES

ALICE, BOB, CAROL = 10001, 10002, 10003
LOGIN, CONTACTS, COMMAND, PUSH, USER, MASK_FLAGS, CHAT, REPORT, PING, LOGOUT = range(1, 11)
HEAD = struct.Struct(">BII32s")
WAIT_SECONDS = 10


class Reply(NamedTuple):
    status: int
    headers: http.client.HTTPMessage
    body: bytes


class Client:
    def __init__(self, port: int, uin: int) -> None:
        self.uin = uin
        self.signature = bytes(32)
        self.socket = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        self.socket.settimeout(WAIT_SECONDS)
        self.socket.connect(("127.0.0.1", port))
        self._sequence = 0
        self._news: list[tuple[int, bytes]] = []

    @property
    def signed_query(self) -> str:
        return f"uin={self.uin}&key={self.signature.hex()}"

    def send(self, kind: int, body: bytes = b"") -> None:
        self._sequence += 1
        self.socket.send(HEAD.pack(kind, self._sequence, self.uin, self.signature) + body)

    def ask(self, kind: int, body: bytes = b"") -> bytes:
        self.send(kind, body)
        while True:
            packet = self.socket.recv(65536)
            got_kind, sequence, _, self.signature = HEAD.unpack_from(packet)
            if (got_kind, sequence) == (kind, self._sequence):
                return packet[HEAD.size :]
            self._news.append((got_kind, packet[HEAD.size :]))

    def command(self, number: int, body: bytes = b"") -> bytes:
        return self.ask(COMMAND, struct.pack(">H", number) + body)

    def news(self) -> list[tuple[int, bytes]]:
        """The kind and body of all else that the server has sent since the last call. One round trip makes sure."""
        self.ask(CONTACTS, b"\xff\xff\xff\xff")
        news, self._news = self._news, []
        return news


class ServerTest(unittest.TestCase):
    features: Sequence[Feature] = FEATURES

    def setUp(self) -> None:
        self.server = self.enterContext(Server(self.features))
        self.port = int(self.server.address.partition(":")[2])

    def connect(self, uin: int) -> Client:
        client = Client(self.port, uin)
        self.addCleanup(client.socket.close)
        return client

    def log_in(self, uin: int) -> Client:
        client = self.connect(uin)
        client.ask(LOGIN)
        client.ask(CONTACTS, bytes(4))
        return client

    def http(self, method: str, target: str, body: bytes | None = None, headers: dict[str, str] | None = None) -> Reply:
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=WAIT_SECONDS)
        self.addCleanup(connection.close)
        connection.request(method, target, body, headers or {})
        response = connection.getresponse()
        return Reply(response.status, response.headers, response.read())
