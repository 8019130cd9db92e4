#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <set>

#include "app/fonts.h"
#include "app/scene_directory.h"
#include "app/thumbnail_keep.h"
#include "classes/guide_classes.h"
#include "platform/qt/session.h"
#include "standins/devices.h"
#include "test_support.h"

// The gallery's and the topic cards' thumbnails are sharp at every density and no
// larger than it needs: each shown thumbnail holds at least one pixel a point, its @2x
// variant (which Qt Quick picks on screens of more than one device pixel a point) two,
// and its @3x variant (more than two) three; and the first is no larger than one pixel a
// point needs, so that such a screen decodes no more than it shows.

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

// The pages every thumbnail test opens: a Latin and a Thai page, with different galleries.
const QString kThumbnailPages[] = {QStringLiteral("Ai1_NatureEN"),
                                   QStringLiteral("Phu5_ServiceTh")};

// The thumbnails shown once `scene` is open and settled.
std::vector<QQuickItem*> shownThumbnails(Session& session, const QString& scene) {
    std::vector<QQuickItem*> thumbnails;
    if (!session.host().open(scene)) {
        ADD_FAILURE() << scene.toStdString() << " does not open";
        return thumbnails;
    }
    session.host().settle();
    for (QQuickItem* image : ui_test::shownItems(session.window().contentItem(), "QQuickImage"))
        if (isThumbnail(image)) thumbnails.push_back(image);
    return thumbnails;
}

QString variant(const QString& base, const char* density) {
    QString name = base;
    name.insert(name.lastIndexOf(QLatin1Char('.')), QLatin1String(density));
    return name;
}

// The thumbnail and its @2x and @3x variants have the pixels to show it sharp at one,
// two and three device pixels a point, and the first no more than one needs.
void expectSharp(const QString& scene, QQuickItem* thumbnail) {
    const QString source = sourceOf(thumbnail);
    const QString base = QLatin1Char(':') + source.mid(source.indexOf(QLatin1Char('/')));
    const QSizeF shown(thumbnail->width(), thumbnail->height());
    SCOPED_TRACE(testing::Message() << scene.toStdString() << ": " << base.toStdString()
                                    << " shown at " << shown.width() << " x " << shown.height());
    const QSize pixels[] = {pixelSize(base), pixelSize(variant(base, "@2x")),
                            pixelSize(variant(base, "@3x"))};
    for (int density = 1; density <= 3; ++density) {
        const QSize& at = pixels[density - 1];
        ASSERT_TRUE(at.isValid()) << "no variant for " << density << " device pixels a point";
        EXPECT_GE(at.width(), density * shown.width()) << density << " device pixels a point";
        EXPECT_GE(at.height(), density * shown.height()) << density << " device pixels a point";
    }
    // Half the @2x variant, give or take the pixel that covering rounds up.
    EXPECT_LE(2 * pixels[0].width(), pixels[1].width() + 2) << "larger than one pixel a point";
    EXPECT_LE(2 * pixels[0].height(), pixels[1].height() + 2) << "larger than one pixel a point";
}

}  // namespace

