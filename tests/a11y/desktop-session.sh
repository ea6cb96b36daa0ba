# Sourced by the screen reader tests, which run on an X server of their own with a window manager
# (tests/support/with-x11 --openbox): the rest of a desktop in a temporary directory. A session bus
# and the accessibility bus, each in a process group of its own, taken down again however the test
# ends. Sets `work` and exports what clients need to reach them. Callers set `set -euo pipefail`
# first.

if [ -z "${DISPLAY:-}" ] || [ -z "${GLINTROW_WINDOW_MANAGER:-}" ]; then
    echo "run me under tests/support/with-x11 --openbox: I need an X server with a window manager" >&2
    exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/glintrow-a11y.XXXXXX")
groups=()
game_pid=

stop_session() {
    local group
    if [ -n "${game_pid:-}" ]; then
        kill -TERM "$game_pid" 2>/dev/null || true
    fi
    for group in "${groups[@]}"; do
        kill -TERM -- "-$group" 2>/dev/null || true
    done
    for group in "${groups[@]}"; do
        # A group still there after a short grace is ended for good: the accessibility bus's
        # registry takes over a second to wind down, and none of these keeps anything worth it.
        for _ in $(seq 30); do
            kill -0 -- "-$group" 2>/dev/null || break
            sleep 0.01
        done
        kill -KILL -- "-$group" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap stop_session EXIT

# Runs "$@" as the leader of a new process group, in the background; records the group.
start_group() {
    setsid "$@" &
    groups+=("$!")
}

# Waits up to 30 s for the test "$@" to pass.
wait_until() {
    for _ in $(seq 3000); do
        "$@" && return 0
        sleep 0.01
    done
    echo "timed out waiting for: $*" >&2
    return 1
}

mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
export HOME=$work

start_group dbus-daemon --session --nofork --address="unix:path=$work/session-bus"
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/session-bus
wait_until test -S "$work/session-bus"

start_group /usr/libexec/at-spi-bus-launcher --launch-immediately

# Waits for the game, started in the background as game_pid, to end by itself after the client
# closed it; it must end cleanly. Prints the game's output if not. Returns the game's status.
wait_for_game_to_end() {
    local status=0
    for _ in $(seq 1000); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.02
    done
    if kill -0 "$game_pid" 2>/dev/null; then
        echo "the game did not end" >&2
        kill -TERM "$game_pid" 2>/dev/null || true
        status=1
    else
        wait "$game_pid" || status=$?
        game_pid=
    fi
    if [ "$status" -ne 0 ]; then
        echo "the game ended with status $status:" >&2
        cat "$work/game.log" >&2
    fi
    return "$status"
}
