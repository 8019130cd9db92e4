#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include "app/drawn_text_qml.h"

namespace app {

// How scene data draws a topic's text (pages/text_layout.h):
//   TextLayout.drawn(text)  a drawnText: label "Feature", body "It’s the wildest …"
// Both parts of the text byte for byte; the text itself is left as it is.
class TextLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

  public:
    using QObject::QObject;
    Q_INVOKABLE app::DrawnTextParts drawn(const QString& text) const;
};

}  // namespace app
