#pragma once

#include <QStringList>

// The tools on the guide's own scenes (desktop builds only). Decided before the
// application object exists, because the tools pick their own renderer
// (devtools::useToolRendering).
bool wantsTool(int argc, char** argv);
// Runs the tool that the arguments name; the application object exists.
int runTool(const QStringList& arguments);
