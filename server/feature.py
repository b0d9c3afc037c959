"""How a feature joins the server.

It is one module of features/, listed in features/__init__.py, with its files in content/<name>/:

    feature = Feature()

    @feature.command(0x1B7)
    def counters(hub: Hub, user: User, request: Reader) -> Writer:
        return Writer().u8(request.u8()).u32(user.state(_standing).counters[0])

    @feature.get("/adornment/<adorn_id>/<place>.zip")
    def package(request: Request, adorn_id: str, place: str) -> Response:
        return Response(zip_folder(content_path("adornment", adorn_id, place)), ZIP)

A command that returns None stays unanswered, and a route that does gives an empty 200.
"""

import re
from collections.abc import Callable
from typing import NamedTuple

from .hub import Hub
from .users import User
from .web import Response
from .wire import Reader, Writer

CommandHandler = Callable[[Hub, User, Reader], bytes | Writer | None]
RouteHandler = Callable[..., Response | None]


class Route(NamedTuple):
    method: str
    pattern: re.Pattern[str]
    handler: RouteHandler


class Feature:
    def __init__(self) -> None:
        self.commands: dict[int, CommandHandler] = {}
        self.routes: list[Route] = []

    def command(self, number: int) -> Callable[[CommandHandler], CommandHandler]:
        def register(handler: CommandHandler) -> CommandHandler:
            self.commands[number] = handler
            return handler

        return register

    def get(self, path: str) -> Callable[[RouteHandler], RouteHandler]:
        """Each <name> in the path stands for text without a slash, which the handler gets after the request."""
        return self._route("GET", path)

    def post(self, path: str) -> Callable[[RouteHandler], RouteHandler]:
        return self._route("POST", path)

    def control(self, name: str) -> Callable[[RouteHandler], RouteHandler]:
        """For whoever operates the server."""
        return self.post(f"/control/{name}")

    def _route(self, method: str, path: str) -> Callable[[RouteHandler], RouteHandler]:
        pattern = re.compile(re.sub(r"<\w+>", "([^/]+)", re.escape(path)))

        def register(handler: RouteHandler) -> RouteHandler:
            self.routes.append(Route(method, pattern, handler))
            return handler

        return register
