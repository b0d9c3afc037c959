"""Custom fonts: the font list, font-info files and packages, and each user's recent fonts."""

from functools import cache
from http import HTTPStatus
from pathlib import Path
from typing import NamedTuple
from xml.etree import ElementTree

from ..feature import Feature
from ..files import CONTENT, md5, zip_folder
from ..hub import Hub
from ..users import User
from ..web import XML, ZIP, HttpError, Request, Response
from ..wire import BadPacket, Reader, Writer

feature = Feature()

BASIC_INFO, FONT_INFO, HISTORY, HISTORY_UPLOAD = range(1, 5)
NO_ERROR, NO_SUCH_FONT = 0, 1

# The server's list is the one that ships with the plug-in, followed by our own.
PACKAGED_FONTS = Path(__file__).parents[2] / "package" / "Misc" / "CustomFont"
OWN_FONTS = CONTENT / "customfont"


class Font(NamedTuple):
    attributes: dict[str, str]
    package: bytes
    config_hash: str


def _hash(data: bytes) -> str:
    return md5(data).hex()


def _read_list(folder: Path) -> ElementTree.Element:
    return ElementTree.parse(folder / "RecommendList.xml").getroot()


@cache
def _fonts() -> dict[str, Font]:
    fonts = {}
    for source in PACKAGED_FONTS, OWN_FONTS:
        for entry in _read_list(source).iter("font"):
            folder = source / entry.attrib["id"]
            fonts[folder.name] = Font(entry.attrib, zip_folder(folder), _hash((folder / "CFConfig.xml").read_bytes()))
    return fonts


def _known_font(font_id: str) -> Font:
    if font_id not in _fonts():
        raise HttpError(HTTPStatus.NOT_FOUND)
    return _fonts()[font_id]


def _entry(hub: Hub, font: Font) -> ElementTree.Element:
    return ElementTree.Element(
        "font",
        font.attributes,
        package_url=hub.url(f"/customfont/packages/{font.attributes['id']}.zip"),
        package_hash=_hash(font.package),
        config_hash=font.config_hash,
    )


def _document(*children: ElementTree.Element) -> bytes:
    root = ElementTree.Element("CustomFont")
    root.extend(children)
    ElementTree.indent(root)
    return ElementTree.tostring(root, encoding="utf-8", xml_declaration=True)


def _list_file(hub: Hub) -> bytes:
    entries = ElementTree.Element("list", listtype="RecommendList")
    entries.extend([_entry(hub, font) for font in _fonts().values()])
    return _document(entries)


def _info_file(hub: Hub, font: Font) -> bytes:
    return _document(_entry(hub, font))


def _recent_fonts(_: User) -> list[int]:
    return []


def _result(error: int = NO_ERROR) -> Writer:
    return Writer().u8(error != NO_ERROR).u32(error)


def _basic_info(hub: Hub, user: User, _: Reader) -> Writer:
    reply = _result().u8(user.is_member).text(hub.url("/customfont/RecommendList.xml"))
    return reply.u32(int(_read_list(OWN_FONTS).attrib["timestamp"])).text(_hash(_list_file(hub)), 1)


def _font_info(hub: Hub, _: User, request: Reader) -> Writer:
    font_id = request.u32()
    reply = Writer().u32(font_id)
    if not (font := _fonts().get(str(font_id))):
        return reply.raw(_result(NO_SUCH_FONT)).text("").text("", 1).text("", 1)
    reply.raw(_result()).text(hub.url(f"/customfont/info/{font_id}.xml"))
    return reply.text(_hash(_info_file(hub, font)), 1).text(font.config_hash, 1)


def _history(_hub: Hub, user: User, _: Reader) -> Writer:
    font_ids = user.state(_recent_fonts)
    reply = _result().u16(len(font_ids))
    for font_id in font_ids:
        reply.u32(font_id)
    return reply


def _history_upload(_: Hub, user: User, request: Reader) -> Writer:
    user.state(_recent_fonts)[:] = [request.u32() for _ in range(request.u16())]
    return _result()


SUB_COMMANDS = {BASIC_INFO: _basic_info, FONT_INFO: _font_info, HISTORY: _history, HISTORY_UPLOAD: _history_upload}


@feature.command(0x173)
def command(hub: Hub, user: User, request: Reader) -> Writer:
    sub_command = request.u8()
    if sub_command not in SUB_COMMANDS:
        raise BadPacket("it has an unknown sub-command")
    if request.u32() != user.uin:
        raise BadPacket("it speaks for another user")
    return Writer().u8(sub_command).u32(user.uin).raw(SUB_COMMANDS[sub_command](hub, user, request))


@feature.get("/customfont/RecommendList.xml")
def font_list(request: Request) -> Response:
    return Response(_list_file(request.hub), XML)


@feature.get("/customfont/info/<id>.xml")
def font_info(request: Request, font_id: str) -> Response:
    return Response(_info_file(request.hub, _known_font(font_id)), XML)


@feature.get("/customfont/packages/<id>.zip")
def package(_: Request, font_id: str) -> Response:
    return Response(_known_font(font_id).package, ZIP)
