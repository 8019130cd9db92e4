#pragma once

namespace app {

// The guide's type is designed at 16 px body text; the scene's sizes follow the
// application font's pixel size, so scaling that scales every text.
inline constexpr int kDesignBodyPixels = 16;

// How much larger than standard the system's text size setting asks text to be:
// the system font's size against the platform's standard one, never below 1. On a
// platform with no such setting (offscreen, for the tools) it is 1.
double systemTextScale();

// Registers the bundled Noto Sans and Noto Sans Thai faces and makes them the
// application's font, Latin first with Thai as its fallback, at the design size
// times `textScale`.
void useBundledFonts(double textScale = 1.0);

}  // namespace app
