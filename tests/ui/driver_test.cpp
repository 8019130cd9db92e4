#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace {

// The driver as a separate process, one command and one answer a line.
class DriverProcess {
  public:
    DriverProcess() {
        process_.setProgram(QStringLiteral(GUIDE_BINARY));
        process_.setArguments({"--driver", "--virtual-clock"});
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.start();
        started_ = process_.waitForStarted(10000);
    }
    ~DriverProcess() {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(10000)) process_.kill();
    }
    bool started() const { return started_; }

    QByteArray raw(const QByteArray& command) {
        process_.write(command + '\n');
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(20000)) return {};
        }
        return process_.readLine().trimmed();
    }
    QJsonObject send(const QByteArray& command) {
        return QJsonDocument::fromJson(raw(command)).object();
    }

  private:
    QProcess process_;
    bool started_ = false;
};

}  // namespace

TEST(Driver, AnswersEachCommandWithOneJsonLine) {
    DriverProcess driver;
    ASSERT_TRUE(driver.started());

    auto before = driver.send("scenes");
    EXPECT_TRUE(before["ok"].toBool());
    EXPECT_TRUE(before["scene"].isNull());
    EXPECT_EQ(before["catalogue"].toArray().size(), 46);

    EXPECT_EQ(driver.send("start")["scene"].toString(), "Splash");
    auto menu = driver.send("wait 7");
    EXPECT_EQ(menu["scene"].toString(), "Main_EN");
    EXPECT_EQ(menu["builds"].toInt(), 2);

    // Fields come in their class's declaration order, not sorted.
    QStringList fieldNames;
    QJsonObject closeButton;
    for (const auto& controller : driver.send("state")["controllers"].toArray()) {
        for (const auto& value : controller.toObject()["fields"].toArray()) {
            const auto field = value.toObject();
            fieldNames << field["name"].toString();
            if (field["name"] == "btclose") closeButton = field["value"].toObject();
        }
    }
    EXPECT_LT(fieldNames.indexOf("panel"), fieldNames.indexOf("btclose"))
        << fieldNames.join(' ').toStdString();
    EXPECT_GE(fieldNames.indexOf("panel"), 0);
    EXPECT_EQ(closeButton, (QJsonObject{{"active", true}, {"shown", true}}));

    // A hidden control cannot be tapped; a shown one can.
    int hidden = -1, language = -1;
    for (const auto& value : driver.send("controls")["controls"].toArray()) {
        const auto control = value.toObject();
        if (control["operation"] == "En") hidden = control["id"].toInt();
        if (control["operation"] == "openLanguage") language = control["id"].toInt();
    }
    ASSERT_GE(hidden, 0);
    ASSERT_GE(language, 0);
    EXPECT_FALSE(driver.send("tap " + QByteArray::number(hidden))["ok"].toBool());
    EXPECT_TRUE(driver.send("tap " + QByteArray::number(language))["ok"].toBool());
    EXPECT_TRUE(driver.send("tap " + QByteArray::number(hidden))["ok"].toBool());
    EXPECT_EQ(driver.send("state")["scene"].toString(), "Main_EN");
    EXPECT_EQ(driver.send("state")["builds"].toInt(), 3);

    auto unknown = driver.send("open Nowhere");
    EXPECT_FALSE(unknown["ok"].toBool());
    EXPECT_FALSE(unknown["error"].toString().isEmpty());
    EXPECT_FALSE(driver.send("frobnicate")["ok"].toBool());
    EXPECT_EQ(driver.send("call ButtonControl goToPhuMainMy")["scene"].toString(), "PhuMainMy");
    EXPECT_TRUE(driver.send("quit")["ok"].toBool());
}

// A wait the timer cannot hold, or no number at all, is refused and the driver
// goes on answering.
TEST(Driver, RefusesWaitsItCannotKeep) {
    DriverProcess driver;
    ASSERT_TRUE(driver.started());
    EXPECT_EQ(driver.send("start")["scene"].toString(), "Splash");
    for (const char* wait : {"wait 3000000", "wait nan", "wait inf", "wait -1", "wait soon"}) {
        const auto answer = driver.send(wait);
        EXPECT_FALSE(answer["ok"].toBool()) << wait;
        EXPECT_FALSE(answer["error"].toString().isEmpty()) << wait;
    }
    // None of them moved the clock: the splash is still up until a real wait.
    EXPECT_EQ(driver.send("state")["scene"].toString(), "Splash");
    EXPECT_EQ(driver.send("wait 7")["scene"].toString(), "Main_EN");
}

