#!/usr/bin/env bash
# Fails if the platform (platform/, Qt-free and on Qt) names anything of the guide's
# catalogue: an area, a language code, a category or a page; or the guide's own way
# from a search result to its topic and back. The platform knows classes, fields,
# operations and scenes; which of them are the guide's areas, languages, categories and
# pages, and how a result returns to its origin, is the guide's own (shell/, pages/,
# app/). ("topic" itself is not barred: the platform reads topics aloud, and an
# operation's text slots and caption are its own.)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

# Each pattern with what it finds (extended regular expressions, matched against code
# and comments alike). A speech locale ("en", "ms", "th") and a script the line breaker
# segments are the platform's own, not the catalogue's.
patterns=(
    '"(ai|phu|Ai|Phu|AI|PHU)"'                       # an area's code
    '\b(Aiyerweng|Phu Khao Thong)\b'                 # an area by name
    '"(EN|En|My|MY|Th|TH)"'                          # a language's code
    '\b(Nature|Cultural|ImportantEvents|Important events|Activity|Service|preparation|Preparation)\b'
    '\b(Ai|Phu)[0-9]_'                               # a category page's scene or class
    '\b(Ai|Phu)Main'                                 # an area menu's scene or class
    '\bMain_(EN|My|MY|TH|Th)\b'                      # a main menu's scene
    '\b(Control(Ai|Phu)|ScenceLoding|lgSetting|ButtonControl|splashScript)'  # a class
    '\b(categor(y|ies)|pictureCount|gallery|mainMenu|areaMenu)'               # page facts
    '(TopicLink|TopicNavigation|openTopic|[Tt]oOrigin|[Rr]eturnState)'        # result to topic and back
    '\b(TopicEntry|mapQuery)\b'                                              # a page's topic list
)

status=0
for pattern in "${patterns[@]}"; do
    if found=$(grep -rnE -- "$pattern" platform); then
        echo "check-platform-words: platform/ names the guide's own ($pattern):" >&2
        echo "$found" >&2
        status=1
    fi
done
if [[ $status -eq 0 ]]; then
    echo "check-platform-words: platform/ names no area, language, category, page or topic return"
fi
exit $status
