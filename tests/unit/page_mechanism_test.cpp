/*
 * Puts each page class of one expectation table on fake scene elements and checks what its
 * operations do to them. A row of the table goes to a bound page, which creates the controller,
 * binds its fields and runs the scene-start hook; operations are then run by name through the
 * dispatcher. The tests read the results back from the fakes: which elements are active, what text
 * the slots hold, and which scene was requested. Expected names and counts are written out in the
 * table, so a change to a page class has to be matched in its row.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "fakes.h"
#include "pages/content/en/ai2_cultural_en.h"
#include "pages/content/my/ai2_cultural_my.h"
#include "pages/content/th/ai2_cultural_th.h"
#include "pages/page_classes.h"
#include "shell/scene_catalogue.h"

using testing_support::FakeElement;
using testing_support::Harness;

namespace {

// What one page class is expected to look like. The returns are operation names and the scenes are
// where they lead; both are stored because one does not follow from the other: Ai5_ServiceMy runs
// gotoMainEN and lands on Main_My.
struct PageCase {
    const char* cls;
    std::size_t firstNumber;  // of the topics' slots; 0 where they are not Feature/Torist/Contact
    std::size_t topics;
    std::size_t pictures;
    const char* mainReturn;
    const char* mainScene;
    const char* areaReturn;
    const char* areaScene;
};

// Service slots are named text<t>_<e>; their names are checked against the table only.
constexpr std::size_t kServiceSlots = 99;

// Row order matters: TopicsFollowTheirPositionNotTheNumberInTheirName picks rows 6, 7 and 8 by
// index, so a row added above them shifts its cases. The number of rows also has to agree with the
// 36 scenes counted in EachClassTellsItsSceneWhatItShows.
const PageCase kPages[] = {
    {"ControlAi1_NatureEN", 1, 7, 7, "gotoMainEN", "Main_EN", "gotoMainAiEN", "AiMainEN"},
    {"ControlAi1_NatureMy", 1, 7, 7, "gotoMainMy", "Main_My", "gotoMainAiMy", "AiMainMy"},
    {"ControlAi1_NatureTh", 1, 7, 7, "gotoMainTh", "Main_Th", "gotoMainAiTh", "AiMainTh"},
    {"ControlPhu1_NatureEN", 1, 5, 5, "gotoMainEN", "Main_EN", "gotoMainPhuEN", "PhuMainEN"},
    {"ControlPhu1_NatureMy", 1, 5, 5, "gotoMainMy", "Main_My", "gotoMainPhuMy", "PhuMainMy"},
    {"ControlPhu1_NatureTH", 1, 5, 5, "gotoMainTH", "Main_TH", "gotoMainPhuTH", "PhuMainTh"},
    {"ControlAi2_CulturalEN", 1, 4, 5, "gotoMainEN", "Main_EN", "gotoMainAIEN", "AiMainEN"},
    {"ControlAi2_CulturalMy", 1, 4, 4, "gotoMainMy", "Main_My", "gotoMainAIMy", "AiMainMy"},
    {"ControlAi2_CulturalTh", 2, 4, 4, "gotoMainTh", "Main_Th", "gotoMainAITh", "AiMainTh"},
    {"ControlPhu2_CulturalEN", 1, 4, 4, "gotoMainEN", "Main_EN", "gotoMainPhuEN", "PhuMainEN"},
    {"ControlPhu2_CulturalMy", 1, 4, 4, "gotoMainMy", "Main_My", "gotoMainPhuMy", "PhuMainMy"},
    {"ControlPhu2_CulturalTh", 1, 4, 4, "gotoMainTH", "Main_TH", "gotoMainPhuTH", "PhuMainTh"},
    {"Ai4_ActivityEN", 1, 5, 5, "gotoMainEN", "Main_EN", "gotoMainAIEN", "AiMainEN"},
    {"Ai4_ActivityMy", 1, 5, 5, "gotoMainMy", "Main_My", "gotoMainAIMy", "AiMainMy"},
    {"Ai4_ActivityTh", 1, 5, 5, "gotoMainTh", "Main_Th", "gotoMainAITh", "AiMainTh"},
    {"Phu4_ActivityEN", 1, 5, 5, "gotoMainEN", "Main_EN", "gotoMainPhuEN", "PhuMainEN"},
    {"Phu4_ActivityMy", 1, 5, 5, "gotoMainMy", "Main_My", "gotoMainPhuMy", "PhuMainMy"},
    {"Phu4_ActivityTh", 1, 5, 5, "gotoMainTH", "Main_TH", "gotoMainPhuTH", "PhuMainTh"},
    {"ControlAi3_TeskalEN", 1, 4, 4, "gotoMainEN", "Main_EN", "gotoMainAiEN", "AiMainEN"},
    {"ControlAi3_TeskalMy", 1, 4, 4, "gotoMainMy", "Main_My", "gotoMainAiMy", "AiMainMy"},
    {"ControlAi3_TeskalTh", 1, 4, 4, "gotoMainTh", "Main_Th", "gotoMainAiTh", "AiMainTh"},
    {"ControlPhu3_TeskalEN", 1, 3, 3, "gotoMainEN", "Main_EN", "gotoMainPhuEN", "PhuMainEN"},
    {"ControlPhu3_TeskalMy", 1, 3, 3, "gotoMainMy", "Main_My", "gotoMainPhuMy", "PhuMainMy"},
    {"ControlPhu3_TeskalTh", 1, 3, 3, "gotoMainTH", "Main_TH", "gotoMainPhuTH", "PhuMainTh"},
    {"Ai6_ReadyEN", 0, 6, 6, "gotoMainEN", "Main_EN", "gotoMainAIEN", "AiMainEN"},
    {"Ai6_ReadyMy", 0, 6, 6, "gotoMainMy", "Main_My", "gotoMainAIMy", "AiMainMy"},
    {"Ai6_ReadyTh", 0, 6, 6, "gotoMainTh", "Main_Th", "gotoMainAITh", "AiMainTh"},
    {"Phu6_ReadyEN", 0, 4, 4, "gotoMainEN", "Main_EN", "gotoMainPhuEN", "PhuMainEN"},
    {"Phu6_ReadyMy", 0, 4, 4, "gotoMainMy", "Main_My", "gotoMainPhuMy", "PhuMainMy"},
    {"Phu6_ReadyTh", 0, 4, 4, "gotoMainTH", "Main_TH", "gotoMainPhuTH", "PhuMainTh"},
    {"Ai5_ServiceEN", kServiceSlots, 4, 8, "gotoMainEN", "Main_EN", "gotoMainAiEN", "AiMainEN"},
    {"Ai5_ServiceMy", kServiceSlots, 4, 8, "gotoMainEN", "Main_My", "gotoMainAiEN", "AiMainMy"},
    {"Ai5_ServiceTh", kServiceSlots, 4, 8, "gotoMainEN", "Main_Th", "gotoMainAiEN", "AiMainTh"},
    {"Phu5_ServiceEN", kServiceSlots, 4, 4, "gotoMainEN", "Main_EN", "gotoMainPhuEN", "PhuMainEN"},
    {"Phu5_ServiceMy", kServiceSlots, 4, 4, "gotoMainEN", "Main_My", "gotoMainPhuEN", "PhuMainMy"},
    {"Phu5_ServiceTh", kServiceSlots, 4, 4, "gotoMainEN", "Main_TH", "gotoMainPhuEN", "PhuMainTh"},
};

// A page controller bound to fake elements: `extra` more panels and pictures than the
// class walks, and every text slot except those named in `unbound`.
struct BoundPage {
    // Each bound page has a harness of its own, so requested scenes and diagnostics of one page
    // are not mixed with another's.
    Harness h;
    const platform::ClassInfo& cls;
    // The bound values carry raw pointers to these elements, so they are held by unique_ptr: the
    // vectors may grow without moving an element.
    std::vector<std::unique_ptr<FakeElement>> panels, pictures;
    FakeElement buttons{true}, bt{true};
    // Text elements by field name. A slot left unbound has no entry here, so asking for its text
    // throws from at().
    std::map<std::string, std::unique_ptr<FakeElement>> slots;
    // Declared last and therefore destroyed first, while the elements it was bound to still exist.
    std::unique_ptr<platform::Controller> instance;

    // The class must be registered, since the result of find is dereferenced at once. The steps
    // keep an order: create the instance, make the elements, bind the fields, and run the
    // scene-start hook last, because that hook acts on a bound element, the return control. Fewer
    // panels than topics may be passed on purpose, to provoke a fault.
    BoundPage(const PageCase& page, std::size_t panelCount, std::size_t pictureCount,
              std::set<std::string> unbound = {})
        : cls(*testing_support::systemClasses().find(page.cls)) {
        instance = cls.create();
        for (std::size_t i = 0; i < panelCount; ++i)
            panels.push_back(std::make_unique<FakeElement>(true));
        for (std::size_t i = 0; i < pictureCount; ++i)
            pictures.push_back(std::make_unique<FakeElement>(true));
        // A field named in `unbound` is still bound, but to a value with no elements, so the
        // controller meets an empty field instead of one that was passed over.
        for (const auto& field : cls.fields) {
            platform::FieldValue value;
            if (field.name == "panel") {
                for (auto& e : panels) value.elements.push_back(e.get());
            } else if (field.name == "image") {
                for (auto& e : pictures) value.elements.push_back(e.get());
            } else if (field.name == "buttons") {
                value.elements.push_back(&buttons);
            } else if (field.name == "bt") {
                value.elements.push_back(&bt);
            } else if (!unbound.count(field.name)) {
                auto& slot = slots[field.name] = std::make_unique<FakeElement>();
                // A marker the tests look for: a slot that still reads "scene text" has not been
                // set by a topic, and one that reads anything else has.
                slot->setText("scene text");
                value.elements.push_back(slot.get());
            }
            field.bind(*instance, value);
        }
        start();
    }
    // Goes through the dispatcher like a tap does, because the hook needs a step to run in.
    void start() {
        h.dispatcher.run("start", [&](platform::Step step) { cls.sceneStart(*instance, step); });
    }
    // Returns what the dispatcher reports, which is false when the operation stops at a fault. An
    // unknown name records a failure and also gives false, and the && keeps the null operation
    // from being called. The page stays usable after a false, which the fault test relies on.
    bool call(const std::string& op) {
        const platform::OperationInfo* operation = cls.operation(op);
        EXPECT_NE(operation, nullptr) << cls.name << "." << op;
        return operation &&
               h.dispatcher.run(op, [&](platform::Step step) { operation->call(*instance, step); });
    }
    // Positions count from 1 and the topics come first among the operations, so position 1 reads
    // entry 0. Position 0 would wrap round and make at() throw.
    std::string topicOperation(std::size_t position) const {
        return cls.operations.at(position - 1).name;
    }
    std::vector<bool> shown(const std::vector<std::unique_ptr<FakeElement>>& list) const {
        std::vector<bool> out;
        for (const auto& e : list) out.push_back(e->active());
        return out;
    }
    std::string text(const std::string& slot) const { return slots.at(slot)->text(); }
};

// The expected flags when one element of a class's own `count` is shown: only(4, 2, 1) gives
// false, false, true, false, then true for the one spare. `index` counts from 0 and must be below
// `count`.
std::vector<bool> only(std::size_t count, std::size_t index, std::size_t extra) {
    std::vector<bool> out(count, false);
    out[index] = true;
    out.insert(out.end(), extra, true);  // elements past the class's count keep their state
    return out;
}

// The slots of topic `position`: the class's fields after the four elements, in
// topic order, as many to a topic as the page's table gives it.
std::vector<std::string> topicSlots(const platform::ClassInfo& cls, std::size_t position) {
    const pages::Page* page = pages::pageOf(cls.name);
    // Skips panel, buttons, bt and image. With three slots to a topic, position 3 starts at 4 + 3
    // + 3 = 10 and takes fields 10 to 12. The counts are summed topic by topic, so topics need not
    // have equally many slots.
    std::size_t first = 4;
    for (std::size_t p = 1; p < position; ++p) first += page->topics[p - 1].slotCount();
    std::vector<std::string> names;
    for (std::size_t k = 0; k < page->topics[position - 1].slotCount(); ++k) {
        names.push_back(cls.fields.at(first + k).name);
    }
    return names;
}

}  // namespace

TEST(PageMechanism, FieldsAndOperationsComeInTheirOrder) {
    for (const PageCase& page : kPages) {
        const platform::ClassInfo& cls = *testing_support::systemClasses().find(page.cls);
        const pages::Page& table = *pages::pageOf(page.cls);
        // These two are assertions that end the test, because the indexing below would run past
        // the end of a shorter list.
        ASSERT_EQ(table.topics.size(), page.topics) << page.cls;
        ASSERT_EQ(cls.fields.size(), 4 + table.slotCount()) << page.cls;
        EXPECT_EQ(cls.fields[0].name, "panel");
        EXPECT_EQ(cls.fields[0].minLength, page.topics);
        EXPECT_EQ(cls.fields[1].name, "buttons");
        EXPECT_EQ(cls.fields[2].name, "bt");
        EXPECT_EQ(cls.fields[3].name, "image");
        EXPECT_EQ(cls.fields[3].minLength, page.pictures);
        for (std::size_t k = 1; k <= page.topics; ++k) {
            std::vector<std::string> expected;
            for (std::size_t slot = 0; slot < table.topics[k - 1].slotCount(); ++slot) {
                expected.emplace_back(table.topics[k - 1].texts[slot].slot);
            }
            EXPECT_EQ(topicSlots(cls, k), expected) << "fields follow the table";
            // The number in the slot names: where a page counts from 2, topic 1 has the slots
            // ending in 2 and topic 4 those ending in 5. With a first number of 0 the result is
            // not used, as those slots are numbered by k itself.
            const std::string n = std::to_string(k + page.firstNumber - 1);
            if (page.firstNumber == kServiceSlots) continue;
            if (page.firstNumber == 0) {
                EXPECT_EQ(expected, std::vector<std::string>{"text_Feature" + std::to_string(k)});
            } else {
                EXPECT_EQ(expected, (std::vector<std::string>{"text_Feature" + n, "text_Torist" + n,
                                                              "text_Contact" + n}));
            }
        }
        // The order is topics, then pictures, then closeImage and the two returns, which are the
        // 3. A page with 7 topics and 7 pictures has 17 operations: the pictures start at index 7,
        // closeImage is at 14 and the returns are at 15 and 16.
        ASSERT_EQ(cls.operations.size(), page.topics + page.pictures + 3);
        for (std::size_t j = 1; j <= page.pictures; ++j) {
            EXPECT_EQ(cls.operations[page.topics + j - 1].name, "image" + std::to_string(j));
        }
        EXPECT_EQ(cls.operations[page.topics + page.pictures].name, "closeImage");
        EXPECT_EQ(cls.operations[page.topics + page.pictures + 1].name, page.mainReturn);
        EXPECT_EQ(cls.operations[page.topics + page.pictures + 2].name, page.areaReturn);
        EXPECT_TRUE(static_cast<bool>(cls.sceneStart));
    }
}

TEST(PageMechanism, TopicsShowTheirOwnPanelAndSetTheirOwnSlots) {
    // Spare panels and pictures, active from the start, show that a class touches no more elements
    // than its own count: they must stay active throughout.
    const std::size_t extra = 2;
    for (const PageCase& page : kPages) {
        BoundPage p(page, page.topics + extra, page.pictures + extra);
        EXPECT_FALSE(p.bt.active()) << "the scene-start hook hides the return control";
        EXPECT_TRUE(p.buttons.active());
        for (std::size_t position = 1; position <= page.topics; ++position) {
            SCOPED_TRACE(std::string(page.cls) + " topic " + std::to_string(position));
            ASSERT_TRUE(p.call(p.topicOperation(position)));
            EXPECT_TRUE(p.bt.active());
            EXPECT_FALSE(p.buttons.active());
            EXPECT_EQ(p.shown(p.panels), only(page.topics, position - 1, extra));
            for (const auto& slot : topicSlots(p.cls, position))
                EXPECT_NE(p.text(slot), "scene text");
            // Holds because the topics are opened in ascending order on one page: the next topic
            // has not run yet, so its slots must still carry the marker. A topic that wrote into
            // its neighbour's slots would be caught here.
            if (position < page.topics) {
                for (const auto& slot : topicSlots(p.cls, position + 1))
                    EXPECT_EQ(p.text(slot), "scene text");
            }
            EXPECT_EQ(p.shown(p.pictures), std::vector<bool>(page.pictures + extra, true))
                << "topics leave the gallery alone";
        }
        // Back to the first topic: the last topic's slots keep its texts.
        const auto lastSlots = topicSlots(p.cls, page.topics);
        const std::string lastFeature = p.text(lastSlots[0]);
        ASSERT_TRUE(p.call(p.topicOperation(1)));
        EXPECT_EQ(p.text(lastSlots[0]), lastFeature);
        EXPECT_EQ(p.shown(p.panels), only(page.topics, 0, extra));
    }
}

// Two separate pages of one class are compared, one tapped once and one twice, so a topic that
// toggled its panel or appended to its texts would differ. Topic 2 exists on each page, as no row
// has fewer than three.
TEST(PageMechanism, ATopicOpenedTwiceLooksAsOpenedOnce) {
    for (const PageCase& page : kPages) {
        BoundPage once(page, page.topics, page.pictures), twice(page, page.topics, page.pictures);
        const std::string op = once.topicOperation(2);
        once.call(op);
        twice.call(op);
        twice.call(op);
        EXPECT_EQ(once.shown(once.panels), twice.shown(twice.panels)) << page.cls;
        for (const auto& [name, slot] : once.slots) EXPECT_EQ(slot->text(), twice.text(name));
        EXPECT_TRUE(twice.bt.active());
        EXPECT_FALSE(twice.buttons.active());
    }
}

TEST(PageMechanism, GalleryShowsOnePictureOrNone) {
    const std::size_t extra = 1;
    for (const PageCase& page : kPages) {
        SCOPED_TRACE(page.cls);
        BoundPage p(page, page.topics, page.pictures + extra);
        // Opening a topic first swaps the return control and the buttons from their starting
        // state, so the checks at the end can tell whether the gallery put them back.
        p.call(p.topicOperation(1));
        const auto panelsBefore = p.shown(p.panels);
        for (std::size_t j = 1; j <= page.pictures; ++j) {
            ASSERT_TRUE(p.call("image" + std::to_string(j)));
            EXPECT_EQ(p.shown(p.pictures), only(page.pictures, j - 1, extra));
        }
        // The second close finds no picture shown and must still succeed and change nothing.
        ASSERT_TRUE(p.call("closeImage"));
        ASSERT_TRUE(p.call("closeImage"));
        std::vector<bool> none(page.pictures, false);
        // The spare picture lies past the class's count, so closing leaves it active.
        none.push_back(true);
        EXPECT_EQ(p.shown(p.pictures), none);
        ASSERT_TRUE(p.call("image1"));
        EXPECT_EQ(p.shown(p.pictures), only(page.pictures, 0, extra));
        EXPECT_EQ(p.shown(p.panels), panelsBefore) << "the gallery leaves the topic alone";
        EXPECT_TRUE(p.bt.active());
        EXPECT_FALSE(p.buttons.active());
    }
}

// Each request is taken right after its own return, so the area menu's scene cannot be mistaken
// for the main menu's. The table's spelling goes through resolveSceneName before it is compared.
TEST(PageMechanism, ReturnsOpenTheMenusOfThePageLanguage) {
    for (const PageCase& page : kPages) {
        BoundPage p(page, page.topics, page.pictures);
        ASSERT_TRUE(p.call(page.mainReturn));
        EXPECT_EQ(p.h.dispatcher.takeRequestedScene(), shell::resolveSceneName(page.mainScene))
            << page.cls;
        ASSERT_TRUE(p.call(page.areaReturn));
        EXPECT_EQ(p.h.dispatcher.takeRequestedScene(), shell::resolveSceneName(page.areaScene))
            << page.cls;
    }
}

// Two faults pin down the order of a topic's steps: without its last slot the controls are not yet
// swapped, and without its panel they already are. So the texts come first, then the controls,
// then the topic's own panel.
TEST(PageMechanism, AFaultEndsTheTopicAtThatStep) {
    for (const PageCase& page : kPages) {
        SCOPED_TRACE(page.cls);
        const auto second = topicSlots(*testing_support::systemClasses().find(page.cls), 2);
        // The second topic's last slot is missing: the slots before it are set.
        BoundPage missing(page, page.topics, page.pictures, {second.back()});
        EXPECT_FALSE(missing.call(missing.topicOperation(2)));
        // Leaves out the last slot, which has no element to read. Where a topic has a single slot
        // the loop does not run at all.
        for (std::size_t k = 0; k + 1 < second.size(); ++k) {
            EXPECT_NE(missing.text(second[k]), "scene text");
        }
        EXPECT_FALSE(missing.bt.active());
        EXPECT_TRUE(missing.buttons.active());
        // ... and the next tap works.
        EXPECT_TRUE(missing.call(missing.topicOperation(1)));
        EXPECT_TRUE(missing.bt.active());

        // One panel short: the last topic hides the panels before it, then stops.
        BoundPage shortArray(page, page.topics - 1, page.pictures);
        EXPECT_FALSE(shortArray.call(shortArray.topicOperation(page.topics)));
        EXPECT_EQ(shortArray.shown(shortArray.panels), std::vector<bool>(page.topics - 1, false));
        EXPECT_TRUE(shortArray.bt.active());
        EXPECT_FALSE(shortArray.buttons.active());
        EXPECT_EQ(shortArray.h.diagnostics.size(), 1u);
    }
}

// The Thai Aiyerweng Cultural page numbers its topics and slots from 2: its
// Cul_Sal_4 is the memorial, third in the list, where Cul_Sal_4 is the bridge,
// fourth, on its English and Malay twins.
TEST(PageMechanism, TopicsFollowTheirPositionNotTheNumberInTheirName) {
    // `panel` is the expected index counted from 0, so the third topic is 2. The expected text
    // comes from each page's own content, which ties the slot to the right topic as well as the
    // panel.
    const struct {
        const PageCase& page;
        std::size_t panel;
        std::string_view feature4;
    } cases[] = {
        {kPages[8], 2, pages::content::ControlAi2_CulturalTh::kFeature4},
        {kPages[6], 3, pages::content::ControlAi2_CulturalEN::kFeature4},
        {kPages[7], 3, pages::content::ControlAi2_CulturalMy::kFeature4},
    };
    for (const auto& c : cases) {
        BoundPage p(c.page, c.page.topics, c.page.pictures);
        ASSERT_TRUE(p.call("Cul_Sal_4"));
        EXPECT_EQ(p.shown(p.panels), only(4, c.panel, 0)) << c.page.cls;
        EXPECT_EQ(p.text("text_Feature4"), c.feature4) << c.page.cls;
    }
    // The first topic carries the number 2 in its name and its slot, yet it must open panel 0.
    BoundPage thai(kPages[8], 4, 4);
    ASSERT_TRUE(thai.call("Chulaphon2"));
    EXPECT_EQ(thai.shown(thai.panels), only(4, 0, 0));
    EXPECT_NE(thai.text("text_Feature2"), "scene text");
}

// What a page class tells its scene: the scene it is shown in (one class a scene), the
// area and category that scene presents, its gallery's size, its returns, and a caption
// for each topic, no two alike on a page.
TEST(PageMechanism, EachClassTellsItsSceneWhatItShows) {
    std::set<std::string> scenes;
    for (const PageCase& page : kPages) {
        SCOPED_TRACE(page.cls);
        const platform::ClassInfo& cls = *testing_support::systemClasses().find(page.cls);
        const pages::Page& facts = *pages::pageOf(page.cls);
        EXPECT_EQ(shell::resolveSceneName(facts.scene), facts.scene) << "a catalogue scene";
        EXPECT_TRUE(scenes.insert(std::string(facts.scene)).second)
            << facts.scene << " has one class";
        // Area "ai" with category 2 gives "Ai2_". Any other area gives "Phu" here, so the next
        // check is what limits the area to the two known values.
        const std::string prefix =
            (facts.area == "ai" ? "Ai" : "Phu") + std::to_string(facts.category) + "_";
        EXPECT_TRUE(facts.area == "ai" || facts.area == "phu") << facts.area;
        EXPECT_EQ(facts.scene.substr(0, prefix.size()), prefix);
        EXPECT_TRUE(facts.scene.ends_with(facts.language)) << facts.language;
        EXPECT_EQ(facts.pictures, page.pictures);
        EXPECT_EQ(facts.mainMenu.operation, page.mainReturn);
        EXPECT_EQ(facts.areaMenu.operation, page.areaReturn);
        std::set<std::string> captions;
        for (const platform::OperationInfo& op : cls.operations) {
            // Operations without texts, such as the pictures and the returns, are passed over.
            // Comparing the number of captions with the number of topics afterwards shows that no
            // topic was skipped this way.
            if (op.texts.empty()) continue;
            EXPECT_FALSE(op.caption.empty()) << op.name;
            EXPECT_TRUE(captions.insert(op.caption).second) << op.caption;
        }
        EXPECT_EQ(captions.size(), page.topics);
    }
    EXPECT_EQ(scenes.size(), 36u);
}

// A gallery picture names its topic by the topic's operation: one misspelt shows on no
// card or panel and has no caption. No page has one; the fixture's third does.
TEST(PageMechanism, EveryGalleryPictureIsOfATopicOfItsPage) {
    constexpr pages::Topic kTopics[] = {{"Hiking1", "Hiking", "", {{"text_Feature1", "a"}}},
                                        {"SeeofFog3", "Sea of Mist", "", {{"text_Feature3", "b"}}}};
    constexpr pages::GalleryPicture kGallery[] = {
        {"hiking.svg", "Hiking1"}, {"none.svg", ""}, {"fog.svg", "SeaOfFog3"}};
    const pages::PageContent fixture{kTopics, kGallery};
    // Positions are reported from 1, so the third picture is 3: it says SeaOfFog3 where the
    // operation is SeeofFog3. The second picture names no topic at all and is not reported.
    EXPECT_EQ(fixture.picturesOfNoTopic(), std::vector<std::size_t>{3});
    EXPECT_TRUE(fixture.caption(kGallery[2]).empty());

    for (const PageCase& page : kPages) {
        SCOPED_TRACE(page.cls);
        EXPECT_EQ(pages::pageOf(page.cls)->content->picturesOfNoTopic(),
                  std::vector<std::size_t>{});
    }
}
