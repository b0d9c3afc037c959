"""The steps of scripts/lint."""

import argparse
from pathlib import Path

from .process import run_main
from .project import ROOT
from .style import check_format, check_tidy


def existing_path(text: str) -> Path:
    if not Path(text).exists():
        raise argparse.ArgumentTypeError(f"{text} does not exist")
    return Path(text).resolve()


def main() -> int:
    parser = argparse.ArgumentParser(prog="scripts/lint", description="Checks the C++ sources.")
    parser.add_argument("paths", nargs="*", type=existing_path, default=[ROOT], metavar="PATH",
                        help="check only these files and folders")
    paths = parser.parse_args().paths

    check_format(paths)
    check_tidy(paths)
    return 0


if __name__ == "__main__":
    run_main(main)
