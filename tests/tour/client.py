"""One running LumoHost.exe."""

import subprocess
from collections.abc import Callable
from pathlib import Path

from scripts.lib.client import USERS
from scripts.lib.project import Failure

from .desktop import Desktop
from .inspection import Element, Inspection
from .waiting import Result, wait_for
from .window import Window

LEAK_WARNING = "The plug-in has live objects"


class Client:
    def __init__(self, account: str, process: subprocess.Popen, data: Path, desktop: Desktop) -> None:
        self.account = account
        self.uin = USERS[account].uin
        self.data = data
        self.desktop = desktop
        self.pid = process.pid
        self.panel = Window(self, "MainPanel")
        self._process = process
        self._inspection = Inspection(process.stdout)

    @property
    def elements(self) -> list[Element]:
        return self._inspection.elements

    def log(self) -> str:
        return (self.data / "lumo.log").read_text(encoding="utf-8", errors="replace")

    def wait_for(self, condition: Callable[[], Result | None], what: str) -> Result:
        """Gives up at once when the client has died."""
        def check() -> Result | None:
            result = condition()
            if not result and self._process.poll():
                raise Failure(f"{self.account}'s client ended with status {self._process.returncode}.")
            return result

        return wait_for(check, f"{what} ({self.account})")

    def window(self, name_or_title: str) -> Window:
        window = Window(self, name_or_title)
        window.expect()
        return window

    def choose_menu(self, *texts: str) -> None:
        """In the menu that is open, or is about to."""
        for text in texts:
            self.window("Menu").click(text)

    def choose_main_menu(self, *texts: str) -> None:
        self.panel.click("MainMenuButton")
        self.choose_menu(*texts)

    def open_chat(self, account: str) -> Window:
        self.panel.double_click(contact_row(account))
        return self.window("ChatFrame")

    def open_card(self, account: str) -> Window:
        if account == self.account:
            self.panel.click("OwnAvatar")
        else:
            self.panel.right_click(contact_row(account))
            self.choose_menu("View info card")
        return self.window("InfoCard")

    def exit(self) -> None:
        """Closes the main panel, after which the client must end by itself and without a complaint."""
        if self._process.poll() is None:
            self.panel.click("CaptionClose")
            wait_for(lambda: self._process.poll() is not None, f"{self.account}'s client to end")
        if self._process.returncode != 0:
            raise Failure(f"{self.account}'s client ended with status {self._process.returncode}.")
        if LEAK_WARNING in self.log():
            raise Failure(f"{LEAK_WARNING} in {self.account}'s client.")


def contact_row(account: str) -> str:
    """The label of a user's row in the main panel."""
    return f"Contact{USERS[account].uin}"