TEST(Thumbnails, EveryShownThumbnailIsSharpAtOneTwoAndThreeDevicePixelsAPoint) {
    Session session(guideClasses(), guideScenes(), standins::devices(), QSize(360, 640));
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

// Larger text widens the gallery's thumbnails (their height stays): the picture each is
// given still holds at least the pixels it is shown with, at standard text and at twice
// that, and at standard text it is the one-pixel variant.
TEST(Thumbnails, EachIsGivenAPictureThatCoversItAtItsTextSize) {
    const QFont standard = QGuiApplication::font();
    for (const double textScale : {1.0, 2.0}) {
        SCOPED_TRACE(testing::Message() << "text x" << textScale);
        app::useBundledFonts(textScale);
        {
            Session session(guideClasses(), guideScenes(), standins::devices(), QSize(360, 640));
            session.window().show();
            int thumbnails = 0;
            for (const QString& scene : kThumbnailPages) {
                for (QQuickItem* image : shownThumbnails(session, scene)) {
                    ++thumbnails;
                    const QString source = sourceOf(image);
                    const QSize pixels =
                        pixelSize(QLatin1Char(':') + source.mid(source.indexOf(QLatin1Char('/'))));
                    SCOPED_TRACE(testing::Message()
                                 << scene.toStdString() << ": " << source.toStdString());
                    ASSERT_TRUE(pixels.isValid());
                    EXPECT_GE(pixels.width(), image->width());
                    EXPECT_GE(pixels.height(), image->height());
                    if (textScale == 1.0) {
                        EXPECT_FALSE(source.contains(QLatin1Char('@')));
                    }
                }
            }
            EXPECT_GT(thumbnails, 0) << "no thumbnail shown";
        }
        QGuiApplication::setFont(standard);
    }
}

// The thumbnails kept as the app starts are the very ones the pages' galleries show (the
// same entries of Qt Quick's image cache, so that a page decodes none), each decoded, on
// a phone, a phone on its side and a tablet, at standard text and twice it, and as the
// window is resized after they were kept.
TEST(Thumbnails, TheKeptOnesAreThoseEveryGalleryShows) {
    const QFont standard = QGuiApplication::font();
    const auto keptSources = [](QQuickItem* keep) {
        QElapsedTimer waited;
        waited.start();
        while (!keep->property("ready").toBool() && waited.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        EXPECT_TRUE(keep->property("ready").toBool()) << "not decoded within 20 s";
        std::set<QString> sources;
        for (QQuickItem* image : keep->childItems()) {
            if (!image->inherits("QQuickImage")) continue;
            EXPECT_EQ(image->property("status").toInt(), 1) << sourceOf(image).toStdString();
            sources.insert(sourceOf(image));
        }
        return sources;
    };
    for (const double textScale : {1.0, 2.0}) {
        app::useBundledFonts(textScale);
        for (const QSize size : {QSize(360, 640), QSize(640, 360), QSize(1280, 800)}) {
            SCOPED_TRACE(testing::Message()
                         << size.width() << " x " << size.height() << ", text x" << textScale);
            Session session(guideClasses(), guideScenes(), standins::devices(), QSize(360, 640));
            session.window().show();
            QQuickItem* keep = app::keepThumbnails(session.window(), session.engine());
            ASSERT_NE(keep, nullptr);
            keptSources(keep);
            session.window().resize(size);
            QElapsedTimer resized;
            resized.start();
            while (keep->property("windowWidth").toInt() != size.width() &&
                   resized.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            const std::set<QString> kept = keptSources(keep);
            EXPECT_EQ(kept.size(), keep->property("pictures").toStringList().size());
            int galleries = 0;
            for (const QString& scene : kThumbnailPages) {
                for (QQuickItem* image : shownThumbnails(session, scene)) {
                    // The gallery's, by their cards' operations.
                    if (!image->parentItem() || !image->parentItem()
                                                     ->property("operation")
                                                     .toString()
                                                     .startsWith(QLatin1String("image")))
                        continue;
                    ++galleries;
                    EXPECT_TRUE(kept.count(sourceOf(image)))
                        << scene.toStdString() << " shows " << sourceOf(image).toStdString()
                        << ", not kept";
                }
            }
            EXPECT_GT(galleries, 0) << "no gallery thumbnail shown";
        }
    }
    QGuiApplication::setFont(standard);
}

// The keep is made once the first frame is on the screen, and once only, however many
// frames the window swapped before the event loop came to it.
TEST(Thumbnails, KeptOnceHoweverManyFramesCameFirst) {
    Session session(guideClasses(), guideScenes(), standins::devices(), QSize(360, 640));
    const auto keeps = [&] {
        int count = 0;
        for (QObject* child : session.window().children())
            if (child->property("pictures").isValid()) ++count;
        return count;
    };
    app::keepThumbnailsSoon(session.window(), session.engine());
    EXPECT_EQ(keeps(), 0) << "made before a frame";
    for (int frame = 0; frame < 3; ++frame) emit session.window().frameSwapped();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    emit session.window().frameSwapped();
    QCoreApplication::processEvents();
    EXPECT_EQ(keeps(), 1);
}
