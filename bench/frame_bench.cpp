// Frames in the real window (QT_QPA_PLATFORM=xcb under Xvfb; Mesa's OpenGL, or Qt's
// software renderer with QT_QUICK_BACKEND=software), the guide against bare Qt Quick
// doing the same work with the same fonts, texts and pictures, five scripted motions:
//   topic   flicking a long topic's text up and down;
//   swipe   swiping the picture viewer through a gallery and back;
//   zoom    double taps that zoom a picture in and out;
//   film    the film playing for 10 s;
//   menu    flicking the main menu with text at twice its size.
// Then start to the first frame: from the process's start to its window's first frame on
// the screen, the guide starting as it does (fonts, classes, catalogue, the splash)
// against bare Qt Quick loading the splash's scene file in the same fonts.
// For each frame: the process's CPU time since the frame before (all its threads: the
// benchmark is pinned to one core) and the interval between the two screen updates.
// The bare reference of a motion is plain Qt Quick items (Text, Image, Rectangle,
// Flickable, a stage with a DragHandler, a MediaPlayer) at the places, in the fonts and
// with the texts and pictures that the guide showed when the motion began, written by
// the guide's run into a file that the bare run loads; the menu's is its own scene file.
#include "bench/frame_bench.h"

#include <time.h>
#include <unistd.h>

#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFont>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMouseEvent>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <tuple>
#include <vector>

#include "app/fonts.h"
#include "app/scene_directory.h"
#include "app/search_qml.h"
#include "classes/guide_classes.h"
#include "platform/qt/services.h"
#include "platform/qt/session.h"
#include "standins/devices.h"

namespace {

constexpr const char* kMotions[] = {"topic", "swipe", "zoom", "film", "menu"};
// The page whose first topic and gallery the topic, swipe and zoom motions use.
const QString kPage = QStringLiteral("Ai1_NatureEN");
const QString kMenu = QStringLiteral("Main_EN");

// Starts of each kind, alternating.
constexpr int kStarts = 9;
const QString kFirstScene = QStringLiteral("Splash");

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The same clock in every process.
qint64 monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Prints, once the window's first frame is on the screen, when that was on the
// monotonic clock and the process's CPU time until then. Made before the window shows.
class FirstFrame {
  public:
    explicit FirstFrame(QQuickWindow& window) {
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &loop_,
            [this] {
                if (swappedNs_ != 0) return;
                cpuMs_ = cpuSeconds() * 1e3;
                swappedNs_ = monotonicNs();
                QMetaObject::invokeMethod(&loop_, &QEventLoop::quit, Qt::QueuedConnection);
            },
            Qt::DirectConnection);
    }
    int waitAndPrint() {
        QTimer::singleShot(20000, &loop_, &QEventLoop::quit);
        if (swappedNs_ == 0) loop_.exec();
        if (swappedNs_ == 0) return 1;
        std::printf("#start %lld %.3f\n", static_cast<long long>(swappedNs_.load()), cpuMs_.load());
        return 0;
    }

  private:
    QEventLoop loop_;
    std::atomic<qint64> swappedNs_ = 0;
    std::atomic<double> cpuMs_ = 0;
};

