/*
 * Loads four font faces from the program's resources, then changes family and size on a copy of
 * the default font and sets that for the application.
 */
#include "platform/qt/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

#include "platform/qt/log.h"

namespace platform::qt {

void useBundledFonts() {
    for (const char* face :
         {"NotoSans-Regular", "NotoSans-Bold", "NotoSansThai-Regular", "NotoSansThai-Bold"}) {
        const QString path = QStringLiteral(":/fonts/%1.ttf").arg(QLatin1String(face));
        // A negative id means failure; it is logged and the remaining faces still load.
        if (QFontDatabase::addApplicationFont(path) < 0) {
            qCWarning(lcGuide) << "cannot load the bundled font" << path;
        }
    }
    QFont font = QGuiApplication::font();
    font.setFamilies({QStringLiteral("Noto Sans"), QStringLiteral("Noto Sans Thai")});
    font.setPixelSize(16);
    QGuiApplication::setFont(font);
}

}  // namespace platform::qt
