#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bound_page.h"
#include "page_texts_golden.h"

// What the category pages show: each topic is opened through its registered class, as
// a tap on its control does, on fake scene elements, and the texts its slots then hold
// are compared with the guide's texts (tests/golden/page_texts.txt), byte for byte, and
// with the shapes the texts keep.

namespace {

// A bound page that also opens the topic that sets a slot.
class ShownPage : public testing_support::BoundPage {
  public:
    using BoundPage::BoundPage;

    // What `slot` shows once the topic that sets it is open; a failure where no topic
    // of the page sets it.
    std::string showing(const std::string& slot) {
        for (const platform::OperationInfo* topic : topics()) {
            for (const std::string& name : topic->texts) {
                if (name == slot) return open(*topic).at(slot);
            }
        }
        ADD_FAILURE() << cls().name << " has no topic that sets " << slot;
        return {};
    }
};

// The length test has to come first: the sizes are unsigned, so for the text "\r\n" and the end
// "\r\n\r\n" the difference 2 - 4 would wrap to a huge offset and substr would throw. With the
// test, a text shorter than the end gives false. An empty end matches any text.
bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Counts the line feeds that do not follow a carriage return, which tells a stray "\n" from a
// proper CR LF. For "west sides.\n\r\n" the first line feed follows a full stop and counts, the
// second follows a carriage return and does not, so the result is 1. A carriage return with no
// line feed after it is not counted.
std::size_t bareLineFeeds(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A line feed at index 0 has nothing before it and counts as bare; testing i == 0 first
        // also keeps i - 1 from wrapping below zero.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) ++count;
    }
    return count;
}

