"""The program as a screen reader meets it: on the accessibility bus, and its
unit boxes named by the quantity whose unit they choose, not by the unit
they show."""
import sys

import pyatspi

from bus import program_on_the_bus

app = program_on_the_bus()
boxes = pyatspi.findAllDescendants(app, lambda n: n.getRoleName() == "combo box")
names = [box.name for box in boxes]
wanted = "Suction capacity Vacuum-pump, unit: l/min"
if wanted not in names:
    sys.exit(f"no unit box named {wanted!r} among the {len(boxes)} boxes: {names}")
buttons = pyatspi.findAllDescendants(app, lambda n: n.getRoleName() == "push button" and n.name == "Options")
if not buttons or "Press" not in [buttons[0].queryAction().getName(i) for i in range(buttons[0].queryAction().nActions)]:
    sys.exit("the Options link is no button that a screen reader can press")
print(f"{app.name} on the bus: {len(boxes)} list boxes, {wanted!r} among them")
