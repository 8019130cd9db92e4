#!/usr/bin/env bash
# The guide as a phone carries it (`cmake --preset phone`: GUIDE_TOOLS off): builds it,
# fails if the binary holds any of the desktop tools or of the stand-ins they run on
# (the virtual clock, the silent speaker, the recorded apps), and starts it offscreen
# to see that it comes up and stays up without a warning.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tools/lib/phone_symbols.sh"
cd "$root"

cmake --preset phone >/dev/null
cmake --build --preset phone --target guide

desktop_only=$(desktop_only_symbols build-phone/guide)
if [[ -n $desktop_only ]]; then
    echo "phone build: the guide holds the tools' code or stand-ins:" >&2
    echo "$desktop_only" | head -20 >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
log=$work/log
mkdir -p "$work/home" && mkdir -m 700 "$work/runtime"
set +e
env -i PATH="$PATH" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
    timeout 5 build-phone/guide >"$log" 2>&1
status=$?
set -e
if ((status != 124)); then
    echo "phone build: the guide ended by itself (exit $status):" >&2
    cat "$log" >&2
    exit 1
fi
if [[ -s $log ]]; then
    echo "phone build: the guide logged:" >&2
    cat "$log" >&2
    exit 1
fi
echo "phone build: $(stat -c %s build-phone/guide) bytes, no tools, no stand-ins, starts and stays up"
