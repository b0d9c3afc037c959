"""The steps of scripts/test."""

import argparse
import re
import sys
import tempfile
import time
from collections.abc import Callable
from pathlib import Path

from .gtest import Selection, run_tests
from .guest import run_in_guest
from .process import background, capture, run_main
from .project import PRESETS, ROOT, Failure, build
from .style import check_format
from .tally import Tally, relay, report
from .wine import kernel_runs_32_bit

THIS_COMMAND = ["/usr/bin/python3", "-m", __spec__.name]
PROGRAM_SECONDS = 180
GUEST_SLOWDOWN = 10
SERVER_SECONDS = 300
TOUR_SECONDS = 1200


def step(name: str, action: Callable[[], Tally | None]) -> Tally:
    """Runs and reports a step. One that has no tests to count counts only when it fails."""
    started = time.monotonic()
    try:
        return report(name, action() or Tally(), time.monotonic() - started)
    except Failure as failure:
        return report(name, Tally(failed=1), time.monotonic() - started, str(failure))


def test_preset(preset: str, selection: Selection, time_limit: int) -> Tally:
    built = step(f"{preset} build", lambda: build(preset, selection.target))
    if built.failed:
        return built
    if preset == "win32" and not kernel_runs_32_bit():
        return step("win32 (emulated)", lambda: test_in_guest(selection, time_limit * GUEST_SLOWDOWN))
    return step(preset, lambda: run_tests(preset, selection, time_limit))


def test_in_guest(selection: Selection, time_limit: int) -> Tally:
    options = ["--in-guest", f"--time-limit={time_limit}", "--", "win32", selection.text]
    return relay(run_in_guest([*THIS_COMMAND, *options]))


def test_server() -> Tally:
    output, problem = capture([sys.executable, "-m", "unittest", "discover", "-s", "tests/server"], SERVER_SECONDS)
    ran = re.search(r"^Ran ([1-9]\d*) tests? in ", output, re.MULTILINE)
    if problem or not ran:
        raise Failure(f"{output}The server's tests {problem or 'were not found'}.")
    return Tally(passed=int(ran[1]))


def test_tour() -> Tally:
    output, problem = capture([ROOT / "scripts/run", "--preset", "win64-checked", "--tour"], TOUR_SECONDS)
    if problem:
        raise Failure(f"{output}The tour {problem}.")
    return Tally(passed=1)


def test_everything(time_limit: int) -> Tally:
    total = step("format", check_format)
    # Emulated tests take longest, so the 32-bit build comes first and its tests run beside everything else.
    built = step("win32 build", lambda: build("win32"))
    if built.failed:
        return total + built
    with (tempfile.TemporaryFile("w+", errors="replace") as output,
          background([*THIS_COMMAND, f"--time-limit={time_limit}", "win32"], stdout=output) as win32):
        total += test_preset("win64-checked", Selection(), time_limit)
        total += step("server", test_server)
        total += step("tour", test_tour)
        win32.wait()
        output.seek(0)
        return total + relay(output.read())


def main() -> int:
    parser = argparse.ArgumentParser(prog="scripts/test", description="Builds and runs the tests.")
    parser.add_argument("preset", nargs="?", choices=PRESETS, help="test only this preset (default: everything)")
    parser.add_argument("filter", nargs="?", type=Selection, default=Selection(), help="[PROGRAM/][GTEST_FILTER]")
    parser.add_argument("--time-limit", type=int, default=PROGRAM_SECONDS, metavar="SECONDS",
                        help=f"for each program; {GUEST_SLOWDOWN} times as long when emulated (default: %(default)s)")
    parser.add_argument("--in-guest", action="store_true", help=argparse.SUPPRESS)
    arguments = parser.parse_args()

    if arguments.in_guest:
        # Wine wants a prefix that its user owns, and the guest's memory is far quicker than the shared checkout.
        total = run_tests(arguments.preset, arguments.filter, arguments.time_limit, Path(tempfile.mkdtemp()))
    elif arguments.preset:
        total = test_preset(arguments.preset, arguments.filter, arguments.time_limit)
    else:
        total = test_everything(arguments.time_limit)
    print(total)
    return 1 if total.failed else 0


if __name__ == "__main__":
    run_main(main)
