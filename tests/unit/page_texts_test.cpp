#include <gtest/gtest.h>

#include <set>
#include <string>

#include "pages/content/activity/ai4_activity_en.h"
#include "pages/content/activity/ai4_activity_my.h"
#include "pages/content/activity/ai4_activity_th.h"
#include "pages/content/activity/phu4_activity_en.h"
#include "pages/content/activity/phu4_activity_my.h"
#include "pages/content/activity/phu4_activity_th.h"
#include "pages/content/cultural/ai2_cultural_en.h"
#include "pages/content/cultural/ai2_cultural_my.h"
#include "pages/content/cultural/ai2_cultural_th.h"
#include "pages/content/cultural/phu2_cultural_en.h"
#include "pages/content/cultural/phu2_cultural_my.h"
#include "pages/content/cultural/phu2_cultural_th.h"
#include "pages/content/events/ai3_teskal_en.h"
#include "pages/content/events/ai3_teskal_my.h"
#include "pages/content/events/ai3_teskal_th.h"
#include "pages/content/events/phu3_teskal_en.h"
#include "pages/content/events/phu3_teskal_my.h"
#include "pages/content/events/phu3_teskal_th.h"
#include "pages/content/nature/ai1_nature_en.h"
#include "pages/content/nature/ai1_nature_my.h"
#include "pages/content/nature/ai1_nature_th.h"
#include "pages/content/nature/phu1_nature_en.h"
#include "pages/content/nature/phu1_nature_my.h"
#include "pages/content/nature/phu1_nature_th.h"
#include "pages/content/preparation/ai6_ready_en.h"
#include "pages/content/preparation/ai6_ready_my.h"
#include "pages/content/preparation/ai6_ready_th.h"
#include "pages/content/preparation/phu6_ready_en.h"
#include "pages/content/preparation/phu6_ready_my.h"
#include "pages/content/preparation/phu6_ready_th.h"
#include "pages/content/service/ai5_service_en.h"
#include "pages/content/service/ai5_service_my.h"
#include "pages/content/service/ai5_service_th.h"
#include "pages/content/service/phu5_service_en.h"
#include "pages/content/service/phu5_service_my.h"
#include "pages/content/service/phu5_service_th.h"

using namespace pages::content;
using std::string_view;

