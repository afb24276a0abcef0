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
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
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


def wait_until(condition, what: str, now=None) -> object:
    """Waits for condition() to hold; on time-out says what `now()` reads."""
    try:
        return ui.wait_for(condition, WAIT, message=what)
    except ui.WaitTimeout:
        seen = ""
        if now is not None:
            try:
                seen = f"; it reads {now()!r}"
            except ui.UiProbeError as exc:
                seen = f"; {exc}"
        raise ScenarioFailed(f"timed out waiting for {what}{seen}") from None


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
    wait_until(lambda: field_text(node) == text, f"{label!r} to read {text!r}", lambda: field_text(node))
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
    """Waits for the dialog `title` to be open with the keyboard focus in it."""
    dialog = ui.find_one(role="dialog", name=title, timeout=WAIT)
    wait_focus(lambda n: n == dialog or dialog in n.ancestors(), f"the dialog {title!r}")
    return dialog


def wait_dialog_closed(title: str) -> None:
    wait_until(lambda: not ui.exists(role="dialog", name=title), f"the dialog {title!r} to close")


def choose_in_dropdown(name: str, entry: str, max_steps: int = 20) -> None:
    """On the focused drop-down `name`: opens its list with Space, moves with
    Down until the highlighted entry (announced as the description) is `entry`,
    and takes it with Enter."""
    combo = take_in_dropdown(name, entry, max_steps)
    wait_until(lambda: shown_entry(combo) == entry, f"{name!r} to show {entry!r}", lambda: shown_entry(combo))


def take_in_dropdown(name: str, entry: str, max_steps: int = 20) -> ui.Node:
    """As choose_in_dropdown, without waiting for the drop-down to show the entry
    (a choice that asks first shows it only once answered)."""
    combo = wait_focus(is_node(role="combo box", name=name), f"the drop-down {name!r}")
    ui.key("space")
    ui.find_one(role="list", name=name, timeout=WAIT)
    for _ in range(max_steps):
        if combo.description == entry:
            break
        before = combo.description
        ui.key("Down")
        wait_until(lambda: combo.description != before, f"the highlight of {name!r} to move from {before!r}")
    check(combo.description == entry, f"{name!r} has no entry {entry!r}")
    ui.key("Return")
    wait_until(lambda: not ui.exists(role="list", name=name), f"the list of {name!r} to close")
    return combo


# --------------------------------------------------------------------------- scenarios

SCENARIOS = {}


def scenario(fn):
    SCENARIOS[fn.__name__] = fn
    return fn


def value_after(caption: str) -> str:
    """The label right after the label `caption`: the value of a figure shown
    under its caption."""
    cap = ui.find_one(role="label", name=caption, timeout=WAIT)
    siblings = cap.parent.children()
    for node in siblings[siblings.index(cap) + 1:]:
        if node.role == "label":
            return node.name
    raise ScenarioFailed(f"no value follows {caption!r}")


def wait_value(caption: str, expected: str) -> None:
    wait_until(lambda: value_after(caption) == expected, f"{caption!r} to read {expected!r}",
               lambda: value_after(caption))


def list_items(list_name: str, role: str = "list item") -> list[str]:
    """Names of the rows of a list that are on screen."""
    container = ui.find_one(role="list", name=list_name, timeout=WAIT)
    return [n.name for n in ui.find(role=role, within=container, clip=True, timeout=0, _raise=False)]


