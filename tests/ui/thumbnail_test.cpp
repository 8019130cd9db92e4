#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include "app/guide_classes.h"
#include "app/scene_directory.h"
#include "platform/qt/session.h"
#include "test_support.h"

// The gallery's and the topic cards' thumbnails are sharp on a phone: each shown
// thumbnail holds at least two pixels a point, and its @3x variant, which Qt Quick
// picks on screens of more than two device pixels a point, holds three.

namespace {

using platform::qt::Session;

// The pixel size of a picture in the guide's resources; invalid if there is none.
QSize pixelSize(const QString& resource) {
    return QFile::exists(resource) ? QImageReader(resource).size() : QSize();
}

QString sourceOf(QQuickItem* image) {
    return image->property("source").toUrl().toString();
}

bool isThumbnail(QQuickItem* image) {
    return sourceOf(image).contains(QLatin1String("/images/thumbs/"));
}

// The thumbnail and its @3x variant have the pixels to show it sharp at two and at
// three device pixels a point.
void expectSharp(const QString& scene, QQuickItem* thumbnail) {
    const QString source = sourceOf(thumbnail);
    const QString base = QLatin1Char(':') + source.mid(source.indexOf(QLatin1Char('/')));
    QString dense = base;
    dense.insert(dense.lastIndexOf(QLatin1Char('.')), QLatin1String("@3x"));
    const QSizeF shown(thumbnail->width(), thumbnail->height());
    SCOPED_TRACE(testing::Message() << scene.toStdString() << ": " << base.toStdString()
                                    << " shown at " << shown.width() << " x " << shown.height());
    const QSize pixels = pixelSize(base);
    const QSize densePixels = pixelSize(dense);
    ASSERT_TRUE(pixels.isValid());
    ASSERT_TRUE(densePixels.isValid()) << "no @3x variant";
    EXPECT_GE(pixels.width(), 2 * shown.width());
    EXPECT_GE(pixels.height(), 2 * shown.height());
    EXPECT_GE(densePixels.width(), 3 * shown.width());
    EXPECT_GE(densePixels.height(), 3 * shown.height());
}

}  // namespace

TEST(Thumbnails, EveryShownThumbnailIsSharpAtTwoAndThreeDevicePixelsAPoint) {
    Session session(guideClasses(), guideScenes(), devtools::standIns(), QSize(360, 640));
    session.window().show();
    int thumbnails = 0;
    for (const QString& scene : session.directory().catalogue) {
        ASSERT_TRUE(session.host().open(scene));
        session.host().settle();
        for (QQuickItem* image :
             ui_test::shownItems(session.window().contentItem(), "QQuickImage")) {
            if (!isThumbnail(image)) continue;
            ++thumbnails;
            expectSharp(scene, image);
        }
    }
    EXPECT_GT(thumbnails, 0) << "no thumbnail shown";
}