// Each frame's CPU time and interval, taken as the frame reaches the screen (on the
// render thread with OpenGL's threaded loop).
class FrameRecorder {
  public:
    explicit FrameRecorder(QQuickWindow& window) {
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window,
            [this] {
                if (!on_) return;
                const double cpu = cpuSeconds();
                const qint64 ns = clock_.nsecsElapsed();
                std::lock_guard lock(mutex_);
                frames_.push_back({(cpu - lastCpu_) * 1e3, (ns - lastNs_) / 1e6});
                lastCpu_ = cpu;
                lastNs_ = ns;
            },
            Qt::DirectConnection);
        clock_.start();
    }
    void start() {
        std::lock_guard lock(mutex_);
        frames_.clear();
        // The first frame counts from here: it holds the work of the first input.
        startCpu_ = lastCpu_ = cpuSeconds();
        startNs_ = lastNs_ = clock_.nsecsElapsed();
        on_ = true;
    }
    void stop() {
        on_ = false;
        std::lock_guard lock(mutex_);
        std::printf("#span %.3f %.3f\n", (clock_.nsecsElapsed() - startNs_) / 1e6,
                    (cpuSeconds() - startCpu_) * 1e3);
        for (const auto& [cpu, interval] : frames_) std::printf("%.4f %.4f\n", cpu, interval);
    }

  private:
    struct Frame {
        double cpuMs, intervalMs;
    };
    std::atomic<bool> on_ = false;
    std::mutex mutex_;
    QElapsedTimer clock_;
    std::vector<Frame> frames_;
    double lastCpu_ = 0, startCpu_ = 0;
    qint64 lastNs_ = 0, startNs_ = 0;
};

// Lets the event loop run (and the window draw) for `ms`, to the millisecond: Qt's
// default coarse timer may end a 10 s wait anywhere from 9.5 to 10.5 s.
void wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// A finger as a mouse: presses, moves every 8 ms and releases, with real timestamps
// (a Flickable takes its velocity from them).
class Finger {
  public:
    explicit Finger(QQuickWindow& window) : window_(window) { clock_.start(); }
    void drag(QPointF from, QPointF to, int ms) {
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        const int steps = std::max(1, ms / 8);
        for (int i = 1; i <= steps; ++i) {
            wait(8);
            send(QEvent::MouseMove, from + (to - from) * (double(i) / steps), Qt::LeftButton);
        }
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    void doubleTap(QPointF at) {
        for (int i = 0; i < 2; ++i) {
            send(QEvent::MouseButtonPress, at, Qt::LeftButton);
            wait(40);
            send(QEvent::MouseButtonRelease, at, Qt::NoButton);
            if (i == 0) wait(80);
        }
    }

  private:
    void send(QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, at, window_.mapToGlobal(at), button, buttons, Qt::NoModifier);
        event.setTimestamp(quint64(clock_.elapsed()));
        QCoreApplication::sendEvent(&window_, &event);
    }
    QQuickWindow& window_;
    QElapsedTimer clock_;
};

// The script of a motion, the same for both kinds once the screen shows its start.
void play(const QString& motion, QQuickWindow& window, FrameRecorder& frames) {
    Finger finger(window);
    const double w = window.width(), h = window.height();
    frames.start();
    if (motion == "topic" || motion == "menu") {
        for (int round = 0; round < 3; ++round) {
            for (int i = 0; i < 3; ++i) {
                finger.drag({w / 2, h * 0.75}, {w / 2, h * 0.3}, 120);
                wait(600);
            }
            for (int i = 0; i < 3; ++i) {
                finger.drag({w / 2, h * 0.3}, {w / 2, h * 0.75}, 120);
                wait(600);
            }
        }
    } else if (motion == "swipe") {
        for (const double direction : {1.0, -1.0}) {
            for (int i = 0; i < 6; ++i) {
                finger.drag({w / 2 + direction * w * 0.35, h / 2},
                            {w / 2 - direction * w * 0.35, h / 2}, 240);
                wait(500);
            }
        }
    } else if (motion == "zoom") {
        for (int i = 0; i < 4; ++i) {
            finger.doubleTap({w / 2, h / 2});
            wait(900);
            finger.doubleTap({w / 2, h / 2});
            wait(900);
        }
    } else if (motion == "film") {
        wait(10000);
    }
    frames.stop();
}

// ---- The bare reference, written from what the guide shows ----

