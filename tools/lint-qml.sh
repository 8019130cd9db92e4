#!/usr/bin/env bash
# Lints the guide's QML with qmllint: the scene files and shared components under
# scenes/, and the faulty scenes under tests/fixtures/ (their faults are in what they
# bind, which the validator names; as QML they are sound). Prints what qmllint reports
# and fails if it reports anything.
#
# The types of the Guide module are read from the build (build/qml), so build first:
#   cmake --build --preset default && tools/lint-qml.sh
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
qmllint=${QMLLINT:-/usr/lib/qt6/bin/qmllint}
modules="$root/build/qml"

# Lines where qmllint 6.4 reports a fault that is not there, each silenced on that line
# alone with "// qmllint disable type" and listed here with its file.
#
# Image.sourceSize is a QSize, and Qt 6.4's type descriptions have no QSize (nor the
# `size` value type), so any binding to it is reported: 'No type found for property
# "sourceSize"' for `sourceSize: Qt.size(w, h)`, and five warnings for the grouped
# `sourceSize { width: w; height: h }`. The binding is right, and Qt 6.4 has no other
# way to give a picture the size it is decoded at.
#
# MediaPlayer.position and .duration are qint64, and Qt 6.4's type descriptions have no qlonglong:
# 'Type "qlonglong" of property "position" not found' for any binding that reads it.
known_false_positives=(
    "scenes/components/AreaCard.qml: sourceSize: card.banner ? Qt.size(720, 400) : Qt.size(208, 208)"
    "scenes/components/AreaMenu.qml: sourceSize: Qt.size(720, 400)"
    "scenes/components/CategoryTile.qml: sourceSize: tile.large ? Qt.size(256, 256) : Qt.size(128, 128)"
    "scenes/components/MainMenu.qml: sourceSize: Qt.size(720, 640)"
    "scenes/components/PictureStage.qml: sourceSize: pictureZoom.fittedSourceSize"
    "scenes/components/PictureStage.qml: sourceSize: pictureZoom.fittedSourceSize"
    "scenes/components/PictureStage.qml: sourceSize: pictureZoom.fittedSourceSize"
    "scenes/components/PictureStage.qml: sourceSize: pictureZoom.sharpAskedSize"
    "scenes/components/TopicPanel.qml: sourceSize: Qt.size(720, 360)"
    "scenes/components/VideoFilm.qml: readonly property real seconds: player.position / 1000"
    "scenes/components/VideoFilm.qml: readonly property real length: player.duration / 1000"
    "scenes/scenes/Splash.qml: sourceSize: Qt.size(720, 1280)"
)

# Inputs and results that stay untyped (`var`), each with why; any other `var` property,
# parameter or result in the scene data fails the lint, and so does a line listed here
# that is gone (take it off the list). Local JavaScript variables are not inputs.
#
# TopicPage.elements() builds the page controller's fields, one a field name of its
# class (Controller.fields): the names come from the class's registration, which the
# validator checks against the scene, so no QML type can list them.
#
# The film's and the reading's player controls hand the tools their state (PlayerStep's
# `state`, a QVariantMap): the driver lists it as it is, and no scene reads it.
known_vars=(
    "scenes/components/ReadingControls.qml: readonly property var state: ({"
    "scenes/components/VideoPlayerControls.qml: readonly property var state: ({"
    "scenes/components/TopicPage.qml: function elements(panelCount: int, pictureCount: int): var {"
)

cd "$root"

if [[ ! -f "$modules/Guide/qmldir" ]]; then
    echo "lint-qml: no Guide module in $modules: build first (cmake --build --preset default)" >&2
    exit 2
fi
if ! diff -rq scenes/components "$modules/Guide/components" >&2; then
    echo "lint-qml: the built Guide module is older than scenes/components: build first" >&2
    exit 2
fi

mapfile -t scene_files < <(find scenes -name '*.qml' | LC_ALL=C sort)
# UnknownLanguage.qml binds a language table that Lang does not have: the one fixture
# whose fault qmllint sees too, checked below that it does.
mapfile -t fixture_files < <(find tests/fixtures -name '*.qml' ! -name UnknownLanguage.qml |
    LC_ALL=C sort)

failed=0

# Every silenced line must be one of the known false positives.
silenced=$(grep -n "qmllint" "${scene_files[@]}" "${fixture_files[@]}" |
    sed -E 's#^([^:]+):[0-9]+:[[:space:]]*(.*[^[:space:]])[[:space:]]*// qmllint disable type$#\1: \2#' |
    LC_ALL=C sort) || true
expected=$(printf '%s\n' "${known_false_positives[@]}" | LC_ALL=C sort)
if [[ "$silenced" != "$expected" ]]; then
    echo "lint-qml: the lines silenced for qmllint are not the known false positives" >&2
    echo "  ('<' listed here but not silenced so, '>' silenced but not listed):" >&2
    diff <(echo "$expected") <(echo "$silenced") | grep '^[<>]' >&2 || true
    failed=1
fi

# Every untyped input or result must be one of the known ones.
untyped=$(grep -nE '(property|:)[[:space:]]+var\b|\)[[:space:]]*:[[:space:]]*var\b' "${scene_files[@]}" |
    sed -E 's#^([^:]+):[0-9]+:[[:space:]]*(.*[^[:space:]])[[:space:]]*$#\1: \2#' |
    LC_ALL=C sort) || true
