#include "devtools/soak.h"
#include "devtools/wait.h"

#include <QCoreApplication>
#include <mutex>
#include <random>

namespace devtools {

using namespace platform;
using namespace platform::qt;

namespace {

// Qt calls the message handler from whichever thread logs, GStreamer's among them.
std::mutex warningMutex;
QStringList* warningSink = nullptr;
QtMessageHandler previousHandler = nullptr;

void recordWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    std::lock_guard lock(warningMutex);
    if (warningSink && type != QtDebugMsg && type != QtInfoMsg) {
        warningSink->append(QStringLiteral("%1: %2").arg(
            QString::fromUtf8(context.category ? context.category : "default"), message));
    }
    if (previousHandler) previousHandler(type, context, message);
}

// Keeps the warnings of the soak in its report for as long as it runs.
class WarningRecorder {
  public:
    explicit WarningRecorder(QStringList& sink) {
        std::lock_guard lock(warningMutex);
        warningSink = &sink;
        previousHandler = qInstallMessageHandler(recordWarning);
    }
    ~WarningRecorder() {
        qInstallMessageHandler(previousHandler);
        std::lock_guard lock(warningMutex);
        warningSink = nullptr;
    }
    WarningRecorder(const WarningRecorder&) = delete;
    WarningRecorder& operator=(const WarningRecorder&) = delete;
};

}  // namespace

SoakReport soak(Session& session, long long actions, std::uint64_t seed,
                const SoakProgress& progress) {
    SoakReport report;
    WarningRecorder recorder(report.warnings);
    SceneHost& host = session.host();
    std::mt19937_64 random(seed);
    auto below = [&](std::size_t n) {
        return static_cast<std::size_t>(
            std::uniform_int_distribution<std::size_t>(0, n - 1)(random));
    };
    const QStringList& catalogue = session.directory().catalogue;
    constexpr double kWaits[] = {0.1, 0.5, 1.0, 2.0, 3.0, 5.0};

    session.start();
    int builds = host.builds();
    auto countSwitch = [&] {
        if (host.builds() == builds) return;
        builds = host.builds();
        ++report.switches;
        ++report.visits[host.sceneName()];
    };
    ++report.visits[host.sceneName()];

    while (report.actions < actions) {
        const std::size_t roll = below(100);
        if (roll < 80) {
            host.settle();
            std::vector<TapControl*> shown;
            for (TapControl* control : host.controls()) {
                if (control->isVisible()) shown.push_back(control);
            }
            if (!shown.empty() && session.tap(shown[below(shown.size())])) ++report.taps;
        } else if (roll < 90) {
            waitSeconds(session, kWaits[below(std::size(kWaits))]);
        } else if (roll < 97) {
            if (!session.backKeys().back())
                session.start();  // the app would close; the visitor opens it again
            host.performPendingSwitch();
        } else {
            session.requestOpen(catalogue[static_cast<qsizetype>(below(catalogue.size()))]);
        }
        countSwitch();
        // Let posted events, bindings and frames catch up, as the event loop would.
        // The soak runs outside any event loop, where Qt defers a deleteLater() made
        // outside an event (a back key, a timed step) until a loop runs: the items that
        // an overlay makes while it is shown (a picture viewer's stage and its decoded
        // pictures) would pile up. The event loop deletes them between two events.
        // Deleting what a Repeater made can defer the deletion of what a Repeater inside
        // it made (a viewer's steps, inside what the viewer shows; an emergency entry's
        // calls, inside the entry, inside the sheet): a pass for each level deletes
        // those, as the loop's next turns would.
        QCoreApplication::processEvents();
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ++report.actions;
        if (progress) progress(report);
    }
    return report;
}

}  // namespace devtools
