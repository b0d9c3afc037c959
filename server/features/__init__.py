"""Everything that the server offers beyond logins and chat."""

from . import control

FEATURES = [
    control.feature,
]