@scenario
def switch_login():
    switcher = "Select Tenant Login Credential"
    activate(is_node(role="push button", name=FIRST_LOGIN))
    wait_dialog(switcher)
    # The login in use has the focus; Down walks the list.
    wait_focus(is_node(role="list item", name="Gregor Ashdown, Super Administrator"), "the current login")
    check(move_focus("Down").name == "Miriam Castell, General Manager", "Down did not reach the 2nd login")
    check(move_focus("Down").name == "Paula Renwick, Front Desk Agent", "Down did not reach the 3rd login")
    check(move_focus("Up").name == "Miriam Castell, General Manager", "Up did not go back")
    move_focus("Down")
    ui.key("Return")
    wait_dialog_closed(switcher)
    new_login = "Paula Renwick (Front Desk Agent)"
    ui.find_one(role="heading", name="Good day, Paula Renwick!", timeout=WAIT)
    # The focus is back on the login button, which now names the new login.
    wait_focus(is_node(role="push button", name=new_login), f"the login button named {new_login!r}")
    check(not ui.exists(role="push button", name=FIRST_LOGIN), "the old login is still shown")

    # Reopened, the switcher starts on the new login; Escape leaves it unchanged.
    ui.key("space")
    wait_dialog(switcher)
    wait_focus(is_node(role="list item", name="Paula Renwick, Front Desk Agent"), "the new current login")
    move_focus("Down")
    ui.key("Escape")
    wait_dialog_closed(switcher)
    wait_focus(is_node(role="push button", name=new_login), "the unchanged login button")


@scenario
def check_in_and_out():
    guest = "Ines Calloway"
    open_module("3", "Guest Reservations & Bookings")

    def card() -> str:
        return ui.find_one(role="list item", name=guest, timeout=WAIT).description
    check("(Unit 202)" in card(), f"unexpected card before check-in: {card()!r}")
    # She does not hold the open folio (Lena Farrow does): her Folio says so.
    no_folio = "No open folio for this guest"
    check(no_folio in card(), f"her card does not say she has no open folio: {card()!r}")
    check(ui.exists(role="push button", name="Folio", description=f"{guest}: {no_folio}"),
          "her Folio does not tell why it is not offered")

    activate(is_node(role="push button", name="Check In", description=guest))
    title = f"Check-in: {guest}"
    wait_dialog(title)
    # The room held for her comes first and is chosen.
    rooms = wait_focus(is_node(role="combo box", name="Available Room"), "the room choice")
    offered = rooms.description
    check(offered == "Room 202 (Executive Double Suite) - Floor 2",
          f"the room drop-down offers {offered!r}, not the room held for her")
    check("Room 202 is held for this booking." in app_texts(), "the dialog does not say the room is held for her")
    room = "202"
    activate(is_node(role="push button", name="Confirm Check-In"))
    wait_message(f"\u2713 Checked in {guest} to Room {room}!")
    wait_dialog_closed(title)
    wait_until(lambda: f"Executive Double Suite (Unit {room})" in card(), f"the card of {guest} to name room {room}",
               card)
    check(not ui.exists(role="push button", name="Check In", description=guest),
          "Check In is still offered after the check-in")
    # The button that opened the dialog is gone, and her card's Folio is not offered: the
    # search field has the focus, so a second key press cannot check her straight out.
    wait_focus(is_node(role="text", name="Search reservations"), "the search field")

    activate(is_node(role="push button", name="Check Out", description=guest))
    wait_message(f"\u2713 {guest} checked out successfully. Room marked Dirty for Housekeeping.")
    wait_until(lambda: not ui.exists(role="push button", name="Check Out", description=guest),
               "Check Out to go away after the check-out")
    check(not ui.exists(role="push button", name="Check In", description=guest),
          "Check In is offered again after the check-out")
    # Not on the next card's Check Out either.
    wait_focus(is_node(role="text", name="Search reservations"), "the search field")


