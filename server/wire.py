"""The fields of a packet: big-endian numbers, and UTF-8 texts behind a count of their bytes."""

from typing import Self


class BadPacket(Exception):
    """The packet makes no sense, and is dropped."""


class Reader:
    """Takes a packet's fields in turn. Reading past the end raises BadPacket."""

    def __init__(self, data: bytes) -> None:
        self._data = data
        self._position = 0

    @property
    def left(self) -> int:
        return len(self._data) - self._position

    def raw(self, size: int) -> bytes:
        if size > self.left:
            raise BadPacket("it is cut off")
        self._position += size
        return self._data[self._position - size : self._position]

    def rest(self) -> bytes:
        return self.raw(self.left)

    def u8(self) -> int:
        return int.from_bytes(self.raw(1), "big")

    def u16(self) -> int:
        return int.from_bytes(self.raw(2), "big")

    def u32(self) -> int:
        return int.from_bytes(self.raw(4), "big")


class Writer:
    """Builds a packet: bytes(Writer().u8(1).text("hello"))."""

    def __init__(self) -> None:
        self._data = bytearray()

    def __bytes__(self) -> bytes:
        return bytes(self._data)

    def __len__(self) -> int:
        return len(self._data)

    def raw(self, data: "bytes | Writer") -> Self:
        self._data += bytes(data)
        return self

    def u8(self, value: int) -> Self:
        return self.raw(value.to_bytes(1, "big"))

    def u16(self, value: int) -> Self:
        return self.raw(value.to_bytes(2, "big"))

    def u32(self, value: int) -> Self:
        return self.raw(value.to_bytes(4, "big"))

    def text(self, value: str, head_size: int = 2) -> Self:
        data = value.encode()
        return self.raw(len(data).to_bytes(head_size, "big")).raw(data)
