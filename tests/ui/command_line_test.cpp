/*
 * Tests the command line at two levels. Parsing is called directly with accepted and refused
 * arguments, comparing the outcome and the options it yields. Then the real binary is run as a
 * child process, to see its exit code, what it prints on which stream, and that valid arguments
 * leave it running.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include "app/command_line.h"

// The guide's window reads its own command line: --size and --font-scale, --help, and a
// usage error for anything else.

namespace {

using app::CommandLine;

CommandLine parse(QStringList arguments) {
    // Fills the program name's place at the front, so the cases list only the arguments after it.
    arguments.prepend(QStringLiteral("guide"));
    return app::parseCommandLine(arguments);
}

// The exit code stays -1 when the binary did not start or had to be killed, so neither can pass
// for a normal end with 0.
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
    // Qt's offscreen platform lets the window open on a machine without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(GUIDE_BINARY), arguments);
    GuideRun run;
    if (!process.waitForStarted(10000)) return run;
    if (!process.waitForFinished(seconds * 1000)) {
        // Reaching the limit is a result, not a failure: one test expects it. The second wait lets
        // the killed process end before its output is read and the QProcess is destroyed.
        run.stillRunning = true;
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
    // An empty QSize and a scale of 0 mean that the option was not given; the value_or calls below
    // map an unset option to the same values.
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
        EXPECT_EQ(line.options.size.value_or(QSize()), c.size);
        EXPECT_EQ(line.options.textScale.value_or(0), c.textScale);
    }
    EXPECT_EQ(parse({"--help"}).outcome, CommandLine::Outcome::Help);
    // Help wins even after a valid option.
    EXPECT_EQ(parse({"--size", "320x568", "--help"}).outcome, CommandLine::Outcome::Help);
}

// Covers unknown options, a stray word, missing values, and values that are malformed or out of
// range. A scale of 4 is refused where 3 is accepted above.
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

TEST(CommandLine, TheGuidePrintsItsUsageOrAnErrorAndEnds) {
    const GuideRun help = runGuide({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(QLatin1String("--size WxH"))) << qPrintable(help.out);
    EXPECT_TRUE(help.out.contains(QLatin1String("--font-scale F")));
    EXPECT_TRUE(help.err.isEmpty()) << qPrintable(help.err);

    // Usage asked for goes to standard output with exit code 0; usage after a mistake goes to
    // standard error with kUsageError. The other stream stays empty in both cases.
    for (const QStringList& wrong :
         {QStringList{"--bogus"}, QStringList{"--size", "big"}, QStringList{"--font-scale"}}) {
        const GuideRun run = runGuide(wrong);
        EXPECT_EQ(run.exitCode, app::kUsageError) << qPrintable(wrong.join(QLatin1Char(' ')));
        EXPECT_TRUE(run.out.isEmpty()) << qPrintable(run.out);
        EXPECT_TRUE(run.err.contains(QLatin1String("Usage:"))) << qPrintable(run.err);
    }
}

TEST(CommandLine, TheGuideOpensItsWindowWithTheSizeAndTextScaleAskedFor) {
    // Refused arguments would end the process, as in the test above, so still running after three
    // seconds counts as success. runGuide then kills it.
    const GuideRun run = runGuide({"--size", "320x568", "--font-scale", "2"}, 3);
    EXPECT_TRUE(run.stillRunning) << run.exitCode << ": " << qPrintable(run.err);
}
