"""A screen reader's client plays level 1 of the game over the accessibility bus alone.

It finds the game's window, starts a game through the "New Game" menu item's action, reads both
boards from the cells' names, undoes the level's single scrambling step through the cells' press
actions, and follows the step counter's name and the level messages as they come into sight. Then
it ends the game through the "Exit" menu item.

Usage: play_through_bus.py LISTENING_FILE, with the system's python3, which has pyatspi. The file
is made once the client listens, for the game to start then.
"""

import re
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT_S = 60  # the game runs under the sanitizers, on a shared machine

PLAYER_CELL = re.compile(r"column (\d+), row (\d+): (\w+) ball, goal (\w+)(, selected)?$")
GOAL_CELL = re.compile(r"Goal board, column (\d+), row (\d+): (\w+) ball$")
LEVEL_MESSAGE = re.compile(r"Level (\d+|complete)")

shown = []  # the name of every level message (the banner, a notification) that came into sight
hidden = []  # the name of every level message that went out of sight
focused = []  # names of the objects that took the focus


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def pump(seconds=0.05):
    """Lets the bus deliver events for a moment."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(what, find):
    end = time.monotonic() + TIMEOUT_S
    while time.monotonic() < end:
        try:
            found = find()
        except Exception:  # the tree changes under a reader: ask again
            found = None
        if found:
            return found
        pump()
    fail("timed out waiting for " + what)


def descendants(node):
    for k in range(node.childCount):
        child = node.getChildAtIndex(k)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def find_game():
    desktop = pyatspi.Registry.getDesktop(0)
    for k in range(desktop.childCount):
        app = desktop.getChildAtIndex(k)
        if app is not None and app.name == "Glintrow":
            return app
    return None


def find(app, role, name):
    for node in descendants(app):
        if node.getRole() == role and node.name == name:
            return node
    return None


def press(node, action_name):
    action = node.queryAction()
    names = [action.getName(k) for k in range(action.nActions)]
    if action_name not in names:
        fail("%r offers %r, not %r" % (node.name, names, action_name))
    action.doAction(names.index(action_name))


def read_boards(app):
    """{(board, column, row): (ball, selected, node)} for the cells showing, or None.

    A cell of the player's board also says its goal, which must be the goal board's ball there.
    """
    cells = {}
    goals = {}
    for node in descendants(app):
        name = node.name or ""
        player, goal = PLAYER_CELL.match(name), GOAL_CELL.match(name)
        if player and showing(node):
            column, row, ball, wanted, selected = player.groups()
            cells[("Your", int(column), int(row))] = (ball, bool(selected), node)
            goals[(int(column), int(row))] = wanted
        elif goal and showing(node):
            column, row, ball = goal.groups()
            cells[("Goal", int(column), int(row))] = (ball, False, node)
    if len(cells) != 18:
        return None
    for place, wanted in goals.items():
        if cells[("Goal",) + place][0] != wanted:
            fail("the cell at %r says its goal is %s" % (place, wanted))
    return cells


def on_showing(event):
    try:
        name = event.source.name or ""
        # The level messages alone: a spoken phrase may come as a notification too.
        if event.source.getRole() in (pyatspi.ROLE_NOTIFICATION, pyatspi.ROLE_LABEL) and \
                LEVEL_MESSAGE.fullmatch(name):
            (shown if event.detail1 else hidden).append(name)
    except GLib.Error:  # a cell of a board taken down, gone before it could be asked
        pass


def on_focus(event):
    try:
        if event.detail1:
            focused.append(event.source.name)
    except GLib.Error:
        pass


def main():
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    # The game starts once the listeners are in place: a game already running learns of them a
    # moment later, and sends nothing of what happens before.
    open(sys.argv[1], "w").close()
    app = wait_for("the game on the bus", find_game)
    frame = wait_for("the main window", lambda: find(app, pyatspi.ROLE_FRAME, "Glintrow"))

    new_game = wait_for("New Game", lambda: find(frame, pyatspi.ROLE_MENU_ITEM, "New Game"))
    press(new_game, "Press")
    boards = wait_for("level 1's boards", lambda: read_boards(app))
    # Events come over the bus on their own way, and may trail the answers to our questions.
    wait_for("the banner shown as 'Level 1'", lambda: shown[:1] == ["Level 1"])

    # The banner is still up beneath the boards, but no longer showing.
    banner = find(frame, pyatspi.ROLE_LABEL, "Level 1")
    if banner is None or showing(banner):
        fail("the covered banner reads as showing")
    wait_for("the covered banner reported gone", lambda: "Level 1" in hidden)

    selected = [key for key, cell in boards.items() if cell[1]]
    if len(selected) != 1 or selected[0][0] != "Your":
        fail("not one selected piece on the player's board: %r" % selected)
    moving = boards[selected[0]][0]
    differing = [key for key in boards if key[0] == "Your"
                 and boards[key][0] != boards[("Goal",) + key[1:]][0]]
    if len(differing) != 2:
        fail("level 1 is not one step from its goal: %r" % differing)
    moved = next(key for key in differing if boards[key][0] == moving)
    displaced = next(key for key in differing if key != moved)

    steps = find(frame, pyatspi.ROLE_LABEL, "Steps: 0")
    if steps is None:
        fail("no step counter reads 'Steps: 0'")

    press(boards[moved][2], "Press")
    wait_for("the moved piece selected", lambda: boards[moved][2].name.endswith(", selected"))
    press(boards[displaced][2], "Press")
    wait_for("the counter to read 'Steps: 1'", lambda: steps.name == "Steps: 1")
    place = "column %d, row %d: %s ball, goal %s, selected" % (displaced[1], displaced[2], moving, moving)
    wait_for("the piece in its new cell", lambda: boards[displaced][2].name == place)
    if not boards[displaced][2].getState().contains(pyatspi.STATE_SELECTED):
        fail("the moved piece does not report the selected state")
    wait_for("the focus to follow the pressed cell", lambda: place in focused)

    wait_for("'Level complete' and then 'Level 2' shown",
             lambda: shown[-2:] == ["Level complete", "Level 2"])
    wait_for("level 2's boards", lambda: read_boards(app))

    exit_item = find(frame, pyatspi.ROLE_MENU_ITEM, "Exit")
    if exit_item is None:
        fail("no Exit menu item")
    press(exit_item, "Press")
    print("level 1 solved over the bus; shown %r" % shown)


if __name__ == "__main__":
    main()