QString quoted(const QString& text) {
    const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

QString geometry(QQuickItem* item, QQuickItem* within) {
    const QPointF at = item->mapToItem(within, QPointF(0, 0));
    return QStringLiteral("x: %1; y: %2; width: %3; height: %4; ")
        .arg(at.x())
        .arg(at.y())
        .arg(item->width())
        .arg(item->height());
}

bool isA(QObject* object, const char* prefix) {
    return QByteArray(object->metaObject()->className()).startsWith(prefix);
}

// Every item under `root` in the visual tree (a Repeater's items are not its QObject
// children), in paint order.
std::vector<QQuickItem*> itemsUnder(QQuickItem* root) {
    std::vector<QQuickItem*> out;
    for (QQuickItem* child : root->childItems()) {
        out.push_back(child);
        const auto inside = itemsUnder(child);
        out.insert(out.end(), inside.begin(), inside.end());
    }
    return out;
}

// The gallery as the page's viewers hold it, in order: each picture and its caption.
struct Gallery {
    QStringList pictures, captions;
};

// The viewer's caption line for picture `index` (from 0), as the guide's viewer words it.
QString captionLine(const Gallery& gallery, qsizetype index) {
    return QStringLiteral("%1   %2\u00a0/\u00a0%3")
        .arg(gallery.captions.value(index))
        .arg(index + 1)
        .arg(gallery.pictures.size());
}

class BareWriter {
  public:
    explicit BareWriter(Gallery gallery) : gallery_(std::move(gallery)) {}
    QString write(QQuickItem* root, QSizeF size) {
        QString body;
        for (QQuickItem* child : root->childItems()) body += item(child, root);
        return QStringLiteral(
                   "import QtQuick\nimport QtMultimedia\nItem {\n width: %1; height: "
                   "%2\n%3}\n")
            .arg(size.width())
            .arg(size.height())
            .arg(body);
    }

  private:
    QString item(QQuickItem* item, QQuickItem* within) {
        if (!item->isVisible() || item->opacity() == 0) return {};
        const QString where = geometry(item, within);
        QString out;
        if (isA(item, "PictureStage")) return stage(item, within);
        if (item->inherits("QQuickText")) {
            const QFont font = item->property("font").value<QFont>();
            // The viewer's caption and number change with each picture, as the guide's do.
            const QString text = item->property("text").toString();
            const QString shown = !gallery_.captions.isEmpty() && text == captionLine(gallery_, 0)
                                      ? QStringLiteral(
                                            "stage.captions[stage.index] + \"   \" + "
                                            "(stage.index + 1) + \"\\u00a0/\\u00a0\" + "
                                            "stage.sources.length")
                                      : quoted(text);
            out += QStringLiteral(
                       "Text { %1text: %2; textFormat: Text.PlainText; font.family: %3; "
                       "font.pixelSize: %4; font.weight: %5; color: \"%6\"; wrapMode: 0 | %7; "
                       "horizontalAlignment: 0 | %8; verticalAlignment: 0 | %9 }\n")
                       .arg(where, shown, quoted(font.family()))
                       .arg(font.pixelSize())
                       .arg(font.weight())
                       .arg(item->property("color").value<QColor>().name(QColor::HexArgb))
                       .arg(item->property("wrapMode").toInt())
                       .arg(item->property("horizontalAlignment").toInt())
                       .arg(item->property("verticalAlignment").toInt());
        } else if (item->inherits("QQuickImage")) {
            const QSize size = item->property("sourceSize").toSize();
            out += QStringLiteral(
                       "Image { %1source: %2; sourceSize: Qt.size(%3, %4); fillMode: 0 | %5 }\n")
                       .arg(where, quoted(item->property("source").toUrl().toString()))
                       .arg(size.width())
                       .arg(size.height())
                       .arg(item->property("fillMode").toInt());
        } else if (item->inherits("QQuickRectangle")) {
            out += rectangle(item, where);
        } else if (item->inherits("QQuickVideoOutput")) {
            out += QStringLiteral(
                       "Item { %1MediaPlayer { source: \"qrc:/qt/qml/Guide/video/guide.webm\"; "
                       "videoOutput: out%2; loops: MediaPlayer.Infinite; "
                       "Component.onCompleted: play() }\n VideoOutput { id: out%2; "
                       "anchors.fill: parent; fillMode: VideoOutput.PreserveAspectFit } }\n")
                       .arg(where)
                       .arg(++ids_);
            return out;
        } else if (item->inherits("QQuickFlickable")) {
            auto* content = qvariant_cast<QQuickItem*>(item->property("contentItem"));
            QString inside;
            if (content) {
                for (QQuickItem* child : content->childItems())
                    inside += this->item(child, content);
            }
            return QStringLiteral(
                       "Flickable { %1contentWidth: %2; contentHeight: %3; clip: %4; "
                       "boundsBehavior: Flickable.StopAtBounds\n%5}\n")
                .arg(where)
                .arg(content ? content->width() : item->width())
                .arg(content ? content->height() : item->height())
                .arg(item->clip() ? "true" : "false", inside);
        }
        for (QQuickItem* child : item->childItems()) out += this->item(child, within);
        return out;
    }

    static QString rectangle(QQuickItem* item, const QString& where) {
        QString fill = QStringLiteral("color: \"%1\"; ")
                           .arg(item->property("color").value<QColor>().name(QColor::HexArgb));
        if (QObject* gradient = item->property("gradient").value<QJSValue>().toQObject()) {
            QQmlListReference stops(gradient, "stops");
            fill = QStringLiteral("gradient: Gradient { ");
            for (qsizetype i = 0; i < stops.count(); ++i) {
                fill +=
                    QStringLiteral("GradientStop { position: %1; color: \"%2\" } ")
                        .arg(stops.at(i)->property("position").toReal())
                        .arg(stops.at(i)->property("color").value<QColor>().name(QColor::HexArgb));
            }
            fill += QStringLiteral("} ");
        }
        QString border;
        if (auto* pen = item->property("border").value<QObject*>();
            pen && pen->property("width").toInt() > 0 &&
            // Qt's default pen, which it does not draw
            !(pen->property("width").toInt() == 1 &&
              pen->property("color").value<QColor>() == QColor(Qt::black))) {
            border = QStringLiteral("border.width: %1; border.color: \"%2\"; ")
                         .arg(pen->property("width").toInt())
                         .arg(pen->property("color").value<QColor>().name(QColor::HexArgb));
        }
        return QStringLiteral("Rectangle { %1%2%3radius: %4 }\n")
            .arg(where, fill, border)
            .arg(item->property("radius").toReal());
    }

    // The gallery's pictures on a stage that swipes and zooms as plainly as Qt Quick can:
    // the picture beside made while a swipe brings it in, the sharp one while zoomed.
    QString stage(QQuickItem* stage, QQuickItem* within) {
        QSize fitted;
        for (auto* image : itemsUnder(stage)) {
            if (image->inherits("QQuickImage")) {
                fitted = image->property("sourceSize").toSize();
                break;
            }
        }
        QStringList sources, captions;
        for (const QString& p : gallery_.pictures) sources << quoted(p);
        for (const QString& c : gallery_.captions) captions << quoted(c);
        return QStringLiteral(R"(Item { id: stage; %1clip: zoom > 1
  property var sources: [%2]
  property var captions: [%5]
  property int index: 0
  property real shift: 0
  property real zoom: 1
  readonly property int beside: shift < 0 && index + 1 < sources.length ? 1 : shift > 0 && index > 0 ? -1 : 0
  Item { id: canvas; anchors.fill: parent
    transform: [ Scale { origin.x: stage.width / 2; origin.y: stage.height / 2; xScale: stage.zoom; yScale: stage.zoom },
                 Translate { x: stage.shift } ]
    Image { id: picture; anchors.fill: parent; fillMode: Image.PreserveAspectFit
            sourceSize: Qt.size(%3, %4); source: stage.sources[stage.index] }
    Loader { anchors.fill: parent; active: stage.zoom > 1
      sourceComponent: Image { fillMode: Image.PreserveAspectFit; asynchronous: true
                               sourceSize: Qt.size(%3 * 2, %4 * 2); source: stage.sources[stage.index] } }
  }
  Loader { active: stage.beside !== 0; width: stage.width; height: stage.height
    x: stage.beside * (picture.paintedWidth + 16) + stage.shift
    sourceComponent: Image { fillMode: Image.PreserveAspectFit; asynchronous: true
                             sourceSize: Qt.size(%3, %4); source: stage.sources[stage.index + stage.beside] } }
  DragHandler { target: null; yAxis.enabled: false
    onTranslationChanged: stage.shift = activeTranslation.x
    onActiveChanged: if (!active) { if (Math.abs(stage.shift) > 44 && stage.beside !== 0) stage.index += stage.beside; stage.shift = 0 } }
  TapHandler { onDoubleTapped: stage.zoom = stage.zoom > 1 ? 1 : 2 }
}
)")
            .arg(geometry(stage, within), sources.join(QStringLiteral(", ")))
            .arg(fitted.width())
            .arg(fitted.height())
            .arg(captions.join(QStringLiteral(", ")));
    }

    Gallery gallery_;
    int ids_ = 0;
};

