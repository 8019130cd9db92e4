#include <gtest/gtest.h>

#include <QQuickItem>

#include "app/drawn_text_qml.h"
#include "pages/text_layout.h"
#include "test_support.h"

using platform::qt::Session;
using platform::qt::TapControl;
using ui_test::accessible;

namespace {

// The shown control of the open topic's panel for a gallery operation, or null.
TapControl* shownPicture(Session& s) {
    for (TapControl* c : s.host().controls()) {
        if (c->isVisible() && c->operation().startsWith("image")) return c;
    }
    return nullptr;
}

// Which of the page's gallery pictures are shown, by index.
std::vector<int> shownPictures(Session& s) {
    const platform::qt::BoundController& page = s.host().controllers().front();
    std::vector<int> shown;
    for (std::size_t i = 0; i < page.cls->fields.size(); ++i) {
        if (page.cls->fields[i].name != "image" || !page.fields[i]) continue;
        const auto& pictures = page.fields[i]->elements;
        for (std::size_t k = 0; k < pictures.size(); ++k) {
            if (pictures[k]->shown()) shown.push_back(static_cast<int>(k));
        }
    }
    return shown;
}

}  // namespace

// The open topic's own picture, tapped or pressed by keyboard, shows that picture of
// the gallery full screen, through the gallery's own operation.
TEST(TopicPanel, ItsPictureOpensTheViewerAtThatPicture) {
    struct Case {
        const char* page;
        int topic;
        QString operation, name;
    };
    const Case cases[] = {
        {"Ai1_NatureEN", 1, "image2", "Picture: Chaloemprakiat Waterfall"},
        {"Phu5_ServiceTh", 3, "image4", ""},
        {"Ai2_CulturalMy", 0, "image1", ""},
    };
    for (const Case& c : cases) {
        for (bool keyboard : {false, true}) {
            SCOPED_TRACE(std::string(c.page) + (keyboard ? " by keyboard" : " by a tap"));
            auto s = ui_test::openTopic(c.page, c.topic);
            TapControl* picture = shownPicture(*s);
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->operation(), c.operation);
            if (!c.name.isEmpty()) {
                EXPECT_EQ(accessible(picture, "name"), c.name);
            }
            EXPECT_TRUE(shownPictures(*s).empty());
            if (keyboard) {
                s->pressKey(Qt::Key_Tab);
                picture->forceActiveFocus(Qt::TabFocusReason);
                s->pressKey(Qt::Key_Return);
            } else {
                ASSERT_TRUE(s->tap(picture));
            }
            EXPECT_EQ(shownPictures(*s), std::vector<int>{c.operation.mid(5).toInt() - 1});
        }
    }
}

// A slot keeps its text byte for byte (its `source` is what the class set); the
// panel draws the text's label line as a label and its body without the empty lines
// around it, and a screen reader reads them as a heading and a paragraph.
TEST(TopicPanel, ASlotKeepsItsTextAndDrawsItsLabelLineApart) {
    struct Case {
        const char* page;
        int topic;
        int slot;  // among the topic's slots
        QString label, bodyStart;
    };
    const Case cases[] = {
        {"Ai1_NatureEN", 0, 0, "Feature", "It’s the wildest"},
        {"Ai1_NatureTh", 1, 2, "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์", "องค์การบริหารส่วนตำบลอัยเยอร์เวง"},
        {"Ai5_ServiceEN", 0, 0, "", "1. Train\r\nDescription: Bangkok - Yala"},
        {"Phu1_NatureMy", 1, 1, "Maklumat pelancongan", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        auto s = ui_test::openTopic(c.page, c.topic);
        const auto texts = ui_test::shownItems(s->window().contentItem(), "QQuickText");
        // The slots are the texts the page's controller set, in order.
        const platform::qt::BoundController& page = s->host().controllers().front();
        std::vector<std::string> set;
        for (std::size_t i = 0; i < page.cls->fields.size(); ++i) {
            if (!page.fields[i] || page.fields[i]->elements.empty()) continue;
            auto* text = dynamic_cast<platform::TextElement*>(page.fields[i]->elements[0]);
            if (text && !text->text().empty() && page.cls->fields[i].name.rfind("text", 0) == 0)
                set.push_back(text->text());
        }
        ASSERT_GT(set.size(), std::size_t(c.slot));
        const std::string& slotText = set[c.slot];
        // The slot's card holds it unchanged; no laid-out copy of it is drawn or hidden.
        QQuickItem* card = nullptr;
        for (QQuickItem* item : ui_test::shownItems(s->window().contentItem(), "QQuickRectangle")) {
            if (item->property("source").toString().toStdString() == slotText) card = item;
        }
        ASSERT_NE(card, nullptr);
        const auto drawnParts = card->property("drawn").value<app::DrawnTextParts>();
        const QString label = drawnParts.label;
        const QString body = drawnParts.body;
        EXPECT_EQ(label, c.label);
        EXPECT_TRUE(body.startsWith(c.bodyStart)) << body.toStdString();
        const pages::DrawnText drawn = pages::drawnText(slotText);
        EXPECT_EQ(body.toStdString(), drawn.body);
        // Drawn, and read by a screen reader as a heading and a paragraph.
        int headings = 0, paragraphs = 0;
        for (QQuickItem* item : texts) {
            if (!card->isAncestorOf(item)) continue;
            const QString shown = item->property("text").toString();
            if (shown == label) {
                ++headings;
                EXPECT_EQ(accessible(item, "name"), label);
            } else if (shown == body) {
                ++paragraphs;
                EXPECT_EQ(accessible(item, "name"), QString(body).replace("\r\n", "\n"));
            } else {
                ADD_FAILURE() << "the card shows a text apart from its parts: "
                              << shown.toStdString();
            }
        }
        EXPECT_EQ(headings, label.isEmpty() ? 0 : 1);
        EXPECT_EQ(paragraphs, 1);
    }
}