namespace {

constexpr string_view kThaiContact = "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์";

// Per page: the three headings, then how each topic's feature, tourist and contact
// texts end, one letter a topic: D for CR LF CR LF, S for a single CR LF, L for the
// bare LF then CR LF; and how many constants the page's slots use.
struct PageTexts {
    const char* cls;
    const pages::Page& page;
    string_view feature, tourist, contact;
    const char* featureEnds;
    const char* touristEnds;
    const char* contactEnds;
    std::size_t constants;
};

const PageTexts kPages[] = {
    {"ControlAi1_NatureEN", ControlAi1_NatureEN::kPage, "Feature", "Tourist information",
     "Contact person", "DDLDDDD", "DDDSSSS", "SSSSSSS", 15},
    {"ControlAi1_NatureMy", ControlAi1_NatureMy::kPage, "Ciri-ciri", "Maklumat Pelancong",
     "Pejabat perhubungan", "DDLDDDD", "DDDSSSS", "SSSSSSS", 15},
    {"ControlAi1_NatureTh", ControlAi1_NatureTh::kPage, "ลักษณะ", "ข้อมูลนักท่องเที่ยว", kThaiContact,
     "DDLDDDD", "SDDSSSS", "SSSSSSS", 17},
    {"ControlPhu1_NatureEN", ControlPhu1_NatureEN::kPage, "Feature", "Tourist information",
     "Contact person", "DDDDD", "DDSSS", "SSSSS", 11},
    {"ControlPhu1_NatureMy", ControlPhu1_NatureMy::kPage, "Ciri-ciri", "Maklumat pelancongan",
     "Pejabat perhubungan", "DDDDD", "DDSSS", "SSSSS", 11},
    {"ControlPhu1_NatureTH", ControlPhu1_NatureTH::kPage, "ลักษณะ", "ข้อมูลนักท่องเที่ยว", kThaiContact,
     "DDDDD", "DDSSS", "SSSSS", 13},
    {"ControlAi2_CulturalEN", ControlAi2_CulturalEN::kPage, "Feature", "Tourist information",
     "Contact person", "DDDD", "DDDD", "SSSS", 12},
    {"ControlAi2_CulturalMy", ControlAi2_CulturalMy::kPage, "Ciri-ciri", "Maklumat Pelancong",
     "Pejabat perhubungan", "DDDD", "DDDD", "SSSS", 10},
    {"ControlAi2_CulturalTh", ControlAi2_CulturalTh::kPage, "ลักษณะ", "ข้อมูลนักท่องเที่ยว", kThaiContact,
     "DDDD", "DDDD", "SSSS", 11},
    {"ControlPhu2_CulturalEN", ControlPhu2_CulturalEN::kPage, "Feature", "Tourist information",
     "Contact person", "DDDD", "DDDD", "SSSS", 9},
    {"ControlPhu2_CulturalMy", ControlPhu2_CulturalMy::kPage, "Ciri-ciri", "Maklumat pelancongan",
     "Pejabat perhubungan", "DDDD", "DDDD", "SSSS", 9},
    {"ControlPhu2_CulturalTh", ControlPhu2_CulturalTh::kPage, "ลักษณะ", "ข้อมูลนักท่องเที่ยว",
     kThaiContact, "DDDD", "DDDD", "SSSS", 9},
    {"Ai4_ActivityEN", Ai4_ActivityEN::kPage, "Feature", "Tourist information", "Contact person",
     "DDDDD", "DDDDD", "DSSSS", 15},
    {"Ai4_ActivityMy", Ai4_ActivityMy::kPage, "Ciri-ciri", "Maklumat Pelancong",
     "Pejabat perhubungan", "DDDDD", "DDDDD", "DSSSS", 15},
    {"Ai4_ActivityTh", Ai4_ActivityTh::kPage, "ลักษณะ", "ข้อมูลนักท่องเที่ยว", kThaiContact, "DDDDD",
     "DDDDD", "DSSSS", 15},
    {"Phu4_ActivityEN", Phu4_ActivityEN::kPage, "Feature", "Tourist information", "Contact person",
     "DDDDD", "DDDDD", "DDDDD", 11},
    {"Phu4_ActivityMy", Phu4_ActivityMy::kPage, "Ciri-ciri", "Maklumat pelancongan",
     "Pejabat perhubungan", "DDDDD", "DDDDD", "DSSSS", 12},
    {"Phu4_ActivityTh", Phu4_ActivityTh::kPage, "ลักษณะ", "ข้อมูลนักท่องเที่ยว", kThaiContact, "DDDDD",
     "DDDDD", "DDDDD", 11},
};

bool endsWith(string_view text, string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

string_view text(const pages::Page& page, std::size_t position, std::size_t slot) {
    return page.topics[position - 1].texts[slot].text;
}

void expectEnding(string_view text, char ending) {
    switch (ending) {
        case 'D':
            EXPECT_TRUE(endsWith(text, "\r\n\r\n"));
            break;
        case 'S':
            EXPECT_TRUE(endsWith(text, "\r\n"));
            EXPECT_FALSE(endsWith(text, "\r\n\r\n"));
            break;
        case 'L':
            EXPECT_TRUE(endsWith(text, "\n\r\n"));
            EXPECT_FALSE(endsWith(text, "\r\n\r\n"));
            break;
    }
}

std::size_t bareLineFeeds(string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) ++count;
    }
    return count;
}

}  // namespace

