/*
 * Turns the program's arguments into a CommandLine value and supplies the usage text; printing and
 * exit codes are left to the caller. parseCommandLine declares the guide's options and Qt's to one
 * parser, lets it split the arguments, then judges the result in a fixed order: syntax, stray
 * arguments, help, size, text scale. The first test that settles the outcome returns at once, so
 * at most one error is reported.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QFile>
#include <QRegularExpression>

namespace app {

namespace {

// The options QGuiApplication takes from the command line itself (with a value, then
// without), which it removes before the guide reads its own.
constexpr const char* kQtValueOptions[] = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "qmljsdebugger"};
// Kept apart from the options with a value because the parser must know whether the next argument
// belongs to the option: with "display" in this list, the ":0" of "-display :0" would count as a
// stray argument and end in an error.
constexpr const char* kQtFlags[] = {"reverse", "nograb", "dograb", "sync"};

// The largest side a window is asked for, far beyond any screen.
constexpr int kMaxSide = 16384;
// Both limits are inclusive. They are also written out in the usage text and in the --font-scale
// error, which have to change with them.
constexpr double kMinTextScale = 0.5;
constexpr double kMaxTextScale = 3.0;

// Takes ASCII digits and a lower-case x only: "320x568" gives 320 by 568, while "320X568" and
// "-5x10" do not match. Five digits at most keep toInt from overflowing.
std::optional<QSize> sizeOf(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,5})x([0-9]{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) return std::nullopt;
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    // The pattern still lets "0x568" and "99999x10" through; this range test turns them away.
    if (size.width() < 1 || size.height() < 1 || size.width() > kMaxSide ||
        size.height() > kMaxSide)
        return std::nullopt;
    return size;
}

}  // namespace

// After an error main prints only the first line of this text, so that line has to make sense
// alone.
QString usage(const QString& program) {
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
#ifdef GUIDE_TOOLS
    // arg fills in this piece before it is appended, so a program name that itself contains "%1"
    // is not replaced a second time.
    text += QStringLiteral(
                "\n"
                "This build also runs the developers' tools on the same scenes:\n"
                "  --driver, --check, --tour DIR, --soak ACTIONS (%1 --check --help lists their "
                "options)\n")
                .arg(program);
#endif
    return text;
}

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's own options are written with one dash (-platform offscreen).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption size(QStringLiteral("size"), QString(), QStringLiteral("WxH"));
    const QCommandLineOption textScale(QStringLiteral("font-scale"), QString(),
                                       QStringLiteral("F"));
    const QCommandLineOption help(QStringLiteral("help"));
    parser.addOptions({size, textScale, help});
    // Declared so that the parser accepts them and takes their values along; nothing below reads
    // them.
    for (const char* name : kQtValueOptions)
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char* name : kQtFlags)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    CommandLine line;
    // Returns a copy of `line`. Options accepted earlier stay in it, such as a good --size before
    // a bad --font-scale, so a caller must look at `outcome` before `options`.
    auto fail = [&line](const QString& error) {
        line.outcome = CommandLine::Outcome::Error;
        line.error = error;
        return line;
    };
    // parse only reports failure, where process would print the message and end the program
    // itself.
    if (!parser.parse(arguments)) return fail(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected argument '%1'")
                        .arg(parser.positionalArguments().constFirst()));
    // Comes before the values are checked, so "--help --size abc" still shows the help; an unknown
    // option beside --help has already failed above.
    if (parser.isSet(help)) {
        line.outcome = CommandLine::Outcome::Help;
        return line;
    }
    if (parser.isSet(size)) {
        line.options.size = sizeOf(parser.value(size));
        if (!line.options.size)
            return fail(
                QStringLiteral("--size takes WxH, e.g. 320x568, not '%1'").arg(parser.value(size)));
    }
    if (parser.isSet(textScale)) {
        bool number = false;
        const double scale = parser.value(textScale).toDouble(&number);
        // Written as a negated range because "nan" converts as a number and compares false with
        // both limits; this form refuses it.
        if (!number || !(scale >= kMinTextScale && scale <= kMaxTextScale))
            return fail(QStringLiteral("--font-scale takes a number from 0.5 to 3, not '%1'")
                            .arg(parser.value(textScale)));
        line.options.textScale = scale;
    }
    return line;
}

// An argc of 0 gives an empty list, for which main falls back to a program name of its own.
QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QFile::decodeName(argv[i]);
    return arguments;
}

}  // namespace app
