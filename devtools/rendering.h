#pragma once

namespace devtools {

// Before the application object: the tools draw offscreen with the software renderer,
// the same on every machine, unless a platform is named (QT_QPA_PLATFORM=xcb under
// Xvfb draws the real window with OpenGL).
void useToolRendering();

}  // namespace devtools
