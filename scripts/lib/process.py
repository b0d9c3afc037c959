"""Child processes that never outlive the command that started them."""

import select
import signal
import subprocess
import sys
import tempfile
from collections.abc import Callable, Iterator, Sequence
from contextlib import contextmanager
from pathlib import Path
from typing import NoReturn

from .project import ROOT, Failure

START_SECONDS = 120
STOP_SECONDS = 20


@contextmanager
def background(command: Sequence[str | Path], **options) -> Iterator[subprocess.Popen]:
    """Runs a command for the length of the block. The options are those of `subprocess.Popen`."""
    with subprocess.Popen(command, **{"stdin": subprocess.DEVNULL, **options}) as process:
        try:
            yield process
        finally:
            process.terminate()
            try:
                process.wait(STOP_SECONDS)
            except subprocess.TimeoutExpired:
                process.kill()


@contextmanager
def service(command: Sequence[str | Path], **options) -> Iterator[str]:
    """Like `background`, for a program that prints one line when it is ready. Yields that line."""
    with background(command, stdout=subprocess.PIPE, text=True, **options) as process:
        ready, _, _ = select.select([process.stdout], [], [], START_SECONDS)
        line = process.stdout.readline().strip() if ready else ""
        if not line:
            raise Failure(f"`{' '.join(map(str, command))}` did not start")
        yield line


def capture(command: Sequence[str | Path], time_limit: int, **options) -> tuple[str, str]:
    """Runs a command to its end. Returns its output, and what was wrong with the way it ended, if anything."""
    # A file, because a process that the command leaves behind would hold a pipe open.
    with tempfile.TemporaryFile("w+", encoding="utf-8", errors="replace") as output:
        try:
            with background(command, stdout=output, stderr=output, **{"cwd": ROOT, **options}) as process:
                problem = f"ended with status {process.returncode}" if process.wait(time_limit) else ""
        except subprocess.TimeoutExpired:
            problem = f"did not end within {time_limit} s"
        except OSError as error:
            problem = f"could not start: {error}"
        output.seek(0)
        return output.read(), problem


def run_main(main: Callable[[], int]) -> NoReturn:
    """Runs a command's main function, so that its `with` blocks also unwind when it is told to end."""
    sys.stdout.reconfigure(line_buffering=True, errors="replace")
    for number in (signal.SIGHUP, signal.SIGINT, signal.SIGTERM):
        signal.signal(number, lambda received, _: sys.exit(128 + received))
    try:
        sys.exit(main())
    except Failure as failure:
        sys.exit(str(failure))
