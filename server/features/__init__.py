"""Everything that the server offers beyond logins and chat."""

from . import control, membership

FEATURES = [
    control.feature,
    membership.feature,
]
