// Phone or desktop, by what the screen says of its size.
#include <gtest/gtest.h>

#include "app/window_mode.h"

namespace {

// One row of the table: size gives the millimetres, the pixels and then the size after scaling, so
// 720x1440 pixels at scale 2 come to 360x720.
struct Case {
    const char* screen;
    app::ScreenSize size;
    bool phone;
};

// Qt's stand-in for a display that reports no physical size: 100 dots per inch.
QSizeF guessed(QSize pixels) {
    // Pixels over 100 are inches, and 25.4 turns them into millimetres: 720x1280 gives
    // 182.88x325.12, about 14.7 inches across, so physical size alone would not make that row a
    // phone.
    return QSizeF(pixels) * 25.4 / 100;
}

}  // namespace

TEST(WindowMode, APhoneIsTakenByItsPhysicalSizeAtAnyScale) {
    // The first two rows differ only in their scaled size and must agree; the last has zero
    // millimetres and must come out as no phone.
    const Case cases[] = {
        {"a 5.95-inch phone at scale 2", {{68, 136}, {720, 1440}, {360, 720}}, true},
        {"the same phone at scale 1", {{68, 136}, {720, 1440}, {720, 1440}}, true},
        {"a 5.7-inch phone in landscape at scale 1", {{130, 65}, {1440, 720}, {1440, 720}}, true},
        {"a 24-inch monitor at scale 1", {{527, 296}, {1920, 1080}, {1920, 1080}}, false},
        {"a 13-inch laptop at scale 2", {{286, 179}, {2560, 1600}, {1280, 800}}, false},
        {"a 10-inch tablet", {{217, 136}, {1920, 1200}, {960, 600}}, false},
        {"an unmeasured portrait output at scale 1",
         {guessed({720, 1280}), {720, 1280}, {720, 1280}},
         true},
        {"an unmeasured phone-wide output at scale 2",
         {guessed({1280, 720}), {1280, 720}, {640, 360}},
         true},
        {"an unmeasured desktop output",
         {guessed({1920, 1080}), {1920, 1080}, {1920, 1080}},
         false},
        {"an output of no size at all", {{0, 0}, {1920, 1080}, {1920, 1080}}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app::phoneScreen(c.size), c.phone) << c.screen;
    }
}
