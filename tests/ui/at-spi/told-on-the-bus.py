"""A screen reader in an input hears the result its typing gave: typing
into the focused input (through AT-SPI, as an on-screen keyboard would) that
changes a result reaches the bus as a change of the input's description, and
the description ends with the new result."""
import sys

import pyatspi
from gi.repository import GLib

from bus import program_on_the_bus

app = program_on_the_bus()


def find(role, name, kept={}):
    if (role, name) not in kept:
        found = pyatspi.findAllDescendants(app, lambda n: n.getRoleName() == role and n.name == name)
        if not found:
            sys.exit(f"no {role} named {name!r}")
        kept[role, name] = found[0]
    return kept[role, name]


told = []
pyatspi.Registry.registerEventListener(
    lambda event: told.append(event.source.name), "object:property-change:accessible-description")
loop = GLib.MainLoop()


def press(button):
    action = button.queryAction()
    action.doAction([action.getName(i) for i in range(action.nActions)].index("Press"))


def open_calculator():
    press(find("push button", "Vacuum Calculator"))
    GLib.timeout_add(100, type_once_shown)
    return False


def type_once_shown():
    # The calculator's page shows when the press has been handled.
    volume = find("text", "Volume to evacuate")
    if not volume.getState().contains(pyatspi.STATE_SHOWING):
        return True
    find("text", "Suction capacity Vacuum-pump").queryEditableText().setTextContents("100")
    volume.queryComponent().grabFocus()
    GLib.timeout_add(100, type_until_told)
    return False


typed = []


def type_until_told():
    # The program learns of the listener through the registry a little
    # later: until it tells, each new volume (a new result) is told again.
    if "Volume to evacuate" in told:
        loop.quit()
        return False
    if len(typed) % 20 == 0:
        find("text", "Volume to evacuate").queryEditableText().setTextContents(str(10 + len(typed)))
    typed.append(True)
    return True


GLib.timeout_add(200, open_calculator)
GLib.timeout_add(60000, loop.quit)
loop.run()
volume = find("text", "Volume to evacuate")
result = find("text", "Evacuation time (sec.)").queryText().getText(0, -1)
if "Volume to evacuate" not in told:
    sys.exit(f"no change of the input's description reached the bus; changes told: {told}")
if not volume.description.endswith(f"Evacuation time (sec.): {result}"):
    sys.exit(f"the input's description {volume.description!r} does not end with the result {result!r}")
print(f"told in the input: {volume.description!r}")
