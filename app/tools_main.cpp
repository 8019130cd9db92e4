// The developers' tools on the guide's scenes; app/command_line.cpp reads their options.
#include "app/tools_main.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryFile>
#include <cstdio>

#include "app/fonts.h"
#include "app/scene_directory.h"
#include "classes/guide_classes.h"
#include "devtools/driver.h"
#include "devtools/soak.h"
#include "devtools/tour.h"
#include "devtools/validator.h"
#include "platform/qt/appearance.h"
#include "platform/qt/session.h"
#include "standins/devices.h"

// Runs the one tool the command line chose and returns the process's exit code. Check, Tour and
// Soak each make their own session, report and return; any other choice falls through to the
// driver at the end, which runs the event loop.
int runTool(const app::CommandLine& line) {
    using Tool = app::ToolOptions::Tool;
    const app::ToolOptions& tool = line.tool;
    // Fonts and appearance are settled before any session exists, so scenes are made with them
    // from the start. A text scale given in the options wins over the system's.
    app::useBundledFonts(line.options.textScale.value_or(app::systemTextScale()));
    platform::qt::Appearance::instance().setDark(tool.dark);
    const auto& classes = guideClasses();
    const QSize windowSize = line.options.size.value_or(QSize(360, 640));

    // The window is not shown here, unlike for the other tools. Problems go to stderr and the
    // summary to stdout; a single problem makes the exit code 1.
    if (tool.tool == Tool::Check) {
        platform::qt::Session session(classes, guideScenes(), standins::devices(), windowSize);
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
    if (tool.tool == Tool::Tour) {
        // Tried before any rendering: a folder it cannot write in fails at once.
        QTemporaryFile probe(QDir(tool.tourFolder).filePath(QStringLiteral(".probe-XXXXXX")));
        // The probe was only named above; its file is created by open(), which therefore has to
        // come after mkpath has made the folder.
        if (!QDir().mkpath(tool.tourFolder) || !probe.open()) {
            std::fprintf(
                stderr, "%s\n",
                qPrintable(app::usageError(
                    QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
                    QStringLiteral("--tour cannot write into '%1'").arg(tool.tourFolder))));
            return app::kUsageError;
        }
        // Removed before the tour, so the probe is not left among the screenshots.
        probe.remove();
        platform::qt::Session session(classes, guideScenes(), standins::devices(), windowSize);
        session.window().show();
        const QStringList files = devtools::writeTour(session, tool.tourFolder);
        std::printf("wrote %lld screenshots to %s\n", static_cast<long long>(files.size()),
                    qPrintable(tool.tourFolder));
        // A tour that wrote no file counts as failed.
        return files.isEmpty() ? 1 : 0;
    }
    if (tool.tool == Tool::Soak) {
        platform::qt::Session session(classes, guideScenes(), standins::devices(), windowSize);
        session.window().show();
        // The summary repeats the seed, which is needed together with the number of actions to ask
        // for the same run again.
        const auto report = devtools::soak(session, tool.soakActions, tool.soakSeed);
        std::printf(
            "soak seed %llu: %lld actions, %lld taps, %lld scene switches, %zu of %lld "
            "scenes visited, %lld warnings\n",
            static_cast<unsigned long long>(tool.soakSeed), report.actions, report.taps,
            report.switches, report.visits.size(),
            static_cast<long long>(session.directory().catalogue.size()),
            static_cast<long long>(report.warnings.size()));
        // One line a visited scene, its name padded to 22 columns so that the counts line up.
        for (const auto& [scene, count] : report.visits)
            std::printf("  %-22s %lld\n", qPrintable(scene), count);
        for (const QString& warning : report.warnings) std::printf("%s\n", qPrintable(warning));
        // Sends the buffered report out before the session is torn down on return.
        std::fflush(stdout);
        return report.warnings.isEmpty() ? 0 : 1;
    }
    // On real time the driver reads aloud through the platform's speech engine and hands
    // numbers and places to the system's apps.
    platform::qt::Session session(
        classes, guideScenes(),
        tool.virtualClock ? standins::devices() : platform::qt::platformDevices(), windowSize);
    session.window().show();
    // Declared after the session it drives, so it is destroyed first.
    devtools::Driver commands(session);
    // Set up ahead of exec, which does not return until the application quits; its result is the
    // exit code.
    commands.serveStandardInput();
    return QGuiApplication::exec();
}
