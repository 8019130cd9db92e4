#include "app/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>

#include <QDebug>

namespace app {

double systemTextScale() {
    // The standard body size of each platform, in points, that its font size setting
    // scales: Android's 14 sp body text; 10 pt, the usual Linux desktop default.
    const QString platform = QGuiApplication::platformName();
    double standard = 0;
    if (platform == QLatin1String("android")) standard = 14.0;
    if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland")))
        standard = 10.0;
    if (standard == 0) return 1.0;
    const double system = QFontInfo(QGuiApplication::font()).pointSizeF();
    if (!(system > 0)) return 1.0;
    return std::clamp(system / standard, 1.0, 3.0);
}

void useBundledFonts(double textScale) {
    for (const char* face :
         {"NotoSans-Regular", "NotoSans-Bold", "NotoSansThai-Regular", "NotoSansThai-Bold"}) {
        const QString path = QStringLiteral(":/fonts/%1.ttf").arg(QLatin1String(face));
        if (QFontDatabase::addApplicationFont(path) < 0) {
            qWarning() << "cannot load the bundled font" << path;
        }
    }
    QFont font = QGuiApplication::font();
    font.setFamilies({QStringLiteral("Noto Sans"), QStringLiteral("Noto Sans Thai")});
    font.setPixelSize(static_cast<int>(std::lround(kDesignBodyPixels * std::max(textScale, 0.5))));
    QGuiApplication::setFont(font);
}

}  // namespace app
