"""Holding the C++ sources to .clang-format and .clang-tidy."""

import json
import os
import re
import subprocess
from collections.abc import Sequence
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from .project import BUILD, ROOT, Failure, configure, run_quietly

PRODUCT_FOLDERS = [ROOT / name for name in ("sdk", "src", "host")]
SOURCE_FOLDERS = [*PRODUCT_FOLDERS, ROOT / "tests", ROOT / "bench"]

# The default, version 14, can't read the range adaptors of GCC 12's library.
TIDY = "clang-tidy-16"
TIDY_PRESET = "win64"
TIDY_TARGET = "x86_64-w64-mingw32"
FINDING_START = re.compile(r"^(?=.+:\d+:\d+: error: )", re.MULTILINE)


def check_format(paths: Sequence[Path] = SOURCE_FOLDERS) -> None:
    files = [file.relative_to(ROOT) for file in _sources(paths, SOURCE_FOLDERS)]
    result = subprocess.run(["clang-format", "--dry-run", "--Werror", "--ferror-limit=1", *files],
                            cwd=ROOT, stdin=subprocess.DEVNULL, capture_output=True, text=True)
    if result.returncode != 0:
        raise Failure(f"{result.stderr}Run `clang-format -i` on these files.")


def check_tidy(paths: Sequence[Path] = PRODUCT_FOLDERS) -> None:
    """Checks the translation units among the paths, and with them the project's headers that they include."""
    configure(TIDY_PRESET)
    database = json.loads((BUILD / TIDY_PRESET / "compile_commands.json").read_text())
    units = sorted({Path(entry["file"]) for entry in database}.intersection(_sources(paths, PRODUCT_FOLDERS)))
    command = [TIDY, "--quiet", "-p", BUILD / TIDY_PRESET, *(f"--extra-arg={flag}" for flag in _clang_flags())]

    def check(unit: Path) -> subprocess.CompletedProcess:
        return subprocess.run([*command, unit], capture_output=True, text=True, errors="replace")

    with ThreadPoolExecutor(int(os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or os.cpu_count())) as pool:
        failures = [result.stdout or result.stderr for result in pool.map(check, units) if result.returncode != 0]
    if failures:
        # A finding in a header comes back from every unit that includes it.
        findings = dict.fromkeys(finding for output in failures for finding in FINDING_START.split(output))
        raise Failure(f"{''.join(findings)}clang-tidy objects to {len(failures)} of {len(units)} files.")


def _sources(paths: Sequence[Path], folders: Sequence[Path]) -> list[Path]:
    """The C++ files of the folders that are among the paths or below them."""
    files = (file for folder in folders for pattern in ("*.h", "*.cpp") for file in folder.rglob(pattern))
    return sorted(file for file in files if any(file.is_relative_to(path) for path in paths))


def _clang_flags() -> list[str]:
    """Clang doesn't find the C++ library of Debian's MinGW by itself. Warnings are the compiler's business."""
    library = Path(run_quietly([f"{TIDY_TARGET}-g++-posix", "-print-file-name=include/c++"]).strip())
    return [f"--target={TIDY_TARGET}", "-w", f"-isystem{library}", f"-isystem{library / TIDY_TARGET}"]
