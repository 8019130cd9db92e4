#include "devtools/tour.h"
#include "devtools/wait.h"

#include <QCoreApplication>
#include <QDir>
#include <QQuickItem>

#include "devtools/crawl.h"
#include "devtools/search_shots.h"
#include "platform/qt/listen_action.h"
#include "platform/qt/player_action.h"
#include "standins/silent_speaker.h"

namespace devtools {

using namespace platform;
using namespace platform::qt;

namespace {

// The first shown list under `item` that scrolls down by more than a band's height.
QQuickItem* firstScrollingList(QQuickItem* item) {
    if (!item->isVisible()) return nullptr;
    if (item->inherits("QQuickFlickable") &&
        item->property("contentHeight").toReal() > item->height() + 112)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = firstScrollingList(child)) return found;
    }
    return nullptr;
}

}  // namespace

QStringList writeTour(Session& session, const QString& dir) {
    QDir().mkpath(dir);
    QStringList written;
    const QStringList& catalogue = session.directory().catalogue;
    auto shoot = [&](qsizetype sceneIndex, const QString& label) {
        const QString file = QDir(dir).filePath(QStringLiteral("%1_%2%3.png")
                                                    .arg(sceneIndex, 2, 10, QLatin1Char('0'))
                                                    .arg(catalogue[sceneIndex], label));
        if (session.grab().save(file, "PNG")) written << file;
    };
    for (qsizetype i = 0; i < catalogue.size(); ++i) {
        QStringList labels;
        walkScene(
            session, catalogue[i], 2,
            [&](const TapPath& path) {
                QString label = path.label.isEmpty() ? QString() : "--" + path.label;
                if (labels.contains(label)) label += QStringLiteral("-%1").arg(labels.size());
                labels << label;
                shoot(i, label);
            },
            [](const TapPath&, const QString&) {});
    }
    // The menus' search with results and with none, and the emergency numbers.
    shootSearches(session, [&](const QString& scene, const QString& label) {
        shoot(catalogue.indexOf(scene), label);
    });
    // Each scene that scrolls, scrolled halfway: its header folded into its band.
    for (qsizetype i = 0; i < catalogue.size(); ++i) {
        if (!session.host().open(catalogue[i])) continue;
        session.host().settle();
        QQuickItem* list = firstScrollingList(session.host().root());
        if (list == nullptr) continue;
        const qreal reach = list->property("contentHeight").toReal() - list->height();
        list->setProperty("contentY", reach / 2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        session.host().settle();
        shoot(i, QStringLiteral("--scrolled"));
    }
    // Each scene as a keyboard user first sees it: one Tab on, with the focus mark.
    // Last, because from the first key on controls mark their focus until a tap.
    for (qsizetype i = 0; i < catalogue.size(); ++i) {
        if (!session.host().open(catalogue[i])) continue;
        session.pressKey(Qt::Key_Tab);
        shoot(i, QStringLiteral("--Tab"));
    }
    // A topic where the device has no voice for the page's language, in each language.
    if (auto* speaker = dynamic_cast<standins::SilentSpeaker*>(&session.speaker())) {
        speaker->setVoices({});
        for (const char* page : {"Ai1_NatureEN", "Ai1_NatureMy", "Ai1_NatureTh"}) {
            const qsizetype i = catalogue.indexOf(page);
            if (i < 0 || !openTopic(session, page)) continue;
            for (TapControl* c : session.host().controls()) {
                if (qobject_cast<ListenAction*>(c->action()) && c->isVisible()) session.tap(c);
            }
            waitSeconds(session, 0);
            shoot(i, QStringLiteral("--noVoice"));
        }
        speaker->setVoices(standins::SilentSpeaker::kVoices);
    }
    // The players: the film's, beside its titles and full screen, and the reading
    // voice's, paused on its second part, in each language.
    auto shownStep = [&](const QString& name) -> TapControl* {
        for (TapControl* c : session.host().controls()) {
            auto* step = qobject_cast<PlayerAction*>(c->action());
            if (step && step->name() == name && c->isVisible()) return c;
        }
        return nullptr;
    };
    for (const char* menu : {"Main_EN", "Main_My", "Main_TH"}) {
        const qsizetype i = catalogue.indexOf(menu);
        if (i < 0 || !session.host().open(menu)) continue;
        for (TapControl* c : session.host().controls()) {
            if (c->operation() == QLatin1String("OpenVDO") && c->isVisible()) session.tap(c);
        }
        waitSeconds(session, 0);
        shoot(i, QStringLiteral("--film"));
        if (TapControl* full = shownStep(QStringLiteral("fullScreen"))) {
            session.tap(full);
            waitSeconds(session, 0);
            shoot(i, QStringLiteral("--filmFullScreen"));
        }
    }
    for (const char* page : {"Ai1_NatureEN", "Ai1_NatureMy", "Ai1_NatureTh"}) {
        const qsizetype i = catalogue.indexOf(page);
        if (i < 0 || !openTopic(session, page)) continue;
        for (TapControl* c : session.host().controls()) {
            if (qobject_cast<ListenAction*>(c->action()) && c->isVisible()) {
                session.tap(c);
                break;
            }
        }
        waitSeconds(session, 0);
        if (TapControl* on = shownStep(QStringLiteral("partOn"))) session.tap(on);
        if (TapControl* pause = shownStep(QStringLiteral("pauseResume"))) session.tap(pause);
        shoot(i, QStringLiteral("--reading"));
        if (TapControl* pause = shownStep(QStringLiteral("pauseResume"))) session.tap(pause);
    }
    return written;
}

}  // namespace devtools
