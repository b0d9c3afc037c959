"""What an operator can do to the server as a whole."""

from ..feature import Feature
from ..web import Request

feature = Feature()


@feature.control("reset")
def reset(request: Request) -> None:
    request.hub.reset()
