"""What a client that was started with --inspect says it shows."""

import json
import threading
from dataclasses import dataclass
from typing import IO

from .picture import Box


@dataclass(frozen=True)
class Element:
    depth: int  # 0 for a frame
    kind: str
    name: str
    text: str
    objects: int  # embedded in a rich edit
    tooltip: str
    box: Box
    enabled: bool
    checked: bool  # or selected


def subtree(elements: list[Element], label: str, frames: bool = False) -> list[Element]:
    """The first element with that name, or else with that text, and all that is in it. Empty when there is none."""
    candidates = [index for index, element in enumerate(elements) if (element.depth == 0) == frames]
    starts = ([index for index in candidates if elements[index].name == label]
              or [index for index in candidates if elements[index].text == label])
    if not starts:
        return []
    start = starts[0]
    ends = (index for index in range(start + 1, len(elements)) if elements[index].depth <= elements[start].depth)
    return elements[start:next(ends, None)]


class Inspection:
    """Follows the client's output. `elements` has every visible frame, newest first, each followed by its elements."""

    def __init__(self, output: IO[bytes]) -> None:
        self.elements: list[Element] = []
        self._reader = threading.Thread(target=self._read, args=[output], daemon=True)
        self._reader.start()

    def _read(self, output: IO[bytes]) -> None:
        for line in output:
            if line.startswith(b"[") and line.endswith(b"\n"):
                self.elements = [Element(**fields | {"box": Box(*fields["box"])}) for fields in json.loads(line)]
        self.elements = []
