// The tools on the same scenes as the guide:
//   guide --driver [--virtual-clock]   the automation driver on standard input/output
//   guide --check                      the scene validator
//   guide --tour DIR                   the screenshot tour
//   guide --soak ACTIONS [--seed N]    random taps, waits, back keys and opens
// Each takes --size WxH, --font-scale F and --color-scheme light|dark.
#include "app/tools_main.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <cstdio>

#include "app/fonts.h"
#include "app/guide_classes.h"
#include "app/scene_directory.h"
#include "devtools/driver.h"
#include "devtools/soak.h"
#include "devtools/stand_ins.h"
#include "devtools/tour.h"
#include "devtools/validator.h"
#include "platform/qt/appearance.h"
#include "platform/qt/session.h"

namespace {

QSize parseSize(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('x'));
    if (parts.size() == 2) return QSize(parts[0].toInt(), parts[1].toInt());
    return QSize(360, 640);
}

}  // namespace

bool wantsTool(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--driver" || arg == "--check" || arg == "--tour" || arg == "--soak")
            return true;
    }
    return false;
}

int runTool(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Tools on the scenes of the offline guide to Aiyerweng and Phu Khao Thong."));
    parser.addHelpOption();
    const QCommandLineOption driver("driver", "Automation driver on standard input and output.");
    const QCommandLineOption virtualClock("virtual-clock", "Driver: time passes only on wait.");
    const QCommandLineOption check("check", "Check every packaged scene.");
    const QCommandLineOption tour("tour", "Write the screenshot tour to <dir>.", "dir");
    const QCommandLineOption size("size", "Window size for the tools, e.g. 640x360.", "WxH",
                                  "360x640");
    const QCommandLineOption soak("soak", "Do <actions> random visitor actions.", "actions");
    const QCommandLineOption seed("seed", "Soak: the random seed.", "n", "1");
    const QCommandLineOption textScale(
        "font-scale", "Text size against standard, as the system setting would ask.", "factor");
    const QCommandLineOption colorScheme("color-scheme", "light (the default) or dark.", "scheme",
                                         "light");
    parser.addOptions(
        {driver, virtualClock, check, tour, size, soak, seed, textScale, colorScheme});
    parser.process(arguments);

    app::useBundledFonts(parser.isSet(textScale) ? parser.value(textScale).toDouble()
                                                 : app::systemTextScale());
    platform::qt::Appearance::instance().setDark(parser.value(colorScheme) == "dark");
    const auto& classes = guideClasses();
    const QSize windowSize = parseSize(parser.value(size));

    if (parser.isSet(check)) {
        platform::qt::Session session(classes, guideScenes(), devtools::standIns(), windowSize);
        const auto report = devtools::checkScenes(session, classes);
        for (const QString& problem : report.problems)
            std::fprintf(stderr, "%s\n", qPrintable(problem));
        std::printf(
            "checked %d scenes and %d controls; %lld of %lld scenes reached by taps; %lld "
            "problems\n",
            report.scenes, report.controls, static_cast<long long>(report.reached.size()),
            static_cast<long long>(session.directory().catalogue.size()),
            static_cast<long long>(report.problems.size()));
        return report.problems.isEmpty() ? 0 : 1;
    }
    if (parser.isSet(tour)) {
        platform::qt::Session session(classes, guideScenes(), devtools::standIns(), windowSize);
        session.window().show();
        const QStringList files = devtools::writeTour(session, parser.value(tour));
        std::printf("wrote %lld screenshots to %s\n", static_cast<long long>(files.size()),
                    qPrintable(parser.value(tour)));
        return files.isEmpty() ? 1 : 0;
    }
    if (parser.isSet(soak)) {
        platform::qt::Session session(classes, guideScenes(), devtools::standIns(), windowSize);
        session.window().show();
        const auto report = devtools::soak(session, parser.value(soak).toLongLong(),
                                           parser.value(seed).toULongLong());
        std::printf(
            "soak seed %s: %lld actions, %lld taps, %lld scene switches, %zu of %lld "
            "scenes visited, %lld warnings\n",
            qPrintable(parser.value(seed)), report.actions, report.taps, report.switches,
            report.visits.size(), static_cast<long long>(session.directory().catalogue.size()),
            static_cast<long long>(report.warnings.size()));
        for (const auto& [scene, count] : report.visits)
            std::printf("  %-22s %lld\n", qPrintable(scene), count);
        for (const QString& warning : report.warnings) std::printf("%s\n", qPrintable(warning));
        std::fflush(stdout);
        return report.warnings.isEmpty() ? 0 : 1;
    }
    // On real time the driver reads aloud through the platform's speech engine and hands
    // numbers and places to the system's apps.
    platform::qt::Session session(
        classes, guideScenes(),
        parser.isSet(virtualClock) ? devtools::standIns() : platform::qt::platformDevices(),
        windowSize);
    session.window().show();
    devtools::Driver commands(session);
    commands.serveStandardInput();
    return QGuiApplication::exec();
}
