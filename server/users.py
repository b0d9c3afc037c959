"""The users, all of whom are one another's contacts."""

from collections.abc import Callable
from dataclasses import dataclass, field
from typing import Any, TypeVar

from .wire import Writer

FLAG_MEMBER = 4
VAS_ADORNMENT = 157
VAS_EXPERT = 158
MASK_GROUP_VIP = 4
MASK_SEMI_MEMBER = (MASK_GROUP_VIP, 74)

State = TypeVar("State")


@dataclass
class User:
    account: str
    uin: int
    name: str
    folder: str
    flags: int = 0
    client_version: int = 3500
    vas_flags: set[int] = field(default_factory=set)
    mask_flags: set[tuple[int, int]] = field(default_factory=set)
    values: dict[str, int | str] = field(default_factory=dict)
    _states: dict[Callable, Any] = field(default_factory=dict, init=False, repr=False)

    @property
    def is_member(self) -> bool:
        return bool(self.flags & FLAG_MEMBER)

    def state(self, initial: Callable[["User"], State]) -> State:
        """What a feature keeps for this user. The function that makes it, on first use, also names it."""
        if initial not in self._states:
            self._states[initial] = initial(self)
        return self._states[initial]

    def record(self, own: bool) -> Writer:
        """The user as a client is told. Mask flags are private choices, so only the own record has them."""
        record = Writer().u32(self.uin).text(self.name).text(self.folder).u32(self.flags).u16(self.client_version)

        record.u8(len(self.vas_flags))
        for flag in sorted(self.vas_flags):
            record.u32(flag)

        mask_flags = sorted(self.mask_flags) if own else []
        record.u16(len(mask_flags))
        for group, flag in mask_flags:
            record.u8(group).u8(flag)

        record.u8(len(self.values))
        for name, value in self.values.items():
            record.text(name).raw(Writer().u8(1).text(value) if isinstance(value, str) else Writer().u8(0).u32(value))
        return record


def _standing(level: int, member_level: int = 0) -> dict[str, int | str]:
    active_days, days_to_go = 23 * level, 5 + level % 7
    return {
        "wLumoLevel": level,
        "wLumoVipLevel": member_level,
        "wCurActDays": active_days,
        "wNextExpDays": days_to_go,
        "strActiveDayTip": f"You have been active on {active_days} days.",
        "strRemainDayTip": f"{days_to_go} more active days take you to level {level + 1}.",
        "strTipTag": "New: animated fonts in every chat" if member_level else "",
        "dwFlagEx": 0,
        "dwHostValue20": 1,
    }


def sample_users() -> list[User]:
    return [
        User("alice", 10001, "Alice Moore", "Friends", FLAG_MEMBER, vas_flags={VAS_ADORNMENT}, values=_standing(20, 3)),
        User("bob", 10002, "Bob Tanner", "Friends", values=_standing(6)),
        User("carol", 10003, "Carol Okafor", "Friends", mask_flags={MASK_SEMI_MEMBER}, values=_standing(12)),
        User("xiaoyu", 10004, "林小雨", "Friends", FLAG_MEMBER, vas_flags={VAS_ADORNMENT}, values=_standing(34, 6)),
        User("elias", 10005, "Elias Berg", "Colleagues", vas_flags={VAS_EXPERT}, values=_standing(41)),
        User("frank", 10006, "Frank Dalton", "Colleagues", client_version=2800, values=_standing(9)),
    ]
