"""Keeps each user's browser favourites: an upload replaces them, and a download hands them back."""

from collections.abc import Iterator
from dataclasses import dataclass
from http import HTTPStatus
from urllib.parse import quote, unquote
from xml.etree import ElementTree
from xml.etree.ElementTree import Element

from ..feature import Feature
from ..users import User
from ..web import XML, HttpError, Request, Response

feature = Feature()

DOWNLOAD, UPLOAD = "0001", "0006"
FOLDER_TYPE, LINK_TYPE = "0", "1"
MAX_DEPTH = 64
COMMON_LIMIT = 20
MEMBER_LIMIT = 20_000


@dataclass(frozen=True)
class Item:
    path: tuple[str, ...]  # the names of the folders above it, then its own
    url: str | None  # None for a folder


def _favorites(user: User) -> list[Item]:
    """In document order, so a folder comes before what is in it."""
    return []


@feature.get("/favorites")
def download(request: Request) -> Response:
    items = _authorized(request, DOWNLOAD).state(_favorites)
    return Response(_write_list(items), XML, {"X-REPLYCODE": 0, "X-UPDATEFLAG": int(bool(items))})


@feature.post("/favorites")
def upload(request: Request) -> Response:
    user = _authorized(request, UPLOAD)
    if request.headers.get("X-OVERWRITEFLAG") != "1":
        raise HttpError(HTTPStatus.BAD_REQUEST)

    items = _read_list(request.body)
    links = list(dict.fromkeys(item for item in items if item.url is not None))
    stored = user.state(_favorites)
    limit = MEMBER_LIMIT if user.is_member else COMMON_LIMIT

    # What is stored already never makes way for what is new.
    known = set(stored)
    kept = set(sorted(links, key=lambda link: link not in known)[:limit])
    stored[:] = [item for item in items if item.url is None or item in kept]

    return Response(
        headers={
            "X-IMPORTED": len(kept - known),
            "X-EXISTED": len(kept & known),
            "X-TOTAL": len(links),
            "X-MAXUP": limit,
            "X-VIPMAX": MEMBER_LIMIT,
        }
    )


def _authorized(request: Request, command: str) -> User:
    user = request.signed_user()
    if request.headers.get("X-CMD") != command:
        raise HttpError(HTTPStatus.BAD_REQUEST)
    return user


def _read_list(body: bytes) -> list[Item]:
    try:
        # The list says gb2312 and means GBK; the parser knows neither.
        text = body.decode("gbk")
        if "<!DOCTYPE" in text:
            raise ValueError("a list has no document type")
        return list(_read_items(ElementTree.fromstring(text), ()))
    except (ValueError, KeyError, ElementTree.ParseError):
        raise HttpError(HTTPStatus.BAD_REQUEST) from None


def _read_items(folder: Element, above: tuple[str, ...]) -> Iterator[Item]:
    if len(above) > MAX_DEPTH:
        raise ValueError("the folders are nested too deeply")

    for element in folder.iterfind("Item"):
        path = (*above, unquote(element.attrib["text"]))
        if element.attrib["type"] == LINK_TYPE:
            yield Item(path, unquote(element.text or ""))
        else:
            yield Item(path, None)
            yield from _read_items(element, path)


def _write_list(items: list[Item]) -> bytes:
    folders = {(): Element("fav")}
    for item in items:
        element = ElementTree.SubElement(folders[item.path[:-1]], "Item", text=quote(item.path[-1], safe=""))
        if item.url is None:
            element.set("type", FOLDER_TYPE)
            folders[item.path] = element
        else:
            element.set("type", LINK_TYPE)
            element.text = quote(item.url, safe="")
    return ElementTree.tostring(folders[()], "utf-8", xml_declaration=True)