@scenario
def create_reservation():
    guest = "Marisol Vantongeren"
    open_module("3", "Guest Reservations & Bookings")
    ui.find_one(role="label", name="3 Bookings Found", timeout=WAIT)
    ui.key("ctrl+n")
    title = "New Reservation Entry"
    wait_dialog(title)
    type_into_focused(guest, "Guest Full Name")
    move_focus()
    type_into_focused("marisol.v@example.org", "Guest Email")
    move_focus()
    type_into_focused("+1 415 555 0199", "Phone Number")
    move_focus()
    choose_in_dropdown("Stay Duration", "5 Nights")
    move_focus()
    # The prefilled rate is selected: typing replaces it.
    type_into_focused("315", "Rate / Night ($)")
    ui.key("Return")  # Enter in a field creates the booking
    said = wait_message(re.compile(r"^\u2713 Reservation BK-\S+ created! Open folio generated\.$"))
    ref = re.search(r"BK-\S+", said).group(0)
    wait_dialog_closed(title)

    ui.find_one(role="label", name="4 Bookings Found", timeout=WAIT)
    card = ui.find_one(role="list item", name=guest, timeout=WAIT)
    details = card.description
    for part in (f"Ref: {ref}", "$1575.00", "$315/night", "Folio Bal: $0.00"):
        check(part in details, f"the new card lacks {part!r}: {details!r}")
    check(ui.exists(role="push button", name="Check In", description=guest),
          "the new booking offers no check-in")


@scenario
def charge_and_payment():
    # The rail is one Tab stop: Down walks it, Enter opens the focused entry.
    entry = move_focus()
    check(entry.name == "Dashboard" and entry.has_state("selected"),
          f"the first Tab stop is {describe(entry)}, not the selected Dashboard entry")
    for expected in ("Tape Chart", "Reservations", "Folio & Billing"):
        entry = move_focus("Down")
        check(entry.name == expected, f"Down reached {describe(entry)}, expected {expected!r}")
    ui.key("Return")
    ui.find_one(role="heading", name="FOL-2026-1001", timeout=WAIT)
    wait_until(lambda: entry.has_state("selected"), "the rail to mark Folio & Billing as selected")

    # The seed's lines: 620.00 net + 74.40 tax charged, 500.00 paid.
    wait_value("Outstanding Balance", "$194.40")
    wait_value("Total Charges Posted", "$694.40")
    wait_value("Total Payments Collected", "$500.00")
    check(value_after("Local Lodging VAT Rate") == "12.0%", "unexpected VAT rate")

    title = "Post Incidentals or Service Charge"
    activate(is_node(role="push button", name="Post Charge (F&B / Spa / Rent)"))
    wait_dialog(title)
    wait_focus(is_node(name="Base Amount ($)"), "the amount field")
    move_focus("shift+Tab")
    type_into_focused("Minibar restock", "Description")
    move_focus()
    type_into_focused("50", "Base Amount ($)")
    ui.key("Return")
    wait_message("\u2713 Charge posted to guest folio!")
    wait_dialog_closed(title)
    # 50.00 plus 12 % VAT.
    wait_value("Outstanding Balance", "$250.40")
    wait_value("Total Charges Posted", "$750.40")
    wait_value("Total Payments Collected", "$500.00")
    check("Minibar restock, $50.00" in list_items("Folio transactions", "table row"),
          f"no line for the charge: {list_items('Folio transactions', 'table row')}")
    wait_focus(is_node(role="push button", name="Post Charge (F&B / Spa / Rent)"), "the Post Charge button")

    title = "Collect Guest Payment"
    activate(is_node(role="push button", name="Collect Payment"))
    wait_dialog(title)
    amount = wait_focus(is_node(name="Payment Amount ($)"), "the payment amount")
    check(field_text(amount) == "250.40", f"the amount starts at {field_text(amount)!r}, not the balance")
    type_into_focused("100", "Payment Amount ($)")
    ui.key("Return")
    wait_message(re.compile(r"^\u2713 Collected \$100\.00 via .+!$"))
    wait_dialog_closed(title)
    wait_value("Outstanding Balance", "$150.40")
    wait_value("Total Payments Collected", "$600.00")
    wait_value("Total Charges Posted", "$750.40")

    # The rest: the amount now starts at the new balance, and Enter takes it.
    wait_focus(is_node(role="push button", name="Collect Payment"), "the Collect Payment button")
    ui.key("Return")
    wait_dialog(title)
    amount = wait_focus(is_node(name="Payment Amount ($)"), "the payment amount")
    check(field_text(amount) == "150.40", f"the amount starts at {field_text(amount)!r}, not the balance")
    ui.key("Return")
    wait_message(re.compile(r"^\u2713 Collected \$150\.40 via .+!$"))
    wait_value("Outstanding Balance", "$0.00")
    wait_value("Total Payments Collected", "$750.40")

    # Too much typed: the dialog says what will be kept as credit before Enter applies
    # it, and the settled folio then shows the guest's money.
    wait_focus(is_node(role="push button", name="Collect Payment"), "the Collect Payment button")
    ui.key("Return")
    wait_dialog(title)
    wait_focus(is_node(name="Payment Amount ($)"), "the payment amount")
    type_into_focused("120", "Payment Amount ($)")
    ui.find_one(role="label", name="$120.00 will be kept as guest credit", timeout=WAIT)
    ui.key("Return")
    wait_message(re.compile(r"^\u2713 Collected \$120\.00 via .+!$"))
    wait_dialog_closed(title)
    ui.find_one(role="label", name="Guest credit $120.00", timeout=WAIT)
    wait_value("Outstanding Balance", "$0.00")
    check(ui.exists(role="label", name="$0.00", description="Guest credit $120.00"),
          "the balance does not tell the guest's credit")