// Heading, empty line, body, ending: the endings differ by page, slot and topic.
TEST(PageTexts, HeadingsAndEndingsFollowTheirSlotLanguageAndTopic) {
    for (const PageTexts& p : kPages) {
        ASSERT_EQ(std::string(p.featureEnds).size(), p.page.topics.size()) << p.cls;
        for (std::size_t position = 1; position <= p.page.topics.size(); ++position) {
            SCOPED_TRACE(std::string(p.cls) + " topic " + std::to_string(position));
            const string_view headings[] = {p.feature, p.tourist, p.contact};
            const char* endings[] = {p.featureEnds, p.touristEnds, p.contactEnds};
            for (std::size_t slot = 0; slot < 3; ++slot) {
                const string_view t = text(p.page, position, slot);
                EXPECT_EQ(t.substr(0, headings[slot].size() + 4),
                          std::string(headings[slot]) + "\r\n\r\n");
                expectEnding(t, endings[slot][position - 1]);
                EXPECT_EQ(bareLineFeeds(t), endings[slot][position - 1] == 'L' ? 1u : 0u);
            }
        }
    }
}

TEST(PageTexts, SharedTextsAreOneConstantAndTheRestAreTheirOwn) {
    for (const PageTexts& p : kPages) {
        std::set<const char*> constants;
        for (const auto& topic : p.page.topics) {
            for (std::size_t k = 0; k < topic.slotCount(); ++k)
                constants.insert(topic.texts[k].text.data());
        }
        EXPECT_EQ(constants.size(), p.constants) << p.cls;
    }
    // Within a page.
    EXPECT_EQ(text(ControlAi1_NatureEN::kPage, 2, 2).data(),
              text(ControlAi1_NatureEN::kPage, 3, 2).data());
    EXPECT_EQ(text(ControlAi2_CulturalTh::kPage, 2, 1).data(),
              text(ControlAi2_CulturalTh::kPage, 3, 1).data());
    // Across pages and categories.
    for (std::size_t position = 3; position <= 7; ++position) {
        EXPECT_EQ(text(ControlAi1_NatureMy::kPage, position, 2).data(), kAiOfficeContactMy.data());
    }
    EXPECT_EQ(text(Ai4_ActivityMy::kPage, 3, 2).data(), kAiOfficeContactMy.data());
    for (std::size_t position = 1; position <= 4; ++position) {
        EXPECT_EQ(text(ControlPhu2_CulturalEN::kPage, position, 2).data(),
                  kPhuOfficeContactEN.data());
        EXPECT_EQ(text(ControlPhu2_CulturalMy::kPage, position, 2).data(),
                  kPhuOfficeContactMy.data());
        EXPECT_EQ(text(ControlPhu2_CulturalTh::kPage, position, 2).data(),
                  kPhuOfficeContactTh.data());
        EXPECT_EQ(text(Phu4_ActivityMy::kPage, position + 1, 2).data(), kPhuOfficeContactMy.data());
    }
    EXPECT_EQ(text(ControlPhu1_NatureEN::kPage, 5, 2).data(), kPhuOfficeContactEN.data());
    EXPECT_EQ(text(ControlAi3_TeskalMy::kPage, 3, 2).data(), kAiOfficeContactMy.data());
    EXPECT_EQ(text(ControlAi3_TeskalMy::kPage, 1, 2).data(),
              text(ControlAi3_TeskalMy::kPage, 2, 2).data());
    for (std::size_t position : {1, 3}) {
        EXPECT_EQ(text(ControlPhu3_TeskalMy::kPage, position, 2).data(),
                  kPhuOfficeContactMy.data());
        EXPECT_EQ(text(ControlPhu3_TeskalTh::kPage, position, 2).data(),
                  kPhuOfficeContactTh.data());
    }
    EXPECT_EQ(text(ControlPhu1_NatureTH::kPage, 1, 2).data(), kPhuOfficeContactTh.data());
    // Near twins that stay two constants.
    EXPECT_NE(text(Phu4_ActivityMy::kPage, 1, 2), text(Phu4_ActivityMy::kPage, 2, 2));
    EXPECT_NE(text(Phu4_ActivityEN::kPage, 1, 2), kPhuOfficeContactEN);
}

