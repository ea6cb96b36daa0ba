"""A blind player plays levels 1 to 3 of the game by keys alone, and hears them through Orca.

Everything the player learns comes from what Orca asks speech-dispatcher to say, read from its
protocol log: each level's start and moving colour, where the cursor stands, each cell with its
goal as the arrows reach it, the selection, each step with its count, a press that does nothing,
the completed level, and the rules in How to play. The player opens the menu bar with Alt each
time, and five times more in a row, closing it with a second Alt; closes How to play with Escape
and ends the game through its menu. Keys go in through xdotool. Every wait is for speech.

Usage: play_with_orca.py PROTOCOL_LOG. Run with the system's python3.
"""

import html
import re
import subprocess
import sys
import time

TIMEOUT_S = 120  # Orca and the game under the sanitizers share two cores with other tests

# What Orca says for the keys themselves: its key echo, which is not the game's.
KEY_ECHOES = {"space", "left alt", "return", "escape", "tab"}
CELL = re.compile(r"column (\d), row (\d): (\w+) ball, goal (\w+)(, selected)?\.?$")
LEVEL_START = re.compile(r"Level (\d+), (\d) by \2: move the (\w+) balls$")
RULES = re.compile(r"Each level names one colour that moves\. .*the goal wants there")


HEARD = []  # everything said so far, for a failure to show


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    print("heard:\n  " + "\n  ".join(HEARD[-40:]), file=sys.stderr)
    sys.exit(1)


