"""HTTP as a feature sees it."""

from collections.abc import Mapping
from dataclasses import dataclass, field
from http import HTTPStatus

from .hub import Hub
from .users import User

TEXT = "text/plain; charset=utf-8"
XML = "text/xml; charset=utf-8"
ZIP = "application/zip"


class HttpError(Exception):
    """Ends a request with this status."""

    def __init__(self, status: HTTPStatus) -> None:
        super().__init__(status.phrase)
        self.status = status


@dataclass
class Response:
    body: bytes = b""
    content_type: str = "application/octet-stream"
    headers: dict[str, str | int] = field(default_factory=dict)
    status: HTTPStatus = HTTPStatus.OK


def page(title: str, *lines: str) -> Response:
    """What the client shows in a window under this title."""
    return Response("\n".join([title, *lines]).encode(), TEXT)


@dataclass(repr=False)
class Request:
    hub: Hub
    query: dict[str, str]
    headers: Mapping[str, str]
    body: bytes

    def number(self, name: str) -> int:
        """A 32-bit number of the query. Without one the request ends with 400."""
        text = self.query.get(name, "")
        if not (text.isdecimal() and len(text) <= 10 and int(text) < 2**32):
            raise HttpError(HTTPStatus.BAD_REQUEST)
        return int(text)

    def named_user(self, name: str = "uin") -> User:
        """The user whom the query names, with no proof of who asks. For a stranger the request ends with 404."""
        if user := self.hub.users.get(self.number(name)):
            return user
        raise HttpError(HTTPStatus.NOT_FOUND)

    def signed_user(self) -> User:
        """The user who asks. Without the signature of one of their logins the request ends with 403."""
        try:
            uin = int(self.headers.get("X-LumoUIN") or self.query["uin"])
            signature = bytes.fromhex(self.headers.get("X-KEY") or self.query["key"])
        except (KeyError, ValueError):
            raise HttpError(HTTPStatus.FORBIDDEN) from None
        if not self.hub.is_signed(uin, signature):
            raise HttpError(HTTPStatus.FORBIDDEN)
        return self.hub.users[uin]
