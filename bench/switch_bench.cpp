// Measures the guide against bare Qt Quick on the same QML files, offscreen with the
// software renderer (or, with QT_QPA_PLATFORM=xcb under Xvfb, in a window on OpenGL):
//   scene switch   our open (request -> destroyed, built, bound, started) + first frame,
//                  against a bare QQmlComponent load + first frame, alternating, per scene;
//   cold start     process start to the splash's first frame, against a bare window;
//   peak memory    VmHWM after visiting every scene, against the bare loader;
//   a visit        VmHWM over a visitor's mix of actions (the soak's: taps on topics,
//                  pictures, zoom, listen, the film, returns; waits, back keys, opens),
//                  and its growth per thousand actions.
// Usage: guide_bench [--runs N] [--rounds N] [--cold-runs N] [--switches N]
//                    [--actions N] [--seed N]
//        guide_bench --visit [--actions N] [--seed N]     the visit alone
#include "bench/search_bench.h"
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "app/fonts.h"
#include "app/guide_classes.h"
#include "app/scene_directory.h"
#include "devtools/rendering.h"
#include "devtools/soak.h"
#include "devtools/stand_ins.h"
#include "platform/qt/qml_types.h"
#include "platform/qt/session.h"

Q_IMPORT_QML_PLUGIN(GuidePlugin)
Q_IMPORT_QML_PLUGIN(Guide_PlatformPlugin)

namespace {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// Draws the window's next frame and returns once it is on screen: with the software
// renderer, the frame grabbed; on OpenGL, the window's own frame up to its swap.
void firstFrame(QQuickWindow& window) {
    if (window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        window.grabWindow();
        return;
    }
    QEventLoop loop;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    window.update();
    loop.exec();
}

long peakRssKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Bare Qt Quick: a window, an engine and one component at a time.
class BareLoader {
  public:
    BareLoader() {
        engine_.addImportPath(QStringLiteral("qrc:/qt/qml"));
        // Page scenes read their topics' names from the classes, as under the guide.
        engine_.provide({.classes = &guideClasses()});
        window_.resize(360, 640);
        window_.show();
    }
    ~BareLoader() { delete item_; }
    void load(const QUrl& url) {
        delete item_;
        item_ = nullptr;
        QQmlComponent component(&engine_, url, QQmlComponent::PreferSynchronous);
        item_ = qobject_cast<QQuickItem*>(component.create());
        if (item_) {
            item_->setParentItem(window_.contentItem());
            item_->setSize(window_.size());
        }
    }
    void frame() { firstFrame(window_); }