class Speech:
    """What Orca asked to be said, in order, from speech-dispatcher's protocol log."""

    SPEAK = re.compile(r"<speak>(.*?)</speak>", re.DOTALL)

    def __init__(self, log_path):
        self.log_path = log_path
        self.offset = 0
        self.pending = ""
        self.heard = HEARD
        self.read = 0  # utterances already looked at by expect()

    def poll(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as log:
                log.seek(self.offset)
                chunk = log.read()
                self.offset = log.tell()
        except FileNotFoundError:
            return
        self.pending += chunk
        end = 0
        for match in self.SPEAK.finditer(self.pending):
            text = html.unescape(re.sub(r"<[^>]+>", "", match.group(1))).strip()
            if text:
                self.heard.append(text)
            end = match.end()
        self.pending = self.pending[end:]

    def expect(self, what, pattern, alone=True):
        """Waits for an utterance matching `pattern` and returns its match.

        With `alone`, nothing but key echoes may be said before it since the last expectation.
        """
        regex = re.compile(pattern)
        deadline = time.monotonic() + TIMEOUT_S
        while time.monotonic() < deadline:
            self.poll()
            while self.read < len(self.heard):
                text = self.heard[self.read]
                self.read += 1
                match = regex.search(text)
                if match:
                    return match
                if alone and text.rstrip(".") not in KEY_ECHOES:
                    fail("waiting for %s, heard %r instead" % (what, text))
            time.sleep(0.05)
        fail("timed out waiting for %s" % what)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


class Player:
    def __init__(self, speech):
        self.speech = speech
        self.column = self.row = 0  # the cursor's cell, counted from 1
        self.board = {}  # (column, row) -> (ball, goal)

    def hear_cell(self, what, alone=True):
        match = self.speech.expect(what, r"^" + CELL.pattern, alone)
        column, row, ball, goal = int(match.group(1)), int(match.group(2)), match.group(3), match.group(4)
        self.board[(column, row)] = (ball, goal)
        return column, row, bool(match.group(5))

    def arrow(self, name, columns, rows):
        """One arrow, one short utterance: the cell it reaches, with its ball and its goal."""
        key(name)
        self.column += columns
        self.row += rows
        column, row, _ = self.hear_cell("the cell after %s" % name)
        if (column, row) != (self.column, self.row):
            fail("%s reached column %d, row %d, not column %d, row %d"
                 % (name, column, row, self.column, self.row))

    def go_to(self, column, row):
        while self.column != column:
            self.arrow("Right", 1, 0) if column > self.column else self.arrow("Left", -1, 0)
        while self.row != row:
            self.arrow("Down", 0, 1) if row > self.row else self.arrow("Up", 0, -1)

    def press(self, column, row, what, pattern):
        self.go_to(column, row)
        key("space")
        return self.speech.expect(what, pattern)

    def open_menu(self, menu, item):
        """Alt opens the menu bar, however soon after the last key it comes."""
        key("alt")
        self.speech.expect("the menu bar", r"^Game\.$")
        self.open_item(menu, item)

    def open_new_game_first(self):
        """The first Alt, before the game has a focus of its own. Orca then looks up the focus
        itself when it handles the key, and if the game has already moved it to the menu bar, Orca
        takes it in without a word. The menu bar is open all the same, and Down opens its menu.
        """
        key("alt")
        key("Down")
        self.speech.expect("the first menu", r"^New Game\.$", alone=False)

    def open_item(self, menu, item):
        moves = {"Game": [], "Help": ["Left"]}[menu]
        for move in moves:
            key(move)
            self.speech.expect("the %s menu" % menu, r"^%s\.$" % menu)
        for step in {"New Game": ["Down"], "How to play": ["Down"], "Exit": ["Down", "Up"]}[item]:
            key(step)
        self.speech.expect("the menu item %s" % item, r"^%s\.$" % item, alone=False)


def survey(player):
    """Reads every cell of the 3 x 3 board with the arrows, row by row."""
    player.go_to(1, 1)
    for row in (1, 2, 3):
        for column in ((1, 2, 3) if row % 2 else (3, 2, 1)):
            player.go_to(column, row)
        if row < 3:
            player.arrow("Down", 0, 1)
    if len(player.board) != 9:
        fail("the survey read %d cells" % len(player.board))


def hear_level_start(player, level):
    """The level's start, said from the starting piece; where-am-I then tells where that is."""
    start = player.speech.expect("level %d's start" % level, LEVEL_START.pattern, alone=False)
    if start.group(1) != str(level) or start.group(2) != "3":
        fail("level %d starts as %r" % (level, start.group(0)))
    # The focus may have been on that cell already, so where-am-I says where the cursor stands.
    player.board = {}
    key("KP_Enter")
    column, row, selected = player.hear_cell("where the cursor stands", alone=False)
    player.speech.expect("the end of where-am-I", r"^\d+ of \d+\.$", alone=False)
    if not selected:
        fail("the cursor does not start on the selected piece")
    player.column, player.row = column, row
    return start.group(3)


def diagonal_neighbours(column, row):
    return [(column + dc, row + dr) for dc in (-1, 1) for dr in (-1, 1)
            if 1 <= column + dc <= 3 and 1 <= row + dr <= 3]


def solve_level_1(player, colour):
    """Level 1 is one step from its goal: a detour of two steps first, then the solving one."""
    wrong = [place for place, (ball, goal) in player.board.items() if ball != goal]
    moved = [place for place in wrong if player.board[place][0] == colour]
    displaced = [place for place in wrong if player.board[place][1] == colour]
    if len(wrong) != 2 or len(moved) != 1 or len(displaced) != 1:
        fail("level 1 does not read as one step from its goal: %r" % player.board)
    moved, displaced = moved[0], displaced[0]
    detour = next(place for place in diagonal_neighbours(*moved)
                  if place != displaced and player.board[place][0] != colour)
    idle = next(place for place, (ball, _) in sorted(player.board.items())
                if ball != colour and place not in diagonal_neighbours(*moved))

    player.press(*moved, "the selection", r"^%s ball selected$" % colour)
    player.press(*idle, "a press that does nothing", r"^no move$")
    player.press(*detour, "the first step",
                 r"^moved to column %d, row %d; 1 step$" % detour)
    player.press(*moved, "the second step",
                 r"^moved to column %d, row %d; 2 steps$" % moved)
    # The solving step says nothing of its own: the congratulation says it.
    player.press(*displaced, "the level's end", r"^notification Level complete\.?$")


def shortest_solution(board, colour):
    """The fewest steps, [(from, to)], that turn the balls of `board` into its goal."""
    places = sorted(board)
    start = tuple(board[place][0] for place in places)
    goal = tuple(board[place][1] for place in places)
    paths = {start: []}
    frontier = [start]
    while frontier and goal not in paths:
        following = []
        for state in frontier:
            for k, place in enumerate(places):
                if state[k] != colour:
                    continue
                for target in diagonal_neighbours(*place):
                    t = places.index(target)
                    if state[t] == colour:
                        continue
                    balls = list(state)
                    balls[k], balls[t] = balls[t], balls[k]
                    after = tuple(balls)
                    if after not in paths:
                        paths[after] = paths[state] + [(place, target)]
                        following.append(after)
        frontier = following
    if goal not in paths:
        fail("no way found from %r to its goal" % board)
    return paths[goal]


def solve(player, colour):
    """Each step: select the piece, then press where it goes; the last one ends the level."""
    steps = shortest_solution(player.board, colour)
    for count, (origin, target) in enumerate(steps, start=1):
        player.press(*origin, "the selection", r"^%s ball selected$" % colour)
        if count < len(steps):
            noun = "step" if count == 1 else "steps"
            player.press(*target, "step %d" % count,
                         r"^moved to column %d, row %d; %d %s$" % (target + (count, noun)))
        else:
            player.press(*target, "the level's end", r"^notification Level complete\.?$")


def read_how_to_play(player):
    player.open_menu("Help", "How to play")
    key("Return")
    player.speech.expect("the rules", RULES.pattern, alone=False)
    key("Escape")
    # The focus comes back to the board.
    player.hear_cell("the board again", alone=False)
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^How to play$"],
                           capture_output=True, text=True)
    if found.stdout.strip():
        fail("How to play is still open after Escape")


def open_and_leave_the_menu_bar(player, times):
    """Alt opens the menu bar each time, Down then opens its first menu; a second Alt closes it."""
    for _ in range(times):
        player.open_menu("Game", "New Game")
        key("Escape")
        player.speech.expect("the menu bar again", r"^Game\.$")
        key("alt")
        player.hear_cell("the board again", alone=False)


def main():
    speech = Speech(sys.argv[1])
    speech.expect("Orca's start", r"^Screen reader on\.$", alone=False)
    # Orca finds the game, which started before it.
    speech.expect("the game's window", r"^Glintrow frame\.$", alone=False)
    player = Player(speech)
    player.open_new_game_first()
    key("Return")
    colour = hear_level_start(player, 1)
    survey(player)
    solve_level_1(player, colour)
    for level in (2, 3):
        colour = hear_level_start(player, level)
        survey(player)
        solve(player, colour)
    hear_level_start(player, 4)
    read_how_to_play(player)
    open_and_leave_the_menu_bar(player, 5)
    player.open_menu("Game", "Exit")
    # Only the press: the game ends on it, and a release the toolkit still held for Orca then would
    # be left over at the end.
    subprocess.run(["xdotool", "keydown", "Return"], check=True)
    print("levels 1 to 3 played with Orca; heard:")
    for text in speech.heard:
        print("  " + text)


if __name__ == "__main__":
    main()
