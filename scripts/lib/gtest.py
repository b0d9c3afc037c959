"""Running a preset's GoogleTest programs under Wine, and judging what they print."""

import os
import re
import time
from concurrent.futures import ThreadPoolExecutor, as_completed
from contextlib import ExitStack
from dataclasses import dataclass
from pathlib import Path
from queue import SimpleQueue

from .process import capture
from .project import Failure, bin_folder
from .services import local_server, private_display
from .tally import Tally, report
from .wine import Wine, made_prefix, twin_prefix, wine_session

MAX_LANES = 6
TEST_START = re.compile(r"(?=\[ RUN      \] )")
TEST_END = re.compile(r"\[ +(OK|FAILED|SKIPPED) +\] ")
PROGRAM_END = re.compile(r"\[==========\] \d+ tests? from \d+ test suites? ran\.")


@dataclass(frozen=True)
class Selection:
    """Which tests to run, written as `[PROGRAM/][GTEST_FILTER]`."""

    text: str = ""

    @property
    def program(self) -> str:
        # Filters hold slashes too (`Sizes/Canvas.*`), but only programs are named in lower case.
        match = re.match(r"([a-z][a-z0-9_]*)/", self.text)
        return match[1] if match else ""

    @property
    def target(self) -> str:
        return f"{self.program}_tests" if self.program else "all"

    @property
    def gtest_filter(self) -> str:
        return self.text.removeprefix(f"{self.program}/") or "*"


def run_tests(preset: str, selection: Selection, time_limit: int, prefix: Path | None = None) -> Tally:
    """Runs the programs side by side. They use the focus, the registry and the server, so each lane has its own."""
    # The largest programs tend to take longest, so they start first.
    programs = sorted(bin_folder(preset).glob(f"{selection.program or '*'}_tests.exe"),
                      key=lambda program: program.stat().st_size, reverse=True)
    prefix = made_prefix(preset, prefix)
    lane_count = max(1, min(len(programs), len(os.sched_getaffinity(0)), MAX_LANES))
    free_lanes: SimpleQueue[Wine] = SimpleQueue()

    def open_lane(lane: ExitStack) -> None:
        display, address = lane.enter_context(private_display()), lane.enter_context(local_server())
        wine = lane.enter_context(wine_session(preset, display, lane.enter_context(twin_prefix(prefix))))
        free_lanes.put(Wine(wine.loader, wine.environment | {"LUMO_TEST_SERVER": address}))

    def run(program: Path) -> tuple[str, Tally, float, str]:
        wine, started = free_lanes.get(), time.monotonic()
        command = [wine.loader, program, f"--gtest_filter={selection.gtest_filter}", "--gtest_color=no"]
        tally, details = _judge(*capture(command, time_limit, env=wine.environment, cwd=program.parent))
        free_lanes.put(wine)
        return f"{preset} {program.name.removesuffix('_tests.exe')}/", tally, time.monotonic() - started, details

    total = Tally()
    with ThreadPoolExecutor(lane_count) as pool, ExitStack() as stack:
        lanes = [stack.enter_context(ExitStack()) for _ in range(lane_count)]
        # Closing the lanes ends the programs that run; none may start after that.
        stack.callback(pool.shutdown, wait=False, cancel_futures=True)
        list(pool.map(open_lane, lanes))
        for finished in as_completed(pool.submit(run, program) for program in programs):
            name, tally, seconds, details = finished.result()
            if tally or details:
                total += report(name, tally, seconds, details)
    if not total:
        raise Failure("No test was found.")
    return total


def _judge(output: str, problem: str) -> tuple[Tally, str]:
    """Returns the count, and the output of all that did not pass."""
    body, *summary = PROGRAM_END.split(output)
    preamble, *tests = TEST_START.split(body)
    verdicts = [match[1] if (match := TEST_END.search(test)) else "UNFINISHED" for test in tests]
    tally = Tally(verdicts.count("OK"), verdicts.count("FAILED"))
    details = "".join(test for test, verdict in zip(tests, verdicts) if verdict != "OK")

    if summary and (not problem or (tally.failed and problem == "ended with status 1")):
        return tally, details
    # A crash, a hang, or a failure outside any test: show what surrounds the last test as well.
    if "UNFINISHED" not in verdicts:
        details += (preamble if not tests else tests[-1] if verdicts[-1] == "OK" else "") + "".join(summary)
    return tally + Tally(failed=1), f"{details.rstrip()}\nThe program {problem or 'ended before its last test'}."
