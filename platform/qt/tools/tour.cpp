/*
 * Saves a PNG for each tap path that walkScene reports in each catalogue scene, then one of the
 * scene opened anew after a Tab press. File names start with the scene's index, padded to two
 * digits, and the returned list holds only the files whose save succeeded.
 */
#include "platform/qt/tools/tour.h"

#include <QDir>

#include "platform/qt/tools/crawl.h"

namespace platform::qt {

QStringList writeTour(Session& session, const QString& dir) {
    QDir().mkpath(dir);
    QStringList written;
    int sceneIndex = 0;
    for (const QString& scene : session.directory().catalogue) {
        const QString prefix =
            QStringLiteral("%1_%2").arg(sceneIndex++, 2, 10, QLatin1Char('0')).arg(scene);
        QStringList labels;
        walkScene(
            session, scene, 2,
            [&](const TapPath& path) {
                QString label = path.label.isEmpty() ? QString() : "--" + path.label;
                // A repeated label takes the number of labels so far: after "" and "--a", another
                // "--a" becomes "--a-2".
                if (labels.contains(label)) label += QStringLiteral("-%1").arg(labels.size());
                labels << label;
                const QString file = QDir(dir).filePath(prefix + label + ".png");
                if (session.grab().save(file, "PNG")) written << file;
            },
            [](const TapPath&, const QString&) {});
        // The scene as a keyboard user first sees it: one Tab on, with the focus mark.
        if (session.host().open(scene)) {
            session.pressKey(Qt::Key_Tab);
            const QString file = QDir(dir).filePath(prefix + "--Tab.png");
            if (session.grab().save(file, "PNG")) written << file;
        }
    }
    return written;
}

}  // namespace platform::qt
