#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>

namespace app {

// One topic of a page, as its scene lays it out: the operation that opens it,
// the caption of the control that calls it, the text slots it sets, in order, the place
// its "Find on a map" control shows and copies ("" for none) and what that control asks
// a maps app to find.
class TopicEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a page class's topics come from the class")
    Q_PROPERTY(QString operation READ operation CONSTANT)
    Q_PROPERTY(QString caption READ caption CONSTANT)
    Q_PROPERTY(QStringList slotNames READ slotNames CONSTANT)
    Q_PROPERTY(QString place READ place CONSTANT)
    Q_PROPERTY(QString mapQuery READ mapQuery CONSTANT)

  public:
    TopicEntry(QString operation, QString caption, QStringList slotNames, QString place,
               QString mapQuery, QObject* parent)
        : QObject(parent),
          operation_(std::move(operation)),
          caption_(std::move(caption)),
          slotNames_(std::move(slotNames)),
          place_(std::move(place)),
          mapQuery_(std::move(mapQuery)) {}

    QString operation() const { return operation_; }
    QString caption() const { return caption_; }
    QStringList slotNames() const { return slotNames_; }
    QString place() const { return place_; }
    QString mapQuery() const { return mapQuery_; }

  private:
    QString operation_;
    QString caption_;
    QStringList slotNames_;
    QString place_;
    QString mapQuery_;
};

}  // namespace app