@scenario
def add_lease():
    tab_to(is_node(role="combo box", name="Switch Property"))
    choose_in_dropdown("Switch Property", MALL)
    ui.find_one(role="label", name=MALL, timeout=WAIT)  # the top bar
    open_module("7", "Shopping Mall & Commercial Leases")
    wait_value("Active Retail Leases", "3 Stores")
    wait_value("Contracted Base Rent", "$18700 / mo")
    wait_value("CAM Maintenance Pool", "$1800 / mo")

    title = "Add Commercial Store Lease"
    activate(is_node(role="push button", name="Add Store Lease"))
    wait_dialog(title)
    type_into_focused("Quayside Tea Atelier", "Store Trade Name")
    move_focus()
    type_into_focused("Hollis Brandt", "Tenant Contact Person")
    unit = field_text(move_focus())
    check(re.fullmatch(r"[A-Z0-9]+-\d+", unit), f"unexpected default unit {unit!r}")
    move_focus()
    type_into_focused("4100", "Base Monthly Rent ($)")
    activate(is_node(role="push button", name="Add Lease Agreement"), key="space")
    wait_message("\u2713 Store lease for Quayside Tea Atelier created!")
    wait_dialog_closed(title)

    row = ui.find_one(role="table row", name=f"{unit}, Quayside Tea Atelier", timeout=WAIT)
    for part in ("Contact: Hollis Brandt", "$4100.00", "ACTIVE"):
        check(part in row.description, f"the lease row lacks {part!r}: {row.description!r}")
    wait_value("Active Retail Leases", "4 Stores")
    wait_value("Contracted Base Rent", "$22800 / mo")


APARTMENTS = "Azure Horizon Serviced Apartments"


