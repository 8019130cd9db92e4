# Sourced by the checks of what a phone carries (tools/phone-build.sh,
# tools/package-check.sh).
# desktop_only_symbols FILE…: the symbols in FILE… (a binary or its debug symbols) of
# what only a desktop build holds: the developers' tools (among them how the driver and
# the validator see a control's action: ActionInfo, describe(), problem()) and their
# stand-in devices.
desktop_only_symbols() {
    nm -C "$@" |
        grep -E 'devtools::|standins::|VirtualClock|SilentSpeaker|RecordedApps|ActionInfo|::(describe|problem)\(' ||
        true
}
