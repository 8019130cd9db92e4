#!/usr/bin/env bash
# The random-tap soak in the real window, on the renderer a phone's resembles: Xvfb,
# xcb, OpenGL through Mesa, Qt's own render loop. `tools/soak-window.sh [ACTIONS] [SEED]`
# (default 5000 actions). Fails on a crash or on any warning, as the offscreen soak, and
# on a crash when the guide quits while the film plays.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tools/lib/xvfb.sh"
source "$root/tools/lib/leftovers.sh"
actions=${1:-5000}
seed=${2:-1}
work=$(mktemp -d)
trap 'end_marked_processes "$work/home"; stop_xvfb; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM

start_xvfb "$work/xvfb.log"

# A first-time user's folders, and no D-Bus session (the window needs none).
mkdir -p "$work/home" && mkdir -m 700 "$work/runtime"
as_visitor=(env DISPLAY=":$display" QT_QPA_PLATFORM=xcb HOME="$work/home"
    XDG_RUNTIME_DIR="$work/runtime" XDG_CACHE_HOME="$work/home/.cache"
    XDG_CONFIG_HOME="$work/home/.config" DBUS_SESSION_BUS_ADDRESS=disabled:)
echo "soak-window: $actions actions, seed $seed, in a window on OpenGL"
"${as_visitor[@]}" "$root/build/guide" --soak "$actions" --seed "$seed" | head -1
status=${PIPESTATUS[0]}
((status == 0)) || exit "$status"

# Teardown with the film playing, where a frame forced during it raced the render thread.
for run in 1 2 3; do
    if ! printf 'start\nwait 8\ncall ButtonControl OpenVDO\nwait 2\nquit\n' |
        "${as_visitor[@]}" "$root/build/guide" --driver >/dev/null 2>"$work/quit.log"; then
        echo "soak-window: the guide did not end cleanly on quit during the video (run $run)" >&2
        cat "$work/quit.log" >&2
        exit 1
    fi
done
echo "soak-window: quit during the video, three times: clean"