@scenario
def switch_asks_before_discarding():
    """A check-in, then another property in the dashboard's selector: the console
    asks before the reload discards the check-in. Escape stays; "Switch and
    discard" switches."""
    guest = "Ines Calloway"
    open_module("3", "Guest Reservations & Bookings")
    activate(is_node(role="push button", name="Check In", description=guest))
    title = f"Check-in: {guest}"
    wait_dialog(title)
    activate(is_node(role="push button", name="Confirm Check-In"))
    wait_dialog_closed(title)
    wait_until(lambda: not ui.exists(role="push button", name="Check In", description=guest),
               "Check In to go away after the check-in")

    ui.key("ctrl+1")
    ui.find_one(role="heading", name=re.compile(r"^Good day, "), timeout=WAIT)
    question = "Discard changes?"
    notice = (f"Switching to {APARTMENTS} reloads its demonstration data and discards: 1 check-in.")
    for answer in ("Escape", "Switch and discard"):
        tab_to(is_node(role="combo box", name="Switch Property"))
        combo = take_in_dropdown("Switch Property", APARTMENTS)
        wait_dialog(question)
        ui.find_one(role="label", name=notice, timeout=WAIT)
        wait_focus(is_node(role="push button", name="Stay"), "Stay")
        if answer == "Escape":
            ui.key("Escape")
            wait_dialog_closed(question)
            check(shown_entry(combo) == HOTEL, f"the selector shows {shown_entry(combo)!r} after Escape")
            check(ui.exists(role="label", name=HOTEL), "the top bar no longer names the hotel")
        else:
            activate(is_node(role="push button", name="Switch and discard"))
            wait_dialog_closed(question)
            wait_until(lambda: shown_entry(combo) == APARTMENTS, f"the selector to show {APARTMENTS!r}",
                       lambda: shown_entry(combo))
            ui.find_one(role="label", name=APARTMENTS, timeout=WAIT)
        wait_focus(is_node(role="combo box", name="Switch Property"), "the selector after the question")

    # The reloaded reservations offer the check-in again.
    open_module("3", "Guest Reservations & Bookings")
    ui.find_one(role="push button", name="Check In", description=guest, timeout=WAIT)


def open_provisioning() -> ui.Node:
    activate(is_node(role="push button", name="Tenant Provisioning Desk"))
    dialog = wait_dialog("Tenant Provisioning Desk")
    wait_focus(is_node(name="Property / Company Name"), "the property name field")
    return dialog


@scenario
def provision_property():
    name = "Harbourlight Suites Lisbon"
    open_provisioning()
    type_into_focused(name, "Property / Company Name")
    move_focus()
    move_focus()
    type_into_focused("d_harbour", "DataID Prefix (e.g. d_mirage)")
    tab_to(is_node(role="password text", name="Initial Password"))
    ui.type_text("Wave-4-Tide")
    move_focus()
    choose_in_dropdown("Property Classification", "Serviced Apartments Tower")
    # Enter took the entry; it did not provision as well.
    check(not ui.exists(role="label", name=re.compile(r"^\u2713 Success!")),
          "choosing a classification with Enter provisioned the property")
    activate(is_node(role="push button", name="Provision Tenant Tables"))
    status = ui.find_one(role="label", name=re.compile(r"^\u2713 Success! Tenant "), timeout=WAIT).name
    check(f'"{name}"' in status and '"d_harbour"' in status, f"unexpected status: {status!r}")
    # The dialog closes by itself, and the new property is the one shown.
    wait_dialog_closed("Tenant Provisioning Desk")
    ui.find_one(role="label", name=name, timeout=WAIT)
    check(not ui.exists(role="label", name=HOTEL), "the top bar still names the old property")
    ui.find_one(role="combo box", name="Switch Property", description=name, timeout=WAIT)
    wait_focus(is_node(role="push button", name="Tenant Provisioning Desk"), "the provisioning button")


class TextEvents:
    """Text-change events the program sends to assistive technology, as a screen
    reader receives them: (event type, role of the source, text carried)."""

    # Focus events come too: the program learns of listeners in the order they are
    # registered, so once a focus event arrives, text events are being sent.
    KINDS = ("object:text-changed", "object:state-changed:focused")

    def __init__(self):
        self.seen: list[tuple[str, str, str]] = []
        self._listener = ui.Atspi.EventListener.new(self._record)
        for kind in self.KINDS:
            self._listener.register(kind)

    def _record(self, event) -> None:
        try:
            role = ui.Node(event.source).role
        except Exception:  # noqa: BLE001 - a source gone by now still counts
            role = "?"
        self.seen.append((event.type, role, str(event.any_data or "")))

    def pump(self) -> list[tuple[str, str, str]]:
        context = ui.GLib.MainContext.default()
        while context.iteration(False):
            pass
        return self.seen

    def texts(self) -> list[tuple[str, str, str]]:
        return [e for e in self.pump() if e[0].startswith("object:text-changed")]

    def close(self) -> None:
        for kind in self.KINDS:
            self._listener.deregister(kind)


