"""The tour: real clients, the real server, real mouse and key input. See docs/tour.md."""
