"""What a scene is played with."""

import subprocess
import time
import urllib.parse
import urllib.request
from contextlib import ExitStack
from pathlib import Path

from scripts.lib.client import client_command, windows_path
from scripts.lib.process import background
from scripts.lib.project import BUILD, run_quietly
from scripts.lib.services import local_server
from scripts.lib.wine import Wine

from .client import Client
from .desktop import SCREEN, Desktop
from .picture import Box, Picture
from .waiting import PATIENCE_SECONDS
from .window import Window

SCREENSHOTS = BUILD / "tour"
SHELL_FOLDERS = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders"
BACKDROP = (0xA9, 0xB1, 0xCC)
BACKDROP_MARGIN = 20
STILL_SECONDS = 0.15
STILL_ATTEMPTS = 6


class Tour:
    """A scene has a server, data folders and a Favorites folder of its own. The stack ends what it starts."""

    def __init__(self, part: str, folder: Path, preset: str, wine: Wine, desktop: Desktop, stack: ExitStack) -> None:
        self.desktop = desktop
        self.clients: list[Client] = []
        self.server = stack.enter_context(local_server())
        self.favorites = folder / "Favorites"
        self._part, self._folder, self._preset, self._wine, self._stack = part, folder, preset, wine, stack

        self.favorites.mkdir(parents=True)
        run_quietly([wine.loader, "reg", "add", SHELL_FOLDERS, "/v", "Favorites", "/d", windows_path(self.favorites),
                     "/f"], env=wine.environment)

    def start(self, account: str) -> Client:
        """Logs a sample user in. After that client's `exit` it is a restart, with the same data folder."""
        data = self._folder / account
        command = [*client_command(self._wine, self._preset, account, self.server, data), "--inspect"]
        process = self._stack.enter_context(background(command, env=self._wine.environment, stdout=subprocess.PIPE))
        client = Client(account, process, data, self.desktop)
        self.clients.append(client)
        client.panel.expect()
        return client

    def control(self, name: str, body: bytes = b"", /, **query: str | int) -> bytes:
        """Posts to the server's /control/<name>."""
        url = f"http://{self.server}/control/{name}?{urllib.parse.urlencode(query)}"
        without_proxy = urllib.request.build_opener(urllib.request.ProxyHandler({}))
        with without_proxy.open(url, body, PATIENCE_SECONDS) as response:
            return response.read()

    def screenshot(self, name: str, *subjects: Window | Client) -> None:
        """Writes build/tour/<part>-<name>.png: these windows, the last on top, or all of a client's as they lie."""
        boxes = []
        for subject in subjects:
            if isinstance(subject, Window):
                subject.bring_to_front()
                boxes.append(subject.box)
            else:
                boxes += [element.box for element in subject.elements if element.depth == 0]

        # A window may still be painting. One that animates never stands still, and is taken as it is.
        picture = None
        for _ in range(STILL_ATTEMPTS):
            earlier, picture = picture, self._compose([box.within(SCREEN) for box in boxes])
            if picture == earlier:
                break
            time.sleep(STILL_SECONDS)
        (SCREENSHOTS / f"{self._part}-{name}.png").write_bytes(picture.to_png())

    def _compose(self, boxes: list[Box]) -> Picture:
        whole = Box.around(boxes).grown(BACKDROP_MARGIN)
        picture = Picture.filled(whole.width, whole.height, BACKDROP)
        for box in boxes:
            picture.paste(self.desktop.capture(box), box.left - whole.left, box.top - whole.top)
        return picture
