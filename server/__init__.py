"""The local membership server. docs/protocol.md says what it speaks, and feature.py how a feature joins in."""
