#!/usr/bin/env bash
# The frame benchmark in the real window:
# `bench/frames.sh [CORE] [opengl|software] [MOTION,…]` (e.g. `film`, or `start`).
# Starts Xvfb on a free display, pins it and the benchmark to one core (default: the
# last), and runs `guide_bench --frames` on Mesa's OpenGL (Qt's threaded render loop)
# or on Qt's software renderer; every motion and the start, or only those named. Not a
# test: it prints a table and always measures.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tools/lib/xvfb.sh"
core=${1:-$(($(nproc) - 1))}
renderer=${2:-opengl}
only=()
[[ -n ${3:-} ]] && only=(--motions "$3")
work=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM

start_xvfb "$work/xvfb.log"
taskset -cp "$core" "$xvfb_pid" >/dev/null
mkdir -p "$work/home" && mkdir -m 700 "$work/runtime"
backend=()
[[ $renderer == software ]] && backend=(QT_QUICK_BACKEND=software)
env DISPLAY=":$display" QT_QPA_PLATFORM=xcb HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
    DBUS_SESSION_BUS_ADDRESS=disabled: "${backend[@]}" \
    timeout 600 taskset -c "$core" "$root/build/bench/guide_bench" --frames --core "$core" "${only[@]}"
