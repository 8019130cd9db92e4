/*
 * Sets the application's font from the bundled faces, works out the text scale the system asks
 * for, and gives libthai the guide's dictionary. useBundledFonts goes in order through the
 * dictionary, the faces, the family list and the size, which setTextScale can change again later.
 */
#include "app/fonts.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>

namespace app {

double systemTextScale() {
    // The standard body size of each platform, in points, that its font size setting
    // scales: Android's 14 sp body text; 10 pt, the usual Linux desktop default.
    const QString platform = QGuiApplication::platformName();
    // Zero stands for a platform with no standard size listed here, which gives 1.0 below.
    double standard = 0;
    if (platform == QLatin1String("android")) standard = 14.0;
    if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland")))
        standard = 10.0;
    if (standard == 0) return 1.0;
    // Reads the application's font, so it has to run before useBundledFonts replaces that font
    // with the guide's.
    const double system = QFontInfo(QGuiApplication::font()).pointSizeF();
    if (!(system > 0)) return 1.0;
    // On Android a 21 pt system font gives 21 / 14 = 1.5, and a 12 pt one gives 1.0, the lower
    // bound.
    return std::clamp(system / standard, 1.0, 3.0);
}

QString thaiDictionaryDir() {
    const QDir program(QCoreApplication::applicationDirPath());
    for (const QString& dir :
         {QStringLiteral("../share/aiyerweng-guide"), QStringLiteral("share/aiyerweng-guide")}) {
        const QFileInfo dictionary(program.filePath(dir + QStringLiteral("/thbrk.tri")));
        if (dictionary.isFile()) return dictionary.absolutePath();
    }
    return {};
}

bool useThaiDictionary() {
    // The static's initialiser runs once, so later calls return the first result without touching
    // the environment again.
    static const bool found = [] {
        const QString dir = thaiDictionaryDir();
        if (dir.isEmpty()) {
            qWarning() << "the guide's Thai dictionary (share/aiyerweng-guide/thbrk.tri) is "
                          "missing: Thai names may be split at line ends";
            return false;
        }
        const QByteArray caller = qgetenv("LIBTHAI_DICTDIR");
        // qgetenv gives an empty array both for an unset and for an empty variable; this flag
        // tells them apart when the variable is restored.
        const bool callerSet = qEnvironmentVariableIsSet("LIBTHAI_DICTDIR");
        qputenv("LIBTHAI_DICTDIR", QFile::encodeName(dir));
        // The first Thai line break: Qt loads libthai and libthai its dictionary.
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, QStringLiteral("ภาษาไทย"));
        breaks.toNextBoundary();
        if (callerSet) {
            qputenv("LIBTHAI_DICTDIR", caller);
        } else {
            qunsetenv("LIBTHAI_DICTDIR");
        }
        return true;
    }();
    return found;
}

void useBundledFonts(double textScale) {
    useThaiDictionary();
    for (const char* face :
         {"NotoSans-Regular", "NotoSans-Bold", "GuideSansThai-Regular", "GuideSansThai-Bold"}) {
        const QString path = QStringLiteral(":/fonts/%1.ttf").arg(QLatin1String(face));
        if (QFontDatabase::addApplicationFont(path) < 0) {
            qWarning() << "cannot load the bundled font" << path;
        }
    }
    QFont font = QGuiApplication::font();
    font.setFamilies({QStringLiteral("Noto Sans"), QStringLiteral("Guide Sans Thai")});
    QGuiApplication::setFont(font);
    setTextScale(textScale);
}

void setTextScale(double textScale) {
    QFont font = QGuiApplication::font();
    // A scale of 1.5 gives 24 pixels; a scale under 0.5 is raised to 0.5, so the size stays at 8
    // or more.
    font.setPixelSize(static_cast<int>(std::lround(kDesignBodyPixels * std::max(textScale, 0.5))));
    QGuiApplication::setFont(font);
}

}  // namespace app
