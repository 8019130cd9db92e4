#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <tuple>

#include "devtools/wait.h"
#include "platform/narrator.h"
#include "standins/silent_speaker.h"
#include "test_support.h"

using platform::qt::ListenAction;
using platform::qt::Session;
using platform::qt::TapControl;
using standins::SilentSpeaker;
using ui_test::accessible;
using ui_test::control;
using ui_test::listening;
using ui_test::makeSession;
using ui_test::openTopic;
using ui_test::shownListen;

namespace {

// Longer than the silent speaker takes for the longest topic.
constexpr double kWholeTopic = 400;

SilentSpeaker& speakerOf(Session& s) {
    return dynamic_cast<SilentSpeaker&>(s.speaker());
}

// What the page's controller put in the topic's text slots, as the class named them.
std::vector<std::string> slotTexts(Session& s, const QStringList& slotNames) {
    std::vector<std::string> texts;
    const platform::qt::BoundController& page = s.host().controllers().front();
    for (const QString& slot : slotNames) {
        for (std::size_t i = 0; i < page.cls->fields.size(); ++i) {
            if (page.cls->fields[i].name != slot.toStdString() || !page.fields[i]) continue;
            const auto* text = dynamic_cast<platform::TextElement*>(page.fields[i]->elements[0]);
            if (text && !text->text().empty()) texts.push_back(text->text());
        }
    }
    return texts;
}

}  // namespace

// Each topic of every page reads its title and its texts as shown, in the page's
// language: "…EN" pages in English, "…My" in Malay, "…Th" in Thai.
TEST(Listen, EveryTopicOfEveryPageReadsItsShownTextsInThePagesLanguage) {
    auto s = makeSession();
    const QRegularExpression pageName(QStringLiteral("^(Ai|Phu)\\d_.*(EN|My|Th)$"));
    const std::map<QString, std::string> languages{{"EN", "en"}, {"My", "ms"}, {"Th", "th"}};
    int pages = 0;
    for (const QString& scene : s->directory().catalogue) {
        const auto match = pageName.match(scene);
        if (!match.hasMatch()) continue;
        ++pages;
        ASSERT_TRUE(s->host().open(scene));
        const QVariantList topics = s->host().controllers().front().declaration->textOperations();
        ASSERT_FALSE(topics.isEmpty()) << qPrintable(scene);
        for (const QVariant& entry : topics) {
            const QVariantMap topic = entry.toMap();
            const QString operation = topic.value("operation").toString();
            SCOPED_TRACE(qPrintable(scene + " " + operation));
            ASSERT_TRUE(s->host().open(scene));
            TapControl* opener = control(*s, operation);
            ASSERT_NE(opener, nullptr);
            ASSERT_TRUE(s->tap(opener));
            TapControl* listen = shownListen(*s);
            ASSERT_NE(listen, nullptr) << "the open topic has a Listen control";
            const std::size_t before = speakerOf(*s).said().size();
            ASSERT_TRUE(s->tap(listen));
            EXPECT_TRUE(listening(listen)->speaking());
            // The topic's title is its caption in the list.
            std::vector<std::string> shown{accessible(opener, "name").toStdString()};
            for (const std::string& text : slotTexts(*s, topic.value("slots").toStringList()))
                shown.push_back(text);
            // It reads them a part at a time, to their end.
            devtools::waitSeconds(*s, kWholeTopic);
            EXPECT_FALSE(listening(listen)->speaking());
            const auto& said = speakerOf(*s).said();
            std::string read;
            for (std::size_t i = before; i < said.size(); ++i)
                read += (read.empty() ? "" : " ") + said[i];
            EXPECT_EQ(read, platform::spokenText(shown));
            EXPECT_EQ(speakerOf(*s).lastLanguage(), languages.at(match.captured(2)));
        }
    }
    EXPECT_EQ(pages, 36);
}

TEST(Listen, ASecondTapOrLeavingTheTopicStopsTheVoice) {
    struct Case {
        const char* leaveBy;  // what the visitor does while the topic is read
        bool stops;
    };
    const Case cases[] = {
        {"listen", true},      // its own second tap
        {"open", true},        // back to the topic list
        {"gotoMainEN", true},  // another scene
        {"nothing", false},    // time passes, but not as long as the reading
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leaveBy);
        auto s = openTopic("Ai1_NatureEN");
        TapControl* listen = shownListen(*s);
        ASSERT_NE(listen, nullptr);
        ASSERT_TRUE(s->tap(listen));
        ASSERT_TRUE(speakerOf(*s).speaking());
        const QString leave = c.leaveBy;
        if (leave == "listen") {
            s->tap(listen);
        } else if (leave != "nothing") {
            s->tap(control(*s, leave, true));
            devtools::waitSeconds(*s, 0);
        }
        devtools::waitSeconds(*s, 1);
        EXPECT_EQ(speakerOf(*s).speaking(), !c.stops);
    }
}

