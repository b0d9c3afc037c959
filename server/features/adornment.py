"""Adornments and skins: what each user wears, who may see it, and the packages with the pictures."""

import time
from dataclasses import dataclass, field
from enum import IntEnum
from http import HTTPStatus
from xml.etree.ElementTree import Element, SubElement, tostring

from ..feature import Feature
from ..files import content_path, md5, zip_files, zip_folder
from ..hub import Hub
from ..users import VAS_ADORNMENT, User
from ..web import XML, ZIP, HttpError, Request, Response
from ..wire import BadPacket, Reader, Writer

feature = Feature()

PUSH_ADORNMENT, PUSH_SKIN = 0xB0, 0xCF
REFUSED, ALREADY_IN_USE = 1, 35
NO_ADORNMENT, FIRST_ID = 1, 100
SAMPLE_STAMP = 1000
PICTURE_SIGNATURES = (b"\x89PNG\r\n\x1a\n", b"GIF8")

# By adornment type. The last goes with the first, and can't be chosen.
PLACES = ("aio", "selfinfo", "mininfo", "skin")
CHOSEN_TYPES = range(3)


class SkinKind(IntEnum):
    COLOR = 1
    INSTALLED = 2
    CUSTOM = 3


@dataclass(frozen=True)
class Adornment:
    name: str
    level: int = 0
    for_members: bool = False

    @property
    def note(self) -> str:
        return "Members" if self.for_members else f"Level {self.level}" if self.level else "Free"

    def is_open_to(self, user: User) -> bool:
        return user.is_member or not self.for_members


CATALOGUE = {
    1001: Adornment("Meadow"),
    1002: Adornment("Seaside"),
    1003: Adornment("Blossom", level=10),
    1004: Adornment("Balloons", for_members=True),
    1005: Adornment("Lanterns", for_members=True),
}
SAMPLE_ADORNMENTS = {"alice": 1004, "xiaoyu": 1003}


@dataclass(frozen=True)
class Skin:
    kind: SkinKind
    file_id: str
    picture: bytes = field(default=b"", repr=False)


@dataclass
class Outfit:
    """A user wears adornments or a skin, never both."""

    adornments: dict[int, int]
    skin: Skin | None
    shown: bool
    changed_at: int = SAMPLE_STAMP

    @property
    def stamp(self) -> int:
        return self.changed_at if self.adornments or self.skin else 0


def _outfit(user: User) -> Outfit:
    sample = SAMPLE_ADORNMENTS.get(user.account)
    return Outfit(dict.fromkeys(CHOSEN_TYPES, sample) if sample else {}, None, VAS_ADORNMENT in user.vas_flags)


def _may_see(asker: User, user: User) -> bool:
    return asker is user or VAS_ADORNMENT in user.vas_flags


def _update_flag(hub: Hub, user: User) -> None:
    """Friends see what the user wants to show and has earned: a member anything, others adornments of their level."""
    worn = user.state(_outfit)
    needed_level = max((CATALOGUE[adorn_id].level for adorn_id in worn.adornments.values()), default=0)
    earned = user.is_member or (not worn.skin and needed_level <= user.values["wLumoLevel"])
    if (worn.shown and earned) != (VAS_ADORNMENT in user.vas_flags):
        user.vas_flags ^= {VAS_ADORNMENT}
        hub.update_user(user)
        # While the flag was off, friends were told nothing and may hold an old stamp.
        _push_to_friends(hub, user, PUSH_ADORNMENT)


def _stamp_push(user: User) -> Writer:
    return Writer().u8(1).u32(user.uin).u32(user.state(_outfit).stamp)


def _push_to_friends(hub: Hub, user: User, message: int) -> None:
    for friend in hub.contacts(user):
        if _may_see(friend, user):
            hub.push(friend, message, _stamp_push(user))


def _wear(hub: Hub, user: User, adornments: dict[int, int], skin: Skin | None = None) -> None:
    worn = user.state(_outfit)
    worn.adornments, worn.skin = adornments, skin
    # Clients keep their stamps, so one must not come again after the server has restarted.
    worn.changed_at = max(worn.changed_at + 1, int(time.time()))
    was_seen = VAS_ADORNMENT in user.vas_flags
    _update_flag(hub, user)
    if was_seen:
        _push_to_friends(hub, user, PUSH_SKIN if skin else PUSH_ADORNMENT)


def _list_stamps(hub: Hub, user: User, request: Reader) -> Writer:
    asked = [hub.users.get(request.u32()) for _ in range(request.u16())]
    seen = [other for other in asked if other and _may_see(user, other)]
    reply = Writer().u8(0).u16(len(seen))
    for other in seen:
        reply.u32(other.uin).u32(other.state(_outfit).stamp)
    return reply


def _change_adornment(hub: Hub, user: User, request: Reader) -> Writer:
    uin = request.u32()
    choices = [(request.u32(), request.u8()) for _ in range(request.u32())]
    worn = user.state(_outfit)

    adornments = dict(worn.adornments)
    for adorn_id, adorn_type in choices:
        allowed = adorn_id < FIRST_ID or (adorn_id in CATALOGUE and CATALOGUE[adorn_id].is_open_to(user))
        if uin != user.uin or adorn_type not in CHOSEN_TYPES or not allowed:
            return Writer().u8(1).u32(REFUSED)
        adornments[adorn_type] = adorn_id
    adornments = {adorn_type: adorn_id for adorn_type, adorn_id in adornments.items() if adorn_id in CATALOGUE}

    if adornments and adornments == worn.adornments:
        return Writer().u8(1).u32(ALREADY_IN_USE)
    _wear(hub, user, adornments)
    return Writer().u8(0).u32(user.uin).u32(worn.stamp)