Gallery galleryOf(QQuickItem* root) {
    Gallery out;
    for (auto* item : itemsUnder(root)) {
        if (!isA(item, "PictureViewer")) continue;
        out.pictures << item->property("source").toUrl().toString();
        out.captions << item->property("caption").toString();
    }
    return out;
}

// The topmost shown overlay (a viewer, a panel), or the scene's root.
QQuickItem* shownTop(QQuickItem* root) {
    QQuickItem* top = root;
    for (auto* item : itemsUnder(root)) {
        if (item->inherits("platform::qt::Overlay") && item->isVisible()) top = item;
    }
    return top;
}

bool activate(platform::qt::Session& session, const QString& operation) {
    for (auto* control : session.host().controls()) {
        if (control->operation() == operation) {
            control->activate();
            session.host().performPendingSwitch();
            return true;
        }
    }
    std::fprintf(stderr, "frames: no control \"%s\"\n", qPrintable(operation));
    return false;
}

// The guide as it starts (app/main.cpp): its session on the splash, the search's index
// prepared while the splash shows.
int guideStartChild() {
    platform::qt::Session session(guideClasses(), guideScenes(), standins::devices());
    FirstFrame first(session.window());
    session.window().show();
    session.start();
    app::prepareSearchSoon(session.window());
    return first.waitAndPrint();
}

