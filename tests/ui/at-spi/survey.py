"""Walks the running program's windows through AT-SPI and prints, page by
page, how many of the interactive objects say what they are: a name that is
not empty, is not the object's value, is unique on its page, and a role that
tells what the object does (a label or picture that takes the focus is
clicked, so it should be a button or a link). With -v, every object that
does not, and why; with -a, every object with its name and description."""
import sys
import time

import pyatspi

from bus import program_on_the_bus

# The stacked pages in the order the window makes them.
FRAME_PAGES = ["converter", "calculator", "info", "options"]
CALC_PAGES = ["evacuation", "cup size", "suction force", "suction capacity", "hose diameter",
              "cup count", "holding force", "hose distribution", "pressure hose"]
CLICKED = {"push button", "link", "toggle button", "check box", "radio button", "page tab"}
CHOOSERS = {"combo box"}
INPUTS = {"text", "entry", "password text", "spin button"}


def interactive(node):
    role = node.getRoleName()
    if role == "panel":
        return True  # a group box
    if role in ("list", "list item", "menu item"):
        return False  # a box's drop-down list belongs to the box
    return node.getState().contains(pyatspi.STATE_FOCUSABLE)


def value_of(node):
    role = node.getRoleName()
    if role in CHOOSERS:
        values = set()
        for child in node:
            for item in child or []:
                if item is not None:
                    values.add(item.name)
        return values
    try:
        text = node.queryText()
        return {text.getText(0, -1)}
    except NotImplementedError:
        return set()


def walk(node, page, found):
    children = [c for c in node if c is not None]
    if node.getRoleName() == "layered pane":
        names = FRAME_PAGES if page == "frame" else CALC_PAGES
        for i, child in enumerate(children):
            walk(child, names[i] if i < len(names) else f"page {i}", found)
        return
    if interactive(node):
        found.setdefault(page, []).append(node)
    if node.getRoleName() in CHOOSERS:
        return
    for child in children:
        walk(child, page, found)


def faults(node, names):
    name = (node.name or "").strip()
    role = node.getRoleName()
    why = []
    if not name:
        why.append("no name")
    elif name.rstrip(":").strip() in {v.strip() for v in value_of(node)}:
        why.append("named by its value")
    if name and names.count(name) > 1:
        why.append("name not unique")
    if role in ("label", "image"):
        why.append(f"a clickable {role}")
    return why


def press(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" in names:
        action.doAction(names.index("Press"))


def main():
    verbose = "-v" in sys.argv
    everything = "-a" in sys.argv
    app = program_on_the_bus()
    found = {}
    windows = [w for w in app if w is not None]
    for window in windows:
        walk(window, "frame", found)
    # The side windows, opened as a screen reader's user opens them: by the
    # press action of what opens them, where it has one.
    for opener in ("calculate", "Friction coefficients", "berechnen", "Reibwerte"):
        for node in pyatspi.findAllDescendants(windows[0], lambda n: n.name == opener):
            press(node)
            break
    time.sleep(1)
    for window in app:
        if window is not None and all(window != w for w in windows):
            walk(window, window.name or "side window", found)
    total = good = 0
    print(f"| page | interactive objects | say what they are |")
    print(f"|---|---:|---:|")
    order = ["frame"] + FRAME_PAGES + CALC_PAGES
    for page in sorted(found, key=lambda p: order.index(p) if p in order else 99):
        nodes = found[page]
        names = [(n.name or "").strip() for n in nodes]
        bad = [(n, faults(n, names)) for n in nodes]
        ok = sum(1 for _, why in bad if not why)
        total += len(nodes)
        good += ok
        print(f"| {page} | {len(nodes)} | {ok} |")
        if verbose:
            for n, why in bad:
                if everything:
                    print(f"|   | {n.getRoleName()} {n.name!r} {n.description!r} | {', '.join(why)} |")
                elif why:
                    print(f"|   | {n.getRoleName()} {n.name!r} | {', '.join(why)} |")
    print(f"| all | {total} | {good} |")


if __name__ == "__main__":
    main()
