#!/usr/bin/python3
"""End-to-end scenarios: the real program driven from outside, by keyboard only.

Every scenario starts the program under a private X display and accessibility
bus, types keys the way a front-desk user would, and reads what the screen says
through the accessibility tree only (names, descriptions, text, focus). Nothing
is clicked.

    scenarios.py --list              names of all scenarios
    scenarios.py NAME [PROGRAM]      runs one scenario (one per process: the
                                     accessibility client cannot start twice)
"""

from __future__ import annotations

import os
import re
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "uiprobe"))
import uiprobe as ui  # noqa: E402

REPO = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DEFAULT_PROGRAM = os.path.join(REPO, "build", "src", "host", "corvel_pms")

# Waits are generous: a busy machine slows every step, and a wait ends as soon as
# its condition holds.
WAIT = 20.0

HOTEL = "The Grand Azure Luxury Hotel"
MALL = "Corvel Metropolis Galleria Mall"
FIRST_LOGIN = "Gregor Ashdown (Super Administrator)"


class ScenarioFailed(AssertionError):
    pass


def check(condition, message: str) -> None:
    if not condition:
        raise ScenarioFailed(message)


# --------------------------------------------------------------------------- reading


def focused() -> ui.Node | None:
    """The innermost node that has the keyboard focus (containers such as the
    rail list or a dialog report it too; their focused child comes after them
    in tree order)."""
    found = ui.current_session().find(states=("focused",), timeout=0, _raise=False)
    # A bare node: re-running the focus query later would find whatever is
    # focused then, not this node.
    return ui.Node(found[-1].acc) if found else None


def describe(node: ui.Node | None) -> str:
    if node is None:
        return "nothing"
    try:
        return f"[{node.role}] {node.name!r} ({node.description!r})"
    except ui.UiProbeError:
        return repr(node)


def wait_focus(predicate, what: str, timeout: float = WAIT) -> ui.Node:
    """Waits until the focused node satisfies predicate(node) and returns it."""
    last = [None]

    def probe():
        node = focused()
        last[0] = node
        return node if node is not None and predicate(node) else None

    try:
        return ui.wait_for(probe, timeout, message=what)
    except ui.WaitTimeout:
        raise ScenarioFailed(f"focus never reached {what}; it is on {describe(last[0])}") from None


def is_node(role=None, name=None, description=None):
    """Predicate over a node; name and description may be strings or regexes."""
    def match(value, want):
        if want is None:
            return True
        if isinstance(want, re.Pattern):
            return bool(want.search(value))
        return value == want

    def predicate(node: ui.Node) -> bool:
        return ((role is None or node.role == role)
                and match(node.name, name) and match(node.description, description))
    predicate.__doc__ = " ".join(f"{k}={v!r}" for k, v in
                                 (("role", role), ("name", name), ("description", description)) if v)
    return predicate


def wait_message(text) -> str:
    """Waits for the message at the bottom of the window to say `text` (a string
    or a regex) and returns what it says. A message stays on screen for a few
    seconds only; its node keeps the last text after it hides, so a slow reader
    still finds it."""
    node = ui.find_one(role="alert", name=text, showing=False, timeout=WAIT)
    return node.name


def shown_entry(combo: ui.Node) -> str:
    """The entry a closed drop-down shows: the text of its label."""
    labels = [c for c in combo.children() if c.role == "label"]
    return labels[0].name if labels else ""


def field_text(node: ui.Node) -> str:
    return ui.text_of(node)


def app_texts() -> list[str]:
    """Every name, description and text of every node of the program, shown or not."""
    out = []
    for acc in ui.current_session().walk(showing=False):
        node = ui.Node(acc)
        try:
            out += [node.name, node.description, node.text or ""]
        except ui.UiProbeError:
            continue
    return out


# --------------------------------------------------------------------------- typing


def press_keys(*keys: str) -> None:
    ui.key(*keys)


def move_focus(key: str = "Tab") -> ui.Node:
    """Presses `key` and waits for the focus to leave the node it was on."""
    before = focused()
    ui.key(key)
    return wait_focus(lambda n: before is None or n != before,
                      f"another control after {key} (from {describe(before)})")


