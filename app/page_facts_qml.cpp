/*
 * Looks up a page class by name and copies its topics and gallery into QObjects that scene data
 * can list. setClassName does the work; the string and number getters read the page it found, or
 * give an empty string or 0 where it found none. One signal, sent after both lists are rebuilt,
 * announces every property.
 */
#include "page_facts_qml.h"

#include <string_view>

#include "app/qstring_of.h"
#include "pages/page_classes.h"

namespace app {

void PageFacts::setClassName(const QString& name) {
    if (name == className_) return;
    className_ = name;
    page_ = pages::pageOf(name.toStdString());
    // Scene data may still hold the old class's topics until it reads the new ones.
    for (TopicEntry* topic : std::as_const(topics_)) topic->deleteLater();
    topics_.clear();
    // Pictures are destroyed here and now, whereas the topics above live on until the event loop
    // handles their deferred deletion.
    qDeleteAll(pictures_);
    pictures_.clear();
    if (page_) {
        for (const pages::Topic& topic : page_->content->topics) {
            QStringList slotNames;
            // Slot names come from the first slotCount() texts alone, in their order.
            for (std::size_t k = 0; k < topic.slotCount(); ++k)
                slotNames << qs(topic.texts[k].slot);
            topics_ << new TopicEntry(qs(topic.operation), qs(topic.caption), slotNames,
                                      qs(topic.place), qs(topic.mapQuery()), this);
        }
        for (const pages::GalleryPicture& picture : page_->content->gallery) {
            pictures_ << new Picture(qs(picture.source), qs(page_->content->caption(picture)),
                                     qs(picture.topic), this);
        }
    }
    emit classNameChanged();
}

QString PageFacts::sceneName() const {
    return page_ ? qs(page_->scene) : QString();
}

QString PageFacts::area() const {
    return page_ ? qs(page_->area) : QString();
}

QString PageFacts::language() const {
    return page_ ? qs(page_->language) : QString();
}

int PageFacts::category() const {
    return page_ ? page_->category : 0;
}

QQmlListProperty<TopicEntry> PageFacts::topics() {
    return QQmlListProperty<TopicEntry>(this, &topics_);
}

int PageFacts::pictureCount() const {
    // Read from the page's own `pictures` number, not from the size of the gallery list built
    // above.
    return page_ ? static_cast<int>(page_->pictures) : 0;
}

QQmlListProperty<Picture> PageFacts::pictures() {
    return QQmlListProperty<Picture>(this, &pictures_);
}

QString PageFacts::mainMenuOperation() const {
    return page_ ? qs(page_->mainMenu.operation) : QString();
}

QString PageFacts::areaMenuOperation() const {
    return page_ ? qs(page_->areaMenu.operation) : QString();
}

}  // namespace app
