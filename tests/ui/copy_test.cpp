#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "devtools/driver.h"
#include "standins/recorded_clipboard.h"
#include "test_support.h"

using platform::qt::CopyAction;
using platform::qt::Session;
using platform::qt::TapControl;
using standins::RecordedClipboard;
using ui_test::accessible;

namespace {

RecordedClipboard& clipboardOf(Session& s) {
    // The reference cast throws if the session holds another kind of clipboard, which fails the
    // test at once.
    return dynamic_cast<RecordedClipboard&>(s.clipboard());
}

}  // namespace

// A Copy control puts its text on the clipboard byte for byte, says so in its caption
// and to a screen reader, and keeps its width while it does; hidden, it is ready again.
TEST(Copy, ATapPutsTheTextOnTheClipboardAndSaysSo) {
    struct Case {
        std::string text;
        QString name;  // its accessible name, by which the visitor's screen reader finds it
        QString caption, copiedCaption, copiedName;
    };
    const Case cases[] = {
        {"ภูเขาทอง, นราธิวาส", "คัดลอก ภูเขาทอง, นราธิวาส", "คัดลอก", "คัดลอกแล้ว", "คัดลอกแล้ว"},
        {"073-709725", "Copy 073-709725", "Copy 073-709725", "Copied", "Copied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto s = ui_test::makeSession();
        ASSERT_TRUE(s->host().load(ui_test::fixture("CopyControl.qml")));
        ASSERT_EQ(ui_test::shownControls<CopyAction>(*s).size(), 2u);
        TapControl* copy = ui_test::control(*s, c.name, true);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->property("text").toString(), c.caption);
        const QRectF before = copy->mapRectToScene(copy->boundingRect());
        ASSERT_TRUE(s->tap(copy));
        EXPECT_EQ(clipboardOf(*s).copied, std::vector<std::string>{c.text});
        EXPECT_TRUE(ui_test::actionOf<CopyAction>(copy)->copied());
        EXPECT_EQ(copy->property("text").toString(), c.copiedCaption);
        EXPECT_EQ(accessible(copy, "description"), c.copiedName);
        s->host().settle();
        EXPECT_EQ(copy->mapRectToScene(copy->boundingRect()), before);
        copy->setVisible(false);
        copy->setVisible(true);
        EXPECT_FALSE(ui_test::actionOf<CopyAction>(copy)->copied());
        EXPECT_EQ(copy->property("text").toString(), c.caption);
    }
}

// The driver lists a Copy control with what it copies and whether it has.
TEST(Copy, TheDriverListsWhatItCopies) {
    auto s = ui_test::makeSession();
    devtools::Driver driver(*s);
    const auto ask = [&](const QString& line) {
        return QJsonDocument::fromJson(driver.handle(line)).object();
    };
    ASSERT_TRUE(ask("load " + ui_test::fixture("CopyControl.qml"))["ok"].toBool());
    // Only the second control is tapped, so the answer shows one used and one unused control side
    // by side.
    ASSERT_TRUE(ask("tap 1")["ok"].toBool());
    const QJsonArray controls = ask("controls")["controls"].toArray();
    ASSERT_EQ(controls.size(), 2);
    const QJsonObject first = controls[0].toObject(), second = controls[1].toObject();
    EXPECT_EQ(first["operation"].toString(), "copy");
    EXPECT_EQ(first["copies"].toString(), QString::fromUtf8("ภูเขาทอง, นราธิวาส"));
    EXPECT_FALSE(first["copied"].toBool());
    EXPECT_EQ(second["copies"].toString(), "073-709725");
    EXPECT_TRUE(second["copied"].toBool());
}
