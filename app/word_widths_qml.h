#pragma once

#include <QtQml/qqmlregistration.h>
#include <QFont>
#include <QHash>
#include <QObject>
#include <QString>

namespace app {

// The widths of a title's words, for the titles that break between words only:
//   WordWidths.widest(text, pixelSize, bold)  the widest of `text`'s words, split at
//                                             white space as a script's /\s+/ splits
// in the application's font at that pixel size, as FontMetrics.advanceWidth measures
// each. A word is measured once a font: scenes show the same titles visit after visit.
class WordWidths : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

  public:
    using QObject::QObject;
    Q_INVOKABLE qreal widest(const QString& text, int pixelSize, bool bold);

  private:
    QHash<QFont, QHash<QString, qreal>> measured_;
    qsizetype count_ = 0;
};

}  // namespace app
