"""The program as a screen reader finds it on the accessibility bus."""
import sys
import time

import pyatspi

PROGRAM = "FenwoldCalculator"


def program_on_the_bus(timeout=60.0):
    """The program's application object once its pages are built: the
    calculation pages (a second stack of pages) come just after the first
    paint."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == PROGRAM and built(app):
                return app
        time.sleep(0.2)
    sys.exit(f"{PROGRAM} did not appear on the accessibility bus within {timeout:.0f} s")


def built(app):
    stacks = pyatspi.findAllDescendants(app, lambda n: n.getRoleName() == "layered pane")
    return len(stacks) >= 2 and all(s.childCount > 1 for s in stacks)
