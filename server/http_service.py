"""The HTTP side: finds a request's route, and turns whatever goes wrong into a status."""

import logging
from http import HTTPStatus
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qsl, unquote

from .feature import Route
from .hub import Address, Hub
from .web import TEXT, HttpError, Request, Response

MAX_BODY_SIZE = 32 * 1024 * 1024


class HttpService(ThreadingHTTPServer):
    request_queue_size = 64

    def __init__(self, address: Address, hub: Hub, routes: list[Route]) -> None:
        super().__init__(address, _Exchange)
        self.hub = hub
        self.routes = routes

    def answer(self, method: str, path: str, request: Request) -> Response:
        for route in self.routes:
            if route.method == method and (match := route.pattern.fullmatch(path)):
                with self.hub.lock:
                    return route.handler(request, *match.groups()) or Response()
        raise HttpError(HTTPStatus.NOT_FOUND)

    def handle_error(self, request: object, client_address: Address) -> None:
        logging.info("Lost the connection from port %d", client_address[1])


class _Exchange(BaseHTTPRequestHandler):
    server: HttpService
    timeout = 30

    def do_GET(self) -> None:
        path, _, query = self.path.partition("?")
        try:
            request = Request(self.server.hub, dict(parse_qsl(query)), self.headers, self._read_body())
            response = self.server.answer(self.command, unquote(path), request)
        except HttpError as error:
            response = _refusal(error.status)
        except Exception:
            logging.exception("Failed on %s %r", self.command, path)
            response = _refusal(HTTPStatus.INTERNAL_SERVER_ERROR)

        logging.info("%s %r: %d", self.command, path, response.status)
        self._send(response)

    do_POST = do_GET

    def log_message(self, format: str, *args: object) -> None:
        """The standard lines quote the query, and with it the signature."""

    def _read_body(self) -> bytes:
        length = self.headers.get("Content-Length", "0")
        if not length.isdecimal() or "Transfer-Encoding" in self.headers:
            raise HttpError(HTTPStatus.LENGTH_REQUIRED)
        if int(length) > MAX_BODY_SIZE:
            raise HttpError(HTTPStatus.REQUEST_ENTITY_TOO_LARGE)

        body = self.rfile.read(int(length))
        if len(body) < int(length):
            raise HttpError(HTTPStatus.BAD_REQUEST)
        return body

    def _send(self, response: Response) -> None:
        self.send_response(response.status)
        headers = {"Content-Type": response.content_type, "Content-Length": len(response.body), **response.headers}
        for name, value in headers.items():
            self.send_header(name, str(value))
        self.end_headers()
        self.wfile.write(response.body)


def _refusal(status: HTTPStatus) -> Response:
    return Response(f"{status.phrase}\n{status.description}.".encode(), TEXT, status=status)
