"""The UDP side: logins, the directory, commands and chat."""

import logging
import secrets
import time

from .feature import CommandHandler
from .hub import SIGNATURE_SIZE, Address, Client, Hub, Kind
from .users import User
from .wire import BadPacket, Reader, Writer

CONTROL_BITS = (103, 115)
STATUS_OK, STATUS_UNKNOWN_USER = 0, 1
CONTACT_PAGE_SIZE = 40_000


class UdpService:
    def __init__(self, hub: Hub, commands: dict[int, CommandHandler]) -> None:
        self._hub = hub
        self._commands = commands
        self._handlers = {
            Kind.CONTACTS: self._contacts,
            Kind.COMMAND: self._command,
            Kind.MASK_FLAGS: self._mask_flags,
            Kind.CHAT: self._chat,
            Kind.REPORT: self._report,
            Kind.LOGOUT: self._logout,
        }

    def receive(self, datagram: bytes, address: Address) -> None:
        try:
            with self._hub.lock:
                self._dispatch(Reader(datagram), address)
        except BadPacket as error:
            logging.info("Dropped a packet from port %d: %s", address[1], error)
        except Exception:
            logging.exception("Failed on a packet from port %d", address[1])

    def _dispatch(self, packet: Reader, address: Address) -> None:
        kind, sequence, uin, signature = packet.u8(), packet.u32(), packet.u32(), packet.raw(SIGNATURE_SIZE)
        if kind == Kind.LOGIN:
            self._login(uin, address, sequence)
            return

        client = self._hub.clients.get(address)
        if not client or client.uin != uin or not secrets.compare_digest(client.signature, signature):
            raise BadPacket("its signature is wrong")
        if kind not in self._handlers:
            raise BadPacket(f"its kind {kind} is unknown")

        answer = self._handlers[kind](client, self._hub.users[uin], packet)
        if answer is not None:
            self._hub.send(client, Kind(kind), answer, sequence)

    def _login(self, uin: int, address: Address, sequence: int) -> None:
        user = self._hub.users.get(uin)
        if not user:
            stranger = Client(uin, address, bytes(SIGNATURE_SIZE))
            self._hub.send(stranger, Kind.LOGIN, Writer().u8(STATUS_UNKNOWN_USER), sequence)
            return

        answer = Writer().u8(STATUS_OK).u32(int(time.time())).u16(len(CONTROL_BITS))
        for bit in CONTROL_BITS:
            answer.u32(bit)
        answer.raw(user.record(own=True)).u32(len(self._hub.contacts(user)))
        self._hub.send(self._hub.log_in(user, address), Kind.LOGIN, answer, sequence)
        logging.info("%s logs in", user.account)

    def _contacts(self, client: Client, user: User, packet: Reader) -> Writer:
        wanted = self._hub.contacts(user)[packet.u32() :]
        records, count = Writer(), 0
        while count < len(wanted) and len(records) < CONTACT_PAGE_SIZE:
            records.raw(wanted[count].record(own=False))
            count += 1
        client.online |= count == len(wanted)
        return Writer().u16(count).raw(records)

    def _command(self, client: Client, user: User, packet: Reader) -> bytes | Writer | None:
        number = packet.u16()
        if number not in self._commands:
            raise BadPacket(f"its command {number:#x} is unknown")
        logging.info("%s sends command %#x", user.account, number)
        return self._commands[number](self._hub, user, packet)

    def _mask_flags(self, client: Client, user: User, packet: Reader) -> None:
        group, to_set, to_clear = packet.u8(), packet.raw(packet.u8()), packet.raw(packet.u8())
        user.mask_flags |= {(group, flag) for flag in to_set}
        user.mask_flags -= {(group, flag) for flag in to_clear}

    def _chat(self, client: Client, user: User, packet: Reader) -> None:
        if receiver := self._hub.users.get(packet.u32()):
            self._hub.tell(receiver, Kind.CHAT, Writer().u32(user.uin).u32(int(time.time())).raw(packet.rest()))

    def _report(self, client: Client, user: User, packet: Reader) -> None:
        report, version, counters = packet.u32(), packet.u16(), {}
        while packet.left:
            tag = packet.u8()
            counters[tag] = int.from_bytes(packet.raw(packet.u16()), "big")
        logging.info("%s reports %#x, version %d: %s", user.account, report, version, counters)

    def _logout(self, client: Client, user: User, packet: Reader) -> None:
        del self._hub.clients[client.address]
        logging.info("%s logs out", user.account)
