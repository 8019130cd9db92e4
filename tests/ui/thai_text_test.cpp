#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTextBoundaryFinder>
#include <memory>

// "Thai is a beautiful language", written as Thai is: with no spaces between words.
static const QString kThai = QStringLiteral("ภาษาไทยเป็นภาษาที่สวยงามและมีประวัติศาสตร์ยาวนาน");

TEST(ThaiText, LineBreaksFallBetweenWordsWithoutSpaces) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, kThai);
    std::vector<qsizetype> breaks;
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < kThai.size();
         at = finder.toNextBoundary()) {
        breaks.push_back(at);
    }
    // ภาษา | ไทย | เป็น ...
    EXPECT_NE(std::find(breaks.begin(), breaks.end(), 4), breaks.end());
    EXPECT_NE(std::find(breaks.begin(), breaks.end(), 7), breaks.end());
    EXPECT_NE(std::find(breaks.begin(), breaks.end(), 11), breaks.end());
}

TEST(ThaiText, ALongThaiTextWrapsWithinItsWidth) {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\nText { width: 140; wrapMode: Text.WordWrap; "
        "textFormat: Text.PlainText; font.pixelSize: 16 }",
        QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    object->setProperty("text", kThai);
    EXPECT_GE(object->property("lineCount").toInt(), 3);
    EXPECT_LE(object->property("contentWidth").toReal(), 140.0);
}
