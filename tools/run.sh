#!/usr/bin/env bash
# Sets up and builds the guide, then starts it. Without a display it says so and
# writes the screenshot tour instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
if [[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} || -n ${QT_QPA_PLATFORM:-} ]]; then
    exec "$root/build/guide" "$@"
fi
tour="$root/out/tour"
echo "No display found, so the guide cannot open its window."
echo "Writing the screenshot tour (every screen, panel and picture) to $tour instead."
rm -rf "$tour"
"$root/build/guide" --tour "$tour"
echo "Open the PNG files in $tour to see the guide."
