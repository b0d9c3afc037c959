"""What the commands in scripts/ share: building, Wine, a private display, the local server and the test runner."""