int bareStartChild() {
    platform::qt::SceneEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.provide({.classes = &guideClasses()});
    QQuickWindow window;
    window.resize(360, 640);
    FirstFrame first(window);
    window.show();
    QQmlComponent component(&engine, QUrl(guideScenes().urlPrefix + kFirstScene + ".qml"),
                            QQmlComponent::PreferSynchronous);
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
    if (!item) {
        std::fprintf(stderr, "frames: %s\n", qPrintable(component.errorString()));
        return 1;
    }
    item->setParentItem(window.contentItem());
    item->setSize(window.size());
    return first.waitAndPrint();
}

int guideChild(const QString& motion, const QString& content) {
    platform::qt::Session session(guideClasses(), guideScenes(), standins::devices());
    FrameRecorder frames(session.window());
    session.window().show();
    session.host().open(motion == "menu" || motion == "film" ? kMenu : kPage);
    wait(300);
    bool ready = true;
    if (motion == "topic") {
        ready = activate(session, QStringLiteral("HalabalaForest1"));
    } else if (motion == "swipe" || motion == "zoom") {
        ready = activate(session, QStringLiteral("image1"));
    } else if (motion == "film") {
        ready = activate(session, QStringLiteral("OpenVDO"));
    }
    if (!ready) return 1;
    wait(700);
    if (motion != "menu") {
        QFile out(content);
        if (!out.open(QIODevice::WriteOnly)) return 1;
        BareWriter writer(galleryOf(session.host().root()));
        out.write(writer.write(shownTop(session.host().root()), session.window().size()).toUtf8());
    }
    const bool software =
        session.window().rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    std::printf("#renderer %s\n", software ? "software" : "OpenGL");
    play(motion, session.window(), frames);
    return 0;
}