@scenario
def password_stays_hidden():
    secret = "Qx9!harbour-Vault"
    # A screen reader also hears text changes: the prefilled name arriving as one
    # shows that the program sends them to this listener.
    events = TextEvents()
    open_provisioning()
    wait_until(lambda: any(data == "Grand Mirage Resort" for _, _, data in events.texts()),
               "the prefilled name's text event", lambda: events.texts()[-5:])
    field = tab_to(is_node(role="password text"))
    check(field.name == "Initial Password", f"the password field is named {field.name!r}")
    check(field_text(field) == "", f"the password field starts with {field_text(field)!r}")
    ui.type_text(secret)
    # Assistive technology hears how many characters were typed, never which.
    wait_until(lambda: field_text(field) == "\u2022" * len(secret), f"the field to read {len(secret)} bullets",
               lambda: field_text(field))

    def leaks() -> list[str]:
        return [t for t in app_texts() if secret in t or "harbour-Vault" in t]
    check(not leaks(), f"the password is exposed: {leaks()}")
    check(field.role == "password text" and field.name == "Initial Password",
          f"the field turned into {describe(field)}")

    # Closing empties the field; that change is heard without the old text.
    ui.key("Escape")
    wait_dialog_closed("Tenant Provisioning Desk")
    check(not leaks(), f"the password is exposed after closing: {leaks()}")
    check(ui.exists(role="label", name=HOTEL), "Escape changed the property")
    # Reopened, the field is empty again.
    wait_focus(is_node(role="push button", name="Tenant Provisioning Desk"), "the provisioning button")
    heard = len(events.pump())
    ui.key("Return")
    wait_dialog("Tenant Provisioning Desk")
    field = tab_to(is_node(role="password text", name="Initial Password"))
    check(field_text(field) == "", f"the password field kept {field_text(field)!r}")
    # Events arrive in order: a focus event after the reopening follows every
    # event the closing sent.
    wait_until(lambda: any(kind.startswith("object:state-changed:focused")
                           for kind, _, _ in events.pump()[heard:]), "a focus event after reopening")
    sent = [(kind, data) for kind, _, data in events.texts()
            if "harbour" in data or "Vault" in data or "Qx9" in data]
    check(not sent, f"text events carried the password: {sent}")
    # Whatever the password field itself sent (a key at a time, or its whole text
    # when emptied) is bullets only.
    own = [(kind, data) for kind, role, data in events.texts() if role == "password text" and data]
    check(all(set(data) <= {"\u2022"} for _, data in own), f"the password field's events carry text: {own}")
    events.close()


API_KEY = "crv_key_d101_" + "3c9e1a7f5b2d48e6" * 3


def is_masked(shown: str, key: str) -> bool:
    """The key card shows the prefix and DataID, bullets, and the last 4 digits."""
    head, tail = "crv_key_d101", key[-4:]
    middle = shown[len(head):-len(tail)]
    return shown.startswith(head) and shown.endswith(tail) and set(middle) == {"\u2022"}


