"""Running Windows programs, in a Wine prefix of our own."""

import ctypes
import fcntl
import os
import shutil
import subprocess
import tempfile
from collections.abc import Iterator
from contextlib import contextmanager
from dataclasses import dataclass
from pathlib import Path

from .process import background
from .project import BUILD, Failure
from .services import private_display

# Debian's `wine` prefers the 32-bit loader even where the kernel can't run it, so the loaders are called directly.
LOADERS = {"win32": "/usr/lib/wine/wine", "win64": "/usr/lib/wine/wine64"}
WINESERVER = "/usr/lib/wine/wineserver64"
# No offers to download runtimes, no entries in the user's menus, and no debugger to keep a crashed program alive.
DLL_OVERRIDES = "mscoree,mshtml=;winemenubuilder.exe=d;winedbg.exe=d"
BOOT_SECONDS = 600


@dataclass(frozen=True)
class Wine:
    """A running prefix. A program starts in it as `Popen([wine.loader, program], env=wine.environment)`."""

    loader: str
    environment: dict[str, str]


def kernel_runs_32_bit() -> bool:
    try:
        return subprocess.run([LOADERS["win32"], "--version"], capture_output=True).returncode == 0
    except OSError:
        return False


def native_preset() -> str:
    """The optimised preset whose programs run here without emulation."""
    return "win32" if kernel_runs_32_bit() else "win64"


def describe_wine(preset: str, display: str, prefix: Path) -> Wine:
    """Starts nothing: for a prefix that a session has booted."""
    architecture = preset.partition("-")[0]
    return Wine(LOADERS[architecture], os.environ | {
        "DISPLAY": display,
        "LC_ALL": "C.UTF-8",
        "WINEARCH": architecture,
        "WINEDEBUG": "-all,warn+heap" if preset.endswith("-checked") else "-all",
        "WINEDLLOVERRIDES": DLL_OVERRIDES,
        "WINELOADER": LOADERS[architecture],
        "WINEPREFIX": str(prefix),
        "WINESERVER": WINESERVER,
    })


@contextmanager
def wine_session(preset: str, display: str, prefix: Path | None = None) -> Iterator[Wine]:
    """Boots a prefix for the preset's programs, making it if need be, and ends all that runs in it afterwards.

    A prefix serves one display at a time, so a second session in the same prefix waits for the first.
    """
    prefix = prefix or _usual_prefix(preset)
    prefix.mkdir(parents=True, exist_ok=True)
    wine = describe_wine(preset, display, prefix)
    with open(prefix / "session.lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        try:
            _stop(wine)
            _boot(wine, prefix)
            # Wine closes its desktop a second after the last program has left it, and one that starts just then can
            # make no window. An idle shell stays on it.
            with background([wine.loader, "cmd"], env=wine.environment, stdin=subprocess.PIPE,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL):
                yield wine
        finally:
            _stop(wine)


def made_prefix(preset: str, prefix: Path | None = None) -> Path:
    """The prefix, which has been booted at least once."""
    prefix = prefix or _usual_prefix(preset)
    if not (prefix / "complete").exists():
        with private_display() as display, wine_session(preset, display, prefix):
            pass
    return prefix


@contextmanager
def twin_prefix(prefix: Path) -> Iterator[Path]:
    """A prefix that costs next to nothing: it has a registry and processes of its own, and the other's drives."""
    with tempfile.TemporaryDirectory() as name:
        twin = Path(name)
        for file in [*prefix.glob("*.reg"), prefix / ".update-timestamp", prefix / "complete"]:
            shutil.copy(file, twin)
        shutil.copytree(prefix / "dosdevices", twin / "dosdevices", symlinks=True)
        (twin / "drive_c").symlink_to(prefix / "drive_c")
        yield twin


def _usual_prefix(preset: str) -> Path:
    return BUILD / preset / "wine"


def _has_window_manager(display: str) -> bool:
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    connection = ctypes.c_void_p(x11.XOpenDisplay(display.encode()))
    if not connection:
        return False
    try:
        return bool(x11.XInternAtom(connection, b"_NET_SUPPORTING_WM_CHECK", True))
    finally:
        x11.XCloseDisplay(connection)


def _boot(wine: Wine, prefix: Path) -> None:
    # Wine stamps a prefix before it fills it, and would take one whose making was interrupted for complete.
    complete = prefix / "complete"
    if not complete.exists():
        (prefix / ".update-timestamp").unlink(missing_ok=True)
    # Wine links a new prefix's Documents and Desktop to those in HOME, which our programs must never reach.
    environment = wine.environment | {"HOME": str(prefix), "WINEDEBUG": "-all"}
    if "XAUTHORITY" not in environment:
        environment["XAUTHORITY"] = str(Path.home() / ".Xauthority")
    # Told to expect a window manager where none runs, Wine waits two seconds for it whenever a window is hidden.
    managed = "Y" if _has_window_manager(environment["DISPLAY"]) else "N"
    configure = [wine.loader, "reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "Managed", "/d", managed, "/f"]
    # Wine's own services inherit the output and keep it open, so it can't be a pipe.
    with open(prefix / "boot.log", "w") as log:
        for command in ([WINESERVER, "--persistent"], configure):
            try:
                subprocess.run(command, env=environment, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                               timeout=BOOT_SECONDS, check=True)
            except subprocess.SubprocessError as error:
                raise Failure(f"{Path(log.name).read_text(errors='replace')}Wine did not start: {error}") from error
    complete.touch()


def _stop(wine: Wine) -> None:
    for option in ("--kill", "--wait"):
        subprocess.run([WINESERVER, option], env=wine.environment, capture_output=True)
