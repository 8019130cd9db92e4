#pragma once

#include <QPointer>
#include <QQuickItem>

#include "platform/element.h"

namespace platform::qt {

// A ViewObject's element: any Qt Quick item. Its active flag is the item's own
// `visible`; whether it is shown also depends on its parents.
class ItemElement : public TextElement {
  public:
    explicit ItemElement(QQuickItem* item);

    void setActive(bool active) override;
    bool active() const override;
    bool shown() const override;
    bool alive() const override { return !item_.isNull(); }

    // Only valid on a Text item; see isText().
    void setText(std::string_view utf8) override;
    std::string text() const override;

    QQuickItem* item() const { return item_; }
    static bool isText(const QQuickItem* item);

  private:
    QPointer<QQuickItem> item_;
    bool active_;
    QObject tracker_;  // owns the connection that follows the item's visibility
};

}  // namespace platform::qt
