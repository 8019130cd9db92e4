#!/usr/bin/env bash
# A guide started on a desktop without a D-Bus session leaves nothing behind: runs the
# guide's real window on Xvfb (xcb, where Qt's accessibility bridge asks for the session
# bus) with no session bus, quits it, and fails if any process it started still runs or
# it wrote under its home or runtime folder. libdbus would start a bus through
# dbus-launch (dbus-x11) where that is installed: the check runs once with dbus-launch
# as this machine has it and once with it masked (a mount namespace of its own, as
# root), so both kinds of machine are seen. Last, with a user bus in the runtime folder
# and no address set, the guide must still reach it (a screen reader's bus).
#   tools/session-bus-check.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tools/lib/xvfb.sh"
source "$root/tools/lib/leftovers.sh"
guide=${GUIDE:-$root/build/guide}
[[ -x $guide ]] || { echo "session-bus-check: $guide is not built" >&2; exit 2; }
work=$(mktemp -d)
bus_pid=''
trap 'end_marked_processes "$work/"; [[ -z $bus_pid ]] || kill "$bus_pid" 2>/dev/null; stop_xvfb; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM
start_xvfb "$work/xvfb.log"
failed=0

# run_guide NAME [WRAPPER…]: the guide from a first-time user's folders under
# $work/NAME, through the driver: the splash shown, then quit.
run_guide() {
    local name=$1 dir=$work/$1
    shift
    mkdir -p "$dir/home" && mkdir -m 700 "$dir/runtime"
    printf 'start\nwait 2\nquit\n' |
        timeout -k 5 60 "$@" env -i PATH="$PATH" HOME="$dir/home" XDG_RUNTIME_DIR="$dir/runtime" \
            XDG_CACHE_HOME="$dir/home/.cache" DISPLAY=":$display" QT_QPA_PLATFORM=xcb \
            "$guide" --driver --virtual-clock >"$dir/answers" 2>"$dir/log"
}

# left_behind NAME: fails, naming them, where the run left a process or a file.
left_behind() {
    local dir=$work/$1 left files
    for _ in $(seq 20); do
        left=$(marked_processes "$dir/")
        [[ -z $left ]] && break
        sleep 0.1
    done
    files=$(cd "$dir" && find home runtime -mindepth 1 | grep -v -E '^home/\.cache(/mesa_shader_cache.*)?$' || true)
    if [[ -n $left || -n $files ]]; then
        echo "FAIL session-bus-check $1: the guide left behind:"
        [[ -z $left ]] || echo "$left"
        [[ -z $files ]] || echo "$files"
        end_marked_processes "$dir/"
        failed=1
        return 1
    fi
    echo "PASS session-bus-check $1"
}

launcher=$(command -v dbus-launch || true)
with=${launcher:+with dbus-launch}
if run_guide no-bus; then left_behind no-bus || true; else
    echo "FAIL session-bus-check no-bus: the guide failed (see below)"; cat "$work/no-bus/log"; failed=1
fi
echo "  (no session bus, ${with:-dbus-launch not installed})"

if [[ -n $launcher ]] && ((EUID == 0)) && command -v unshare >/dev/null; then
    # dbus-launch as /dev/null: not executable, as on a machine without dbus-x11.
    if run_guide masked unshare -m --propagation private \
        sh -c "mount --bind /dev/null '$launcher' && exec \"\$@\"" sh; then
        left_behind masked || true
    else
        echo "FAIL session-bus-check masked: the guide failed"; cat "$work/masked/log"; failed=1
    fi
    echo "  (no session bus, dbus-launch masked)"
else
    echo "  (the run without dbus-launch needs it installed, root and unshare: skipped)"
fi

# A user bus (systemd's $XDG_RUNTIME_DIR/bus) with no address set: the guide reaches it.
mkdir -p "$work/user-bus/home" && mkdir -m 700 "$work/user-bus/runtime"
dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/user-bus/runtime/bus" \
    >"$work/bus.log" 2>&1 &
bus_pid=$!
for _ in $(seq 50); do [[ -S $work/user-bus/runtime/bus ]] && break; sleep 0.1; done
printf 'start\nwait 2\nquit\n' |
    timeout -k 5 60 strace -f -qq -e trace=connect -o "$work/user-bus.trace" \
        env -i PATH="$PATH" HOME="$work/user-bus/home" XDG_RUNTIME_DIR="$work/user-bus/runtime" \
        DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$guide" --driver --virtual-clock \
        >/dev/null 2>"$work/user-bus.log" || { echo "FAIL session-bus-check user-bus: the guide failed"; failed=1; }
if grep -q -E "connect\(.*/user-bus/runtime/bus\".*= 0" "$work/user-bus.trace"; then
    echo "PASS session-bus-check user-bus: the guide reached the user bus"
else
    echo "FAIL session-bus-check user-bus: the guide never connected to the user bus"
    failed=1
fi
exit "$failed"