int bareChild(const QString& motion, const QString& content) {
    platform::qt::SceneEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.provide({.classes = &guideClasses()});
    QQuickWindow window;
    window.resize(360, 640);
    FrameRecorder frames(window);
    window.show();
    const platform::qt::SceneSource source =
        motion == "menu" ? guideScenes().source(kMenu)
                         : platform::qt::SceneSource{QUrl::fromLocalFile(content), {}};
    QQmlComponent component(&engine, source.url, QQmlComponent::PreferSynchronous);
    std::unique_ptr<QQuickItem> item(
        qobject_cast<QQuickItem*>(component.createWithInitialProperties(source.properties)));
    if (!item) {
        std::fprintf(stderr, "frames: %s\n", qPrintable(component.errorString()));
        return 1;
    }
    item->setParentItem(window.contentItem());
    item->setSize(window.size());
    wait(1000);
    play(motion, window, frames);
    return 0;
}

// ---- The parent ----

struct Run {
    std::vector<double> cpu, interval;
    double spanMs = 0, spanCpuMs = 0;
    QString renderer;
};

// Start to the first frame of one process: the time from before it was started, and
// its CPU time until then; 0 where it failed.
struct Start {
    double ms = 0, cpuMs = 0;
};

Start runStart(const QString& which) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 started = monotonicNs();
    child.start(QCoreApplication::applicationFilePath(),
                {"--frames-child", which, "--motion", "start", "--content", ""});
    child.waitForFinished(60000);
    Start start;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const auto words = line.split(' ');
        if (line.startsWith("#start ") && words.size() == 3) {
            start.ms = double(words[1].toLongLong() - started) / 1e6;
            start.cpuMs = words[2].toDouble();
        }
    }
    return start;
}

Run runChild(const QString& which, const QString& motion, const QString& content) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {"--frames-child", which, "--motion", motion, "--content", content});
    child.waitForFinished(120000);
    Run run;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const auto words = line.split(' ');
        if (line.startsWith("#renderer ")) {
            run.renderer = QString::fromUtf8(words.value(1));
        } else if (line.startsWith("#span ") && words.size() == 3) {
            run.spanMs = words[1].toDouble();
            run.spanCpuMs = words[2].toDouble();
        } else if (words.size() == 2) {
            run.cpu.push_back(words[0].toDouble());
            run.interval.push_back(words[1].toDouble());
        }
    }
    return run;
}

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = std::min(values.size() - 1, std::size_t(p * double(values.size() - 1) + 0.5));
    return values[at];
}

QString quartet(const std::vector<double>& v) {
    return QString::asprintf("%.2f/%.2f/%.2f/%.2f", percentile(v, 0.5), percentile(v, 0.95),
                             percentile(v, 0.99), percentile(v, 1.0));
}

QString ratios(const std::vector<double>& ours, const std::vector<double>& bare) {
    QStringList out;
    for (double p : {0.5, 0.95, 0.99, 1.0})
        out << QString::asprintf("%.2f", percentile(ours, p) / percentile(bare, p));
    return out.join('/');
}

long over(const std::vector<double>& values, double ms) {
    return std::count_if(values.begin(), values.end(), [ms](double v) { return v > ms; });
}

QString cpuModel() {
    QFile info(QStringLiteral("/proc/cpuinfo"));
    if (!info.open(QIODevice::ReadOnly)) return QStringLiteral("unknown");
    for (const QByteArray& line : info.readAll().split('\n')) {
        if (line.startsWith("model name"))
            return QString::fromUtf8(line.mid(line.indexOf(':') + 1).trimmed());
    }
    return QStringLiteral("unknown");
}

}  // namespace

