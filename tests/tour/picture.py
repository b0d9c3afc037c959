"""Rectangles of the screen, and their pixels."""

import struct
import zlib
from collections.abc import Iterable
from dataclasses import dataclass
from typing import NamedTuple

Color = tuple[int, int, int]


class Box(NamedTuple):
    left: int
    top: int
    right: int
    bottom: int

    @property
    def width(self) -> int:
        return self.right - self.left

    @property
    def height(self) -> int:
        return self.bottom - self.top

    @property
    def center(self) -> tuple[int, int]:
        return self.left + self.width // 2, self.top + self.height // 2

    def grown(self, margin: int) -> "Box":
        return Box(self.left - margin, self.top - margin, self.right + margin, self.bottom + margin)

    def within(self, other: "Box") -> "Box":
        return Box(*map(max, self[:2], other[:2]), *map(min, self[2:], other[2:]))

    @staticmethod
    def around(boxes: Iterable["Box"]) -> "Box":
        lefts, tops, rights, bottoms = zip(*boxes)
        return Box(min(lefts), min(tops), max(rights), max(bottoms))


@dataclass
class Picture:
    """Rows of red, green and blue bytes. Two pictures are equal when their pixels are."""

    width: int
    height: int
    rgb: bytearray

    @staticmethod
    def filled(width: int, height: int, color: Color) -> "Picture":
        return Picture(width, height, bytearray(color) * (width * height))

    def count(self, color: Color) -> int:
        """The number of pixels of that colour."""
        return sum(map(color.__eq__, zip(self.rgb[0::3], self.rgb[1::3], self.rgb[2::3])))

    def paste(self, other: "Picture", left: int, top: int) -> None:
        for y in range(other.height):
            start = 3 * ((top + y) * self.width + left)
            self.rgb[start : start + 3 * other.width] = other._row(y)

    def to_png(self) -> bytes:
        def chunk(kind: bytes, body: bytes) -> bytes:
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

        head = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        rows = b"".join(b"\0" + self._row(y) for y in range(self.height))
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")

    def _row(self, y: int) -> bytearray:
        return self.rgb[3 * y * self.width : 3 * (y + 1) * self.width]
