"""Gives characters that no keyboard has, such as Chinese ones, keys of their own."""

import ctypes
from itertools import cycle

UNICODE_KEYSYMS = 0x01000000

# Wine drops a key for which it has no virtual key. So the function keys keep their meaning, and type with Shift.
FUNCTION_KEYS = {67 + index: 0xFFBE + index for index in range(9)}  # F1 to F9: their keycodes and keysyms


class KeyMap:
    """xdotool can borrow a key too, but gives it back so soon that a busy client reads the wrong character."""

    def __init__(self, display: str) -> None:
        self._display = display.encode()
        self._keycodes = cycle(FUNCTION_KEYS)
        self._characters: dict[int, str] = {}
        self._xlib = ctypes.CDLL("libX11.so.6")
        self._xlib.XOpenDisplay.restype = ctypes.c_void_p

    def provide(self, text: str) -> None:
        connection = ctypes.c_void_p(self._xlib.XOpenDisplay(self._display))
        for character in text:
            if not character.isascii() and character not in self._characters.values():
                keycode = next(self._keycodes)
                self._characters[keycode] = character
                keysym = ord(character) | (UNICODE_KEYSYMS if ord(character) > 0xFF else 0)
                keysyms = (ctypes.c_ulong * 2)(FUNCTION_KEYS[keycode], keysym)
                self._xlib.XChangeKeyboardMapping(connection, keycode, 2, keysyms, 1)
        self._xlib.XCloseDisplay(connection)
