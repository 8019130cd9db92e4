#!/usr/bin/env bash
# Sets up and builds the guide, lints its QML, then runs every test, the real window
# through the accessibility bus and the keyboard, the random-tap soak on the sanitizer
# build and in the real window on OpenGL, the checks that the guide stores and sends nothing (offscreen, and in the real
# window), and the check of the phone build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
cd "$root"
tools/lint-qml.sh
ctest --preset default -j"$(nproc)"
tools/atspi-check.sh
tools/soak.sh "${SOAK_ACTIONS:-15000}" "${SOAK_SEED:-1}" | grep -v '^  '
tools/soak-window.sh "${SOAK_WINDOW_ACTIONS:-5000}" "${SOAK_SEED:-1}"
tools/trace-io.sh
tools/trace-window.sh
tools/phone-build.sh
