#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace app {

// One picture of a page's gallery: its file in Guide/images/, its caption, and the
// topic (by its operation) whose card and panel show it too; "" for none. A page's
// gallery comes from its class (PageFacts.pictures).
class Picture : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a page's gallery comes from its class")
    Q_PROPERTY(QString source READ source CONSTANT)
    Q_PROPERTY(QString caption READ caption CONSTANT)
    Q_PROPERTY(QString topic READ topic CONSTANT)

  public:
    Picture(QString source, QString caption, QString topic, QObject* parent)
        : QObject(parent),
          source_(std::move(source)),
          caption_(std::move(caption)),
          topic_(std::move(topic)) {}

    QString source() const { return source_; }
    QString caption() const { return caption_; }
    QString topic() const { return topic_; }

  private:
    QString source_;
    QString caption_;
    QString topic_;
};

}  // namespace app
