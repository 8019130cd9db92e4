#!/usr/bin/env bash
# Sets up and builds the guide, lints its QML, checks the C++ files' layout, then runs every test, the check that a
# guide without a session bus leaves nothing behind, the real window through the
# accessibility bus and the keyboard, the random-tap soak on the sanitizer build and in
# the real window on OpenGL, the checks that the guide stores and sends nothing
# (offscreen, and in the real window), the speech service the guide starts where none
# runs, and the Debian package of the phone build installed and started under a phone's
# compositor on Wayland (which also checks the phone's program for the tools' code, in
# place of tools/phone-build.sh).
#
# Each stage has a time limit of its own, ample on two cores; one that runs out is
# stopped with all it started, and named. Every stage runs as a first-time user (a
# home, cache and runtime folder of the run's own) with no D-Bus session of the
# caller's: a check that needs a bus starts its own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
work=$(mktemp -d)
running=''
trap '[[ -z $running ]] || kill "$running" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM
mkdir -p "$work/home" && mkdir -m 700 "$work/runtime"
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CACHE_HOME=$work/home/.cache \
    XDG_CONFIG_HOME=$work/home/.config DBUS_SESSION_BUS_ADDRESS=disabled:
unset AT_SPI_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY SPEECHD_ADDRESS

# stage NAME SECONDS COMMAND…: runs COMMAND, at most SECONDS (timeout ends its process
# group), and stops the run where it fails or runs out.
stage() {
    local name=$1 limit=$2 start=$SECONDS status=0
    shift 2
    echo "test: $name (at most $limit s)"
    timeout -k 10 "$limit" "$@" &
    running=$!
    wait "$running" || status=$?
    running=''
    if ((status == 124 || status == 137)); then
        echo "test: $name ran out of its $limit s" >&2
        exit 1
    elif ((status != 0)); then
        echo "test: $name failed (exit $status)" >&2
        exit "$status"
    fi
    echo "test: $name passed in $((SECONDS - start)) s"
}

stage setup 2700 tools/setup.sh
stage lint 300 tools/lint-qml.sh
stage format 120 tools/check-format.sh
stage ctest 900 ctest --preset default -j"$(nproc)" --timeout 300
stage session-bus 180 tools/session-bus-check.sh
stage atspi 900 tools/atspi-check.sh
stage soak 2700 bash -c 'tools/soak.sh "$1" "$2" | grep -v "^  "; exit "${PIPESTATUS[0]}"' soak \
    "${SOAK_ACTIONS:-15000}" "${SOAK_SEED:-1}"
stage soak-window 900 tools/soak-window.sh "${SOAK_WINDOW_ACTIONS:-5000}" "${SOAK_SEED:-1}"
stage trace-io 1200 tools/trace-io.sh
stage trace-window 600 tools/trace-window.sh
stage trace-speech 420 tools/trace-speech.sh
stage package 1800 tools/package-check.sh
echo "test: every stage passed in $SECONDS s"