TEST(Listen, TheReadingEndsByItselfAndTheControlSaysSo) {
    auto s = openTopic("Phu1_NatureMy");
    TapControl* listen = shownListen(*s);
    ASSERT_TRUE(s->tap(listen));
    EXPECT_EQ(accessible(listen, "name"), "Berhenti membaca");
    devtools::waitSeconds(*s, kWholeTopic);
    EXPECT_FALSE(listening(listen)->speaking());
    EXPECT_EQ(accessible(listen, "name"), "Dengar topik ini");
}

TEST(Listen, WithoutAVoiceForTheLanguageItSaysSoInThatLanguage) {
    // Each with where the device's voices are set up.
    const std::tuple<const char*, QString, QString> cases[] = {
        {"Ai2_CulturalEN", "No English voice is installed on this device.",
         "A voice for reading aloud can be added in the device's text-to-speech settings."},
        {"Ai2_CulturalMy", "Tiada suara bahasa Melayu yang dipasang pada peranti ini.",
         "Suara untuk bacaan boleh ditambah dalam tetapan teks ke pertuturan pada peranti."},
        {"Ai2_CulturalTh", "อุปกรณ์นี้ไม่มีเสียงอ่านภาษาไทย",
         "เพิ่มเสียงอ่านได้ในการตั้งค่าการอ่านออกเสียงข้อความของอุปกรณ์"},
    };
    for (const auto& [page, message, setup] : cases) {
        SCOPED_TRACE(page);
        auto s = openTopic(page);
        speakerOf(*s).setVoices({});
        TapControl* listen = shownListen(*s);
        const QString listenName = accessible(listen, "name");
        ASSERT_TRUE(s->tap(listen));
        // Until the speaker answers it is not said to speak: no Stop, no "Reading aloud".
        EXPECT_FALSE(listening(listen)->speaking());
        EXPECT_EQ(accessible(listen, "name"), listenName);
        devtools::waitSeconds(*s, 0);
        EXPECT_TRUE(listening(listen)->noVoice());
        EXPECT_FALSE(listening(listen)->speaking());
        EXPECT_EQ(accessible(listen, "description"), message + " " + setup);
        // The note is shown, not only told to a screen reader.
        int shown = 0;
        for (QQuickItem* item : ui_test::shownItems(s->window().contentItem(), "QQuickText"))
            shown += item->property("text").toString() == message ||
                     item->property("text").toString() == setup;
        EXPECT_EQ(shown, 2);
        // Leaving the topic takes the note away with it.
        const platform::Narrator::Reader reader = listening(listen)->reader();
        s->tap(control(*s, "open", true));
        EXPECT_EQ(s->narrator().stateOf(reader), platform::Narrator::State::Idle);
    }
}

TEST(Listen, TheKeyboardStartsAndStopsIt) {
    auto s = openTopic("Ai4_ActivityTh");
    TapControl* listen = shownListen(*s);
    for (int i = 0; i < 8 && s->window().activeFocusItem() != listen; ++i) s->pressKey(Qt::Key_Tab);
    ASSERT_EQ(s->window().activeFocusItem(), listen) << "Tab reaches the Listen control";
    EXPECT_TRUE(listen->focusVisible());
    s->pressKey(Qt::Key_Space);
    EXPECT_TRUE(listening(listen)->speaking());
    s->pressKey(Qt::Key_Return);
    EXPECT_FALSE(listening(listen)->speaking());
}

// A screen reader speaks for each control that focus moves to: the guide's voice
// makes way for it. Without one, moving focus leaves the reading alone.
TEST(Listen, FocusMovingOnStopsTheVoiceOnlyWhileAScreenReaderSpeaks) {
    for (const bool reader : {true, false}) {
        SCOPED_TRACE(reader ? "screen reader" : "no screen reader");
        auto s = openTopic("Phu5_ServiceEN");
        s->overrideScreenReaderActive(reader);
        TapControl* listen = shownListen(*s);
        listen->forceActiveFocus();
        s->pressKey(Qt::Key_Space);
        ASSERT_TRUE(listening(listen)->speaking());
        s->pressKey(Qt::Key_Tab);
        ASSERT_NE(s->window().activeFocusItem(), listen);
        EXPECT_EQ(speakerOf(*s).speaking(), !reader);
    }
}