@scenario
def booking_key():
    open_module("9", "Custom Booking Website & Public API")
    masked = ui.find_one(role="label", predicate=lambda n: is_masked(n.name, API_KEY), timeout=WAIT)
    # Masked, the key is nowhere on screen (the guide's embed snippets carry it
    # on purpose, but their sections are not shown).
    check(not any(API_KEY in t for t in ui.all_texts()), "the masked key is readable in full")

    reveal = activate(is_node(role="push button", name="Reveal"))
    wait_until(lambda: reveal.name == "Hide", "Reveal to turn into Hide", lambda: reveal.name)
    wait_until(lambda: masked.name == API_KEY, "the key to read in full", lambda: masked.name)

    activate(is_node(role="push button", name="Copy API Key"))
    wait_message("\u2713 API Key copied to clipboard!")

    # A bare Enter in the confirmation cancels: focus starts on Cancel.
    regen_title = "Regenerate Public API Key?"
    activate(is_node(role="push button", name="Regenerate Key"), backwards=True)
    wait_dialog(regen_title)
    wait_focus(is_node(role="push button", name="Cancel"), "Cancel in the confirmation")
    ui.key("Return")
    wait_dialog_closed(regen_title)
    check(masked.name == API_KEY, f"Cancel changed the key to {masked.name!r}")
    wait_focus(is_node(role="push button", name="Regenerate Key"), "the Regenerate Key button")

    ui.key("Return")
    wait_dialog(regen_title)
    activate(is_node(role="push button", name="Yes, Regenerate"))
    wait_message("\u2713 New Public API Key generated successfully.")
    wait_dialog_closed(regen_title)
    wait_until(lambda: masked.name != API_KEY, "a new key")
    new_key = masked.name
    wait_focus(is_node(role="push button", name="Regenerate Key"), "the Regenerate Key button")
    check(re.fullmatch(r"crv_key_d101_[0-9a-f]{48}", new_key), f"the new key reads {new_key!r}")

    activate(is_node(role="push button", name="Hide"), backwards=True)
    wait_until(lambda: is_masked(masked.name, new_key), "the new key to be masked again", lambda: masked.name)


@scenario
def toggle_theme():
    to_dark, to_light = "Switch to Dark Theme", "Switch to Google Blue & White Theme"
    button = ui.find_one(role="push button", name=to_dark, timeout=WAIT)
    check(button.description == "Ctrl+Shift+L", f"the theme button announces {button.description!r}")
    ui.key("ctrl+shift+l")
    wait_until(lambda: button.name == to_light, "the dark theme (shortcut)", lambda: button.name)

    # With a dialog open the shortcut does nothing: the key is handled before
    # Escape closes the dialog.
    activate(is_node(role="push button", name=FIRST_LOGIN))
    wait_dialog("Select Tenant Login Credential")
    ui.key("ctrl+shift+l", "Escape")
    wait_dialog_closed("Select Tenant Login Credential")
    check(button.name == to_light, "the theme shortcut acted while a dialog was open")
    wait_focus(is_node(role="push button", name=FIRST_LOGIN), "the login button")

    tab_to(is_node(role="push button", name=to_light), backwards=True)
    ui.key("space")
    wait_until(lambda: button.name == to_dark, "the light theme (Space)", lambda: button.name)
    wait_focus(is_node(role="push button", name=to_dark), "the renamed theme button")
    ui.key("Return")
    wait_until(lambda: button.name == to_light, "the dark theme (Enter)", lambda: button.name)


@scenario
def search_reservations():
    open_module("3", "Guest Reservations & Bookings")
    ui.key("ctrl+f")
    search = wait_focus(is_node(role="text", name="Search reservations"), "the search field")
    ui.type_text("Ines")
    ui.find_one(role="label", name="1 Bookings Found", timeout=WAIT)
    check(field_text(search) == "Ines", f"the search reads {field_text(search)!r}")
    # Only the match is on screen, and Tab walks the table, then only the match's buttons.
    shown = list_items("Reservations")
    check(shown == ["Ines Calloway"], f"cards exposed for one match: {shown}")
    tab_to(is_node(role="combo box", name="Status filter"))
    table = move_focus()
    check(table.role == "table" and table.name == "Reservations table",
          f"Tab after the filter went to {describe(table)}, not the reservations table")
    after = move_focus()
    check(after.description == "Ines Calloway",
          f"Tab after the table went to {describe(after)}, not a button of the one match")

    ui.key("ctrl+f")
    wait_focus(is_node(role="text", name="Search reservations"), "the search field again")
    ui.key("BackSpace")
    ui.find_one(role="label", name="3 Bookings Found", timeout=WAIT)
    everyone = ["Ines Calloway", "Lena Farrow", "Ravi Dunmore"]
    wait_until(lambda: sorted(list_items("Reservations")) == everyone, "all three cards after clearing the search",
               lambda: list_items("Reservations"))


