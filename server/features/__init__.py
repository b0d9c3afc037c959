"""Everything that the server offers beyond logins and chat."""

from . import adornment, control, customfont, membership

FEATURES = [
    control.feature,
    adornment.feature,
    customfont.feature,
    membership.feature,
]