  private:
    platform::qt::SceneEngine engine_;
    QQuickWindow window_;
    QQuickItem* item_ = nullptr;
};

int coldStart(const QString& which) {
    if (which == "guide") {
        app::useBundledFonts();
        platform::qt::Session session(guideClasses(), guideScenes(), devtools::standIns());
        session.window().show();
        session.start();
        firstFrame(session.window());
    } else {
        BareLoader bare;
        bare.load(QUrl(guideScenes().urlPrefix + "Splash.qml"));
        bare.frame();
    }
    std::printf("frame\n");
    std::fflush(stdout);
    return 0;
}

int memory(const QString& which, int switches) {
    const auto directory = guideScenes();
    long afterEveryScene = 0;
    long after100 = 0;
    auto visit = [&](auto&& openScene) {
        for (int i = 0; i < switches; ++i) {
            openScene(directory.catalogue[i % directory.catalogue.size()]);
            if (i + 1 == directory.catalogue.size()) afterEveryScene = peakRssKiB();
            if (i + 1 == 100) after100 = peakRssKiB();
        }
    };
    if (which == "guide") {
        app::useBundledFonts();
        platform::qt::Session session(guideClasses(), directory, devtools::standIns());
        session.window().show();
        visit([&](const QString& name) {
            session.host().open(name);
            firstFrame(session.window());
        });
    } else {
        BareLoader bare;
        visit([&](const QString& name) {
            bare.load(QUrl(directory.urlPrefix + name + ".qml"));
            bare.frame();
        });
    }
    std::printf("%ld %ld %ld\n", afterEveryScene, after100, peakRssKiB());
    return 0;
}

// The peak is read once this many actions are done, as the base of the growth: by then
// every scene has been visited and Qt's caches hold what a visit fills them with.
constexpr long long kVisitBase = 5000;

// A visitor's mix of `actions` from the soak, on the guide, in this process: prints the
// peak RSS after the first kVisitBase actions and after the last, and its growth between.
int visit(long long actions, std::uint64_t seed) {
    app::useBundledFonts();
    platform::qt::Session session(guideClasses(), guideScenes(), devtools::standIns());
    session.window().show();
    long basePeak = -1;
    const auto report =
        devtools::soak(session, actions, seed, [&](const devtools::SoakReport& soFar) {
            if (soFar.actions == kVisitBase) basePeak = peakRssKiB();
        });
    const long lastPeak = peakRssKiB();
    std::printf(
        "a visit, seed %llu: %lld actions (%lld taps, %lld scene switches), %lld warnings\n",
        static_cast<unsigned long long>(seed), report.actions, report.taps, report.switches,
        static_cast<long long>(report.warnings.size()));
    if (basePeak < 0 || actions <= kVisitBase) {
        std::printf("a visit needs more than %lld actions to measure its growth\n", kVisitBase);
        return 1;
    }
    std::printf("peak RSS after %lld actions %ld KiB, after %lld actions %ld KiB\n", kVisitBase,
                basePeak, actions, lastPeak);
    std::printf(
        "growth of the peak over a visit: %ld KiB from action %lld to %lld, %.1f KiB per "
        "1,000 actions\n",
        lastPeak - basePeak, kVisitBase, actions,
        double(lastPeak - basePeak) * 1000.0 / double(actions - kVisitBase));
    return report.warnings.isEmpty() ? 0 : 1;
}

double timeChild(const QStringList& args) {
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments(args);
    QElapsedTimer timer;
    timer.start();
    child.start();
    child.waitForStarted();
    while (!child.canReadLine() && child.state() != QProcess::NotRunning)
        child.waitForReadyRead(30000);
    const double ms = timer.nsecsElapsed() / 1e6;
    child.waitForFinished(30000);
    return ms;
}

QList<QByteArray> childOutput(const QStringList& args) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), args);
    child.waitForFinished(600000);
    return child.readAllStandardOutput().trimmed().split('\n');
}

