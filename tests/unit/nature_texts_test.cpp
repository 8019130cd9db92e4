/*
 * Guards the byte-level shape of the nature pages' texts: headings, line endings, shared constants
 * and odd spacing. A table gives each page's expected headings and its count of distinct
 * constants, and the first two tests walk that table topic by topic. The last test picks out
 * single texts whose spaces or bare line feeds are easily lost in editing. Texts are compared as
 * bytes, so the lengths of the Thai headings are byte counts, not letters.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "pages/content/nature/ai1_nature_en.h"
#include "pages/content/nature/ai1_nature_my.h"
#include "pages/content/nature/ai1_nature_th.h"
#include "pages/content/nature/phu1_nature_en.h"
#include "pages/content/nature/phu1_nature_my.h"
#include "pages/content/nature/phu1_nature_th.h"

using namespace pages::content;
using std::string_view;

namespace {

struct NaturePage {
    const char* cls;
    const pages::Page& page;
    bool ai;
    string_view feature, tourist, contact;  // headings
    // Lower than the number of slots where topics share a constant: the English Ai page has 7
    // topics of 3 slots, 21 in all, and 15 constants.
    std::size_t distinctTexts;              // how many constants the page's slots use
};

const NaturePage kPages[] = {
    {"ControlAi1_NatureEN", ControlAi1_NatureEN::kPage, true, "Feature", "Tourist information",
     "Contact person", 15},
    {"ControlAi1_NatureMy", ControlAi1_NatureMy::kPage, true, "Ciri-ciri", "Maklumat Pelancong",
     "Pejabat perhubungan", 15},
    {"ControlAi1_NatureTh", ControlAi1_NatureTh::kPage, true, "ลักษณะ", "ข้อมูลนักท่องเที่ยว",
     "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์", 17},
    {"ControlPhu1_NatureEN", ControlPhu1_NatureEN::kPage, false, "Feature", "Tourist information",
     "Contact person", 11},
    {"ControlPhu1_NatureMy", ControlPhu1_NatureMy::kPage, false, "Ciri-ciri",
     "Maklumat pelancongan", "Pejabat perhubungan", 11},
    {"ControlPhu1_NatureTH", ControlPhu1_NatureTH::kPage, false, "ลักษณะ", "ข้อมูลนักท่องเที่ยว",
     "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์", 13},
};

// The size check comes first because the subtraction would wrap on a text shorter than the ending.
bool endsWith(string_view text, string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// position counts from 1, slot from 0 in the order feature, tourist, contact. A position of 0
// would wrap to a huge index.
string_view text(const pages::Page& page, std::size_t position, std::size_t slot) {
    return page.topics[position - 1].texts[slot].text;
}

}  // namespace

// Heading, empty line, body, ending: the endings differ by slot, area and topic.
TEST(NatureTexts, HeadingsAndEndingsFollowTheirSlotLanguageAndTopic) {
    for (const NaturePage& p : kPages) {
        for (std::size_t position = 1; position <= p.page.topics.size(); ++position) {
            SCOPED_TRACE(std::string(p.cls) + " topic " + std::to_string(position));
            const string_view feature = text(p.page, position, 0);
            const string_view tourist = text(p.page, position, 1);
            const string_view contact = text(p.page, position, 2);
            // The 4 covers the two CR LF pairs: for Feature, 7 + 4 = 11 bytes are compared. substr
            // clips a shorter text, which then fails the comparison instead of throwing.
            EXPECT_EQ(feature.substr(0, p.feature.size() + 4), std::string(p.feature) + "\r\n\r\n");
            EXPECT_EQ(tourist.substr(0, p.tourist.size() + 4), std::string(p.tourist) + "\r\n\r\n");
            EXPECT_EQ(contact.substr(0, p.contact.size() + 4), std::string(p.contact) + "\r\n\r\n");

            // The third Ai topic's feature text has a bare LF where the others have the first CR
            // LF.
            const bool kabus = p.ai && position == 3;
            EXPECT_TRUE(endsWith(feature, kabus ? "\n\r\n" : "\r\n\r\n"));
            if (kabus) {
                EXPECT_FALSE(endsWith(feature, "\r\n\r\n"));
            }

            // Ai topics 1 to 3 and Phu topics 1 and 2 end the tourist text with an empty line. The
            // Thai Ai page is the exception, with only topics 2 and 3.
            const bool thaiFirst = p.ai && position == 1 && p.feature == "ลักษณะ";
            const bool doubleEnd = !thaiFirst && (p.ai ? position <= 3 : position <= 2);
            EXPECT_EQ(endsWith(tourist, "\r\n\r\n"), doubleEnd);
            EXPECT_TRUE(endsWith(tourist, "\r\n"));

            EXPECT_TRUE(endsWith(contact, "\r\n"));
            EXPECT_FALSE(endsWith(contact, "\r\n\r\n"));
        }
    }
}

TEST(NatureTexts, SharedTextsAreOneConstantAndTheRestAreTheirOwn) {
    for (const NaturePage& p : kPages) {
        // Addresses, not contents, are collected, so equal texts held at separate addresses count
        // as two.
        std::set<const char*> constants;
        for (const auto& topic : p.page.topics) {
            for (std::size_t k = 0; k < topic.slotCount(); ++k)
                constants.insert(topic.texts[k].text.data());
        }
        EXPECT_EQ(constants.size(), p.distinctTexts) << p.cls;
    }
    const auto& en = ControlAi1_NatureEN::kPage;
    EXPECT_EQ(text(en, 2, 2).data(), text(en, 3, 2).data());
    EXPECT_EQ(text(en, 4, 1).data(), text(en, 5, 1).data());

    const auto& my = ControlAi1_NatureMy::kPage;
    // Topic 2 is left out because its contact text is a constant of its own, one space longer.
    for (std::size_t position = 3; position <= 7; ++position) {
        EXPECT_EQ(text(my, position, 2).data(), kAiOfficeContactMy.data());
    }
    for (std::size_t position = 1; position <= 5; ++position) {
        EXPECT_EQ(text(ControlPhu1_NatureEN::kPage, position, 2).data(),
                  kPhuOfficeContactEN.data());
    }
    EXPECT_EQ(text(ControlPhu1_NatureTH::kPage, 1, 2).data(), kPhuOfficeContactTh.data());
}

TEST(NatureTexts, FragileTextsKeepEveryByte) {
    // Two constants that differ only in one space after "Faks".
    const auto& my = ControlAi1_NatureMy::kPage;
    const std::string contact2(text(my, 2, 2)), contact3(text(my, 3, 2));
    EXPECT_NE(contact2.find("Faks  0-7328-5072\r\n"), std::string::npos);
    EXPECT_NE(contact3.find("Faks 0-7328-5072\r\n"), std::string::npos);
    EXPECT_EQ(contact2.size(), contact3.size() + 1);

    // The bare LF of the sea-of-mist feature text, in all three languages: one,
    // just before the closing CR LF.
    for (const auto* page :
         {&ControlAi1_NatureEN::kPage, &ControlAi1_NatureMy::kPage, &ControlAi1_NatureTh::kPage}) {
        const string_view kabus = text(*page, 3, 0);
        std::size_t bare = 0;
        for (std::size_t i = 0; i < kabus.size(); ++i) {
            // i == 0 is tested first so that kabus[i - 1] is not read before the start.
            if (kabus[i] == '\n' && (i == 0 || kabus[i - 1] != '\r')) ++bare;
        }
        EXPECT_EQ(bare, 1u);
        EXPECT_TRUE(endsWith(kabus, "\n\r\n"));
    }

    // Runs of spaces and a body of a space and a hyphen.
    EXPECT_EQ(text(my, 4, 1), "Maklumat Pelancong\r\n\r\n -\r\n");
    const string_view thaiContact5 = text(ControlAi1_NatureTh::kPage, 5, 2);
    // The 5 is two CR LF pairs plus the space that opens the body.
    EXPECT_EQ(thaiContact5.substr(0, kPages[2].contact.size() + 5),
              std::string(kPages[2].contact) + "\r\n\r\n ");
    EXPECT_TRUE(endsWith(thaiContact5, "0-7328-5072 \r\n"));
    EXPECT_TRUE(endsWith(text(ControlPhu1_NatureEN::kPage, 1, 2), "073 - 709726 \r\n"));
}
