// Measures the guide against bare Qt Quick on the same QML files, offscreen with the
// software renderer (or, with QT_QPA_PLATFORM=xcb under Xvfb, in a window on OpenGL):
//   scene switch   our open (request -> destroyed, built, bound, started) + first frame,
//                  against a bare QQmlComponent load + first frame, alternating, per scene,
//                  on the clock and in the process's CPU time;
//   pages, menus   each page's switch + first frame against the median menu's (ours);
//   instructions   user-space instructions per switch, ours and bare, where the kernel
//                  offers a hardware counter (they hold from run to run where times do not);
//   cold start     process start to the splash's first frame, against a bare window;
//   peak memory    VmHWM after visiting every scene, against the bare loader;
//   a visit        VmHWM over a visitor's mix of actions (the soak's: taps on topics,
//                  pictures, zoom, listen, the film, returns; waits, back keys, opens),
//                  and its growth per thousand actions.
// The benchmark pins itself and every process it starts to one core (the last one it may
// run on, or --core N), so that ours and bare share it; --unpin lets the scheduler choose.
// Usage: guide_bench [--runs N] [--rounds N] [--cold-runs N] [--switches N]
//                    [--actions N] [--seed N] [--core N | --unpin] [--switches-only]
//        guide_bench --visit [--actions N] [--seed N]     the visit alone
//        guide_bench --frames       frames of five motions in the real window (xcb), against
//                                    bare Qt Quick
//        guide_bench --search                              the search's index and keystrokes
//        guide_bench --switch guide|bare [--rounds N] [--scenes A,B] [--read-ms N]
//                    one switch run, for a profiler (unpinned: pin it with taskset); with
//                    --read-ms, the event loop runs that long after each switch, as while a
//                    visitor reads
#include <linux/perf_event.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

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
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>
#include "bench/frame_bench.h"
#include "bench/search_bench.h"

#include "app/fonts.h"
#include "app/scene_directory.h"
#include "app/thumbnail_keep.h"
#include "classes/guide_classes.h"
#include "devtools/rendering.h"
#include "devtools/soak.h"
#include "platform/qt/session.h"
#include "shell/scene_catalogue.h"
#include "standins/devices.h"

Q_IMPORT_QML_PLUGIN(GuidePlugin)
Q_IMPORT_QML_PLUGIN(Guide_PlatformPlugin)

namespace {

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// "median (min–max)" of a few runs' values.
QString spread(const std::vector<double>& values, const char* format = "%.3f") {
    if (values.empty()) return QStringLiteral("-");
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return QString::asprintf(format, median(values)) + QStringLiteral(" (") +
           QString::asprintf(format, *low) + QStringLiteral("–") +
           QString::asprintf(format, *high) + QStringLiteral(")");
}

// The CPU as /proc/cpuinfo names it.
QString cpuName() {
    QFile info(QStringLiteral("/proc/cpuinfo"));
    if (!info.open(QIODevice::ReadOnly)) return QStringLiteral("unknown");
    for (const QByteArray& line : info.readAll().split('\n')) {
        if (line.startsWith("model name"))
            return QString::fromUtf8(line.mid(line.indexOf(':') + 1).trimmed());
    }
    return QStringLiteral("unknown");
}

// Pins this process (and so every thread and process it starts later) to `core`, or to
// the last core it may run on where `core` is negative. Returns the core, or -1.
int pinToOneCore(int core) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return -1;
    if (core < 0) {
        for (int c = CPU_SETSIZE - 1; c >= 0; --c) {
            if (CPU_ISSET(c, &allowed)) {
                core = c;
                break;
            }
        }
    }
    if (core < 0) return -1;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(core, &one);
    return sched_setaffinity(0, sizeof one, &one) == 0 ? core : -1;
}

// The user-space instructions that the calling thread retires, from the kernel's
// hardware counter; unavailable where the kernel offers none (a virtual machine without
// a PMU, or perf_event_paranoid above 2).
class InstructionCounter {
  public:
    InstructionCounter() {
        perf_event_attr attr{};
        attr.size = sizeof attr;
        attr.type = PERF_TYPE_HARDWARE;
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.disabled = 1;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        fd_ = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
        if (fd_ < 0) problem_ = QString::fromUtf8(std::strerror(errno));
    }
    ~InstructionCounter() {
        if (fd_ >= 0) close(fd_);
    }
    InstructionCounter(const InstructionCounter&) = delete;
    InstructionCounter& operator=(const InstructionCounter&) = delete;

