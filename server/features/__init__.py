"""Everything that the server offers beyond logins and chat."""

from . import control, customfont, membership

FEATURES = [
    control.feature,
    customfont.feature,
    membership.feature,
]
