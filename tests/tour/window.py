"""A client's window, and what a person does with it."""

from collections.abc import Callable
from typing import TYPE_CHECKING, Self

from .desktop import LEFT_BUTTON, RIGHT_BUTTON
from .inspection import Element, subtree
from .picture import Box, Picture

if TYPE_CHECKING:
    from .client import Client

CAPTION_GRIP = 8


class Window:
    """The newest frame with a name or a title. A label is an element's name or else its text; "Row/Badge" looks for
    the one inside the other. Whatever needs an element waits for it."""

    def __init__(self, client: "Client", label: str) -> None:
        self._client = client
        self._desktop = client.desktop
        self._label = label

    @property
    def box(self) -> Box:
        return self.expect().box

    def find(self, label: str = "") -> Element | None:
        """As things are now. Without a label, the frame itself."""
        return next(iter(self._elements(label)), None)

    def texts(self, label: str = "") -> list[str]:
        return [element.text for element in self._elements(label) if element.text]

    def expect(self, label: str = "", **fields: str | int | bool) -> Element:
        """Waits for an element whose fields have these values, as in `expect("Ok", enabled=True)`."""
        def match() -> Element | None:
            element = self.find(label)
            return element if element and all(getattr(element, key) == fields[key] for key in fields) else None

        return self._client.wait_for(match, f"{self._label}/{label} {fields or ''}".strip())

    def expect_text(self, part: str, label: str = "") -> None:
        self._client.wait_for(lambda: any(part in text for text in self.texts(label)), f"{part!r} in {self._label}")

    def expect_gone(self, label: str = "") -> None:
        self._client.wait_for(lambda: not self.find(label), f"{self._label}/{label} to go")

    def pixels(self, label: str = "") -> Picture:
        """Of the screen, so of whatever covers the element."""
        return self._desktop.capture(self.expect(label).box)

    def expect_pixels(self, label: str, test: Callable[[Picture], bool], what: str) -> None:
        self._client.wait_for(lambda: test(self.pixels(label)), f"{what} in {self._label}/{label}")

    def hover(self, label: str = "") -> None:
        self._client.wait_for(lambda: self.expect(label).box.height > 0, f"{self._label}/{label} to come into sight")
        self.bring_to_front()
        self._desktop.point(*self.expect(label).box.center)

    def click(self, label: str) -> None:
        self._use_button(label, LEFT_BUTTON)

    def double_click(self, label: str) -> None:
        self._use_button(label, LEFT_BUTTON, 2)

    def right_click(self, label: str) -> None:
        self._use_button(label, RIGHT_BUTTON)

    def type(self, label: str, text: str) -> None:
        """Clicks into a text box and types. `press` then goes to the same box."""
        self.click(label)
        self._desktop.type(text)
        self.expect_text(text, label)

    def press(self, *keys: str) -> None:
        """By xdotool's names: "Return", "Escape", "ctrl+a". The window must have the focus."""
        self._desktop.press(*keys)

    def close(self) -> None:
        frame = self.expect()
        self.click("CaptionClose")
        self._client.wait_for(lambda: frame not in self._client.elements, f"{self._label} to close")

    def bring_to_front(self) -> None:
        window = self._client.wait_for(lambda: self._desktop.find_window(self._client.pid, self.box),
                                       f"{self._label} on the screen")
        self._desktop.raise_window(window)

    def move_to(self, x: int, y: int) -> Self:
        """Drags the window by its caption."""
        self.bring_to_front()
        self._desktop.point(self.box.left + CAPTION_GRIP, self.box.top + CAPTION_GRIP)
        with self._desktop.dragging():
            self._desktop.point(x + CAPTION_GRIP, y + CAPTION_GRIP)
            self._client.wait_for(lambda: self.box[:2] == (x, y), f"{self._label} to move")
        return self

    def _use_button(self, label: str, button: int, times: int = 1) -> None:
        self.expect(label, enabled=True)
        self.hover(label)
        self._desktop.click(button, times)

    def _elements(self, label: str = "") -> list[Element]:
        elements = subtree(self._client.elements, self._label, frames=True)
        for step in filter(None, label.split("/")):
            elements = subtree(elements, step)
        return elements
