/*
 * Creates the QML item that holds the gallery thumbnails, giving it the file names found in the
 * resources and the window's width, which it then keeps up to date. keepThumbnailsSoon does the
 * same from a callback after the first frame.
 */
#include "app/thumbnail_keep.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QVariantMap>
#include <cstdio>

#include "app/after_first_frame.h"

namespace app {

namespace {

// The thumbnails the build made, one a gallery picture (its @2x and @3x variants left
// out: the keep chooses the variant as the galleries do).
QStringList galleryThumbnails() {
    QStringList names;
    const QDir thumbs(QStringLiteral(":/qt/qml/Guide/images/thumbs"));
    for (const QString& name : thumbs.entryList(QDir::Files, QDir::Name)) {
        if (!name.contains(QLatin1Char('@'))) names.push_back(name);
    }
    return names;
}

}  // namespace

QQuickItem* keepThumbnails(QQuickWindow& window, QQmlEngine& engine) {
    // Loaded synchronously where possible, since the item is created in the very next statement.
    QQmlComponent component(&engine,
                            QUrl(QStringLiteral("qrc:/qt/qml/Guide/components/ThumbnailKeep.qml")),
                            QQmlComponent::PreferSynchronous);
    QObject* made =
        component.createWithInitialProperties({{QStringLiteral("pictures"), galleryThumbnails()},
                                               {QStringLiteral("windowWidth"), window.width()}});
    auto* keep = qobject_cast<QQuickItem*>(made);
    if (keep == nullptr) {
        // `made` is null if creation failed, or an object that is no QQuickItem; delete copes with
        // both.
        delete made;
        std::fprintf(stderr, "guide: the thumbnails are not kept: %s\n",
                     qPrintable(component.errorString()));
        return nullptr;
    }
    // Ownership passes to the window. This is the QObject parent, not the visual one, so it does
    // not place the item in the scene.
    keep->setParent(&window);
    // The initial property covered the width so far; this follows later changes, and ends with
    // `keep`, its context object.
    QObject::connect(&window, &QWindow::widthChanged, keep,
                     [keep](int width) { keep->setProperty("windowWidth", width); });
    return keep;
}

void keepThumbnailsSoon(QQuickWindow& window, QQmlEngine& engine) {
    // Window and engine are captured by reference, so both must still exist when the callback
    // runs.
    afterFirstFrame(window, [&window, &engine] { keepThumbnails(window, engine); });
}

}  // namespace app
