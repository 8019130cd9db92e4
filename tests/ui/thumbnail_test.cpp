#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <functional>

#include "app/guide_classes.h"
#include "app/scene_directory.h"
#include "platform/qt/session.h"

// The gallery's and the topic cards' thumbnails are sharp on a phone: each shown
// thumbnail holds at least two pixels a point, and its @3x variant, which Qt Quick
// picks on screens of more than two device pixels a point, holds three.

namespace {

using platform::qt::Session;

// The pixel size of a picture in the guide's resources; invalid if there is none.
QSize pixelSize(const QString& resource) {
    return QFile::exists(resource) ? QImageReader(resource).size() : QSize();
}

void forEachShownImage(QQuickItem* item, const std::function<void(QQuickItem*)>& visit) {
    if (!item->isVisible()) return;
    if (item->inherits("QQuickImage")) visit(item);
    for (QQuickItem* child : item->childItems()) forEachShownImage(child, visit);
}

}  // namespace

TEST(Thumbnails, EveryShownThumbnailIsSharpAtTwoAndThreeDevicePixelsAPoint) {
    Session session(guideClasses(), guideScenes(), true, QSize(360, 640));
    session.window().show();
    int thumbnails = 0;
    for (const QString& scene : session.directory().catalogue) {
        ASSERT_TRUE(session.host().open(scene));
        session.host().settle();
        forEachShownImage(session.window().contentItem(), [&](QQuickItem* image) {
            const QString source = image->property("source").toUrl().toString();
            const qsizetype at = source.indexOf(QLatin1String("/images/thumbs/"));
            if (at < 0) return;
            ++thumbnails;
            const QString base = QLatin1Char(':') + source.mid(source.indexOf(QLatin1Char('/')));
            QString dense = base;
            dense.insert(dense.lastIndexOf(QLatin1Char('.')), QLatin1String("@3x"));
            const QSizeF shown(image->width(), image->height());
            SCOPED_TRACE(testing::Message()
                         << scene.toStdString() << ": " << base.toStdString() << " shown at "
                         << shown.width() << " x " << shown.height());
            const QSize pixels = pixelSize(base);
            const QSize densePixels = pixelSize(dense);
            ASSERT_TRUE(pixels.isValid());
            ASSERT_TRUE(densePixels.isValid()) << "no @3x variant";
            EXPECT_GE(pixels.width(), 2 * shown.width());
            EXPECT_GE(pixels.height(), 2 * shown.height());
            EXPECT_GE(densePixels.width(), 3 * shown.width());
            EXPECT_GE(densePixels.height(), 3 * shown.height());
        });
    }
    EXPECT_GT(thumbnails, 0) << "no thumbnail shown";
}
