"""What a Windows program needs around it: a display and the local server."""

import subprocess
import sys
from collections.abc import Iterator
from contextlib import contextmanager

from .process import service
from .project import ROOT


@contextmanager
def private_display(*options: str) -> Iterator[str]:
    """Runs an X server that nobody sees. Yields the value for DISPLAY."""
    command = ["Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset", *options]
    with service(command, stderr=subprocess.DEVNULL) as number:
        yield f":{number}"


@contextmanager
def local_server() -> Iterator[str]:
    """Runs the membership server. Yields its address, as 127.0.0.1:PORT."""
    with service([sys.executable, "-m", "server"], cwd=ROOT) as address:
        yield address
