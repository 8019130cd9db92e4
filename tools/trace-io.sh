#!/usr/bin/env bash
# Shows that the guide stores nothing and sends nothing: runs the screenshot tour under
# strace, as a user who has never run it (fresh home, cache and runtime folders), and
# lists every file it opens for writing and every socket it opens, apart from the
# tour's own screenshots. Fails when there is any. `tools/trace-io.sh [TRACE_FILE]`
#
# One thing is allowed, and listed apart: on a desktop, the video plays through
# GStreamer, which the first time the visitor opens the film scans its plugins and
# caches the list under ~/.cache/gstreamer-1.0, and whose device monitor listens to the
# kernel's device events (netlink) and looks for a local PulseAudio server (a Unix
# socket). None of it reaches a network, and the phone build has no GStreamer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tools/lib/trace.sh"
source "$root/tools/lib/leftovers.sh"
work=$(mktemp -d)
trap 'end_marked_processes "$work/home"; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM
trace=${1:-$work/trace}
mkdir -p "$work/home" "$work/tour" && mkdir -m 700 "$work/runtime"

if ! traced_run "$trace" 900 "$work/home" env -i PATH="$PATH" HOME="$work/home" \
    XDG_RUNTIME_DIR="$work/runtime" XDG_CACHE_HOME="$work/home/.cache" \
    QT_QPA_PLATFORM=offscreen "$root/build/guide" --tour "$work/tour" >/dev/null; then
    echo "trace-io: the tour failed" >&2
    exit 1
fi

# Opened for writing or creating, made, renamed; and sockets of any kind.
# The tour's folder: its screenshots, and the check that it can write there.
found=$(traced_writes "$trace" | grep -v -E "\"$work/tour(/[^\"]*)?\"" || true)
media='NETLINK_KOBJECT_UEVENT|socket\(AF_UNIX|/pulse/native|/runtime/pulse"|/home/\.cache"|/home/\.cache/gstreamer-1\.0'
allowed=$(grep -E "$media" <<<"$found" || true)
found=$(grep -v -E "$media" <<<"$found" || true)
# A Unix socket is the media framework's only where it is used to look for PulseAudio.
unexplained=$(unexplained_unix_sockets "$trace" '/pulse/native"')
if ((unexplained > 0)); then
    found+=$'\n'"$unexplained Unix socket(s) not used to look for PulseAudio"
fi
shots=$(find "$work/tour" -name '*.png' | wc -l)
report_trace trace-io "the media framework, for the video" "$allowed" \
    "the guide wrote or connected outside its $shots screenshots" "$found"
echo "trace-io: $shots screenshots written; apart from those and the media framework's, no file opened for writing and no socket"
