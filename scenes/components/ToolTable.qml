import QtQml

// One language's captions for the menus' search and emergency panels: its language
// table's `tools` (Lang.qml).
QtObject {
    required property string search
    required property string searchTitle
    required property string searchField
    required property string searchHint
    required property string resultCount      // %1: how many
    required property string oneResult
    required property string noResults        // %1: the query
    required property string browseAreas
    required property string showingResultsFor  // %1: the query as searched
    required property string foundIn            // %1: the language's name
    required property string clearSearch
    required property string queryLimit         // %1: how many characters
    required property string emergency
    required property string emergencyTitle
    required property string emergencyNote
    required property string touristPolice
    required property string medical
    required property string police
    required property string fire
    required property string aiOffice
    required property string phuOffice
    required property string officesTitle

    // An emergency entry's label, by its kind and, for an office, its area.
    function emergencyLabel(kind: string, area: string): string {
        switch (kind) {
        case "touristPolice": return touristPolice;
        case "medical": return medical;
        case "police": return police;
        case "fire": return fire;
        }
        return area === "ai" ? aiOffice : phuOffice;
    }
}
