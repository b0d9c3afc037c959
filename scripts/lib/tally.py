"""Counting and reporting results."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Tally:
    passed: int = 0
    failed: int = 0

    def __add__(self, other: "Tally") -> "Tally":
        return Tally(self.passed + other.passed, self.failed + other.failed)

    def __str__(self) -> str:
        return f"{self.passed} passed, {self.failed} failed"


def report(name: str, tally: Tally, seconds: float, details: str = "") -> Tally:
    """Prints a result in one piece, so that steps which run side by side don't mix their lines."""
    verdict = "FAILED" if tally.failed else "ok"
    line = f"{verdict:<6} {name:<32} {seconds:6.1f} s  ({tally})\n"
    print(f"{details.rstrip()}\n{line}" if details else line, end="")
    return tally
