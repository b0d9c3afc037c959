"""Starts the local membership server. Once it is ready it prints its address; SIGTERM or Ctrl+C ends it."""

import argparse
import logging
import signal
import sys

from .app import Server
from .features import FEATURES
from .users import sample_users

STOP_SIGNALS = {signal.SIGTERM, signal.SIGINT}


def parse_arguments() -> argparse.Namespace:
    users = ", ".join(f"{user.account} ({user.uin})" for user in sample_users())
    parser = argparse.ArgumentParser(prog="python3 -m server", description=__doc__, epilog=f"Sample users: {users}.")
    parser.add_argument("--port", type=int, default=0, help="for UDP and HTTP on 127.0.0.1 (default: a free one)")
    parser.add_argument("--verbose", action="store_true", help="log logins, requests and data reports")
    return parser.parse_args()


def main() -> None:
    arguments = parse_arguments()
    level = logging.INFO if arguments.verbose else logging.WARNING
    logging.basicConfig(level=level, format="%(asctime)s %(message)s", datefmt="%H:%M:%S")

    # Blocked before any thread starts, so that they all come to the wait below.
    signal.pthread_sigmask(signal.SIG_BLOCK, STOP_SIGNALS)
    try:
        server = Server(FEATURES, arguments.port)
    except (OSError, OverflowError) as error:
        sys.exit(f"Can't listen on port {arguments.port}: {error}")

    with server:
        print(server.address, flush=True)
        signal.sigwait(STOP_SIGNALS)


main()
