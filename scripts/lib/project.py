"""Where things are in the checkout, and how to build them."""

import subprocess
from collections.abc import Sequence
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BUILD = ROOT / "build"
PRESETS = ("win32", "win64", "win64-checked")


class Failure(Exception):
    """A step could not be carried out. The message is for the person at the terminal."""


def bin_folder(preset: str) -> Path:
    return BUILD / preset / "bin"


def run_quietly(command: Sequence[str | Path], **options) -> str:
    """Runs a command and returns its output, which is shown only if it fails."""
    result = subprocess.run(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            text=True, errors="replace", **{"cwd": ROOT, **options})
    if result.returncode != 0:
        raise Failure(f"{result.stdout}`{' '.join(map(str, command))}` ended with status {result.returncode}")
    return result.stdout


def configure(preset: str) -> None:
    run_quietly(["cmake", "--preset", preset])


def build(preset: str, target: str = "all") -> None:
    if not (BUILD / preset / "build.ninja").exists():
        configure(preset)
    run_quietly(["cmake", "--build", "--preset", preset, "--target", target, "--", "--quiet"])
