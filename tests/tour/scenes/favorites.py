"""The favourites exchange: up to the server, down into an empty folder, and what can go wrong."""

import shutil
from pathlib import Path

from scripts.lib.project import Failure

from ..client import Client
from ..tour import Tour
from ..window import Window

LINKS = {
    "Lumo.url": "http://example.com/lumo",
    "Reading/Rock 'n' roll & more.url": "http://example.com/?a=1&b=2",
    "Reading/新闻.url": "http://example.com/新闻",
}


def write_links(folder: Path, links: dict[str, str]) -> None:
    for name, url in links.items():
        (folder / name).parent.mkdir(parents=True, exist_ok=True)
        (folder / name).write_bytes(f"[InternetShortcut]\n url={url}".encode("gbk"))


def read_files(folder: Path) -> dict[Path, bytes]:
    return {path: path.read_bytes() for path in folder.rglob("*.url")}


def ask(client: Client, direction: str, frame: str) -> Window:
    client.choose_main_menu("Tools", f"{direction} favourites")
    return client.window(frame)


def round_trip(tour: Tour) -> None:
    write_links(tour.favorites, LINKS)
    uploaded = read_files(tour.favorites)
    alice = tour.start("alice")

    ask(alice, "Upload", "UpLoadDlg").click("Ok_Btn")
    result = alice.window("UpLoadSuccessDlg").move_to(760, 300)
    result.expect_text("Uploaded: 3")
    question = ask(alice, "Upload", "UpLoadDlg").move_to(400, 300)
    tour.screenshot("upload", question, result)
    question.click("Cancel_Btn")
    result.click("Ok_Btn")
    alice.window("Page").close()
    result.click("Cancel_Btn")

    shutil.rmtree(tour.favorites)
    tour.favorites.mkdir()
    download = ask(alice, "Download", "DownLoadDlg")
    download.click("Ok_Btn")
    download.expect_text("Favourites saved: 3")
    tour.screenshot("download", download)
    download.click("Cancel_Btn")
    download.expect_gone()
    if read_files(tour.favorites) != uploaded:
        raise Failure("The favourites that came down are not those that went up.")


def refusals(tour: Tour) -> None:
    write_links(tour.favorites, {f"Link {n}.url": f"http://example.com/{n}" for n in range(25)})
    bob = tour.start("bob")

    ask(bob, "Upload", "UpLoadDlg").click("Ok_Btn")
    box = bob.window("MessageBox").move_to(400, 300)
    box.expect_text("so 5 of yours could not be stored")

    shutil.rmtree(tour.favorites)
    ask(bob, "Upload", "UpLoadDlg").click("Ok_Btn")
    tour.screenshot("refused", box, bob.window("UpLoadFailedDlg").move_to(800, 300))


SCENES = [round_trip, refusals]