def tab_to(predicate, max_steps: int = 40, backwards: bool = False) -> ui.Node:
    """Moves the focus with Tab (Shift+Tab) until it is on a node for which
    predicate(node) holds, as a keyboard user walks to a control."""
    key = "shift+Tab" if backwards else "Tab"
    node = focused()
    seen = []
    for _ in range(max_steps + 1):
        if node is not None and predicate(node):
            return node
        seen.append(describe(node))
        node = move_focus(key)
    raise ScenarioFailed(f"{key} never reached {predicate.__doc__ or predicate}; went through:\n  "
                         + "\n  ".join(seen))


def type_into_focused(text: str, label: str) -> ui.Node:
    """Types into the focused text field named `label` (replacing a selected
    prefill) and checks that the field then holds exactly `text`."""
    node = wait_focus(is_node(name=label), f"the field {label!r}")
    ui.type_text(text)
    ui.wait_for(lambda: field_text(node) == text, WAIT,
                message=f"{label!r} to read {text!r} (reads {field_text(node)!r})")
    return node


def activate(predicate, key: str = "Return", backwards: bool = False) -> ui.Node:
    """Tabs to a control and activates it with Enter (or Space)."""
    node = tab_to(predicate, backwards=backwards)
    ui.key(key)
    return node


def open_module(digit: str, heading: str) -> None:
    """Opens a module by its Ctrl+digit shortcut and waits for its heading."""
    ui.key(f"ctrl+{digit}")
    ui.find_one(role="heading", name=heading, timeout=WAIT)


def wait_dialog(title: str) -> ui.Node:
    return ui.find_one(role="dialog", name=title, timeout=WAIT)


def wait_dialog_closed(title: str) -> None:
    ui.wait_for(lambda: not ui.exists(role="dialog", name=title), WAIT,
                message=f"the dialog {title!r} to close")


def choose_in_dropdown(name: str, entry: str, max_steps: int = 20) -> None:
    """On the focused drop-down `name`: opens its list with Space, moves with
    Down until the highlighted entry (announced as the description) is `entry`,
    and takes it with Enter."""
    combo = wait_focus(is_node(role="combo box", name=name), f"the drop-down {name!r}")
    ui.key("space")
    ui.find_one(role="list", name=name, timeout=WAIT)
    for _ in range(max_steps):
        if combo.description == entry:
            break
        before = combo.description
        ui.key("Down")
        ui.wait_for(lambda: combo.description != before, WAIT,
                    message=f"the highlight of {name!r} to move from {before!r}")
    check(combo.description == entry, f"{name!r} has no entry {entry!r}")
    ui.key("Return")
    ui.wait_for(lambda: not ui.exists(role="list", name=name), WAIT,
                message=f"the list of {name!r} to close")
    ui.wait_for(lambda: shown_entry(combo) == entry, WAIT,
                message=f"{name!r} to show {entry!r} (shows {shown_entry(combo)!r})")


# --------------------------------------------------------------------------- scenarios

SCENARIOS = {}


def scenario(fn):
    SCENARIOS[fn.__name__] = fn
    return fn


def run(name: str, program: str) -> None:
    env = {"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"}
    with ui.launch([program], cwd=os.path.dirname(program) or ".", env=env,
                   screen="1280x720x24"):
        # The program opens on the dashboard of the first property.
        ui.find_one(role="heading", name=re.compile(r"^Good day, "), timeout=WAIT)
        SCENARIOS[name]()


def main(argv: list[str]) -> int:
    if len(argv) >= 2 and argv[1] == "--list":
        print("\n".join(SCENARIOS))
        return 0
    if len(argv) < 2 or argv[1] not in SCENARIOS:
        sys.stderr.write(f"usage: {argv[0]} --list | NAME [PROGRAM]\n")
        return 2
    program = os.path.abspath(argv[2] if len(argv) > 2 else DEFAULT_PROGRAM)
    run(argv[1], program)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
