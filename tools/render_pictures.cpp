// Renders pictures (SVG, PNG or JPEG) to JPEG files at build time, each scaled to
// cover a box and no larger: `guide_render_pictures OUT_DIR WIDTH HEIGHT FILE...`
// writes OUT_DIR/<name>.jpg for each FILE. The guide shows these as thumbnails, so a
// page decodes a small JPEG instead of drawing an SVG for every gallery picture.
// With `--png` first it writes OUT_DIR/<name>.png on a transparent ground instead:
// the icon at the fixed sizes of a Linux icon theme.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <cstdio>

namespace {

// The size that covers `box` with the picture's own proportions.
QSize covering(QSizeF natural, QSize box) {
    const double scale = std::max(box.width() / natural.width(), box.height() / natural.height());
    return {static_cast<int>(std::ceil(natural.width() * scale)),
            static_cast<int>(std::ceil(natural.height() * scale))};
}

QImage render(const QString& path, QSize box, bool transparent) {
    QImage out;
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer svg(path);
        if (!svg.isValid()) return {};
        if (transparent) {
            out = QImage(covering(svg.defaultSize(), box), QImage::Format_ARGB32_Premultiplied);
            out.fill(Qt::transparent);
        } else {
            out = QImage(covering(svg.defaultSize(), box), QImage::Format_RGB32);
            out.fill(Qt::white);  // thumbnails sit on white cards
        }
        QPainter painter(&out);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
        return out;
    }
    QImageReader reader(path);
    reader.setAutoTransform(true);
    if (!reader.size().isValid()) return {};
    reader.setScaledSize(covering(reader.size(), box));
    return reader.read();
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QStringList args = QGuiApplication::arguments();
    const bool png = args.size() > 1 && args[1] == QLatin1String("--png");
    if (png) args.removeAt(1);
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: guide_render_pictures [--png] OUT_DIR WIDTH HEIGHT FILE...\n");
        return 2;
    }
    const QDir out(args[1]);
    QDir().mkpath(out.path());
    const QSize box(args[2].toInt(), args[3].toInt());
    for (qsizetype i = 4; i < args.size(); ++i) {
        const QImage image = render(args[i], box, png);
        const QString name = QFileInfo(args[i]).completeBaseName();
        const QString target = out.filePath(name + (png ? ".png" : ".jpg"));
        if (image.isNull() || !(png ? image.save(target, "PNG") : image.save(target, "JPEG", 90))) {
            std::fprintf(stderr, "guide_render_pictures: cannot render %s\n", qPrintable(args[i]));
            return 1;
        }
    }
    return 0;
}