TEST(PageTexts, FragileTextsKeepEveryByte) {
    // One space after "Faks" more or less.
    const std::string contact2(text(ControlAi1_NatureMy::kPage, 2, 2));
    const std::string contact3(text(ControlAi1_NatureMy::kPage, 3, 2));
    EXPECT_NE(contact2.find("Faks  0-7328-5072\r\n"), std::string::npos);
    EXPECT_NE(contact3.find("Faks 0-7328-5072\r\n"), std::string::npos);
    EXPECT_EQ(contact2.size(), contact3.size() + 1);

    // A tab after a list dash, an inner CR LF, and a space before the closing breaks.
    EXPECT_EQ(
        text(Ai4_ActivityMy::kPage, 1, 0),
        "Ciri-ciri\r\n\r\n-\tTrekking/ Kembara di Halabala\r\n- Mendaki Gunung Silipat \r\n\r\n");
    EXPECT_TRUE(endsWith(text(Ai4_ActivityEN::kPage, 3, 1), "(before the sun rises)  \r\n\r\n"));
    EXPECT_EQ(text(ControlAi1_NatureMy::kPage, 4, 1), "Maklumat Pelancong\r\n\r\n -\r\n");
    EXPECT_TRUE(endsWith(text(ControlPhu1_NatureEN::kPage, 1, 2), "073 - 709726 \r\n"));

    // The museum's wording again on the memorial: one space and one word apart.
    const std::string museum(text(ControlAi2_CulturalEN::kPage, 2, 0));
    const std::string memorial(text(ControlAi2_CulturalEN::kPage, 3, 0));
    EXPECT_EQ(memorial, museum.substr(0, museum.size() - 4) + " \r\n\r\n");
    EXPECT_EQ(
        text(ControlAi2_CulturalEN::kPage, 3, 1),
        "Tourist information\r\n\r\nIt’s is located in Chulaphon Phattana 10 village\r\n\r\n");

    // Three Malay Ai tourist-information bodies close with a space and an asterisk.
    for (std::size_t position = 1; position <= 3; ++position) {
        EXPECT_TRUE(endsWith(text(ControlAi2_CulturalMy::kPage, position, 1), " *\r\n\r\n"))
            << position;
    }
    EXPECT_FALSE(endsWith(text(ControlAi2_CulturalMy::kPage, 4, 1), " *\r\n\r\n"));
}

TEST(PageTexts, PreparationTextsKeepTheirHeadingsListsAndEndings) {
    const struct {
        const pages::Page& page;
        string_view heading;
    } aiPages[] = {{Ai6_ReadyEN::kPage, "Preparing items list"},
                   {Ai6_ReadyMy::kPage, "Perkara yang perlu disediakan"},
                   {Ai6_ReadyTh::kPage, "รายการสิ่งที่ต้องเตรียม"}};
    for (const auto& p : aiPages) {
        for (std::size_t position = 1; position <= 6; ++position) {
            const std::string t(text(p.page, position, 0));
            const std::string head = std::string(p.heading) + "\r\n\r\n";
            ASSERT_EQ(t.substr(0, head.size()), head) << position;
            const std::string items = t.substr(head.size());
            EXPECT_EQ(items.find("\r\n"), items.size() - 2) << "one line of items, then CR LF";
        }
    }
    EXPECT_EQ(text(Ai6_ReadyEN::kPage, 1, 0),
              "Preparing items list\r\n\r\nsneakers, torch, tent, first aid kit, canned food\r\n");
    for (std::size_t position = 1; position <= 6; ++position) {
        EXPECT_EQ(std::string(text(Ai6_ReadyTh::kPage, position, 0)).find(','), std::string::npos);
    }

    for (const auto* page : {&Phu6_ReadyEN::kPage, &Phu6_ReadyMy::kPage, &Phu6_ReadyTh::kPage}) {
        for (std::size_t position = 1; position <= 4; ++position) {
            const string_view t = text(*page, position, 0);
            EXPECT_EQ(endsWith(t, "\r\n"), position != 2)
                << position;  // Longan_2 has no final break
            EXPECT_EQ(bareLineFeeds(t), 0u);
        }
    }
    const string_view twoHeadings =
        "Perkara yang perlu disediakan \r\nPakaian untuk dipakai\r\n\r\n1.";
    EXPECT_EQ(text(Phu6_ReadyMy::kPage, 2, 0).substr(0, twoHeadings.size()), twoHeadings);
    EXPECT_EQ(std::string(text(Phu6_ReadyTh::kPage, 1, 0)).find("\r\n\r\nในป่า"),
              std::string("รายการสิ่งที่ต้องเตรียม").size());
}