// One kind's switches through every scene, `rounds` times after a warm-up round;
// prints each scene's median in ms.
int switching(const QString& which, int rounds) {
    const auto directory = guideScenes();
    std::map<QString, std::vector<double>> times;
    std::unique_ptr<platform::qt::Session> session;
    std::unique_ptr<BareLoader> loader;
    // Both draw their texts in the same bundled fonts, so that only the platform differs.
    app::useBundledFonts();
    if (which == "guide") {
        session = std::make_unique<platform::qt::Session>(guideClasses(), directory,
                                                          devtools::standIns());
        session->window().show();
    } else {
        loader = std::make_unique<BareLoader>();
    }
    QElapsedTimer timer;
    for (int round = 0; round <= rounds; ++round) {
        for (const QString& name : directory.catalogue) {
            timer.start();
            if (session) {
                if (name == directory.startScene) {
                    session->start();
                } else {
                    session->requestOpen(name);
                }
                firstFrame(session->window());
            } else {
                loader->load(QUrl(directory.urlPrefix + name + ".qml"));
                loader->frame();
            }
            if (round > 0) times[name].push_back(timer.nsecsElapsed() / 1e6);
        }
    }
    for (const QString& name : directory.catalogue) {
        std::printf("%s\t%.4f\n", qPrintable(name), median(times[name]));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // As the tools draw: QT_QPA_PLATFORM=xcb under Xvfb measures the real window on OpenGL.
    devtools::useToolRendering();
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption rounds("rounds", "Rounds over every scene in each run.", "N", "10");
    const QCommandLineOption runs("runs", "Alternating switch runs of each kind.", "N", "4");
    const QCommandLineOption sw("switch", "(child) one switch run: guide or bare.", "which");
    const QCommandLineOption coldRuns("cold-runs", "Cold starts of each kind.", "N", "9");
    const QCommandLineOption switches("switches", "Scene switches for the memory run.", "N",
                                      "10000");
    const QCommandLineOption cold("cold", "(child) one cold start: guide or bare.", "which");
    const QCommandLineOption mem("memory", "(child) one memory run: guide or bare.", "which");
    const QCommandLineOption actions("actions", "Visitor actions for the visit's memory run.", "N",
                                     "25000");
    const QCommandLineOption seed("seed", "The visit's random seed.", "N", "11");
    const QCommandLineOption visitRun("visit", "Only the visit's memory run.");
    parser.addOptions({rounds, runs, coldRuns, switches, actions, seed, sw, cold, mem, visitRun});
    const QCommandLineOption searchOnly("search", "Only the search's index and keystrokes.");
    parser.addOption(searchOnly);
    parser.process(app);
    if (parser.isSet(searchOnly)) return searchBench(), 0;
    if (parser.isSet(cold)) return coldStart(parser.value(cold));
    if (parser.isSet(mem)) return memory(parser.value(mem), parser.value(switches).toInt());
    if (parser.isSet(visitRun))
        return visit(parser.value(actions).toLongLong(), parser.value(seed).toULongLong());
    if (parser.isSet(sw)) return switching(parser.value(sw), parser.value(rounds).toInt());

    // Each kind switches in a process of its own, so that neither finds pictures that
    // the other decoded in Qt's process-wide image cache; the runs alternate.
    const auto directory = guideScenes();
    std::map<QString, std::vector<double>> ours, bare;
    for (int run = 0; run < parser.value(runs).toInt(); ++run) {
        for (const char* which : {"guide", "bare"}) {
            const auto lines = childOutput({"--switch", which, "--rounds", parser.value(rounds)});
            for (const QByteArray& line : lines) {
                const auto words = line.split('\t');
                if (words.size() != 2) continue;
                auto& target = QByteArray(which) == "guide" ? ours : bare;
                target[QString::fromUtf8(words[0])].push_back(words[1].toDouble());
            }
        }
    }
    std::printf("%-24s %10s %10s %7s\n", "scene", "ours ms", "bare ms", "ratio");
    std::vector<double> ratios;
    QString worst;
    double worstRatio = 0;
    for (const QString& name : directory.catalogue) {
        const double o = median(ours[name]), b = median(bare[name]);
        const double r = o / b;
        ratios.push_back(r);
        if (r > worstRatio) {
            worstRatio = r;
            worst = name;
        }
        std::printf("%-24s %10.2f %10.2f %7.3f\n", qPrintable(name), o, b, r);
    }
    std::printf("\nscene switch: median ratio %.3f, worst %.3f (%s)\n", median(ratios), worstRatio,
                qPrintable(worst));

    std::vector<double> coldOurs, coldBare;
    for (int i = 0; i < parser.value(coldRuns).toInt(); ++i) {
        coldOurs.push_back(timeChild({"--cold", "guide"}));
        coldBare.push_back(timeChild({"--cold", "bare"}));
    }
    std::printf("cold start to the splash's first frame: ours %.1f ms, bare %.1f ms, ratio %.3f\n",
                median(coldOurs), median(coldBare), median(coldOurs) / median(coldBare));

    const QString count = parser.value(switches);
    const auto memOurs =
        childOutput({"--memory", "guide", "--switches", count}).value(0).split(' ');
    const auto memBare = childOutput({"--memory", "bare", "--switches", count}).value(0).split(' ');
    if (memOurs.size() == 3 && memBare.size() == 3) {
        std::printf("peak RSS after every scene once: ours %ld KiB, bare %ld KiB, ratio %.3f\n",
                    memOurs[0].toLong(), memBare[0].toLong(),
                    double(memOurs[0].toLong()) / double(memBare[0].toLong()));
        std::printf("peak RSS after %s switches: ours %ld KiB, bare %ld KiB, ratio %.3f\n",
                    qPrintable(count), memOurs[2].toLong(), memBare[2].toLong(),
                    double(memOurs[2].toLong()) / double(memBare[2].toLong()));
        std::printf("growth from switch 100 to %s: ours %ld KiB, bare %ld KiB\n", qPrintable(count),
                    memOurs[2].toLong() - memOurs[1].toLong(),
                    memBare[2].toLong() - memBare[1].toLong());
    }

    // In a process of its own, as each run above: Qt's caches are per process.
    for (const QByteArray& line :
         childOutput({"--visit", "--actions", parser.value(actions), "--seed", parser.value(seed)}))
        std::printf("%s\n", line.constData());
    searchBench();
    return 0;
}
