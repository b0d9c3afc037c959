"""How LumoHost.exe is started."""

from pathlib import Path

from server.users import sample_users

from .project import bin_folder
from .wine import Wine

USERS = {user.account: user for user in sample_users()}


def windows_path(path: Path) -> str:
    return "Z:" + str(path).replace("/", "\\")


def client_command(wine: Wine, preset: str, account: str, server: str, data: Path) -> list[str | Path]:
    return [wine.loader, bin_folder(preset) / "LumoHost.exe",
            "--user", str(USERS[account].uin), "--server", server, "--data", windows_path(data)]
