#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace app {

// A topic's text as it is drawn (pages/text_layout.h): its label line ("Feature",
// "ลักษณะ"), "" for none, and its body; both parts of the text byte for byte.
class DrawnTextParts {
    Q_GADGET
    QML_VALUE_TYPE(drawnText)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString body MEMBER body)

  public:
    QString label;
    QString body;
    bool operator==(const DrawnTextParts&) const = default;
};

}  // namespace app