expected_vars=$(printf '%s\n' "${known_vars[@]}" | LC_ALL=C sort)
if [[ "$untyped" != "$expected_vars" ]]; then
    echo "lint-qml: the untyped (var) inputs and results are not the known ones" >&2
    echo "  ('<' listed here but not found, '>' found but not listed):" >&2
    diff <(echo "$expected_vars") <(echo "$untyped") | grep '^[<>]' >&2 || true
    failed=1
fi

# Runs qmllint on the given files with the given options; fails on anything it reports.
lint() {
    local output status=0
    output=$("$qmllint" -I "$modules" "$@" 2>&1) || status=$?
    if [[ -n "$output" ]]; then echo "$output"; fi
    if [[ $status -ne 0 || -n "$output" ]]; then failed=1; fi
}

# Scene data and components: an unused import is reported as a warning too.
lint --unused-imports warning "${scene_files[@]}"
# Several fixtures import Guide and use none of its types; unused imports are not
# reported for them.
lint --unused-imports disable "${fixture_files[@]}"

# The lint sees every lookup: a copy of a scene or component with a misspelt key of
# the language table, of Theme or of a typed input must fail it, naming the misspelling.
probes=$(mktemp -d)
trap 'rm -rf "$probes"' EXIT
probe_count=0
# probe FILE FROM TO MISSPELT...: FILE with its one line holding FROM changed to TO.
probe() {
    local file=$1 from=$2 to=$3 output status=0
    shift 3
    probe_count=$((probe_count + 1))
    local copy="$probes/$probe_count/$(basename "$file")"
    mkdir -p "$(dirname "$copy")"
    if [[ $(grep -cF -- "$from" "$file") -ne 1 ]]; then
        echo "lint-qml: probe: \"$from\" is not on exactly one line of $file" >&2
        failed=1
        return
    fi
    FROM=$from TO=$to awk '{ i = index($0, ENVIRON["FROM"]) }
        i { $0 = substr($0, 1, i - 1) ENVIRON["TO"] substr($0, i + length(ENVIRON["FROM"])) } 1' \
        "$file" >"$copy"
    output=$(cd "$(dirname "$copy")" && "$qmllint" -I "$modules" "$(basename "$copy")" 2>&1) ||
        status=$?
    local missing=()
    for misspelt in "$@"; do
        grep -qF -- "\"$misspelt\"" <<<"$output" || missing+=("$misspelt")
    done
    if [[ $status -eq 0 || ${#missing[@]} -ne 0 ]]; then
        echo "lint-qml: probe: qmllint let through ${missing[*]:-a fault} in $file ($to)" >&2
        failed=1
    fi
}
# qmllint 6.4 names the first unknown name of a binding: one probe for each.
probe scenes/components/TopicPage.qml 'text: "‹  " + (toResults.available ? page.t.results : page.t.allTopics)' \
    'text: "‹  " + (toResults.available ? page.t.results : page.t.allTopicz) + Theme.margin' allTopicz
probe scenes/components/TopicPage.qml 'text: "‹  " + (toResults.available ? page.t.results : page.t.allTopics)' \
    'text: "‹  " + Theme.marginn + page.t.allTopics' marginn
probe scenes/components/TopicPage.qml 'operation: facts.areaMenuOperation' \
    'operation: facts.areaMenuOperatoin' areaMenuOperatoin
probe scenes/components/AreaMenu.qml 'text: menu.t.alsoInNames[other.language]' \
    'text: menu.t.alsoInNamez[other.language]' alsoInNamez
probe scenes/components/VideoCaption.qml 'text: slide.modelData.subtitle' \
    'text: slide.modelData.subtitel' subtitel
probe scenes/components/TopicPanel.qml 'model: panel.topic.slotNames.length' \
    'model: panel.topic.slots.length' slots
probe scenes/components/TextSlot.qml 'text: card.drawn.body' 'text: card.drawn.bodie' bodie
probe scenes/components/ContactBar.qml 'visible: numbers.count > 0' \
    'visible: numbers.cuont > 0' cuont
probe scenes/scenes/PhuMainEN.qml 't: Lang.en' 't: Lang.eng' eng
probe scenes/components/TopicPage.qml 'caption: viewer.shown ? viewer.shown.caption : ""' \
    'caption: viewer.shown ? viewer.shown.captoin : ""' captoin
probe scenes/scenes/PhuMainEN.qml 'language: Lang.th' 'language: Lang.th.cod' cod

unknown_language=$("$qmllint" -I "$modules" tests/fixtures/UnknownLanguage.qml 2>&1) || true
if ! grep -qF '"xx"' <<<"$unknown_language"; then
    echo "lint-qml: qmllint let through the unknown language table of tests/fixtures/UnknownLanguage.qml" >&2
    failed=1
fi

# The platform names nothing of the guide's catalogue.
tools/check-platform-words.sh >/dev/null || failed=1

if [[ $failed -ne 0 ]]; then
    echo "lint-qml: qmllint is not clean" >&2
    exit 1
fi
echo "lint-qml: ${#scene_files[@]} scene and component files, ${#fixture_files[@]} fixtures: clean;" \
    "$probe_count misspelt copies: each failed"
