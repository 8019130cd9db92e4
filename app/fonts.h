#pragma once

#include <QString>

namespace app {

// The guide's type is designed at 16 px body text; the scene's sizes follow the
// application font's pixel size, so scaling that scales every text.
inline constexpr int kDesignBodyPixels = 16;

// How much larger than standard the system's text size setting asks text to be:
// the system font's size against the platform's standard one, never below 1. On a
// platform with no such setting (offscreen, for the tools) it is 1.
double systemTextScale();

// Registers the bundled Noto Sans and Guide Sans Thai faces and makes them the
// application's font, Latin first with Thai as its fallback, at the design size
// times `textScale`; the first call also gives the Thai line breaker the guide's
// dictionary (useThaiDictionary).
void useBundledFonts(double textScale = 1.0);
// Sets the text size, against standard; the scenes follow it as it changes.
void setTextScale(double textScale);

// Where the guide's Thai line-break dictionary (thbrk.tri: libthai's own with the
// names and compounds of the guide's texts) is: share/aiyerweng-guide beside or above
// the program's folder (an install's <prefix>/bin and <prefix>/share; the build tree's
// build/ and its build/tests/). Empty where none is.
QString thaiDictionaryDir();

// Points libthai, which Qt asks where a Thai line may break, at the guide's
// dictionary, before any text is laid out: libthai reads $LIBTHAI_DICTDIR once, at
// the first Thai line break of the process, which this call makes. The variable
// is then put back as it was, so the apps the guide hands a number or a place to
// do not inherit it. The guide's dictionary wins over a LIBTHAI_DICTDIR of the
// caller's: its texts are tested with it. Warns, and leaves libthai on its own
// dictionary, where the guide's is missing. Once a process; false where the guide's
// dictionary was not found.
bool useThaiDictionary();

}  // namespace app
