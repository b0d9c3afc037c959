"""Everything that the server offers beyond logins and chat."""

from . import adornment, control, customfont, favorites, membership

FEATURES = [
    control.feature,
    adornment.feature,
    customfont.feature,
    membership.feature,
    favorites.feature,
]
