/*
 * Tests the command line at two levels. Most cases call app::parseCommandLine in this process and
 * check the outcome, the values and the error text, while the last two tests start the guide
 * binary and check how it ends and what it prints. parse and parseTools choose the build that
 * reads the arguments, and runGuide gathers one run of the binary into a GuideRun. The table
 * kBadToolLines serves both levels, so each of its rows must be refused by the parser and by the
 * running program.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "app/command_line.h"

// The guide reads its command line once, for the window and for the tools: --size and
// --font-scale, the tools and their options, --help, and a usage error for anything else.

namespace {

using app::CommandLine;
using Tool = app::ToolOptions::Tool;

// The parser gets a list laid out like argv, whose first entry is the program and not an option,
// so a name goes in front. The list is taken by value, which leaves the caller's table row as it
// was for later messages.
CommandLine parse(QStringList arguments, app::Build build = app::Build::Window) {
    arguments.prepend(QStringLiteral("guide"));
    return app::parseCommandLine(arguments, build);
}

CommandLine parseTools(const QStringList& arguments) {
    return parse(arguments, app::Build::WithTools);
}

// exitCode stays -1 both when the process never started and when it had to be killed; stillRunning
// is set only in the second case and so tells them apart.
struct GuideRun {
    int exitCode = -1;
    QString out;
    QString err;
    bool stillRunning = false;
};

// The guide binary, offscreen, ended after `seconds` if it is still running then.
GuideRun runGuide(const QStringList& arguments, int seconds = 10) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A runtime folder of its own, so that Qt has nothing to say about it.
    QTemporaryDir runtime;
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(GUIDE_BINARY), arguments);
    GuideRun run;
    // A binary that does not start gives back the defaults, which fail the callers' checks on the
    // exit code or on stillRunning.
    if (!process.waitForStarted(10000)) return run;
    if (!process.waitForFinished(seconds * 1000)) {
        run.stillRunning = true;
        // The second wait lets the killed process really end, so that the streams read below are
        // complete and QProcess is not destroyed with its child still running.
        process.kill();
        process.waitForFinished(10000);
    } else {
        run.exitCode = process.exitCode();
    }
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

}  // namespace

TEST(CommandLine, TakesTheWindowsSizeAndTextScale) {
    const struct {
        QStringList arguments;
        QSize size;
        double textScale;
    } cases[] = {
        {{}, QSize(), 0},
        {{"--size", "320x568"}, QSize(320, 568), 0},
        {{"--size=640x360", "--font-scale=1.5"}, QSize(640, 360), 1.5},
        {{"--font-scale", "2", "--size", "1280x800"}, QSize(1280, 800), 2},
        // What QGuiApplication takes for itself stays its own.
        {{"-platform", "offscreen", "-reverse", "--font-scale", "3"}, QSize(), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.arguments.join(QLatin1Char(' '))));
        const CommandLine line = parse(c.arguments);
        ASSERT_EQ(line.outcome, CommandLine::Outcome::Run) << qPrintable(line.error);
        // An option that was not given becomes the row's marker: QSize(), which is -1 by -1, for
        // no size, and 0 for no text scale. Neither can be mistaken for a value from the line,
        // because negative sizes and a scale as small as 0.4 are usage errors.
        EXPECT_EQ(line.options.size.value_or(QSize()), c.size);
        EXPECT_EQ(line.options.textScale.value_or(0), c.textScale);
    }
    EXPECT_EQ(parse({"--help"}).outcome, CommandLine::Outcome::Help);
    // Asking for help wins even after another valid option.
    EXPECT_EQ(parse({"--size", "320x568", "--help"}).outcome, CommandLine::Outcome::Help);
}

// This is the window's build, where --driver is as unknown as --bogus. The scale's rows close in
// on its range: 3 is taken in the test above, 4 and 0.4 are refused here. The row with nan matters
// because every ordered comparison with it is false, so a plain test against a lower and an upper
// bound would let it through.
TEST(CommandLine, AnythingElseIsAUsageError) {
    const QStringList cases[] = {
        {"--bogus"},
        {"-x"},
        {"--driver"},
        {"extra"},
        {"--size"},
        {"--size", "320"},
        {"--size", "0x568"},
        {"--size", "320x568x2"},
        {"--size", "-1x2"},
        {"--font-scale"},
        {"--font-scale", "two"},
        {"--font-scale", "0.4"},
        {"--font-scale", "4"},
        {"--font-scale", "nan"},
    };
    for (const QStringList& arguments : cases) {
        const CommandLine line = parse(arguments);
        EXPECT_EQ(line.outcome, CommandLine::Outcome::Error)
            << qPrintable(arguments.join(QLatin1Char(' ')));
        EXPECT_FALSE(line.error.isEmpty());
    }
}

// Without --seed the seed is 1, and without --soak the number of actions is 0. The long row holds
// the largest values taken: 1000000000 actions, and 18446744073709551615, which is 2^64 - 1 and
// just fits std::uint64_t. One more of either is among the bad lines below.
TEST(CommandLine, TheToolsTakeTheirOptions) {
    const struct {
        QStringList arguments;
        Tool tool;
        QSize size;
        long long actions;
        std::uint64_t seed;
    } cases[] = {
        {{"--check", "--size", "640x360"}, Tool::Check, QSize(640, 360), 0, 1},
        {{"--driver", "--virtual-clock"}, Tool::Driver, QSize(), 0, 1},
        {{"--tour", "/tmp/guide-tour-test/shots"}, Tool::Tour, QSize(), 0, 1},
        {{"--soak", "200"}, Tool::Soak, QSize(), 200, 1},
        // The seed is the number, however it is written.
        {{"--soak", "1", "--seed", "007"}, Tool::Soak, QSize(), 1, 7},
        {{"--soak", "1000000000", "--seed", "18446744073709551615"},
         Tool::Soak,
         QSize(),
         1000000000,
         18446744073709551615u},
        {{"--size", "320x568"}, Tool::None, QSize(320, 568), 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.arguments.join(QLatin1Char(' '))));
        const CommandLine line = parseTools(c.arguments);
        ASSERT_EQ(line.outcome, CommandLine::Outcome::Run) << qPrintable(line.error);
        EXPECT_EQ(line.tool.tool, c.tool);
        EXPECT_EQ(line.options.size.value_or(QSize()), c.size);
        EXPECT_EQ(line.tool.soakActions, c.actions);
        EXPECT_EQ(line.tool.soakSeed, c.seed);
    }
    // A build without the tools knows none of them.
    for (const char* tool : {"--driver", "--check", "--soak", "--tour", "--seed"})
        EXPECT_EQ(parse({tool, "1"}).outcome, CommandLine::Outcome::Error) << tool;
}

// Each with what its one line must name.
const struct BadToolLine {
    QStringList arguments;
    // Text that the error must contain, which need not be an option: a stray argument is named
    // itself, and so is a folder that cannot exist because /dev/null is not a folder. When two
    // tools are asked for, the row names one of them, not always the later: "--soak 5 --driver"
    // expects --soak.
    const char* names;
} kBadToolLines[] = {
    {{"--soak"}, "--soak"},
    {{"--soak", "0"}, "--soak"},
    {{"--soak", "-5"}, "--soak"},
    {{"--soak", "abc"}, "--soak"},
    {{"--soak", "+5"}, "--soak"},
    {{"--soak", "1e3"}, "--soak"},
    {{"--soak", "99999999999999999999"}, "--soak"},
    {{"--soak", "1000000001"}, "--soak"},
    {{"--soak", "5", "--seed", "-1"}, "--seed"},
    {{"--soak", "5", "--seed", "abc"}, "--seed"},
    {{"--soak", "5", "--seed", "0"}, "--seed"},
    {{"--soak", "5", "--seed", "18446744073709551616"}, "--seed"},
    {{"--soak", "5", "--size", "99999x99999"}, "--size"},
    {{"--tour", "/tmp/t", "--size", "0x0"}, "--size"},
    {{"--check", "--size", "-5x-5"}, "--size"},
    {{"--check", "--font-scale", "100"}, "--font-scale"},
    {{"--check", "--font-scale", "-1"}, "--font-scale"},
    {{"--check", "--font-scale", "0"}, "--font-scale"},
    {{"--soak", "5", "--font-scale", "nan"}, "--font-scale"},
    {{"--tour"}, "--tour"},
    {{"--tour", ""}, "--tour"},
    {{"--tour", "/dev/null/shots"}, "/dev/null/shots"},
    {{"--driver", "--check"}, "--check"},
    {{"--check", "--tour", "/tmp/t"}, "--tour"},
    {{"--soak", "5", "--driver"}, "--soak"},
    {{"--check", "--virtual-clock"}, "--virtual-clock"},
    {{"--virtual-clock"}, "--virtual-clock"},
    {{"--check", "--seed", "3"}, "--seed"},
    {{"--driver", "extra"}, "extra"},
};

TEST(CommandLine, BadToolLinesAreUsageErrors) {
    for (const BadToolLine& c : kBadToolLines) {
        SCOPED_TRACE(qPrintable(c.arguments.join(QLatin1Char(' '))));
        const CommandLine line = parseTools(c.arguments);
        EXPECT_EQ(line.outcome, CommandLine::Outcome::Error);
        // This is a substring check, so the message may say more than the name.
        EXPECT_TRUE(line.error.contains(QLatin1String(c.names))) << qPrintable(line.error);
    }
}

TEST(CommandLine, TheGuidePrintsItsUsageOrAnErrorAndEnds) {
    const GuideRun help = runGuide({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--size WxH", "--font-scale F", "--tour DIR", "--seed N"})
        EXPECT_TRUE(help.out.contains(QLatin1String(option))) << option << qPrintable(help.out);
    EXPECT_TRUE(help.err.isEmpty()) << qPrintable(help.err);

    // The window's errors and the tools', and a tour folder that only writing shows to be
    // unwritable (as root, permissions do not): each ends at once, exit status 2, one line.
    QList<QStringList> wrong{
        {"--bogus"}, {"--size", "big"}, {"--font-scale"}, {"--tour", "/proc/shots"}};
    // A row added to the table is thereby also run against the binary, as a process of its own
    // with up to 10 seconds to end.
    for (const BadToolLine& c : kBadToolLines) wrong << c.arguments;
    for (const QStringList& arguments : wrong) {
        SCOPED_TRACE(qPrintable(arguments.join(QLatin1Char(' '))));
        const GuideRun run = runGuide(arguments);
        EXPECT_EQ(run.exitCode, app::kUsageError);
        EXPECT_TRUE(run.out.isEmpty()) << qPrintable(run.out);
        EXPECT_TRUE(run.err.startsWith(QLatin1String("guide: "))) << qPrintable(run.err);
        // Exactly one line break, which the next check finds at the very end, means one complete
        // line and nothing after it.
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << qPrintable(run.err);
        EXPECT_TRUE(run.err.endsWith(QLatin1Char('\n')));
    }
}

TEST(CommandLine, TheGuideOpensItsWindowWithTheSizeAndTextScaleAskedFor) {
    // Here the time limit is the success: an open window does not end by itself, so the run must
    // still be going after 3 seconds, when runGuide kills it. If it ended sooner, the message
    // shows its exit code and errors.
    const GuideRun run = runGuide({"--size", "320x568", "--font-scale", "2"}, 3);
    EXPECT_TRUE(run.stillRunning) << run.exitCode << ": " << qPrintable(run.err);
}