    bool available() const { return fd_ >= 0; }
    // Why it is not, as perf_event_open said.
    const QString& problem() const { return problem_; }
    void start() {
        if (fd_ < 0) return;
        ioctl(fd_, PERF_EVENT_IOC_RESET, 0);
        ioctl(fd_, PERF_EVENT_IOC_ENABLE, 0);
    }
    // Instructions since start(); -1 where there is no counter.
    double stop() {
        if (fd_ < 0) return -1;
        ioctl(fd_, PERF_EVENT_IOC_DISABLE, 0);
        long long count = 0;
        return read(fd_, &count, sizeof count) == sizeof count ? double(count) : -1;
    }

  private:
    int fd_ = -1;
    QString problem_;
};

// The CPU time that this process (all its threads) has used, in ms: unlike the time on
// the clock, it leaves out the time that other work on the same core takes.
double processCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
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
    void load(const platform::qt::SceneSource& source) {
        delete item_;
        item_ = nullptr;
        QQmlComponent component(&engine_, source.url, QQmlComponent::PreferSynchronous);
        item_ = qobject_cast<QQuickItem*>(
            source.properties.isEmpty() ? component.create()
                                        : component.createWithInitialProperties(source.properties));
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

// ---- What the child processes measure ----

// What the app does as its splash shows (app/main.cpp), done before the first switch
// here: the galleries' thumbnails decoded and kept. The splash shows for seven seconds;
// this takes a few milliseconds.
void prepareAsTheAppDoes(platform::qt::Session& session) {
    QQuickItem* keep = app::keepThumbnails(session.window(), session.engine());
    QElapsedTimer waited;
    waited.start();
    while (keep != nullptr && !keep->property("ready").toBool() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

int coldStartChild(const QString& which) {
    if (which == "guide") {
        app::useBundledFonts();
        platform::qt::Session session(guideClasses(), guideScenes(), standins::devices());
        session.window().show();
        session.start();
        firstFrame(session.window());
    } else {
        BareLoader bare;
        bare.load(guideScenes().source("Splash"));
        bare.frame();
    }
    std::printf("frame\n");
    std::fflush(stdout);
    return 0;
}

int memoryChild(const QString& which, int switches) {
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
        platform::qt::Session session(guideClasses(), directory, standins::devices());
        session.window().show();
        prepareAsTheAppDoes(session);
        visit([&](const QString& name) {
            session.host().open(name);
            firstFrame(session.window());
        });
    } else {
        BareLoader bare;
        visit([&](const QString& name) {
            bare.load(directory.source(name));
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
int visitChild(long long actions, std::uint64_t seed) {
    app::useBundledFonts();
    platform::qt::Session session(guideClasses(), guideScenes(), standins::devices());
    session.window().show();
    prepareAsTheAppDoes(session);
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

// One kind's switches through every scene, `rounds` times after a warm-up round;
// prints each scene's median time in ms, median instructions (-1 without a counter) and
// median CPU time of the process in ms, after a first line "#counter ok" or
// "#counter <why not>".
// With `only`, switches through those scenes alone (for a profiler). With `readMs`, the
// event loop runs that long after each switch, untimed, as while a visitor reads.
int switchingChild(const QString& which, int rounds, const QStringList& only, int readMs) {
    auto directory = guideScenes();
    if (!only.isEmpty()) directory.catalogue = only;
    std::map<QString, std::vector<double>> times, instructions, cpu;
    std::unique_ptr<platform::qt::Session> session;
    std::unique_ptr<BareLoader> loader;
    // Both draw their texts in the same bundled fonts, so that only the platform differs.
    app::useBundledFonts();
    if (which == "guide") {
        session =
            std::make_unique<platform::qt::Session>(guideClasses(), directory, standins::devices());
        session->window().show();
        prepareAsTheAppDoes(*session);
    } else {
        loader = std::make_unique<BareLoader>();
    }
    InstructionCounter counter;
    QElapsedTimer timer;
    for (int round = 0; round <= rounds; ++round) {
        for (const QString& name : directory.catalogue) {
            counter.start();
            const double cpuBefore = processCpuMs();
            timer.start();
            if (session) {
                if (name == directory.startScene) {
                    session->start();
                } else {
                    session->requestOpen(name);
                }
                firstFrame(session->window());
            } else {
                loader->load(directory.source(name));
                loader->frame();
            }
            const double ms = timer.nsecsElapsed() / 1e6;
            const double cpuMs = processCpuMs() - cpuBefore;
            const double count = counter.stop();
            if (readMs > 0) {
                QElapsedTimer reading;
                reading.start();
                while (reading.elapsed() < readMs)
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
            }
            if (round > 0) {
                times[name].push_back(ms);
                instructions[name].push_back(count);
                cpu[name].push_back(cpuMs);
            }
        }
    }
    std::printf("#counter %s\n", counter.available() ? "ok" : qPrintable(counter.problem()));
    for (const QString& name : directory.catalogue) {
        std::printf("%s\t%.4f\t%.0f\t%.4f\n", qPrintable(name), median(times[name]),
                    median(instructions[name]), median(cpu[name]));
    }
    return 0;
}

// ---- The parent: starts the children and reports ----

QList<QByteArray> childOutput(const QStringList& args) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), args);
    child.waitForFinished(600000);
    return child.readAllStandardOutput().trimmed().split('\n');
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

// One kind's switch runs: per run, each scene's median time and instructions.
struct SwitchRuns {
    std::vector<std::map<QString, double>> ms;            // one map a run
    std::vector<std::map<QString, double>> instructions;  // -1 where not counted
    std::vector<std::map<QString, double>> cpuMs;         // the process's CPU time
    QString counter = QStringLiteral("not run");          // "ok", or why not
    // A scene's median over the runs.
    double medianMs(const QString& scene) const { return medianOf(ms, scene); }
    double medianInstructions(const QString& scene) const { return medianOf(instructions, scene); }

    // A scene's median over the runs of one measure.
    static double medianOf(const std::vector<std::map<QString, double>>& runs,
                           const QString& scene) {
        std::vector<double> values;
        for (const auto& run : runs) {
            if (auto it = run.find(scene); it != run.end()) values.push_back(it->second);
        }
        return median(values);
    }
};

struct Switches {
    SwitchRuns ours, bare;
};

// Each kind switches in a process of its own, so that neither finds pictures that the
// other decoded in Qt's process-wide image cache; the runs alternate, and which kind
// goes first alternates too, so that a change in the machine's load between the two
// falls on each kind alike.
Switches measureSwitches(int runs, const QString& rounds) {
    Switches out;
    for (int run = 0; run < runs; ++run) {
        const std::vector<const char*> order =
            run % 2 == 0 ? std::vector{"guide", "bare"} : std::vector{"bare", "guide"};
        for (const char* which : order) {
            SwitchRuns& target = QByteArray(which) == "guide" ? out.ours : out.bare;
            auto& ms = target.ms.emplace_back();
            auto& instructions = target.instructions.emplace_back();
            auto& cpu = target.cpuMs.emplace_back();
            for (const QByteArray& line : childOutput({"--switch", which, "--rounds", rounds})) {
                if (line.startsWith("#counter ")) {
                    target.counter = QString::fromUtf8(line.mid(9));
                    continue;
                }
                const auto words = line.split('\t');
                if (words.size() != 4) continue;
                const QString scene = QString::fromUtf8(words[0]);
                ms[scene] = words[1].toDouble();
                instructions[scene] = words[2].toDouble();
                cpu[scene] = words[3].toDouble();
            }
        }
    }
    return out;
}

// Ours against bare Qt Quick, scene by scene: on the clock and in CPU time.
void reportAgainstBare(const Switches& s, const QStringList& catalogue) {
    using Runs = std::vector<std::map<QString, double>>;
    const auto medianOf = &SwitchRuns::medianOf;
    std::printf("%-24s %10s %10s %7s %10s %10s %7s\n", "scene", "ours ms", "bare ms", "ratio",
                "ours CPU", "bare CPU", "ratio");
    for (const QString& name : catalogue) {
        const double o = medianOf(s.ours.ms, name), b = medianOf(s.bare.ms, name);
        const double oc = medianOf(s.ours.cpuMs, name), bc = medianOf(s.bare.cpuMs, name);
        std::printf("%-24s %10.2f %10.2f %7.3f %10.2f %10.2f %7.3f\n", qPrintable(name), o, b,
                    o / b, oc, bc, oc / bc);
    }
    auto summary = [&](const char* what, const Runs& ours, const Runs& bare) {
        std::vector<double> ratios;
        QString worst;
        double worstRatio = 0;
        for (const QString& name : catalogue) {
            const double r = medianOf(ours, name) / medianOf(bare, name);
            ratios.push_back(r);
            if (r > worstRatio) {
                worstRatio = r;
                worst = name;
            }
        }
        // The median ratio of each run (a process of each kind) on its own.
        std::vector<double> perRun;
        for (std::size_t run = 0; run < ours.size() && run < bare.size(); ++run) {
            std::vector<double> r;
            for (const QString& name : catalogue)
                r.push_back(ours[run].at(name) / bare[run].at(name));
            perRun.push_back(median(r));
        }
        std::printf(
            "scene switch, %s: median ratio %.3f, worst %.3f (%s); median ratio of each run "
            "%s\n",
            what, median(ratios), worstRatio, qPrintable(worst), qPrintable(spread(perRun)));
    };
    std::printf("\n");
    summary("on the clock", s.ours.ms, s.bare.ms);
    summary("CPU time", s.ours.cpuMs, s.bare.cpuMs);
}

bool isPage(const QString& scene) {
    for (const auto& area : shell::kCategoryPageScenes)
        for (const auto& language : area)
            for (const shell::SceneName& page : language)
                if (scene ==
                    QLatin1String(page.view().data(), static_cast<qsizetype>(page.view().size())))
                    return true;
    return false;
}

// The main and area menus, and the category pages, of the catalogue (not the splash).
struct SceneKinds {
    QStringList menus, pages;
};

SceneKinds sceneKinds(const QStringList& catalogue) {
    SceneKinds kinds;
    for (const QString& name : catalogue) {
        if (name ==
            QLatin1String(shell::kSplashScene.data(), qsizetype(shell::kSplashScene.size())))
            continue;
        (isPage(name) ? kinds.pages : kinds.menus) << name;
    }
    return kinds;
}

// Our pages against our menus: every page's switch and first frame against the median
// menu's, the median page against the median menu; in all runs together and run by run.
void reportPagesAgainstMenus(const SwitchRuns& ours, const QStringList& catalogue) {
    constexpr double kMostPerPage = 1.25;
    const SceneKinds kinds = sceneKinds(catalogue);
    auto medianOver = [](const QStringList& scenes, auto&& value) {
        std::vector<double> values;
        for (const QString& name : scenes) values.push_back(value(name));
        return median(values);
    };
    const double menu = medianOver(kinds.menus, [&](const QString& n) { return ours.medianMs(n); });
    const double page = medianOver(kinds.pages, [&](const QString& n) { return ours.medianMs(n); });
    std::vector<std::pair<double, QString>> byRatio;
    for (const QString& name : kinds.pages) byRatio.emplace_back(ours.medianMs(name) / menu, name);
    std::sort(byRatio.begin(), byRatio.end(), std::greater<>());

    std::printf(
        "\npages against menus (ours): median menu %.2f ms (%lld menus), median page "
        "%.2f ms (%lld pages)\n",
        menu, static_cast<long long>(kinds.menus.size()), page,
        static_cast<long long>(kinds.pages.size()));
    std::printf("%-24s %10s %7s\n", "page", "ms", "/ menu");
    for (const auto& [ratio, name] : byRatio)
        std::printf("%-24s %10.2f %7.3f\n", qPrintable(name), ours.medianMs(name), ratio);
    std::printf("median page / median menu %.3f; slowest pages %s %.3f, %s %.3f, %s %.3f\n",
                page / menu, qPrintable(byRatio[0].second), byRatio[0].first,
                qPrintable(byRatio[1].second), byRatio[1].first, qPrintable(byRatio[2].second),
                byRatio[2].first);

    std::vector<double> slowestPerRun, medianPerRun;
    for (const auto& run : ours.ms) {
        const double m = medianOver(kinds.menus, [&](const QString& n) { return run.at(n); });
        double slowest = 0;
        for (const QString& name : kinds.pages) slowest = std::max(slowest, run.at(name) / m);
        slowestPerRun.push_back(slowest);
        medianPerRun.push_back(
            medianOver(kinds.pages, [&](const QString& n) { return run.at(n); }) / m);
    }
    std::printf("over the runs: slowest page / median menu %s, median page / median menu %s\n",
                qPrintable(spread(slowestPerRun)), qPrintable(spread(medianPerRun)));
    const bool everyPage = byRatio[0].first <= kMostPerPage;
    const bool medianPage = page <= menu;
    std::printf(
        "every page <= %.2f x the median menu: %s; every page <= the median menu: %s; median "
        "page <= median menu: %s\n",
        kMostPerPage, everyPage ? "yes" : "NO", byRatio[0].first <= 1.0 ? "yes" : "NO",
        medianPage ? "yes" : "NO");
}

QByteArray perfParanoid() {
    QFile setting(QStringLiteral("/proc/sys/kernel/perf_event_paranoid"));
    return setting.open(QIODevice::ReadOnly) ? setting.readAll().trimmed() : "unknown";
}

// Instructions per switch and first frame, ours and bare, where they were counted.
void reportInstructions(const Switches& s, const QStringList& catalogue) {
    if (s.ours.counter != QLatin1String("ok") || s.bare.counter != QLatin1String("ok")) {
        std::printf(
            "\ninstructions per switch: not counted, the kernel gives no hardware "
            "counter here (perf_event_open: %s; perf_event_paranoid %s)\n",
            qPrintable(s.ours.counter != QLatin1String("ok") ? s.ours.counter : s.bare.counter),
            perfParanoid().constData());
        return;
    }
    const SceneKinds kinds = sceneKinds(catalogue);
    std::vector<double> ratios, menus, pages;
    for (const QString& name : catalogue)
        ratios.push_back(s.ours.medianInstructions(name) / s.bare.medianInstructions(name));
    for (const QString& name : kinds.menus) menus.push_back(s.ours.medianInstructions(name));
    for (const QString& name : kinds.pages) pages.push_back(s.ours.medianInstructions(name));
    std::vector<double> oursAll, bareAll;
    for (const QString& name : catalogue) {
        oursAll.push_back(s.ours.medianInstructions(name));
        bareAll.push_back(s.bare.medianInstructions(name));
    }
    std::printf(
        "\ninstructions per switch and first frame (user space, millions): ours median "
        "%.2f, bare median %.2f, median ratio %.3f; median menu %.2f, median page %.2f, "
        "slowest page %.2f (page / menu %.3f)\n",
        median(oursAll) / 1e6, median(bareAll) / 1e6, median(ratios), median(menus) / 1e6,
        median(pages) / 1e6, *std::max_element(pages.begin(), pages.end()) / 1e6,
        median(pages) / median(menus));
}

void measureColdStart(int runs) {
    std::vector<double> ours, bare;
    for (int i = 0; i < runs; ++i) {
        ours.push_back(timeChild({"--cold", "guide"}));
        bare.push_back(timeChild({"--cold", "bare"}));
    }
    std::printf(
        "\ncold start to the splash's first frame: ours %.1f ms, bare %.1f ms, ratio %.3f\n",
        median(ours), median(bare), median(ours) / median(bare));
}

void measureMemory(const QString& count) {
    const auto ours = childOutput({"--memory", "guide", "--switches", count}).value(0).split(' ');
    const auto bare = childOutput({"--memory", "bare", "--switches", count}).value(0).split(' ');
    if (ours.size() != 3 || bare.size() != 3) {
        std::printf("peak RSS: a memory run failed\n");
        return;
    }
    std::printf("peak RSS after every scene once: ours %ld KiB, bare %ld KiB, ratio %.3f\n",
                ours[0].toLong(), bare[0].toLong(),
                double(ours[0].toLong()) / double(bare[0].toLong()));
    std::printf("peak RSS after %s switches: ours %ld KiB, bare %ld KiB, ratio %.3f\n",
                qPrintable(count), ours[2].toLong(), bare[2].toLong(),
                double(ours[2].toLong()) / double(bare[2].toLong()));
    std::printf("growth from switch 100 to %s: ours %ld KiB, bare %ld KiB\n", qPrintable(count),
                ours[2].toLong() - ours[1].toLong(), bare[2].toLong() - bare[1].toLong());
}

// In a process of its own, as each run above: Qt's caches are per process.
void measureVisit(const QString& actions, const QString& seed) {
    for (const QByteArray& line : childOutput({"--visit", "--actions", actions, "--seed", seed})) {
        if (!line.startsWith("CPU ")) std::printf("%s\n", line.constData());  // said above
    }
}

}  // namespace

int main(int argc, char** argv) {
    // As the tools draw: QT_QPA_PLATFORM=xcb under Xvfb measures the real window on OpenGL.
    devtools::useToolRendering();
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption rounds("rounds", "Rounds over every scene in each run.", "N", "5");
    const QCommandLineOption runs("runs", "Alternating switch runs of each kind.", "N", "10");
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
    const QCommandLineOption core("core", "The core to pin to (default: the last allowed).", "N",
                                  "-1");
    const QCommandLineOption unpin("unpin", "Do not pin to one core.");
    const QCommandLineOption scenes("scenes",
                                    "(child, --switch) only these scenes, comma-separated.", "A,B");
    const QCommandLineOption readMs(
        "read-ms", "(child, --switch) the event loop runs this long after each switch.", "N", "0");
    parser.addOptions({rounds, runs, coldRuns, switches, actions, seed, core, unpin, sw, scenes,
                       cold, mem, visitRun, readMs});
    const QCommandLineOption searchOnly("search", "Only the search's index and keystrokes.");
    const QCommandLineOption switchesOnly("switches-only",
                                          "Only the scene switches, against bare and by kind.");
    parser.addOptions({searchOnly, switchesOnly});
    const QCommandLineOption frames("frames", "Only the frames of five motions, against bare.");
    const QCommandLineOption frameRun("frames-child", "(child) one motion: guide or bare.",
                                      "which");
    const QCommandLineOption motion("motion", "(child, --frames-child) the motion.", "name");
    const QCommandLineOption content("content", "(child, --frames-child) the bare scene.", "file");
    const QCommandLineOption motions(
        "motions", "(--frames) only these motions, comma-separated (\"start\" for the start).",
        "A,B");
    parser.addOptions({frames, frameRun, motion, content, motions});
    parser.process(app);
    if (parser.isSet(searchOnly)) return searchBench(), 0;
    if (parser.isSet(frameRun)) {
        return frameChild(parser.value(frameRun), parser.value(motion), parser.value(content));
    }
    // Children inherit the parent's core.
    if (parser.isSet(cold)) return coldStartChild(parser.value(cold));
    if (parser.isSet(mem)) return memoryChild(parser.value(mem), parser.value(switches).toInt());
    if (parser.isSet(sw)) {
        return switchingChild(parser.value(sw), parser.value(rounds).toInt(),
                              parser.value(scenes).split(',', Qt::SkipEmptyParts),
                              parser.value(readMs).toInt());
    }

    QString where = QStringLiteral("unpinned");
    if (!parser.isSet(unpin)) {
        const int pinned = pinToOneCore(parser.value(core).toInt());
        if (pinned < 0) {
            std::fprintf(stderr, "guide_bench: cannot pin to core %s\n",
                         qPrintable(parser.value(core)));
            return 2;
        }
        where = QStringLiteral("pinned to core %1").arg(pinned);
    }
    std::printf("CPU \"%s\", %ld cores online, %s\n", qPrintable(cpuName()),
                sysconf(_SC_NPROCESSORS_ONLN), qPrintable(where));
    std::fflush(stdout);
    if (parser.isSet(frames)) {
        return frameBench(parser.isSet(unpin) ? -1 : sched_getcpu(),
                          parser.value(motions).split(',', Qt::SkipEmptyParts));
    }
    if (parser.isSet(visitRun)) {
        return visitChild(parser.value(actions).toLongLong(), parser.value(seed).toULongLong());
    }

    const QStringList catalogue = guideScenes().catalogue;
    const Switches s = measureSwitches(parser.value(runs).toInt(), parser.value(rounds));
    reportAgainstBare(s, catalogue);
    reportPagesAgainstMenus(s.ours, catalogue);
    reportInstructions(s, catalogue);
    std::fflush(stdout);
    if (parser.isSet(switchesOnly)) return 0;
    measureColdStart(parser.value(coldRuns).toInt());
    measureMemory(parser.value(switches));
    std::fflush(stdout);
    measureVisit(parser.value(actions), parser.value(seed));
    searchBench();
    return 0;
}
