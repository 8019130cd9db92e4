#!/usr/bin/env bash
# The real window stores nothing and sends nothing: runs the guide in a window on Xvfb
# (xcb, OpenGL through Mesa, Qt's own render loop) under strace, as a user who has
# never run it (fresh home, cache and runtime folders, no D-Bus session: the guide
# itself keeps libdbus from starting one), and taps through it as a visitor would: the
# splash, the video, a search typed and two of its results, an area menu, a page, a
# topic read aloud and handed to a maps app, a picture zoomed and the ones beside it.
# Fails on any file the guide or Qt opens for writing, on any socket apart from the
# graphics driver's, the media framework's and the speech server's local socket, which
# it lists apart, and on any process left running once the guide has quit. The speech
# server (tools/speech-server.sh) runs outside the trace, as a phone's speech service
# does.
# `tools/trace-window.sh [TRACE_FILE]`
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tools/lib/xvfb.sh"
source "$root/tools/lib/trace.sh"
source "$root/tools/lib/speech.sh"
source "$root/tools/lib/leftovers.sh"
work=$(mktemp -d)
speech_pid=''
trap 'end_marked_processes "$work/home"; [[ -z $speech_pid ]] || kill "$speech_pid" 2>/dev/null; stop_xvfb; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM
trace=${1:-$work/trace}
mkdir -p "$work/home" && mkdir -m 700 "$work/runtime"

start_xvfb "$work/xvfb.log"
start_speech_server "$work/speech" --paced

# The visitor's taps, through the driver on real time, in the real window.
cat >"$work/visit.py" <<'PY'
import sys
from driver import Driver
guide = Driver(sys.argv[1:], "trace-window")
send = guide.send
def tap(test, what):
    for control in send("controls")["controls"]:
        if control["shown"] and test(control):
            send(f"tap {control['id']}")
            return send("wait 0.5")
    sys.exit(f"trace-window: no shown control {what}")
def operation(name):
    return lambda control: control["operation"] == name
def named(name):
    return lambda control: control["name"] == name
send("start")
send("wait 8")                                   # the splash moves on by itself
tap(operation("OpenVDO"), "to open the video")
send("wait 3")                                   # the film plays
tap(operation("closeVDO"), "to close the video")
tap(named("Search"), "to search")                # typed, a key a character
if send("type waterfall")["text"] != "waterfall":
    sys.exit("trace-window: the search field did not take the typed word")
tap(named("Chaloemprakiat Waterfall"), "for a search result")
send("back")                                     # back to the results
send("wait 0.5")
tap(named("Laong Rung Waterfall"), "for another result")
send("back")
send("wait 0.5")
send("back")                                     # the search panel closes
tap(operation("goToAiMainEn"), "for Aiyerweng")
tap(named("Nature"), "for Nature")
tap(named("Halabala Forest"), "for the first topic")
tap(named("Listen to this topic"), "to read the topic aloud")
send("wait 2")                                   # it is read, then left
tap(lambda control: control["name"].startswith("Find "), "to find the place on a map")
tap(named("All topics"), "back to the topics")
tap(operation("image1"), "for the first picture")
for key in ("Plus", "Right", "Left"):            # zoomed, then the pictures beside it
    send(f"key {key}")
    send("wait 0.5")
tap(operation("closeImage"), "to close the picture")
send("quit")
sys.exit(guide.wait(10))
PY

if ! traced_run "$trace" 300 "$work/home" env -i PATH="$PATH" HOME="$work/home" \
    XDG_RUNTIME_DIR="$work/runtime" XDG_CACHE_HOME="$work/home/.cache" \
    DISPLAY=":$display" QT_QPA_PLATFORM=xcb SPEECHD_ADDRESS="$speech_address" \
    PYTHONPATH="$root/tools/lib" PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 "$work/visit.py" "$root/build/guide" --driver; then
    echo "trace-window: the visit failed" >&2
    exit 1
fi

found=$(traced_writes "$trace")
# The X server (the display's socket), the graphics driver (Mesa's shader cache, in the
# user's cache folder, and the user database, looked up through nscd), the
# media framework (GStreamer's registry, the kernel's device events, PulseAudio) and the
# speech server. No D-Bus: without a session bus the guide starts none.
apart='/tmp/\.X11-unix/X|socket\(AF_UNIX|/speech/speechd\.sock"|/home/\.cache"|/\.cache/mesa_shader_cache|"/dev/null"|/home/\.cache/gstreamer-1\.0|NETLINK_KOBJECT_UEVENT|/pulse/native|/runtime/pulse"|/dev/dri/'
allowed=$(grep -E "$apart" <<<"$found" || true)
found=$(grep -v -E "$apart" <<<"$found" || true)
# Unix sockets only for those: the X server, PulseAudio, the user database and the
# speech server.
unexplained=$(unexplained_unix_sockets "$trace" 'X11-unix/X|/pulse/native"|nscd/socket|speechd\.sock"')
if ((unexplained > 0)); then
    found+=$'\n'"$unexplained Unix socket(s) not used for the display, PulseAudio, nscd or speech"
fi
if ! reached_speech_server "$trace"; then
    found+=$'\n'"the guide never reached the speech server: the topic was not read aloud"
fi
report_trace trace-window "the display, the graphics driver, the media framework and speech" \
    "$allowed" "the guide or Qt wrote or connected" "$found"
echo "trace-window: the real window stores nothing and sends nothing"
