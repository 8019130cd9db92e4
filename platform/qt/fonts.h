#pragma once

namespace platform::qt {

// Registers the bundled Noto Sans and Noto Sans Thai faces and makes them the
// application's font, Latin first with Thai as its fallback.
void useBundledFonts();

}  // namespace platform::qt