// The phone's back key on the main menu would close the app: the driver says so, as
// its back command does, and goes on answering until it is told to quit.
TEST(Driver, TheBackKeyThatWouldLeaveTheAppLeavesTheDriverUp) {
    DriverProcess driver;
    ASSERT_TRUE(driver.started());
    driver.send("start");
    EXPECT_EQ(driver.send("wait 9")["scene"].toString(), "Main_EN");
    const auto back = driver.send("key Back");
    EXPECT_TRUE(back["ok"].toBool());
    EXPECT_TRUE(back["left"].toBool());
    EXPECT_TRUE(driver.send("controls")["ok"].toBool()) << "the driver is still up";
    EXPECT_TRUE(driver.send("back")["left"].toBool());
    // Where there is somewhere to go back to, the key goes there.
    driver.send("open AiMainEN");
    const auto home = driver.send("key Back");
    EXPECT_FALSE(home["left"].toBool());
    EXPECT_EQ(home["scene"].toString(), "Main_EN");
    EXPECT_TRUE(driver.send("quit")["ok"].toBool());
}

// A screenshot that cannot be written is refused, and the driver goes on.
TEST(Driver, AScreenshotItCannotWriteIsRefused) {
    DriverProcess driver;
    ASSERT_TRUE(driver.started());
    driver.send("start");
    for (const char* path : {"/dev/full", "/nonexistent/folder/shot.png"}) {
        const auto answer = driver.send(QByteArray("shot ") + path);
        EXPECT_FALSE(answer["ok"].toBool()) << path;
        EXPECT_EQ(answer["error"].toString(), QStringLiteral("cannot write ") + path);
    }
    EXPECT_EQ(driver.send("state")["scene"].toString(), "Splash");
}

// Every line gets its one answer, so that a client waiting for one never hangs: a line
// of white space is an empty command.
TEST(Driver, AnswersEveryLine) {
    DriverProcess driver;
    ASSERT_TRUE(driver.started());
    for (const char* line : {"", " ", "\t", "  \t  ", "\r", "\v"}) {
        const auto answer = driver.send(line);
        EXPECT_FALSE(answer["ok"].toBool()) << '"' << line << '"';
        EXPECT_EQ(answer["error"].toString(), "empty command") << '"' << line << '"';
    }
    EXPECT_TRUE(driver.send("  scenes  ")["ok"].toBool());

    // The input's last line, without a line break before its end.
    QProcess last;
    last.start(QStringLiteral(GUIDE_BINARY), {"--driver", "--virtual-clock"});
    ASSERT_TRUE(last.waitForStarted(10000));
    last.write("scenes\nstart");
    last.closeWriteChannel();
    ASSERT_TRUE(last.waitForFinished(20000));
    const QList<QByteArray> answers = last.readAllStandardOutput().trimmed().split('\n');
    ASSERT_EQ(answers.size(), 2);
    EXPECT_EQ(QJsonDocument::fromJson(answers[1]).object()["scene"].toString(), "Splash");
}

// The file system would take a path only up to a NUL in it: such a path is refused,
// and nothing is written at the part before it.
TEST(Driver, APathWithANulIsRefused) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    DriverProcess driver;
    ASSERT_TRUE(driver.started());
    driver.send("start");
    const QByteArray cut = QFile::encodeName(folder.filePath("shot"));
    const QByteArray fixture = GUIDE_FIXTURES "/MissingElement.qml";
    for (const QByteArray& line :
         {"shot " + cut + QByteArray(1, '\0') + ".png",
          "load " + fixture + QByteArray(1, '\0') + "x",
          "load " + fixture.left(fixture.size() - 4) + QByteArray(1, '\0') + ".qml"}) {
        const auto answer = driver.send(line);
        EXPECT_FALSE(answer["ok"].toBool()) << line.constData();
        EXPECT_EQ(answer["error"].toString(), "a path cannot hold a NUL character");
    }
    EXPECT_FALSE(QFile::exists(folder.filePath("shot")));
    EXPECT_EQ(driver.send("state")["scene"].toString(), "Splash");
}

// `type` types its text as it stands, white space included: what follows the one space
// after the command.
TEST(Driver, TypesTheTextAsItStands) {
    DriverProcess driver;
    ASSERT_TRUE(driver.started());
    driver.send("start");
    EXPECT_EQ(driver.send("wait 7")["scene"].toString(), "Main_EN");
    int search = -1;
    for (const auto& value : driver.send("controls")["controls"].toArray()) {
        if (value.toObject()["name"] == "Search") search = value.toObject()["id"].toInt();
    }
    ASSERT_GE(search, 0);
    ASSERT_TRUE(driver.send("tap " + QByteArray::number(search))["ok"].toBool());
    EXPECT_EQ(driver.send("type  two  words ")["text"].toString().toStdString(), " two  words ");
    EXPECT_EQ(driver.send("type  ")["text"].toString().toStdString(), " two  words  ");
}
