"""The features' sample content, as files and as packages."""

import hashlib
import io
import zipfile
from collections.abc import Mapping
from http import HTTPStatus
from pathlib import Path

from .web import HttpError

CONTENT = Path(__file__).parent / "content"


def content_path(*names: str) -> Path:
    """A file or folder below content/. The names may come from a request: for anything else it ends with 404."""
    folder = CONTENT
    for name in names:
        if not folder.is_dir() or name not in (entry.name for entry in folder.iterdir()):
            raise HttpError(HTTPStatus.NOT_FOUND)
        folder /= name
    return folder


def zip_files(files: Mapping[str, bytes]) -> bytes:
    """The same files always give the same bytes, so a hash that was announced stays right."""
    packed = io.BytesIO()
    with zipfile.ZipFile(packed, "w") as archive:
        for name, content in files.items():
            archive.writestr(zipfile.ZipInfo(name), content, zipfile.ZIP_DEFLATED)
    return packed.getvalue()


def zip_folder(folder: Path) -> bytes:
    paths = sorted(path for path in folder.rglob("*") if path.is_file())
    return zip_files({path.relative_to(folder).as_posix(): path.read_bytes() for path in paths})


def md5(data: bytes) -> bytes:
    return hashlib.md5(data, usedforsecurity=False).digest()
