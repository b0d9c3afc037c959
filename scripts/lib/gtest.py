"""Running a preset's GoogleTest programs under Wine, and judging what they print."""

import re
import subprocess
import tempfile
import time
from dataclasses import dataclass
from pathlib import Path

from .project import Failure, bin_folder
from .services import local_server, private_display
from .tally import Tally, report
from .wine import Wine, wine_session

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
    """Runs the programs one after another, since they share the display's focus and the registry."""
    total = Tally()
    with private_display() as display, local_server() as address, wine_session(preset, display, prefix) as wine:
        for program in sorted(bin_folder(preset).glob(f"{selection.program or '*'}_tests.exe")):
            started = time.monotonic()
            tally, details = _judge(*_run(wine, program, selection.gtest_filter, address, time_limit))
            if tally != Tally() or details:
                name = f"{preset} {program.name.removesuffix('_tests.exe')}"
                total += report(name, tally, time.monotonic() - started, details)
    if total == Tally():
        raise Failure("no test was found")
    return total


def _run(wine: Wine, program: Path, gtest_filter: str, server: str, time_limit: int) -> tuple[str, str]:
    """Returns the program's output, and what was wrong with the way it ended."""
    command = [wine.loader, program, f"--gtest_filter={gtest_filter}", "--gtest_color=no"]
    # A file, because a process that the program leaves behind would hold a pipe open.
    with tempfile.TemporaryFile("w+", encoding="utf-8", errors="replace") as output:
        try:
            status = subprocess.run(command, env=wine.environment | {"LUMO_TEST_SERVER": server}, cwd=program.parent,
                                    stdin=subprocess.DEVNULL, stdout=output, stderr=output,
                                    timeout=time_limit).returncode
            problem = f"ended with status {status}" if status else ""
        except subprocess.TimeoutExpired:
            problem = f"was stopped after {time_limit} s"
        output.seek(0)
        return output.read(), problem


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
