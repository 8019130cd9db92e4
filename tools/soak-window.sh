#!/usr/bin/env bash
# The random-tap soak in the real window, on the renderer a phone's resembles: Xvfb,
# xcb, OpenGL through Mesa, Qt's own render loop. `tools/soak-window.sh [ACTIONS] [SEED]`
# (default 5000 actions). Fails on a crash or on any warning, as the offscreen soak, and
# on a crash when the guide quits while the film plays.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tools/lib/xvfb.sh"
actions=${1:-5000}
seed=${2:-1}
work=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$work"' EXIT

start_xvfb "$work/xvfb.log"

export DISPLAY=":$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work}
echo "soak-window: $actions actions, seed $seed, in a window on OpenGL"
"$root/build/guide" --soak "$actions" --seed "$seed" | head -1
status=${PIPESTATUS[0]}
((status == 0)) || exit "$status"

# Teardown with the film playing, where a frame forced during it raced the render thread.
for run in 1 2 3; do
    if ! printf 'start\nwait 8\ncall ButtonControl OpenVDO\nwait 2\nquit\n' |
        "$root/build/guide" --driver >/dev/null 2>"$work/quit.log"; then
        echo "soak-window: the guide did not end cleanly on quit during the video (run $run)" >&2
        cat "$work/quit.log" >&2
        exit 1
    fi
done
echo "soak-window: quit during the video, three times: clean"
