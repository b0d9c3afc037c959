"""Counting and reporting results."""

import re
from dataclasses import dataclass

from .project import Failure


@dataclass(frozen=True)
class Tally:
    """How many tests passed and failed. It is false when it has counted nothing."""

    passed: int = 0
    failed: int = 0

    def __add__(self, other: "Tally") -> "Tally":
        return Tally(self.passed + other.passed, self.failed + other.failed)

    def __bool__(self) -> bool:
        return bool(self.passed or self.failed)

    def __str__(self) -> str:
        return f"{self.passed} passed, {self.failed} failed"


def report(name: str, tally: Tally, seconds: float, details: str = "") -> Tally:
    if details:
        print(details.rstrip())
    print(f"{'FAILED' if tally.failed else 'ok':<6} {name:<32} {seconds:6.1f} s" + (f"  ({tally})" if tally else ""))
    return tally


def relay(output: str) -> Tally:
    """Shows what another run of the tests printed, and returns the count with which it must end."""
    *lines, last = output.splitlines() or [""]
    count = re.fullmatch(r"(\d+) passed, (\d+) failed", last)
    if not count:
        raise Failure(f"{output}The tests ended without a result.")
    for line in lines:
        print(line)
    return Tally(int(count[1]), int(count[2]))
