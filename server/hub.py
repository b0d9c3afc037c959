"""What the server knows, and its way to the clients that are logged in."""

import secrets
import socket
import threading
from collections.abc import Iterator
from dataclasses import dataclass
from enum import IntEnum

from .users import User, sample_users
from .wire import Writer

SIGNATURE_SIZE = 32

Address = tuple[str, int]


class Kind(IntEnum):
    LOGIN = 1
    CONTACTS = 2
    COMMAND = 3
    PUSH = 4
    USER = 5
    MASK_FLAGS = 6
    CHAT = 7
    REPORT = 8
    LOGOUT = 10


@dataclass(repr=False)
class Client:
    """One login. It hears no news until it has fetched all its contacts."""

    uin: int
    address: Address
    signature: bytes
    online: bool = False


class Hub:
    """The server's state. Every handler runs under its lock, so none needs one of its own."""

    def __init__(self, udp: socket.socket) -> None:
        self.lock = threading.Lock()
        self._udp = udp
        self.reset()

    def reset(self) -> None:
        self.users = {user.uin: user for user in sample_users()}
        self.clients: dict[Address, Client] = {}

    @property
    def address(self) -> str:
        return "%s:%d" % self._udp.getsockname()

    def url(self, path: str) -> str:
        return f"http://{self.address}{path}"

    def log_in(self, user: User, address: Address) -> Client:
        self.clients[address] = Client(user.uin, address, secrets.token_bytes(SIGNATURE_SIZE))
        return self.clients[address]

    def is_signed(self, uin: int, signature: bytes) -> bool:
        """Whether one of the user's present logins was given this signature."""
        return any(c.uin == uin and secrets.compare_digest(c.signature, signature) for c in self.clients.values())

    def contacts(self, user: User) -> list[User]:
        return [other for other in self.users.values() if other is not user]

    def send(self, client: Client, kind: Kind, body: bytes | Writer, sequence: int = 0) -> None:
        packet = Writer().u8(kind).u32(sequence).u32(client.uin).raw(client.signature).raw(body)
        self._udp.sendto(bytes(packet), client.address)

    def tell(self, user: User, kind: Kind, body: Writer) -> None:
        for client in self._online():
            if client.uin == user.uin:
                self.send(client, kind, body)

    def push(self, user: User, message: int, body: bytes | Writer) -> None:
        """A user who isn't logged in misses it."""
        self.tell(user, Kind.PUSH, Writer().u16(message).raw(body))

    def update_user(self, user: User) -> None:
        """Tells everybody what the user's record holds now."""
        for client in self._online():
            self.send(client, Kind.USER, user.record(own=client.uin == user.uin))

    def _online(self) -> Iterator[Client]:
        return (client for client in self.clients.values() if client.online)
