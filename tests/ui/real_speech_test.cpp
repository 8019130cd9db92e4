// Reading aloud through the real speech engine: speech-dispatcher with eSpeak NG,
// started here on a socket of its own (tools/speech-server.sh), its sound sent to
// libao's null output.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include "app/scene_directory.h"
#include "test_support.h"

using platform::qt::ListenAction;
using platform::qt::Session;
using platform::qt::TapControl;
using ui_test::control;
using ui_test::listening;
using ui_test::shownListen;

namespace {

class SpeechServer {
  public:
    // Starts the server; false, with the reason in `error`, where it does not listen.
    bool start(QString& error) {
        if (!dir_.isValid()) return error = "no temporary folder", false;
        socket_ = dir_.filePath("speechd.sock");
        process_.setStandardOutputFile(QProcess::nullDevice());
        // It ends by itself a minute after its last client, should this test die.
        process_.start("bash", {GUIDE_SPEECH_SERVER, "--idle", "60", dir_.path()});
        if (!process_.waitForStarted(5000)) return error = process_.errorString(), false;
        QDeadlineTimer deadline(10000);
        while (!QFile::exists(socket_) && !deadline.hasExpired()) {
            if (process_.state() != QProcess::Running)
                return error = "it stopped (see its log in " + dir_.filePath("log") + ")", false;
            QThread::msleep(20);
        }
        return QFile::exists(socket_) || (error = "it made no socket", false);
    }
    QString address() const { return "unix_socket:" + socket_; }
    ~SpeechServer() {
        process_.terminate();
        if (!process_.waitForFinished(3000)) process_.kill();
        process_.waitForFinished(1000);
    }

  private:
    QTemporaryDir dir_;
    QProcess process_;
    QString socket_;
};

// A session on real time, so on the platform's speech engine, on the given server.
std::unique_ptr<Session> realSession(const QString& address) {
    qputenv("SPEECHD_ADDRESS", address.toUtf8());
    auto session = std::make_unique<Session>(ui_test::testClasses(), guideScenes(),
                                             platform::qt::platformDevices());
    session->window().show();
    return session;
}

// Runs the event loop until the control's state changes so that `done` holds, or
// `seconds` pass.
bool waitFor(TapControl* listen, const std::function<bool()>& done, int seconds) {
    QEventLoop loop;
    QObject::connect(listening(listen), &ListenAction::listenStateChanged, &loop, [&] {
        if (done()) loop.quit();
    });
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    if (!done()) loop.exec();
    return done();
}

}  // namespace

// A page of each language, of both areas, has its last topic (most often the one with
// addresses and numbers) read to its end by the engine's voice for that language: an
// end comes only after the engine said it had begun to speak. (Every topic of every page
// reaches the speaker as shown: the silent speaker's tests.)
TEST(RealSpeech, APageOfEachLanguageIsReadToTheEnd) {
    SpeechServer server;
    QString error;
    ASSERT_TRUE(server.start(error)) << "speech-dispatcher: " << qPrintable(error);
    auto s = realSession(server.address());
    const struct {
        const char* scene;
        const char* language;
    } pages[] = {{"Ai5_ServiceEN", "en"}, {"Phu2_CulturalMy", "ms"}, {"Phu6_preparationTh", "th"}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.scene);
        ASSERT_TRUE(s->host().open(page.scene));
        const QVariantList topics = s->host().controllers().front().declaration->textOperations();
        ASSERT_TRUE(s->tap(control(*s, topics.back().toMap().value("operation").toString())));
        TapControl* listen = shownListen(*s);
        ASSERT_NE(listen, nullptr);
        EXPECT_EQ(listening(listen)->language(), page.language);
        ASSERT_TRUE(s->tap(listen));
        // It is said to speak once the engine does: the first reading also opens the
        // engine, which lists every voice.
        EXPECT_TRUE(waitFor(
            listen, [&] { return !listening(listen)->starting(); }, 30));
        EXPECT_TRUE(waitFor(
            listen, [&] { return !listening(listen)->speaking(); }, 30));
        EXPECT_FALSE(listening(listen)->noVoice())
            << "the engine has no voice for " << qPrintable(listening(listen)->language());
    }
}

// Where the engine cannot be reached, the visitor is told there is no voice.
TEST(RealSpeech, AnEngineThatCannotBeReachedHasNoVoice) {
    QTemporaryDir dir;
    auto s = realSession("unix_socket:" + dir.filePath("none.sock"));
    ASSERT_TRUE(s->host().open("Ai1_NatureTh"));
    const QVariantList topics = s->host().controllers().front().declaration->textOperations();
    ASSERT_TRUE(s->tap(control(*s, topics.front().toMap().value("operation").toString())));
    TapControl* listen = shownListen(*s);
    ASSERT_TRUE(s->tap(listen));
    EXPECT_TRUE(waitFor(
        listen, [&] { return listening(listen)->noVoice(); }, 30));
}

// The engine's voice pauses and resumes a topic (where it cannot hold it, the part is
// read again), and goes on by part to the topic's end.
TEST(RealSpeech, ATopicPausesResumesAndGoesOnByPart) {
    SpeechServer server;
    QString error;
    ASSERT_TRUE(server.start(error)) << "speech-dispatcher: " << qPrintable(error);
    auto s = realSession(server.address());
    ASSERT_TRUE(s->host().open("Ai1_NatureEN"));
    const QVariantList topics = s->host().controllers().front().declaration->textOperations();
    ASSERT_TRUE(s->tap(control(*s, topics.front().toMap().value("operation").toString())));
    TapControl* listen = shownListen(*s);
    ASSERT_NE(listen, nullptr);
    ListenAction* reading = listening(listen);
    ASSERT_TRUE(s->tap(listen));
    ASSERT_TRUE(waitFor(
        listen, [&] { return reading->speaking(); }, 30));
    EXPECT_EQ(reading->part(), 1);
    EXPECT_EQ(reading->parts(), 3);

    reading->pauseResume();
    EXPECT_TRUE(reading->paused());
    // Held: the reading does not end while paused.
    EXPECT_FALSE(waitFor(
        listen, [&] { return !reading->paused(); }, 2));
    reading->pauseResume();
    EXPECT_TRUE(reading->speaking());

    reading->step(1);
    EXPECT_EQ(reading->part(), 2);
    EXPECT_TRUE(waitFor(
        listen, [&] { return reading->part() == 3; }, 60))
        << "the engine's end of a part goes on to the next";
    EXPECT_TRUE(waitFor(
        listen, [&] { return !reading->speaking(); }, 60));
    EXPECT_FALSE(reading->noVoice());
}