int frameChild(const QString& which, const QString& motion, const QString& content) {
    // Both draw in the same bundled fonts; the menu's text at twice its size.
    app::useBundledFonts(motion == "menu" ? 2.0 : 1.0);
    if (motion == "start") return which == "guide" ? guideStartChild() : bareStartChild();
    return which == "guide" ? guideChild(motion, content) : bareChild(motion, content);
}

int frameBench(int core, const QStringList& only) {
    const auto chosen = [&only](const char* motion) {
        return only.isEmpty() || only.contains(QLatin1String(motion));
    };
    QTemporaryDir dir;
    std::vector<const char*> motions;
    std::vector<std::pair<Run, Run>> runs;
    for (const char* motion : kMotions) {
        if (!chosen(motion)) continue;
        motions.push_back(motion);
        const QString content = dir.filePath(QStringLiteral("%1.qml").arg(motion));
        Run ours = runChild("guide", motion, content);
        Run bare = runChild("bare", motion, content);
        runs.emplace_back(std::move(ours), std::move(bare));
    }
    std::printf("frames, %s, CPU \"%s\", core %d, renderer %s, QPA %s\n",
                qPrintable(QDateTime::currentDateTimeUtc().toString(Qt::ISODate)),
                qPrintable(cpuModel()), core,
                runs.empty() ? "-" : qPrintable(runs.front().first.renderer),
                qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("%-6s %-5s %6s %26s %26s %6s %6s\n", "motion", "kind", "frames",
                "CPU/frame p50/p95/p99/max", "interval p50/p95/p99/max", ">8ms", "CPU %");
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const auto& [ours, bare] = runs[i];
        for (const auto* run : {&ours, &bare}) {
            std::printf("%-6s %-5s %6zu %26s %26s %6ld %6.1f\n", motions[i],
                        run == &ours ? "guide" : "bare", run->cpu.size(),
                        qPrintable(quartet(run->cpu)), qPrintable(quartet(run->interval)),
                        over(run->cpu, 8.0),
                        run->spanMs > 0 ? 100.0 * run->spanCpuMs / run->spanMs : 0.0);
        }
        std::printf("%-6s %-5s %6.2f %26s %26s %6s %6.2f\n", motions[i], "ratio",
                    bare.cpu.empty() ? 0.0 : double(ours.cpu.size()) / double(bare.cpu.size()),
                    qPrintable(ratios(ours.cpu, bare.cpu)),
                    qPrintable(ratios(ours.interval, bare.interval)), "",
                    bare.spanCpuMs > 0
                        ? (ours.spanCpuMs / ours.spanMs) / (bare.spanCpuMs / bare.spanMs)
                        : 0.0);
    }
    if (!chosen("start")) return 0;
    std::vector<double> ours, oursCpu, bare, bareCpu;
    for (int i = 0; i < kStarts; ++i) {
        for (const bool guide : {true, false}) {
            const Start start = runStart(guide ? "guide" : "bare");
            if (start.ms <= 0) continue;
            (guide ? ours : bare).push_back(start.ms);
            (guide ? oursCpu : bareCpu).push_back(start.cpuMs);
        }
    }
    std::printf(
        "\nstart to the first frame (%s), %d starts of each, alternating: time "
        "p50/min/max, CPU p50/min/max\n",
        qPrintable(kFirstScene), kStarts);
    for (const auto& [kind, time, cpu] :
         {std::tuple{"guide", &ours, &oursCpu}, std::tuple{"bare", &bare, &bareCpu}}) {
        std::printf("start  %-5s %6zu %8.1f/%.1f/%.1f ms %8.1f/%.1f/%.1f ms\n", kind, time->size(),
                    percentile(*time, 0.5), percentile(*time, 0), percentile(*time, 1),
                    percentile(*cpu, 0.5), percentile(*cpu, 0), percentile(*cpu, 1));
    }
    std::printf("start  ratio %6s %8.2f %23.2f\n", "",
                percentile(ours, 0.5) / percentile(bare, 0.5),
                percentile(oursCpu, 0.5) / percentile(bareCpu, 0.5));
    return 0;
}
