"""The parts of the tour, in order. Each is a module here, whose SCENES lists functions that take a Tour."""

PARTS = [
    "client",
    "adornment",
    "member",
    "font",
    "favorites",
]
