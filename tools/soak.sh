#!/usr/bin/env bash
# Random-tap soak on the sanitizer build: `tools/soak.sh [ACTIONS] [SEED]`.
# 1. ACTIONS random taps, waits, back keys and opens (default 15000, about 10,000 taps) under
#    AddressSanitizer and UndefinedBehaviorSanitizer; any report stops the run.
# 2. A shorter run with the leak check, which needs full allocation stacks (slow).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
actions=${1:-15000}
seed=${2:-1}
leak_actions=${SOAK_LEAK_ACTIONS:-300}
cd "$root"

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize --target guide

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work}
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$root/tools/lsan.supp:print_suppressions=0

echo "soak: $actions actions, seed $seed, AddressSanitizer and UndefinedBehaviorSanitizer"
ASAN_OPTIONS=detect_leaks=0:halt_on_error=1 build-sanitize/guide --soak "$actions" --seed "$seed"

echo "soak: $leak_actions actions, seed $seed, with the leak check"
ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:fast_unwind_on_malloc=0 \
    build-sanitize/guide --soak "$leak_actions" --seed "$seed" | head -1
exit "${PIPESTATUS[0]}"