// The golden file, as the source tree holds it.
std::string goldenFile() {
    std::ifstream in(GUIDE_GOLDEN_DIR "/page_texts.txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        lines.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

}  // namespace

// Every text that each page's topics show, byte for byte, as tests/golden/page_texts.txt
// holds it, escaped so that a reviewer sees every \r, \n and \t in its diff. Where texts
// change on purpose, the file is made anew and its diff reviewed:
//   build/tests/page_texts_golden > tests/golden/page_texts.txt
TEST(PageTexts, EachTopicShowsTheTextsOfTheGoldenFile) {
    const std::string golden = goldenFile();
    ASSERT_FALSE(golden.empty()) << "no " GUIDE_GOLDEN_DIR "/page_texts.txt";
    const std::string shown = testing_support::pageTextsGolden();
    if (shown == golden) return;
    const auto want = linesOf(golden), got = linesOf(shown);
    std::size_t line = 0;
    while (line < want.size() && line < got.size() && want[line] == got[line]) ++line;
    ADD_FAILURE() << "the texts differ from page_texts.txt from its line " << line + 1
                  << "\n  file:  " << (line < want.size() ? want[line] : "(its end)")
                  << "\n  shown: " << (line < got.size() ? got[line] : "(their end)");
}

// A text's escaped form shows each byte that does not show itself, and keeps apart
// what would read alike.
TEST(PageTexts, TheGoldenFileShowsWhatATextHoldsByteForByte) {
    const struct {
        std::string_view text, quoted;
    } cases[] = {
        {"", "  \"\"\n"},
        {"Feature\r\n\r\nIt’s", "  \"Feature\\r\\n\"\n  \"\\r\\n\"\n  \"It’s\"\n"},
        {"a\n", "  \"a\\n\"\n"},
        {"\tTab\x01", "  \"\\tTab\\x01\"\n"},
        {"say \"\\r\"", "  \"say \\\"\\\\r\\\"\"\n"},
        {"no\u00A0break zero\u200Bwidth", "  \"no\\u{00A0}break zero\\u{200B}width\"\n"},
        {"\xE0\xB8", "  \"\\xE0\\xB8\"\n"},
        {"ลักษณะ  ", "  \"ลักษณะ  \"\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(testing_support::quotedLines(c.text, "  "), c.quoted) << c.quoted;
}

namespace {

// The language is written out for each page in the table below and not taken from the class name,
// whose endings are not uniform: ControlPhu1_NatureTH is Lang::Th just like
// ControlPhu2_CulturalTh.
enum class Lang { EN, My, Th };

// A page of one of the categories whose topics each show a feature, a tourist
// information and a contact text.
struct ThreeTextPage {
    // The registered name, used both to open the page and to label its failures.
    const char* cls;
    // Chooses the wording of the headings, and for some nature and activity texts the ending as
    // well.
    Lang lang;
    // True for the Ai pages, false for the Phu pages. It decides the Malay tourist heading and
    // several of the endings, so a wrong flag shows up as a failed heading or ending, not as a
    // missing page.
    bool ai;
    // 1 to 4, the same digit as in the class name. endingOf treats 1 and 4 specially; in 2 and 3
    // the endings depend on nothing but the kind of text, apart from the topic that is matched by
    // name.
    int category;
};

// Four categories, two areas and three languages give the 24 rows. The Ready and Service pages are
// absent because their topics are built differently: a preparation topic on the Phu pages sets one
// text and a transport topic four, where the test over this table demands three.
const ThreeTextPage kThreeTextPages[] = {
    {"ControlAi1_NatureEN", Lang::EN, true, 1},     {"ControlAi1_NatureMy", Lang::My, true, 1},
    {"ControlAi1_NatureTh", Lang::Th, true, 1},     {"ControlPhu1_NatureEN", Lang::EN, false, 1},
    {"ControlPhu1_NatureMy", Lang::My, false, 1},   {"ControlPhu1_NatureTH", Lang::Th, false, 1},
    {"ControlAi2_CulturalEN", Lang::EN, true, 2},   {"ControlAi2_CulturalMy", Lang::My, true, 2},
    {"ControlAi2_CulturalTh", Lang::Th, true, 2},   {"ControlPhu2_CulturalEN", Lang::EN, false, 2},
    {"ControlPhu2_CulturalMy", Lang::My, false, 2}, {"ControlPhu2_CulturalTh", Lang::Th, false, 2},
    {"ControlAi3_TeskalEN", Lang::EN, true, 3},     {"ControlAi3_TeskalMy", Lang::My, true, 3},
    {"ControlAi3_TeskalTh", Lang::Th, true, 3},     {"ControlPhu3_TeskalEN", Lang::EN, false, 3},
    {"ControlPhu3_TeskalMy", Lang::My, false, 3},   {"ControlPhu3_TeskalTh", Lang::Th, false, 3},
    {"Ai4_ActivityEN", Lang::EN, true, 4},          {"Ai4_ActivityMy", Lang::My, true, 4},
    {"Ai4_ActivityTh", Lang::Th, true, 4},          {"Phu4_ActivityEN", Lang::EN, false, 4},
    {"Phu4_ActivityMy", Lang::My, false, 4},        {"Phu4_ActivityTh", Lang::Th, false, 4},
};

// The order matters: the value serves as an index into a topic's list of slots, so Feature is 0,
// Tourist 1 and Contact 2. Reordering the names would compare each text with another kind's
// heading.
enum class Kind { Feature, Tourist, Contact };

// Gives the expected first line of a text, without the line breaks after it. Each result views a
// literal, so it may be kept after the call.
std::string_view heading(const ThreeTextPage& page, Kind kind) {
    switch (kind) {
        case Kind::Feature:
            return page.lang == Lang::EN   ? "Feature"
                   : page.lang == Lang::My ? "Ciri-ciri"
                                           : "ลักษณะ";
        case Kind::Tourist:
            // The one heading that depends on the area: the Ai pages have "Maklumat Pelancong",
            // the Phu pages "Maklumat pelancongan", with a small p and a longer ending. The
            // feature and contact headings are the same in both areas.
            if (page.lang == Lang::My)
                return page.ai ? "Maklumat Pelancong" : "Maklumat pelancongan";
            // Malay has returned above, so what is not English here is Thai.
            return page.lang == Lang::EN ? "Tourist information" : "ข้อมูลนักท่องเที่ยว";
        case Kind::Contact:
            // The Thai heading has two spaces before its last part, as the quoted contact texts
            // do. Reducing them to one would fail the heading check on the Thai pages.
            return page.lang == Lang::EN   ? "Contact person"
                   : page.lang == Lang::My ? "Pejabat perhubungan"
                                           : "ชื่อผู้ที่จะติดต่อสถานที่  โทร/แฟกซ์";
    }
    // The cases above return for each named kind, so this is reached only by a value outside the
    // enumeration; it gives the function a result on that path too.
    return {};
}

// How a text ends after its body: "\r\n\r\n", a single "\r\n", or a bare LF then CR LF.
enum class Ending { Double, Single, LineFeed };

// Works out the expected ending from the page and the topic, so that slots without a quoted text
// are checked as well. The position counts from 1 among the topics that set texts, and matters
// only for tourist texts on nature pages. The order of the tests is part of the rule: exceptions
// stand before the general cases they are taken from.
Ending endingOf(const ThreeTextPage& page, Kind kind, std::size_t position,
                const std::string& topic) {
    switch (kind) {
        case Kind::Feature:
            // Matched by the operation's name, whatever the page or language. The text_Feature3
            // quoted for the three ControlAi1_Nature pages has this shape: a lone line feed after
            // the full stop, then one CR LF. Other feature texts end with an empty line.
            return topic == "wKabus3" ? Ending::LineFeed : Ending::Double;
        case Kind::Tourist:
            // Outside the nature pages a tourist text ends with an empty line, whatever its area,
            // language or position. The rules below concern category 1 alone.
            if (page.category != 1) return Ending::Double;
            // Has to come before the next line, which would give position 1 a double ending. The
            // quoted text_Torist1 of ControlAi1_NatureTh ends with a single CR LF, while its
            // English and Malay counterparts end with two.
            if (page.ai && page.lang == Lang::Th && position == 1) return Ending::Single;
            // The first topics have the double ending and the later ones the single: up to
            // position 3 on an Ai page, up to 2 on a Phu page. So position 3 gives Double for Ai
            // and Single for Phu, and position 4 gives Single for both. Adding, removing or moving
            // a topic shifts the positions, and this limit has to follow.
            return position <= (page.ai ? 3u : 2u) ? Ending::Double : Ending::Single;
        case Kind::Contact:
            // Contact texts of the nature, cultural and Teskal pages end with a single CR LF; the
            // exceptions below belong to the activity pages.
            if (page.category != 4) return Ending::Single;
            // On the Ai activity pages one topic differs, in all three languages. The quoted texts
            // show both forms: text_Contact1 of Ai4_ActivityEN ends with two CR LF, text_Contact5
            // with one.
            if (page.ai) return topic == "Hiking1" ? Ending::Double : Ending::Single;
            // The Malay Phu page follows the same pattern with its own topic name: the quoted
            // text_Contact1 has the double ending, text_Contact2 to text_Contact5 the single one.
            if (page.lang == Lang::My) return topic == "Pusala_1" ? Ending::Double : Ending::Single;
            // What is left is the Phu activity page in English and in Thai, where the five quoted
            // contact texts all end with an empty line.
            return Ending::Double;
    }
    // Not reached for a named kind, since each case returns; it only gives a value outside the
    // enumeration a result.
    return Ending::Double;
}

}  // namespace

// Heading, empty line, body, ending: the heading follows the slot, the language and
// the area, and the ending the slot, the page and the topic.
TEST(PageTexts, HeadingsAndEndingsFollowTheirSlotLanguageAndTopic) {
    for (const ThreeTextPage& p : kThreeTextPages) {
        // One page serves all its topics here: they are opened one after the other, and open()
        // returns just the slots of the topic it was given.
        ShownPage page(p.cls);
        // Must stand before topics(), which reads the class description.
        ASSERT_TRUE(page.known()) << p.cls;
        const auto topics = page.topics();
        // Counts from 1 because endingOf does; the topic itself is fetched with position - 1. A
        // page with no topics would pass through this loop without a single check.
        for (std::size_t position = 1; position <= topics.size(); ++position) {
            const platform::OperationInfo& topic = *topics[position - 1];
            // Adds the page and the operation to each failure in this round, which the
            // expectations below do not name themselves.
            SCOPED_TRACE(std::string(p.cls) + "." + topic.name);
            // Guards the index below, which goes up to 2. Being fatal, it also stops the test when
            // a topic gains or loses a text, since the kinds could then no longer be matched to
            // the slots.
            ASSERT_EQ(topic.texts.size(), 3u);
            const auto shown = page.open(topic);
            for (Kind kind : {Kind::Feature, Kind::Tourist, Kind::Contact}) {
                // Relies on each operation listing its slots as feature, tourist, contact. If an
                // operation listed them in another order, the heading check below would fail,
                // although each text might be right in itself.
                const std::string& text = shown.at(topic.texts[static_cast<int>(kind)]);
                // Adds 4 for the two CR LF that make the empty line: for "Feature" the first 7 + 4
                // = 11 bytes are compared. Sizes are bytes, not letters; the Thai feature heading
                // has 6 characters of 3 bytes, so 18 + 4 = 22. A text shorter than that is
                // returned whole by substr and simply compares unequal.
                EXPECT_EQ(text.substr(0, heading(p, kind).size() + 4),
                          std::string(heading(p, kind)) + "\r\n\r\n");
                // Besides the ending, each case counts the bare line feeds in the whole text, so a
                // stray "\n" in the middle of the body is found as well.
                switch (endingOf(p, kind, position, topic.name)) {
                    case Ending::Double:
                        // Asks for at least one empty line at the end; a text with three CR LF
                        // there would pass too.
                        EXPECT_TRUE(endsWith(text, "\r\n\r\n")) << text;
                        EXPECT_EQ(bareLineFeeds(text), 0u) << text;
                        break;
                    case Ending::Single:
                        EXPECT_TRUE(endsWith(text, "\r\n")) << text;
                        // Needed because a text ending with two CR LF also ends with one. Without
                        // it, a double ending would pass for a single one.
                        EXPECT_FALSE(endsWith(text, "\r\n\r\n")) << text;
                        EXPECT_EQ(bareLineFeeds(text), 0u) << text;
                        break;
                    case Ending::LineFeed:
                        EXPECT_TRUE(endsWith(text, "\n\r\n")) << text;
                        // "\r\n\r\n" itself ends with "\n\r\n", so the line above would accept an
                        // ordinary double ending. This check excludes it and leaves the case where
                        // no carriage return stands before the first line feed.
                        EXPECT_FALSE(endsWith(text, "\r\n\r\n")) << text;
                        // Exactly one: the lone line feed of the ending is allowed, a second one
                        // anywhere in the text is not.
                        EXPECT_EQ(bareLineFeeds(text), 1u) << text;
                        break;
                }
            }
        }
    }
}

// The space, the asterisk and the empty line are tested as one string. In the quoted text_Torist3
// they follow "Chulabhorn Pattana 10"; for the first two slots this is the check that would notice
// a lost asterisk.
TEST(PageTexts, ThreeMalayAiTouristTextsCloseWithASpaceAndAnAsterisk) {
    // The same page is used for all four slots; showing() opens the topic that belongs to each, so
    // the order of the calls does not matter.
    ShownPage page("ControlAi2_CulturalMy");
    for (const char* slot : {"text_Torist1", "text_Torist2", "text_Torist3"})
        EXPECT_TRUE(endsWith(page.showing(slot), " *\r\n\r\n")) << slot;
    // The counterpart: the fourth tourist text ends with a plain empty line, so an asterisk added
    // to all of the page's tourist texts would fail here.
    EXPECT_FALSE(endsWith(page.showing("text_Torist4"), " *\r\n\r\n"));
}

// Covers two things on the three Phu preparation pages: first the line breaks of the texts of all
// their topics, then the exact headings of four named slots on each page. The topics are taken
// from the class, so one added later is checked for its line breaks but has no heading row until
// one is written.
TEST(PageTexts, PhuPreparationTextsEndWithCrLfButTheRaftingOne) {
    for (const char* cls : {"Phu6_ReadyEN", "Phu6_ReadyMy", "Phu6_ReadyTh"}) {
        ShownPage page(cls);
        for (const platform::OperationInfo* topic : page.topics()) {
            // These topics set a single text, unlike the three of the category pages. The
            // assertion also makes the index 0 below valid.
            ASSERT_EQ(topic->texts.size(), 1u);
            const std::string text = page.open(*topic).at(topic->texts[0]);
            // Compares two truth values, so it works in both directions: a topic other than
            // Longan_2 must end with CR LF, and Longan_2 must not. The quoted text_Feature2 of
            // Phu6_ReadyEN, for instance, stops right after "3.Snacks".
            EXPECT_EQ(endsWith(text, "\r\n"), topic->name != "Longan_2")
                << cls << "." << topic->name;
            // Holds for the rafting text too: it lacks the final break, but the breaks inside it
            // are CR LF.
            EXPECT_EQ(bareLineFeeds(text), 0u) << cls << "." << topic->name;
        }
    }
    // Each text's heading lines, then an empty line.
    const struct {
        // The page, opened anew for each row.
        const char* cls;
        // The slot whose first lines are compared.
        const char* slot;
        // Given without the empty line after it, which the loop appends. Trailing spaces belong to
        // the heading: on Phu6_ReadyMy, text_Feature1 has one and text_Feature3 has none. The
        // heading of text_Feature2 there takes two lines, so it contains a CR LF of its own.
        std::string_view heading;
    } headings[] = {
        {"Phu6_ReadyEN", "text_Feature1", "Things you need for Trekking / Hiking"},
        {"Phu6_ReadyEN", "text_Feature2", "Things you need for Kayak Rafting"},
        {"Phu6_ReadyEN", "text_Feature3", "Thing you need for water Kayaking"},
        {"Phu6_ReadyEN", "text_Feature4", "Things you need for bird-watching "},
        {"Phu6_ReadyMy", "text_Feature1", "Perkara yang perlu disediakan "},
        {"Phu6_ReadyMy", "text_Feature2",
         "Perkara yang perlu disediakan \r\nPakaian untuk dipakai"},
        {"Phu6_ReadyMy", "text_Feature3", "Perkara yang perlu disediakan"},
        {"Phu6_ReadyMy", "text_Feature4", "Barang yang diperlukan semasa melihat burung"},
        {"Phu6_ReadyTh", "text_Feature1", "รายการสิ่งที่ต้องเตรียม"},
        {"Phu6_ReadyTh", "text_Feature2", "การแต่งกายและสิ่งที่ต้องเตรียม"},
        {"Phu6_ReadyTh", "text_Feature3", "การแต่งกายและสิ่งที่ต้องเตรียม"},
        {"Phu6_ReadyTh", "text_Feature4", "การเตรียมความพร้อมสำหรับการดูนก"},
    };
    for (const auto& h : headings) {
        // With the empty line appended, the comparison also proves that the heading stops there. A
        // heading that went on with more words, or had an extra space before the break, would not
        // match.
        const std::string head = std::string(h.heading) + "\r\n\r\n";
        // The temporary page lives until the end of the statement, and showing() returns its text
        // by value, so nothing read here outlives the page. A text shorter than the heading gives
        // a shorter substring and fails without throwing.
        EXPECT_EQ(ShownPage(h.cls).showing(h.slot).substr(0, head.size()), head)
            << h.cls << "." << h.slot;
    }
}

// Checks the service pages by samples, not whole texts: how many topics and entries there are, how
// the entries begin and are numbered, and whether some of them end with a line break. The loop
// covers what the six pages share; the lines after it cover where languages and areas differ.
TEST(PageTexts, ServiceTextsKeepTheirShapes) {
    for (const char* cls : {"Ai5_ServiceEN", "Ai5_ServiceMy", "Ai5_ServiceTh", "Phu5_ServiceEN",
                            "Phu5_ServiceMy", "Phu5_ServiceTh"}) {
        SCOPED_TRACE(cls);
        ShownPage page(cls);
        // Fatal, because topics() on the next line cannot run without a class.
        ASSERT_TRUE(page.known());
        const auto topics = page.topics();
        // The topics are picked by index from here on, 0 for transport and 1 for accommodation, so
        // the count must hold first. The order comes from the class's operation list; moving an
        // operation there would send the checks to the wrong topic.
        ASSERT_EQ(topics.size(), 4u);
        // Transport texts have no heading: two empty lines, then the entry's number.
        const auto transport = page.open(*topics[0]);
        // Ensures that the four indexes in the loop exist before they are used.
        ASSERT_EQ(topics[0]->texts.size(), 4u);
        for (std::size_t e = 0; e < 4; ++e) {
            // The slots are taken in the order in which the operation lists them, and that order
            // has to match the printed numbers 1 to 4.
            const std::string& text = transport.at(topics[0]->texts[e]);
            // These four bytes are two CR LF, so the number tested next stands at offset 4.
            EXPECT_EQ(text.substr(0, 4), "\r\n\r\n");
            // Turns the index into its digit: e = 0 gives "1", e = 3 gives "4". The cast is needed
            // because '1' + e has the wider type of e. This works for single digits, which four
            // entries never exceed.
            EXPECT_EQ(text.substr(4, 1), std::string(1, static_cast<char>('1' + e)));
            // Applies to the whole entry, not just to its start.
            EXPECT_EQ(bareLineFeeds(text), 0u);
        }
        // Accommodation: four entries on the Aiyerweng pages, three on the Phu pages.
        EXPECT_EQ(topics[1]->texts.size(), std::string_view(cls).starts_with("Ai") ? 4u : 3u);
    }
    // Phu order of accommodation: the farm stay before the homestays, except in Thai.
    EXPECT_EQ(ShownPage("Phu5_ServiceEN").showing("text2_2").substr(0, 10), "3.Farmstay");
    // The second slot holds the entry numbered 3, so on the English and Malay pages the slot order
    // and the printed numbers do not agree. Sorting the entries by number would break this.
    EXPECT_EQ(ShownPage("Phu5_ServiceMy").showing("text2_2").substr(0, 10), "3.Farmstay");
    // The entry numbered 2 sits in the third slot. The 11 bytes include the space after "2.",
    // which "3.Farmstay" does not have.
    EXPECT_EQ(ShownPage("Phu5_ServiceEN").showing("text2_3").substr(0, 11), "2. Homestay");
    // On the Thai page the numbers follow the slots, 2 and then 3. Just the number is compared,
    // including the space that follows it in this entry.
    EXPECT_EQ(ShownPage("Phu5_ServiceTh").showing("text2_2").substr(0, 3), "2. ");
    // Two bytes are enough to tell the entries apart; what comes after the full stop is left open.
    EXPECT_EQ(ShownPage("Phu5_ServiceTh").showing("text2_3").substr(0, 2), "3.");
    // One homestay text on the English and Malay Aiyerweng pages; the Thai page's own.
    const std::string homestay = ShownPage("Ai5_ServiceEN").showing("text2_3");
    // Compares the full texts, so an edit to the entry on one of the two pages has to be made on
    // the other as well.
    EXPECT_EQ(ShownPage("Ai5_ServiceMy").showing("text2_3"), homestay);
    // Shows merely that the Thai text is a different one; its content is not checked here.
    EXPECT_NE(ShownPage("Ai5_ServiceTh").showing("text2_3"), homestay);
    // Texts that end without a final CR LF, and some that end with one.
    const struct {
        // The service page, in its area and language.
        const char* cls;
        // The slot to read, named as the class's text field is.
        const char* slot;
        // True where the text must end with CR LF, false where it must not. The value can differ
        // between languages for the same slot: text3_1 is false on Phu5_ServiceTh and true on
        // Phu5_ServiceMy, so a row for one language says nothing about another.
        bool finalBreak;
    } endings[] = {
        {"Phu5_ServiceEN", "text1_2", false},      {"Phu5_ServiceEN", "text1_4", false},
        {"Phu5_ServiceTh", "text1_3", false},      {"Phu5_ServiceEN", "text1_1", true},
        {"Ai5_ServiceEN", "text2_2", false},       {"Ai5_ServiceEN", "text2_4", false},
        {"Ai5_ServiceEN", "text2_1", true},        {"Ai5_ServiceEN", "text3_1", false},
        {"Phu5_ServiceTh", "text3_1", false},      {"Phu5_ServiceMy", "text3_1", true},
        {"Ai5_ServiceTh", "text_Feature4", false}, {"Phu5_ServiceTh", "text_Feature4", false},
        {"Ai5_ServiceMy", "text_Feature4", true},
    };
    for (const auto& e : endings) {
        // Opens a new page for each row, so the result does not depend on the order of the table.
        const std::string text = ShownPage(e.cls).showing(e.slot);
        // Both outcomes are checked: a break that was added fails just as one that was lost. A
        // false row accepts any ending other than CR LF. The text is printed on failure, since two
        // differing truth values alone would not show how it ends.
        EXPECT_EQ(endsWith(text, "\r\n"), e.finalBreak) << e.cls << "." << e.slot << ": " << text;
    }
}
