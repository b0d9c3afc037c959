"""The tour never sleeps for a guessed time: it waits for what it expects."""

import time
from collections.abc import Callable
from typing import TypeVar

from scripts.lib.project import Failure

PATIENCE_SECONDS = 30
POLL_SECONDS = 0.02

Result = TypeVar("Result")


def wait_for(condition: Callable[[], Result | None], what: str) -> Result:
    """Returns the condition's first true value. `what` completes "Waited in vain for"."""
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise Failure(f"Waited in vain for {what}.")
        time.sleep(POLL_SECONDS)
    return result
