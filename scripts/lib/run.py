"""The steps of scripts/run."""

import argparse
import fcntl
import json
import os
from collections.abc import Iterator
from contextlib import contextmanager
from dataclasses import dataclass
from pathlib import Path
from typing import IO

from tests.tour import player

from .client import USERS, client_command
from .process import background, run_main
from .project import BUILD, PRESETS, Failure, build
from .services import local_server
from .wine import Wine, describe_wine, kernel_runs_32_bit, native_preset, wine_session

FOLDER = BUILD / "run"


@dataclass(frozen=True)
class Stage:
    """What the clients on one machine share."""

    preset: str
    server: str
    wine: Wine


def try_lock(file: IO) -> bool:
    try:
        fcntl.flock(file, fcntl.LOCK_EX | fcntl.LOCK_NB)
        return True
    except BlockingIOError:
        return False


@contextmanager
def shared_stage(preset: str) -> Iterator[Stage]:
    """Joins the stage of a running scripts/run, or else sets one up and keeps it until its last client has ended."""
    FOLDER.mkdir(parents=True, exist_ok=True)
    note = FOLDER / "stage.json"
    # Whoever sets the stage up, joins it or takes it down holds the door meanwhile.
    with (open(FOLDER / "door.lock", "w") as door, open(FOLDER / "owner.lock", "w") as owner,
          open(FOLDER / "guests.lock", "w") as guests):
        fcntl.flock(door, fcntl.LOCK_EX)
        if not try_lock(owner):
            fcntl.flock(guests, fcntl.LOCK_SH)
            running = json.loads(note.read_text())
            fcntl.flock(door, fcntl.LOCK_UN)
            yield Stage(running["preset"], running["server"], wine_for(running["preset"]))
            return

        print(f"Building {preset}")
        build(preset, "LumoHost")
        with local_server() as server, wine_session(preset, os.environ["DISPLAY"], prefix_for(preset)) as wine:
            note.write_text(json.dumps({"preset": preset, "server": server}))
            fcntl.flock(door, fcntl.LOCK_UN)
            yield Stage(preset, server, wine)

            fcntl.flock(door, fcntl.LOCK_EX)
            while not try_lock(guests):
                print("The server runs until the other clients are closed.")
                fcntl.flock(door, fcntl.LOCK_UN)
                fcntl.flock(guests, fcntl.LOCK_EX)
                fcntl.flock(guests, fcntl.LOCK_UN)
                fcntl.flock(door, fcntl.LOCK_EX)


def prefix_for(preset: str) -> Path:
    return FOLDER / f"wine-{preset}"


def wine_for(preset: str) -> Wine:
    return describe_wine(preset, os.environ["DISPLAY"], prefix_for(preset))


def run_client(preset: str, account: str) -> int:
    with shared_stage(preset) as stage:
        data = FOLDER / account
        print(f"{USERS[account].name} logs in at {stage.server}; the data and the log are in {data}")
        command = client_command(stage.wine, stage.preset, account, stage.server, data)
        with background(command, env=stage.wine.environment) as client:
            return client.wait()


def main() -> int:
    parser = argparse.ArgumentParser(prog="scripts/run", description="Builds and runs the client with the plug-in.")
    parser.add_argument("--as", dest="account", choices=USERS, default="alice", help="who logs in (default: alice)")
    parser.add_argument("--tour", nargs="*", metavar="NAME",
                        help=f"play the tour, or only these parts of it: {', '.join(player.PARTS)}, or PART.SCENE")
    parser.add_argument("--preset", choices=PRESETS, help="default: win32, or win64 where the kernel can't run that")
    arguments = parser.parse_args()

    preset = arguments.preset or native_preset()
    if preset == "win32" and not kernel_runs_32_bit():
        raise Failure("This kernel can't run 32-bit programs.")
    if arguments.tour is None and os.environ.get("DISPLAY"):
        return run_client(preset, arguments.account)
    return player.play(preset, arguments.tour or [])


if __name__ == "__main__":
    run_main(main)
