#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace app {

// What the guide's window is asked for on its command line.
struct WindowOptions {
    // A window of this size (logical pixels), on any screen; else the screen decides
    // (app/window_mode.h).
    std::optional<QSize> size;
    // Text this many times its standard size; else the system's setting decides.
    std::optional<double> textScale;
};

// The developers' tool a desktop build runs instead of the window, and its own options.
struct ToolOptions {
    enum class Tool { None, Driver, Check, Tour, Soak };
    Tool tool = Tool::None;
    bool virtualClock = false;   // --driver
    QString tourFolder;          // --tour
    long long soakActions = 0;   // --soak
    std::uint64_t soakSeed = 1;  // --seed
    bool dark = false;           // --color-scheme dark
};

// Whether the build runs the tools, and so takes their options.
enum class Build { Window, WithTools };

// What to do with a command line: run the window (or a tool), print the usage and end
// with success (--help), or print `error` to standard error and end with kUsageError
// (an unknown option, a missing or bad value, an argument, options that do not go
// together).
struct CommandLine {
    enum class Outcome { Run, Help, Error };
    Outcome outcome = Outcome::Run;
    WindowOptions options;
    ToolOptions tool;
    QString error;
};

inline constexpr int kUsageError = 2;
// The most actions one soak is asked for: a few days' run.
inline constexpr long long kMaxSoakActions = 1'000'000'000;

// Parses the arguments (`arguments[0]` is the program), before the application object
// exists, so that --help and a mistyped option need no display. The options Qt's
// application object takes for itself (-platform NAME, -reverse and the like) are
// left to it. A --tour folder is checked to be one the tour can write into (or
// create), so that a wrong one ends here rather than after the rendering.
CommandLine parseCommandLine(const QStringList& arguments, Build build = Build::Window);

// The usage text, for `program` (the name it was started by).
QString usage(const QString& program, Build build = Build::Window);

// The one line a usage error prints: what was wrong, and where the options are told.
QString usageError(const QString& program, const QString& error);

// The command line of main(): the arguments decoded as the system encodes them.
QStringList argumentsOf(int argc, char** argv);

}  // namespace app
