#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QMouseEvent>

#include "test_support.h"

using platform::qt::Session;
using platform::qt::TapControl;
using ui_test::control;

namespace {

// A pointer press and release at a point of the window, as a finger's tap.
void tapAt(Session& s, QPointF at) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, at, s.window().mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&s.window(), &event);
    }
    QCoreApplication::processEvents();
    s.host().performPendingSwitch();
    s.host().settle();
}

bool sheetOpen(Session& s) {
    return s.focus().openOverlay() != nullptr;
}

void openSheet(Session& s, const char* menu) {
    ASSERT_TRUE(s.requestOpen(QString::fromLatin1(menu)));
    s.host().settle();
    ASSERT_TRUE(s.tap(control(s, "openLanguage")));
    ASSERT_TRUE(sheetOpen(s));
}

}  // namespace

// The sheet marks the menu's own language as the chosen one, for a screen reader too:
// each language is a checkable button, and only the menu's own is checked.
TEST(LanguageSheet, MarksTheMenusOwnLanguageAsChecked) {
    const struct {
        const char* menu;
        const char* own;
    } menus[] = {{"Main_EN", "En"}, {"Main_My", "My"}, {"Main_TH", "Th"}};
    auto s = ui_test::makeSession();
    for (const auto& m : menus) {
        SCOPED_TRACE(m.menu);
        openSheet(*s, m.menu);
        for (const char* operation : {"En", "My", "Th"}) {
            TapControl* choice = control(*s, QString::fromLatin1(operation), true);
            ASSERT_NE(choice, nullptr) << operation;
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(choice);
            ASSERT_NE(read, nullptr);
            EXPECT_TRUE(read->state().checkable) << operation;
            EXPECT_EQ(bool(read->state().checked), std::string_view(operation) == m.own)
                << operation;
        }
    }
}

// A tap beside the sheet closes it as its close control does (and shows the language
// control again); a tap on the sheet itself, between its controls, does not.
TEST(LanguageSheet, ATapBesideTheSheetClosesIt) {
    auto s = ui_test::makeSession();
    openSheet(*s, "Main_My");
    TapControl* opener = control(*s, "openLanguage");
    QQuickItem* heading = nullptr;
    for (QQuickItem* text : ui_test::shownItems(s->focus().openOverlay(), "QQuickText")) {
        if (text->property("text").toString() == QStringLiteral("Pilih bahasa")) heading = text;
    }
    ASSERT_NE(heading, nullptr);
    tapAt(*s, heading->mapToScene(QPointF(heading->width() / 2, heading->height() / 2)));
    EXPECT_TRUE(sheetOpen(*s)) << "a tap on the sheet's heading closed it";
    EXPECT_FALSE(opener->isVisible());

    tapAt(*s, QPointF(s->window().width() / 2, 8));
    EXPECT_FALSE(sheetOpen(*s));
    EXPECT_TRUE(opener->isVisible()) << "the language control is hidden still";
    EXPECT_EQ(s->host().sceneName(), QStringLiteral("Main_My"));
}
