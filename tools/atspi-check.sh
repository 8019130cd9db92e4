#!/usr/bin/env bash
# Drives the guide's real window as a screen reader and a keyboard-only visitor would
# (tests/atspi/check.py): on a private Xvfb display, in a private D-Bus session with
# its own accessibility bus. Prints `PASS name` / `FAIL name: detail` per check and
# `N passed, M failed` last; exits non-zero if any check failed. Screenshots and the
# guide's logs go to out/atspi/. Names of checks as arguments run only those.
# Needs the packages of tools/packages.txt (tools/setup.sh installs them) and build/guide.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
limit=480                      # seconds for the whole run, past which it is stopped

# Inside the D-Bus session: the accessibility bus and its registry, then the checks.
if [[ ${1:-} == --in-session ]]; then
    shift
    # The report goes to descriptor 3; the daemons' chatter to the session's log.
    /usr/libexec/at-spi-bus-launcher --launch-immediately 3>&- &
    launcher=$!
    trap 'kill "$launcher" 2>/dev/null || true' EXIT
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null |
            grep -q 'boolean true' && break
        sleep 0.1
    done
    address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress | tr -d ' ')
    # The registry is started by D-Bus activation on the accessibility bus.
    dbus-send --bus="$address" --print-reply --dest=org.a11y.atspi.Registry \
        /org/a11y/atspi/registry org.freedesktop.DBus.Peer.Ping >/dev/null
    status=0
    /usr/bin/python3 "$root/tests/atspi/check.py" "$@" >&3 3>&- || status=$?
    exit "$status"
fi

guide=${GUIDE:-$root/build/guide}     # another build of the guide, if given
[[ -x $guide ]] || { echo "atspi-check: $guide is not built (tools/setup.sh builds it)" >&2; exit 2; }
source "$root/tools/lib/speech.sh"
source "$root/tools/lib/xvfb.sh"
out=$root/out/atspi
rm -rf "$out"
mkdir -p "$out"
work=$(mktemp -d)
session='' follower='' speech_pid=''
# shellcheck disable=SC2317  # run by the trap below
cleanup() {
    # The session's process group (dbus-run-session, both buses, the registry, the
    # checks, any guide they left) outlives the session's first process: end it and
    # wait until it is empty.
    if [[ -n $session ]]; then
        kill -- -"$session" 2>/dev/null || true
        for _ in $(seq 50); do
            kill -0 -- -"$session" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL -- -"$session" 2>/dev/null || true
    fi
    for pid in $follower $speech_pid; do
        kill "$pid" 2>/dev/null || true
    done
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The screen is larger than the window, so that "on screen" and "in the window" differ;
# its frame buffer is a file in the work folder, which the checks' screenshots read.
start_xvfb "$out/xvfb.log" -fbdir "$work" || exit 2

# The voice that reads topics aloud: a speech server of the check's own, whose readings
# last a few seconds (and make no sound), so that a check can watch one being read.
start_speech_server "$work/speech" --paced || exit 2
export SPEECHD_ADDRESS=$speech_address

export DISPLAY=:$display
export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

# timeout puts the session in a process group of its own, which cleanup ends.
timeout -k 5 "$limit" dbus-run-session -- "$0" --in-session --guide "$guide" \
    --fbdir "$work" --out "$out" "$@" 3>"$work/lines" >"$out/session.log" 2>&1 &
session=$!
# Nothing runs in the foreground: bash runs a trap (Ctrl+C, TERM) only once its
# foreground command ends, but interrupts `wait` at once.
tail -n +1 -f --pid="$session" "$work/lines" &
follower=$!
status=0
wait "$session" || status=$?
wait "$follower" || true

# A run stopped before its last line still ends with the count.
if ! tail -n 1 "$work/lines" | grep -qE '^[0-9]+ passed, [0-9]+ failed$'; then
    echo "FAIL atspi-check: the checks stopped early (status $status; see $out/session.log)"
    echo "$(grep -c '^PASS ' "$work/lines") passed, $(($(grep -c '^FAIL ' "$work/lines") + 1)) failed"
    exit 1
fi
exit "$status"
