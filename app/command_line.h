#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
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

// What to do with a command line: run the window, print the usage and end with
// success (--help), or print `error` and the usage to standard error and end with
// kUsageError (an unknown option, a missing or bad value, an argument).
struct CommandLine {
    enum class Outcome { Run, Help, Error };
    Outcome outcome = Outcome::Run;
    WindowOptions options;
    QString error;
};

inline constexpr int kUsageError = 2;

// Parses the window's arguments (`arguments[0]` is the program), before the
// application object exists, so that --help needs no display. The options Qt's
// application object takes for itself (-platform NAME, -reverse and the like) are
// left to it.
CommandLine parseCommandLine(const QStringList& arguments);

// The usage text, for `program` (the name it was started by).
QString usage(const QString& program);

// The command line of main(): the arguments decoded as the system encodes them.
QStringList argumentsOf(int argc, char** argv);

}  // namespace app
