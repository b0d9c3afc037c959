"""Puts the two sides on one port number and runs them."""

import socket
import threading
from collections.abc import Sequence
from contextlib import suppress
from typing import Self

from .feature import Feature, Route
from .http_service import HttpService
from .hub import Hub
from .udp_service import UdpService

HOST = "127.0.0.1"
MAX_DATAGRAM_SIZE = 64 * 1024
RECEIVE_QUEUE_SIZE = 1024 * 1024
FREE_PORT_ATTEMPTS = 20
STOP_POLL_SECONDS = 0.05


class Server:
    """Serves the features for as long as its `with` block lasts. Port 0 takes any that is free."""

    def __init__(self, features: Sequence[Feature], port: int = 0) -> None:
        self._listen(port, [route for feature in features for route in feature.routes])
        commands = {number: handler for feature in features for number, handler in feature.commands.items()}
        self._udp_service = UdpService(self.hub, commands)
        self._stopping = threading.Event()
        self._threads = [
            threading.Thread(target=self._serve_udp),
            threading.Thread(target=self._http.serve_forever, args=[STOP_POLL_SECONDS]),
        ]

    @property
    def address(self) -> str:
        return self.hub.address

    def __enter__(self) -> Self:
        for thread in self._threads:
            thread.start()
        return self

    def __exit__(self, *exception: object) -> None:
        self._stopping.set()
        self._http.shutdown()
        for thread in self._threads:
            thread.join()
        self._http.server_close()
        self._udp.close()

    def _listen(self, port: int, routes: list[Route]) -> None:
        # A number that is free for UDP may be taken for TCP.
        for attempts_left in reversed(range(1 if port else FREE_PORT_ATTEMPTS)):
            self._udp = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
            self.hub = Hub(self._udp)
            try:
                self._udp.bind((HOST, port))
                self._http = HttpService(self._udp.getsockname(), self.hub, routes)
                return
            except OSError:
                self._udp.close()
                if not attempts_left:
                    raise

    def _serve_udp(self) -> None:
        self._udp.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, RECEIVE_QUEUE_SIZE)
        self._udp.settimeout(STOP_POLL_SECONDS)
        while not self._stopping.is_set():
            with suppress(TimeoutError):
                self._udp_service.receive(*self._udp.recvfrom(MAX_DATAGRAM_SIZE))
