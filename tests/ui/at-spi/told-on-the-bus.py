"""A screen reader in an input hears the result its typing gave: typing
into the focused input (through AT-SPI, as an on-screen keyboard would) that
changes a result reaches the bus as a change of the input's description, and
the description ends with the new result."""
import sys

import pyatspi
from gi.repository import GLib

from bus import program_on_the_bus

app = program_on_the_bus()


def find(role, name):
    found = pyatspi.findAllDescendants(app, lambda n: n.getRoleName() == role and n.name == name)
    if not found:
        sys.exit(f"no {role} named {name!r}")
    return found[0]


told = []
pyatspi.Registry.registerEventListener(
    lambda event: told.append(event.source.name), "object:property-change:accessible-description")
loop = GLib.MainLoop()


def press(button):
    action = button.queryAction()
    action.doAction([action.getName(i) for i in range(action.nActions)].index("Press"))


def open_calculator():
    press(find("push button", "Vacuum Calculator"))
    GLib.timeout_add(300, type_inputs)
    return False


def type_inputs():
    find("text", "Suction capacity Vacuum-pump").queryEditableText().setTextContents("100")
    volume = find("text", "Volume to evacuate")
    volume.queryComponent().grabFocus()
    volume.queryEditableText().setTextContents("10")
    GLib.timeout_add(1000, loop.quit)
    return False


GLib.timeout_add(200, open_calculator)
GLib.timeout_add(20000, loop.quit)
loop.run()
volume = find("text", "Volume to evacuate")
result = find("text", "Evacuation time (sec.)").queryText().getText(0, -1)
if "Volume to evacuate" not in told:
    sys.exit(f"no change of the input's description reached the bus; changes told: {told}")
if not volume.description.endswith(f"Evacuation time (sec.): {result}"):
    sys.exit(f"the input's description {volume.description!r} does not end with the result {result!r}")
print(f"told in the input: {volume.description!r}")