@scenario
def copy_table_and_shortcut_sheet():
    open_module("6", "Housekeeping & Room Clean Board")
    tab_to(is_node(role="table", name="Housekeeping tasks table"))
    ui.key("ctrl+c")
    wait_message("\u2713 Table copied (3 rows)")
    # The table's menu by key: its one entry has the focus, Enter copies.
    ui.key("shift+F10")
    wait_focus(is_node(name="Copy table"), "the Copy table entry")
    ui.key("Return")
    wait_focus(is_node(role="table", name="Housekeeping tasks table"), "the table again")

    ui.key("F1")
    wait_dialog("Keyboard Shortcuts")
    wait_focus(is_node(role="list item", name="Open Dashboard"), "the first shortcut")
    check(move_focus("Down").name == "Open Tape Chart", "Down did not reach the second shortcut")
    ui.key("Escape")
    wait_dialog_closed("Keyboard Shortcuts")
    wait_focus(is_node(role="table", name="Housekeeping tasks table"), "the table after the sheet")


@scenario
def save_invoice(home):
    """Print Tax Invoice, then Save as PDF through the file dialog, by keyboard alone."""
    open_module("4", "FOL-2026-1001")
    activate(is_node(role="push button", name="Print Tax Invoice"))
    wait_message("\u2713 Generating PDF Guest Folio Invoice...")
    wait_dialog("Tax Invoice Preview")
    ui.find_one(name="Page 1 of 1", timeout=WAIT)
    # The focus starts on Save as PDF…; Enter opens the file dialog.
    wait_focus(is_node(role="push button", name="Save as PDF\u2026"), "the Save as PDF button")
    ui.key("Return")
    wait_dialog("Save Tax Invoice as PDF")
    field = tab_to(lambda n: n.role in ("text", "entry") and field_text(n) == "FOL-2026-1001.pdf")
    ui.key("ctrl+a")
    ui.type_text("guest-bill.pdf")
    wait_until(lambda: field_text(field) == "guest-bill.pdf", "the name field to read guest-bill.pdf",
               lambda: field_text(field))
    # The file dialog's own buttons take Space.
    activate(is_node(role="push button", name="Save"), key="space")
    wait_message("\u2713 Tax invoice saved as guest-bill.pdf")
    wait_dialog_closed("Tax Invoice Preview")
    path = os.path.join(home, "Documents", "guest-bill.pdf")
    check(os.path.exists(path), f"no file at {path}")
    text = subprocess.run(["pdftotext", "-raw", path, "-"], capture_output=True, text=True, check=True).stdout
    for expected in ("TAX INVOICE", "Invoice No. INV-FOL-2026-1001-", "Folio FOL-2026-1001", "Guest: Lena Farrow",
                     "Net Total $620.00", "Tax (12.0%) $74.40", "Gross Total $694.40", "Balance Due $194.40"):
        check(expected in text, f"{expected!r} is not in the saved invoice: {text!r}")


save_invoice.uses_home = True


def run(name: str, program: str) -> None:
    env = {"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "CORVEL_TENANT_API_KEY": API_KEY}
    with tempfile.TemporaryDirectory(prefix="corvel-e2e-home-") as home:
        # A home of the scenario's own, with an empty documents folder: what it saves
        # lands there and goes with it.
        os.makedirs(os.path.join(home, "Documents"))
        env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"))
        with ui.launch([program], cwd=os.path.dirname(program) or ".", env=env,
                       screen="1280x720x24"):
            # The program opens on the dashboard of the first property.
            ui.find_one(role="heading", name=re.compile(r"^Good day, "), timeout=WAIT)
            SCENARIOS[name](home) if getattr(SCENARIOS[name], "uses_home", False) else SCENARIOS[name]()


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
