"""The entry icon's counters, the welcome tip, and the membership pages."""

import time
from dataclasses import dataclass
from enum import IntEnum
from http import HTTPStatus
from tomllib import loads

from ..feature import Feature
from ..files import content_path
from ..hub import Hub
from ..users import VAS_EXPERT, User
from ..web import HttpError, Request, Response, page
from ..wire import BadPacket, Reader, Writer

feature = Feature()

SUB_COUNTERS = 1
SUB_LOGIN_TIPS = 4
PUSH_COUNTERS = 0xC2

MEMBER, ON_TRIAL, GUEST = 1, 4, 0
MUTED = 0x60
SHOW_SECONDS = 30
SAME_LOGIN_SECONDS = 10

PAGES = loads(content_path("membership", "pages.toml").read_text(encoding="utf-8"))

# By the request's member flag: the button's text and page, and the tip's.
OFFERS = {
    MEMBER: ("Renew", 428, "Members reach each level sooner.", 482),
    ON_TRIAL: ("Join", 427, "Enjoying your trial? Join to keep your benefits.", 583),
    GUEST: ("Join", 427, "Members get adornments and animated fonts.", 583),
}


class Tag(IntEnum):
    TITLE = 0x01
    BUTTON = 0x02
    SHOW_TIME = 0x03
    LAST_LABEL = 0x10
    LAST_PLACE = 0x11
    LAST_DATE = 0x20
    LAST_TIME = 0x21
    THIS_LABEL = 0x30
    THIS_PLACE = 0x31
    TIP = 0x40


@dataclass
class Standing:
    counters: tuple[int, ...]
    last_login: int

    def counter_fields(self) -> Writer:
        fields = Writer().u8(any(self.counters))
        for counter in self.counters:
            fields.u32(counter)
        return fields


def _standing(user: User) -> Standing:
    return Standing((3, 1, 0) if user.is_member else (1, 0, 0), int(time.time()) - 26 * 3600)


@feature.command(0x1B7)
def counters(hub: Hub, user: User, request: Reader) -> Writer:
    if request.u8() != SUB_COUNTERS or request.u32() != user.uin:
        raise BadPacket("it doesn't ask for the user's own counters")
    return Writer().u8(SUB_COUNTERS).u32(user.uin).u8(0).u32(0).u8(1).raw(user.state(_standing).counter_fields())


@feature.control("counters")
def set_counters(request: Request) -> None:
    user = request.named_user()
    state = user.state(_standing)
    state.counters = tuple(request.number(name) for name in ("messages", "gifts", "offers"))
    request.hub.push(user, PUSH_COUNTERS, Writer().u8(SUB_COUNTERS).u32(user.uin).raw(state.counter_fields()))


def _wide(text: str, head_size: int = 1) -> Writer:
    """UTF-16, behind a count of its code units."""
    data = text.encode("utf-16-be")
    return Writer().raw((len(data) // 2).to_bytes(head_size, "big")).raw(data)


def _section(tag: Tag, content: Writer) -> Writer:
    return Writer().u8(tag).u16(len(content)).raw(content)


def _block(tag: Tag, text: str, url: str = "", tool_tip: str = "", flag: int = 0) -> Writer:
    return _section(tag, Writer().u8(flag).raw(_wide(text)).raw(_wide(url)).raw(_wide(tool_tip)))


@feature.command(0xDA)
def login_tips(hub: Hub, user: User, request: Reader) -> Writer:
    if request.u8() != SUB_LOGIN_TIPS:
        raise BadPacket("it has an unknown sub-command")
    _version, member_flag, _last_ip, _last_time = request.u8(), request.u8(), request.u32(), request.u32()
    hours_east, _show = int.from_bytes(request.raw(1), "big", signed=True), request.u8()
    last_login_there = int.from_bytes(request.raw(request.u16()), "big")

    state = user.state(_standing)
    last_login, state.last_login = state.last_login, int(time.time())
    local = time.gmtime(last_login + hours_east * 3600)
    place = "this computer" if abs(last_login - last_login_there) <= SAME_LOGIN_SECONDS else "another computer"
    button, button_page, tip, tip_page = OFFERS.get(member_flag, OFFERS[GUEST])

    reply = Writer().u8(SUB_LOGIN_TIPS).u8(Tag.TITLE).raw(_wide("Welcome back", head_size=2))
    for part in (
        _section(Tag.BUTTON, _wide(button).raw(_wide(hub.url(f"/vip/page?where={button_page}")))),
        _section(Tag.SHOW_TIME, Writer().u32(SHOW_SECONDS)),
        _block(Tag.LAST_LABEL, "Last login:"),
        # The stored message puts the date right behind the place.
        _block(Tag.LAST_PLACE, place + " ", flag=MUTED),
        _block(Tag.LAST_DATE, time.strftime("%d %b", local)),
        _block(Tag.LAST_TIME, time.strftime("%H:%M", local)),
        _block(Tag.THIS_LABEL, "This login:"),
        _block(Tag.THIS_PLACE, "Local network", hub.url("/vip/location"), "Where the server sees you"),
        _block(Tag.TIP, tip, hub.url(f"/vip/page?where={tip_page}"), "Find out more"),
    ):
        reply.raw(part)
    return reply


def _stored_page(key: str, *lines: str) -> Response:
    if key not in PAGES:
        raise HttpError(HTTPStatus.NOT_FOUND)
    return page(*PAGES[key], *lines)


@feature.get("/vip/page")
def numbered_page(request: Request) -> Response:
    """Anybody may read it. Only a signed request gets the lines that name users."""
    lines = []
    if "key" in request.query:
        user = request.signed_user()
        lines += ["", f"{user.name}, you are {'' if user.is_member else 'not yet '}a member."]
        if "para" in request.query and (other := request.named_user("para")) is not user:
            lines.append(f"This page is about {other.name}.")
    return _stored_page(str(request.number("where")), *lines)


@feature.get("/vip/level")
def level_page(request: Request) -> Response:
    values = request.signed_user().values
    return page(f"You are at level {values['wLumoLevel']}", f"{values['strActiveDayTip']} {values['strRemainDayTip']}")


@feature.get("/vip/expert")
def expert_page(request: Request) -> Response:
    reader = request.signed_user()
    expert = request.named_user("friend") if "friend" in request.query else reader
    if VAS_EXPERT not in expert.vas_flags:
        raise HttpError(HTTPStatus.NOT_FOUND)
    return page(f"Expert: {expert.name}", f"{expert.name} is a registered expert and answers other users' questions.")


@feature.get("/vip/<name>")
def named_page(request: Request, name: str) -> Response:
    return _stored_page(name)