TEST(PageTexts, ServiceTextsKeepTheirShapes) {
    const pages::Page* ai[] = {&Ai5_ServiceEN::kPage, &Ai5_ServiceMy::kPage, &Ai5_ServiceTh::kPage};
    const pages::Page* phu[] = {&Phu5_ServiceEN::kPage, &Phu5_ServiceMy::kPage,
                                &Phu5_ServiceTh::kPage};
    for (const auto* pages : {ai, phu}) {
        for (std::size_t l = 0; l < 3; ++l) {
            const pages::Page& page = *pages[l];
            // Transport texts have no heading: two empty lines, then the entry's title.
            for (std::size_t e = 0; e < 4; ++e) {
                const string_view t = text(page, 1, e);
                EXPECT_EQ(t.substr(0, 4), "\r\n\r\n");
                EXPECT_EQ(t[4], static_cast<char>('1' + e));
                EXPECT_EQ(bareLineFeeds(t), 0u);
            }
        }
        EXPECT_EQ(pages[0]->topics[1].slotCount(), pages == ai ? 4u : 3u) << "Hotel_2";
    }
    // Phu order of accommodation: the farm stay before the homestays, except in Thai.
    EXPECT_EQ(text(Phu5_ServiceEN::kPage, 2, 1).substr(0, 10), "3.Farmstay");
    EXPECT_EQ(text(Phu5_ServiceMy::kPage, 2, 1).substr(0, 10), "3.Farmstay");
    EXPECT_EQ(text(Phu5_ServiceEN::kPage, 2, 2).substr(0, 11), "2. Homestay");
    EXPECT_EQ(text(Phu5_ServiceTh::kPage, 2, 1).substr(0, 3), "2. ");
    EXPECT_EQ(text(Phu5_ServiceTh::kPage, 2, 2).substr(0, 2), "3.");
    // One homestay text for the English and Malay Aiyerweng pages.
    EXPECT_EQ(text(Ai5_ServiceEN::kPage, 2, 2).data(), kAiHomestayText.data());
    EXPECT_EQ(text(Ai5_ServiceMy::kPage, 2, 2).data(), kAiHomestayText.data());
    EXPECT_NE(text(Ai5_ServiceTh::kPage, 2, 2).data(), kAiHomestayText.data());
    // Texts that end without a final CR LF.
    const struct {
        const pages::Page& page;
        std::size_t topic, slot;
        bool finalBreak;
    } endings[] = {
        {Phu5_ServiceEN::kPage, 1, 1, false}, {Phu5_ServiceEN::kPage, 1, 3, false},
        {Phu5_ServiceTh::kPage, 1, 2, false}, {Phu5_ServiceEN::kPage, 1, 0, true},
        {Ai5_ServiceEN::kPage, 2, 1, false},  {Ai5_ServiceEN::kPage, 2, 3, false},
        {Ai5_ServiceEN::kPage, 2, 0, true},   {Ai5_ServiceEN::kPage, 3, 0, false},
        {Phu5_ServiceTh::kPage, 3, 0, false}, {Phu5_ServiceMy::kPage, 3, 0, true},
        {Ai5_ServiceTh::kPage, 4, 0, false},  {Phu5_ServiceTh::kPage, 4, 0, false},
        {Ai5_ServiceMy::kPage, 4, 0, true},
    };
    for (const auto& e : endings) {
        EXPECT_EQ(endsWith(text(e.page, e.topic, e.slot), "\r\n"), e.finalBreak)
            << text(e.page, e.topic, e.slot);
    }
}
