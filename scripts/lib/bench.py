"""The steps of scripts/bench."""

import argparse
import tempfile
from dataclasses import dataclass
from pathlib import Path

from .process import capture, run_main
from .project import Failure, bin_folder, build, run_quietly
from .services import private_display
from .wine import native_preset, wine_session

BENCH_SECONDS = 1800
MEBIBYTE = 1 << 20
MAX_DLL_MEBIBYTES = 1.5


@dataclass(frozen=True)
class Row:
    what: str
    figure: float
    limit: float
    unit: str
    detail: str = ""

    @classmethod
    def parse(cls, line: str) -> "Row":
        _, what, figure, limit, unit, detail = line.split("|")
        return cls(what, float(figure), float(limit), unit, detail)

    @property
    def is_over(self) -> bool:
        return self.figure > self.limit

    def __str__(self) -> str:
        figure = f"{self.figure:7.{2 if self.unit else 0}f} {self.unit:3}"
        verdict = "OVER" if self.is_over else "ok"
        return f"{self.what:52}{figure}  limit {self.limit:3g} {self.unit:3}  {verdict:4}  {self.detail}".rstrip()


def measure_size() -> Row:
    build("win32", "LumoVip")
    with tempfile.TemporaryDirectory() as folder:
        stripped = Path(folder) / "LumoVip.dll"
        run_quietly(["i686-w64-mingw32-strip", "-o", stripped, bin_folder("win32") / stripped.name])
        return Row("stripped 32-bit LumoVip.dll", stripped.stat().st_size / MEBIBYTE, MAX_DLL_MEBIBYTES, "MiB")


def run_benchmarks(preset: str, gtest_filter: str) -> list[Row]:
    build(preset, "bench")
    program = bin_folder(preset) / "bench.exe"
    with private_display() as display, wine_session(preset, display) as wine:
        output, problem = capture([wine.loader, program, f"--gtest_filter={gtest_filter}", "--gtest_color=no"],
                                  BENCH_SECONDS, env=wine.environment, cwd=program.parent)
    if problem:
        raise Failure(f"{output}The benchmarks {problem}.")
    return [Row.parse(line) for line in output.splitlines() if line.startswith("row|")]


def main() -> int:
    parser = argparse.ArgumentParser(prog="scripts/bench", description="Measures speed, leaks and size.")
    parser.add_argument("filter", nargs="?", default="*", help="a GoogleTest filter (default: everything)")
    arguments = parser.parse_args()

    preset = native_preset()
    print(f"Measuring {preset}; this takes a few minutes.")
    rows = [*run_benchmarks(preset, arguments.filter), measure_size()]
    print(*rows, sep="\n")
    return 1 if any(row.is_over for row in rows) else 0


if __name__ == "__main__":
    run_main(main)
