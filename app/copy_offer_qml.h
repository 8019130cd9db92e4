#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace app {

// What a topic offers to copy where the device has no app to hand it to: the text
// copied (a number as shown, a place's name) and the caption of its Copy control.
class CopyOffer {
    Q_GADGET
    QML_VALUE_TYPE(copyOffer)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString label MEMBER label)

  public:
    QString text;
    QString label;
    bool operator==(const CopyOffer&) const = default;
};

}  // namespace app
