#!/usr/bin/env bash
# The real window stores nothing and sends nothing: runs the guide in a window on Xvfb
# (xcb, OpenGL through Mesa, Qt's own render loop) under strace, as a user who has
# never run it (fresh home, cache and runtime folders, no D-Bus session), and taps
# through it as a visitor would: the splash, the video, an area menu, a page, a topic,
# a picture. Fails on any file the guide or Qt opens for writing and on any socket,
# apart from the graphics driver's, the media framework's and D-Bus's own, which it
# lists apart. `tools/trace-window.sh [TRACE_FILE]`
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tools/lib/xvfb.sh"
source "$root/tools/lib/trace.sh"
work=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$work"' EXIT
trace=${1:-$work/trace}
mkdir -p "$work/home" && mkdir -m 700 "$work/runtime"

start_xvfb "$work/xvfb.log"

# The visitor's taps, through the driver on real time, in the real window.
cat >"$work/visit.py" <<'PY'
import json, subprocess, sys
guide = subprocess.Popen(sys.argv[1:], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                         text=True)
def send(line):
    guide.stdin.write(line + "\n")
    guide.stdin.flush()
    answer = json.loads(guide.stdout.readline())
    if not answer["ok"]:
        sys.exit(f"trace-window: {line!r} failed: {answer.get('error')}")
    return answer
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
tap(operation("goToAiMainEn"), "for Aiyerweng")
tap(named("Nature"), "for Nature")
tap(named("Halabala Forest"), "for the first topic")
tap(named("All topics"), "back to the topics")
tap(operation("image1"), "for the first picture")
tap(operation("closeImage"), "to close the picture")
send("quit")
sys.exit(guide.wait(10))
PY

env -i PATH="$PATH" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" DISPLAY=":$display" \
    QT_QPA_PLATFORM=xcb \
    strace -f -qq -o "$trace" -e trace="$traced_calls" \
    /usr/bin/python3 "$work/visit.py" "$root/build/guide" --driver

found=$(traced_writes "$trace")
# The X server (the display's socket), the graphics driver (Mesa's shader cache, which
# it keeps in the user's home from the user database, looked up through nscd), the
# media framework (GStreamer's registry, the kernel's device events, PulseAudio) and
# D-Bus (its autolaunch lookup where no session exists).
apart='/tmp/\.X11-unix/X|socket\(AF_UNIX|/home/\.cache"|/\.cache/mesa_shader_cache|"/dev/null"|/home/\.cache/gstreamer-1\.0|NETLINK_KOBJECT_UEVENT|/pulse/native|/runtime/pulse"|/home/\.dbus|/dev/dri/'
allowed=$(grep -E "$apart" <<<"$found" || true)
found=$(grep -v -E "$apart" <<<"$found" || true)
# Unix sockets only for those: the X server, PulseAudio, D-Bus, the user database.
unexplained=$(unexplained_unix_sockets "$trace" 'X11-unix/X|/pulse/native"|bus|nscd/socket')
if ((unexplained > 0)); then
    found+=$'\n'"$unexplained Unix socket(s) not used for the display, PulseAudio, D-Bus or nscd"
fi
report_trace trace-window "the display, the graphics driver, the media framework and D-Bus" \
    "$allowed" "the guide or Qt wrote or connected" "$found"
echo "trace-window: the real window stores nothing and sends nothing"
