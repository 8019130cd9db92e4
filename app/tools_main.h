#pragma once

#include "app/command_line.h"

// Runs the developers' tool that the command line names (desktop builds only), on the
// guide's own scenes; the application object exists, made after
// devtools::useToolRendering() (the tools pick their own renderer). The tools and their
// options are in app::usage().
int runTool(const app::CommandLine& line);