def _skin_reply(uin: int, error: int = 0) -> Writer:
    return Writer().u32(uin).u8(error != 0).u32(error)


def _set_skin(hub: Hub, user: User, request: Reader) -> Writer:
    uin, kind = request.u32(), request.u8()
    if uin != user.uin:
        return _skin_reply(uin, REFUSED)

    if kind == SkinKind.COLOR:
        _wear(hub, user, {}, Skin(SkinKind.COLOR, str(request.u32())))
    elif kind == SkinKind.INSTALLED:
        skin_id = request.raw(request.u16()).decode(errors="replace")
        if not skin_id.isalnum():
            return _skin_reply(uin, REFUSED)
        _wear(hub, user, {}, Skin(SkinKind.INSTALLED, skin_id))
    else:
        _wear(hub, user, user.state(_outfit).adornments)

    # The reply has no room for the stamp.
    hub.push(user, PUSH_SKIN, _stamp_push(user))
    return _skin_reply(uin)


def _show_skin(hub: Hub, user: User, request: Reader) -> Writer:
    uin, shown = request.u32(), request.u8()
    if uin != user.uin:
        return _skin_reply(uin, REFUSED)

    user.state(_outfit).shown = bool(shown)
    _update_flag(hub, user)
    return _skin_reply(uin)


SUB_COMMANDS = {1: _list_stamps, 4: _change_adornment, 5: _set_skin, 6: _show_skin}


@feature.command(0x160)
def command(hub: Hub, user: User, request: Reader) -> Writer:
    sub_command = request.u8()
    if sub_command not in SUB_COMMANDS:
        raise BadPacket("it has an unknown sub-command")
    return Writer().u8(sub_command).raw(SUB_COMMANDS[sub_command](hub, user, request))


def _xml(root: Element) -> Response:
    return Response(tostring(root, encoding="utf-8"), XML)


@feature.get("/adornment/files")
def file_list(request: Request) -> Response:
    asker, user = request.signed_user(), request.named_user("of")
    if not _may_see(asker, user):
        raise HttpError(HTTPStatus.FORBIDDEN)

    worn = user.state(_outfit)
    root = Element("adornment", version="2" if worn.skin else "1")
    if skin := worn.skin:
        # A client takes no id without a URL, though only a custom skin has something to fetch.
        url = request.hub.url(f"/adornment/skins/{skin.file_id}.zip")
        SubElement(root, "adorn_skin", file_id=skin.file_id, url=url, id_type=str(skin.kind.value))
    for adorn_type, place in enumerate(PLACES):
        if adorn_id := worn.adornments.get(adorn_type if adorn_type in CHOSEN_TYPES else 0):
            url = request.hub.url(f"/adornment/{adorn_id}/{place}.zip")
            SubElement(root, f"adorn_{place}", file_id=str(adorn_id), url=url)
    return _xml(root)


@feature.get("/adornment/skins/<file_id>.zip")
def custom_skin(request: Request, file_id: str) -> Response:
    skins = (user.state(_outfit).skin for user in request.hub.users.values())
    skin = next((skin for skin in skins if skin and skin.picture and skin.file_id == file_id), None)
    if not skin:
        raise HttpError(HTTPStatus.NOT_FOUND)
    return Response(zip_files({"skin.png": skin.picture}), ZIP)


@feature.get("/adornment/<adorn_id>/<place>.zip")
def package(request: Request, adorn_id: str, place: str) -> Response:
    return Response(zip_folder(content_path("adornment", adorn_id, place)), ZIP)


@feature.get("/adornment/<adorn_id>/preview.png")
def preview(request: Request, adorn_id: str) -> Response:
    return Response(content_path("adornment", adorn_id, "preview.png").read_bytes(), "image/png")


@feature.post("/adornment/skin")
def upload_skin(request: Request) -> Response:
    user = request.signed_user()
    if not request.body.startswith(PICTURE_SIGNATURES):
        raise HttpError(HTTPStatus.UNSUPPORTED_MEDIA_TYPE)

    _wear(request.hub, user, {}, Skin(SkinKind.CUSTOM, f"c{md5(request.body).hex()}", request.body))
    return Response(headers={"X-Stamp": user.state(_outfit).stamp})


def _add_choice(page: Element, adorn_id: int, adornment: Adornment, **attributes: str) -> None:
    choice = SubElement(page, "choice", text=adornment.name, **attributes)
    for adorn_type in CHOSEN_TYPES:
        call = SubElement(choice, "call", method="sel_adornment_ex")
        for number in (adornment.level, adorn_id, adorn_type):
            SubElement(call, "arg", text=str(number))
        SubElement(call, "arg", bool=str(adornment.for_members).lower())


@feature.get("/adornment/catalogue")
def catalogue(request: Request) -> Response:
    worn_id = request.signed_user().state(_outfit).adornments.get(0)
    page = Element("choices")
    _add_choice(page, NO_ADORNMENT, Adornment("None"), selected=str(not worn_id).lower())
    for adorn_id, adornment in CATALOGUE.items():
        _add_choice(page, adorn_id, adornment, note=adornment.note, selected=str(adorn_id == worn_id).lower(),
                   picture=request.hub.url(f"/adornment/{adorn_id}/preview.png"))
    return _xml(page)


@feature.control("adornment")
def set_adornment(request: Request) -> None:
    """Makes the user `uin` wear the adornment `id`, as if they had chosen it on another computer."""
    user, adorn_id = request.named_user(), request.number("id")
    _wear(request.hub, user, dict.fromkeys(CHOSEN_TYPES, adorn_id) if adorn_id in CATALOGUE else {})
    request.hub.push(user, PUSH_ADORNMENT, _stamp_push(user))
