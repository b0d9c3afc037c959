"""The private display: its pixels, its mouse and keyboard, and the order of its windows."""

import os
import re
import struct
import subprocess
import tempfile
from collections.abc import Iterator
from contextlib import contextmanager
from pathlib import Path

from scripts.lib.services import private_display

from .keyboard import KeyMap
from .picture import Box, Picture

SCREEN = Box(0, 0, 1280, 800)
LEFT_BUTTON, RIGHT_BUTTON = 1, 3
GEOMETRY = re.compile(r"WINDOW=(\d+)\nX=(-?\d+)\nY=(-?\d+)\nWIDTH=(\d+)\nHEIGHT=(\d+)")


class Desktop:
    def __init__(self, display: str, frame_buffer: Path) -> None:
        self.display = display
        self._frame_buffer = frame_buffer
        self._keys = KeyMap(display)

    def capture(self, box: Box) -> Picture:
        box = box.within(SCREEN)
        with open(self._frame_buffer, "rb") as file:
            # An X window dump: a head, a colour table, then four bytes to a pixel, blue first.
            head = struct.unpack(">20I", file.read(80))
            head_size, row_size, colors = head[0], head[12], head[19]
            file.seek(head_size + 12 * colors + box.top * row_size)
            rows = b"".join(file.read(row_size)[4 * box.left : 4 * box.right] for _ in range(box.height))
        picture = Picture.filled(box.width, box.height, (0, 0, 0))
        for channel in range(3):
            picture.rgb[channel::3] = rows[2 - channel::4]
        return picture

    def point(self, x: int, y: int) -> None:
        # In two steps, since a window that has opened under a resting pointer doesn't know of it.
        self._xdotool("mousemove", x - 1, y, "mousemove", x, y)

    def click(self, button: int, times: int = 1) -> None:
        self._xdotool("click", "--repeat", times, "--delay", 20, button)

    @contextmanager
    def dragging(self) -> Iterator[None]:
        self._xdotool("mousedown", LEFT_BUTTON)
        try:
            yield
        finally:
            self._xdotool("mouseup", LEFT_BUTTON)

    def type(self, text: str) -> None:
        self._keys.provide(text)
        self._xdotool("type", "--delay", 20, "--", text)

    def press(self, *keys: str) -> None:
        self._xdotool("key", *keys)

    def find_window(self, pid: int, box: Box) -> int | None:
        """The topmost window of the process that has this place and size."""
        found = self._xdotool("search", "--all", "--onlyvisible", "--pid", pid, "--name", "",
                              "getwindowgeometry", "--shell", "%@")
        for window, *place in reversed([list(map(int, match)) for match in GEOMETRY.findall(found)]):
            if place == [box.left, box.top, box.width, box.height]:
                return window
        return None

    def raise_window(self, window: int) -> None:
        self._xdotool("windowraise", window)

    def _xdotool(self, *arguments: str | int) -> str:
        # It fails when a window goes while it looks; the callers wait for the effect instead.
        return subprocess.run(["xdotool", *map(str, arguments)], capture_output=True, text=True,
                              env=os.environ | {"DISPLAY": self.display, "LC_ALL": "C.UTF-8"}).stdout


@contextmanager
def private_desktop() -> Iterator[Desktop]:
    with tempfile.TemporaryDirectory() as folder, private_display("-nocursor", "-fbdir", folder) as display:
        yield Desktop(display, Path(folder) / "Xvfb_screen0")
