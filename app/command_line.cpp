/*
 * Turns the program's arguments into a CommandLine value and writes the texts that explain the
 * options. The parser is told the options the build takes, then the values are checked one after
 * another, and the first that fails ends the parse with its message. Small helpers judge a size, a
 * whole number and a folder; parseCommandLine itself holds the rules between options. Nothing here
 * prints or exits: the caller acts on the outcome.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <limits>

namespace app {

namespace {

// The options QGuiApplication takes from the command line itself (with a value, then
// without), which it removes before the guide reads its own.
constexpr const char* kQtValueOptions[] = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "qmljsdebugger"};
constexpr const char* kQtFlags[] = {"reverse", "nograb", "dograb", "sync"};

// The largest side a window is asked for, far beyond any screen.
constexpr int kMaxSide = 16384;
// The usage text and the --font-scale error spell these bounds out as 0.5 and 3, so a change here
// needs the same change there.
constexpr double kMinTextScale = 0.5;
constexpr double kMaxTextScale = 3.0;

// The pattern's limit of five digits keeps toInt from overflowing, and the range test does the
// rest: 320x568 gives QSize(320, 568), while 0x568 and 99999x1 match the pattern and are refused.
std::optional<QSize> sizeOf(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,5})x([0-9]{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) return std::nullopt;
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (size.width() < 1 || size.height() < 1 || size.width() > kMaxSide ||
        size.height() > kMaxSide)
        return std::nullopt;
    return size;
}

// Digits only: no sign, no spaces, no base prefix.
std::optional<std::uint64_t> positiveOf(const QString& text, std::uint64_t max) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (!digits.match(text).hasMatch()) return std::nullopt;
    bool number = false;
    // toULongLong clears number when the value does not fit 64 bits, so 18446744073709551616 is
    // refused rather than wrapped.
    const std::uint64_t value = text.toULongLong(&number);
    if (!number || value < 1 || value > max) return std::nullopt;
    return value;
}

// Whether the tour can write its screenshots into `folder`, or create it: the folder,
// or else the nearest folder above it that exists, is a folder this user may write in.
bool canWriteInto(const QString& folder) {
    QFileInfo info(QDir::cleanPath(QDir::current().absoluteFilePath(folder)));
    // Climbs from the folder to its nearest existing ancestor. A link whose target is gone does
    // not exist but is still a link, so it stops the climb and then fails isDir, since no folder
    // can be made under that name.
    while (!info.exists() && !info.isSymLink()) {
        const QFileInfo parent(info.absolutePath());
        // The root is its own parent; without this test a root that does not exist would loop for
        // ever.
        if (parent.absoluteFilePath() == info.absoluteFilePath()) return false;
        info = parent;
    }
    // On Unix, making an entry in a folder takes search permission, reported as executable, as
    // well as write permission.
    return info.isDir() && info.isWritable() && info.isExecutable();
}

}  // namespace

QString usage(const QString& program, Build build) {
    QString text = QStringLiteral(
                       "Usage: %1 [--size WxH] [--font-scale F]\n"
                       "The offline guide to Aiyerweng and Phu Khao Thong, in a window.\n"
                       "\n"
                       "  --size WxH        a window of W by H logical pixels, e.g. 320x568\n"
                       "                    (default: 360x640 on a desktop, the whole screen "
                       "on a phone)\n"
                       "  --font-scale F    text F times its standard size, from 0.5 to 3\n"
                       "                    (default: as the system's text size setting asks)\n"
                       "  --help            this text\n")
                       .arg(program);
    // Each arg call fills every occurrence of the lowest marker left: first the program for all
    // the %1, then the action limit for %2 and the seed limit for %3, so the calls must keep this
    // order.
    if (build == Build::WithTools) {
        text += QStringLiteral(
                    "\n"
                    "This build also runs the developers' tools on the same scenes, one at a "
                    "time,\n"
                    "each with --size WxH (default 360x640) and --font-scale F as above, and\n"
                    "--color-scheme light|dark (default light):\n"
                    "  %1 --driver [--virtual-clock]   the automation driver on standard "
                    "input and output\n"
                    "  %1 --check                      the scene validator\n"
                    "  %1 --tour DIR                   the screenshot tour, into DIR (made if "
                    "need be)\n"
                    "  %1 --soak ACTIONS [--seed N]    ACTIONS random visitor actions, from "
                    "1 to %2;\n"
                    "                                  N from 1 to %3 (default 1)\n")
                    .arg(program)
                    .arg(kMaxSoakActions)
                    .arg(std::numeric_limits<std::uint64_t>::max());
    }
    return text;
}

QString usageError(const QString& program, const QString& error) {
    // The two-argument arg substitutes in one pass, so a %1 inside the error, which may quote what
    // the user typed, stays as it is.
    return QStringLiteral("%1: %2 ('%1 --help' lists the options)").arg(program, error);
}

CommandLine parseCommandLine(const QStringList& arguments, Build build) {
    QCommandLineParser parser;
    // Qt's own options are written with one dash (-platform offscreen).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption size(QStringLiteral("size"), QString(), QStringLiteral("WxH"));
    const QCommandLineOption textScale(QStringLiteral("font-scale"), QString(),
                                       QStringLiteral("F"));
    const QCommandLineOption help(QStringLiteral("help"));
    parser.addOptions({size, textScale, help});
    const QCommandLineOption driver(QStringLiteral("driver"));
    const QCommandLineOption virtualClock(QStringLiteral("virtual-clock"));
    const QCommandLineOption check(QStringLiteral("check"));
    const QCommandLineOption tour(QStringLiteral("tour"), QString(), QStringLiteral("DIR"));
    const QCommandLineOption soak(QStringLiteral("soak"), QString(), QStringLiteral("ACTIONS"));
    const QCommandLineOption seed(QStringLiteral("seed"), QString(), QStringLiteral("N"));
    const QCommandLineOption colorScheme(QStringLiteral("color-scheme"), QString(),
                                         QStringLiteral("SCHEME"));
    // In a Window build the tools' options stay unregistered, so --tour there fails in parse as an
    // unknown option.
    if (build == Build::WithTools)
        parser.addOptions({driver, virtualClock, check, tour, soak, seed, colorScheme});
    // Registered so that parse accepts them and knows which take a value; nothing below reads
    // them.
    for (const char* name : kQtValueOptions)
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char* name : kQtFlags)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    CommandLine line;
    // Marks line as failed and returns a copy of it. Options parsed before the failure stay filled
    // in, so a caller has to look at outcome first.
    auto fail = [&line](const QString& error) {
        line.outcome = CommandLine::Outcome::Error;
        line.error = error;
        return line;
    };
    // parse reports through its result, where QCommandLineParser::process would print the error
    // and exit by itself.
    if (!parser.parse(arguments)) return fail(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected argument '%1'")
                        .arg(parser.positionalArguments().constFirst()));
    // Help comes before the values are checked: --help --size big prints the usage, while --help
    // with an unknown option has already failed above.
    if (parser.isSet(help)) {
        line.outcome = CommandLine::Outcome::Help;
        return line;
    }
    if (parser.isSet(size)) {
        line.options.size = sizeOf(parser.value(size));
        if (!line.options.size)
            return fail(
                QStringLiteral("--size takes WxH, each from 1 to %1, e.g. 320x568, not '%2'")
                    .arg(kMaxSide)
                    .arg(parser.value(size)));
    }
    if (parser.isSet(textScale)) {
        bool number = false;
        const double scale = parser.value(textScale).toDouble(&number);
        if (!number || !(scale >= kMinTextScale && scale <= kMaxTextScale))
            return fail(QStringLiteral("--font-scale takes a number from 0.5 to 3, not '%1'")
                            .arg(parser.value(textScale)));
        line.options.textScale = scale;
    }
    // The options read from here on were registered for WithTools alone.
    if (build == Build::Window) return line;

    using Tool = ToolOptions::Tool;
    const std::pair<const QCommandLineOption*, Tool> tools[] = {
        {&driver, Tool::Driver}, {&check, Tool::Check}, {&tour, Tool::Tour}, {&soak, Tool::Soak}};
    QString chosen;
    // The table's order, not the command line's, decides the names in the error: --soak 5 --check
    // is reported as --check and --soak.
    for (const auto& [option, tool] : tools) {
        if (!parser.isSet(*option)) continue;
        const QString name = QStringLiteral("--") + option->names().constFirst();
        if (!chosen.isEmpty())
            return fail(QStringLiteral("%1 and %2 do not go together: one tool at a time")
                            .arg(chosen, name));
        chosen = name;
        line.tool.tool = tool;
    }
    // An option of one tool given to another (or to the window) would be silently
    // ignored.
    const std::pair<const QCommandLineOption*, Tool> ownOptions[] = {{&virtualClock, Tool::Driver},
                                                                     {&seed, Tool::Soak}};
    // Runs after the tool is settled, since each option's owner is compared with line.tool.tool:
    // --check --seed 7 fails, and so does --seed 7 alone.
    for (const auto& [option, owner] : ownOptions) {
        if (parser.isSet(*option) && line.tool.tool != owner)
            return fail(QStringLiteral("--%1 goes only with %2")
                            .arg(option->names().constFirst(), owner == Tool::Driver
                                                                   ? QStringLiteral("--driver")
                                                                   : QStringLiteral("--soak")));
    }
    line.tool.virtualClock = parser.isSet(virtualClock);
    if (parser.isSet(colorScheme)) {
        const QString scheme = parser.value(colorScheme);
        if (scheme != QLatin1String("light") && scheme != QLatin1String("dark"))
            return fail(QStringLiteral("--color-scheme takes light or dark, not '%1'").arg(scheme));
        if (line.tool.tool == Tool::None)
            return fail(QStringLiteral("--color-scheme goes only with a tool"));
        line.tool.dark = scheme == QLatin1String("dark");
    }
    if (line.tool.tool == Tool::Tour) {
        line.tool.tourFolder = parser.value(tour);
        // An empty name has to be caught here, because canWriteInto would resolve it to the
        // current folder.
        if (line.tool.tourFolder.isEmpty()) return fail(QStringLiteral("--tour takes a folder"));
        if (!canWriteInto(line.tool.tourFolder))
            return fail(QStringLiteral("--tour cannot write into '%1'").arg(line.tool.tourFolder));
    }
    if (line.tool.tool == Tool::Soak) {
        const auto actions =
            positiveOf(parser.value(soak), static_cast<std::uint64_t>(kMaxSoakActions));
        if (!actions)
            return fail(QStringLiteral("--soak takes a whole number of actions from 1 to %1, "
                                       "not '%2'")
                            .arg(kMaxSoakActions)
                            .arg(parser.value(soak)));
        line.tool.soakActions = static_cast<long long>(*actions);
        // Without --seed the default of 1 from ToolOptions stands; 0 is below positiveOf's range
        // and is refused.
        if (parser.isSet(seed)) {
            const auto number =
                positiveOf(parser.value(seed), std::numeric_limits<std::uint64_t>::max());
            if (!number)
                return fail(QStringLiteral("--seed takes a whole number from 1 to %1, not '%2'")
                                .arg(std::numeric_limits<std::uint64_t>::max())
                                .arg(parser.value(seed)));
            line.tool.soakSeed = *number;
        }
    }
    return line;
}

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    // decodeName applies the encoding Qt uses for file names, so a --tour folder reaches the file
    // checks under its name on disk.
    for (int i = 0; i < argc; ++i) arguments << QFile::decodeName(argv[i]);
    return arguments;
}

}  // namespace app
