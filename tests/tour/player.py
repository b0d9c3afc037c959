"""Plays the scenes, one after another."""

import importlib
import shutil
import time
import traceback
from collections.abc import Callable
from contextlib import ExitStack
from pathlib import Path

from scripts.lib.project import Failure, build
from scripts.lib.wine import Wine, wine_session

from .desktop import SCREEN, Desktop, private_desktop
from .scenes import PARTS
from .tour import SCREENSHOTS, Tour

Scene = Callable[[Tour], None]


def select_scenes(names: list[str]) -> dict[str, Scene]:
    """By their full names, PART.SCENE."""
    scenes = {}
    for name in names or PARTS:
        part = name.partition(".")[0]
        offered = importlib.import_module(f".scenes.{part}", __package__).SCENES if part in PARTS else []
        wanted = {f"{part}.{scene.__name__}": scene for scene in offered if name in (part, f"{part}.{scene.__name__}")}
        if not wanted:
            raise Failure(f"The tour has no {name}. Its parts are {', '.join(PARTS)}.")
        scenes |= wanted
    return scenes


def keep_evidence(tour: Tour, folder: Path) -> None:
    (folder / "failure.png").write_bytes(tour.desktop.capture(SCREEN).to_png())
    for client in tour.clients:
        lines = (f"{'  ' * element.depth}{element}\n" for element in client.elements)
        (folder / f"{client.account}-elements.txt").write_text("".join(lines), encoding="utf-8")
    print(f"{traceback.format_exc()}The screen, the elements and the logs are in {folder}")


def play_scene(name: str, scene: Scene, preset: str, wine: Wine, desktop: Desktop) -> bool:
    folder = SCREENSHOTS / "scenes" / name
    shutil.rmtree(folder, ignore_errors=True)
    with ExitStack() as stack:
        tour = Tour(name.partition(".")[0], folder, preset, wine, desktop, stack)
        try:
            scene(tour)
            for client in tour.clients:
                client.exit()
            return True
        except (Failure, AssertionError, OSError):
            keep_evidence(tour, folder)
            return False


def play(preset: str, names: list[str]) -> int:
    """Plays the named parts and scenes, or all. Returns the exit status."""
    scenes = select_scenes(names)
    print(f"Building {preset}")
    build(preset, "LumoHost")
    if not names:
        shutil.rmtree(SCREENSHOTS, ignore_errors=True)

    failed = 0
    with private_desktop() as desktop, wine_session(preset, desktop.display) as wine:
        for name, scene in scenes.items():
            started = time.monotonic()
            passed = play_scene(name, scene, preset, wine, desktop)
            failed += not passed
            print(f"{name}: {'ok' if passed else 'FAILED'} ({time.monotonic() - started:.1f} s)")
    print(f"The screenshots are in {SCREENSHOTS}\n{len(scenes) - failed} passed, {failed} failed")
    return 1 if failed else 0
