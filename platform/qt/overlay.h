#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>

#include "platform/qt/services.h"

namespace platform::qt {

// A layer over the scene (a panel, a full-screen picture) that, while shown, is all a
// visitor can reach: the controls outside it are inert (not focusable, not tappable,
// no action) and left out of the accessibility tree; focus moves into it when it
// opens and back to where it was when it closes, or to `returnFocus` where scene data
// names the control it stands for (a thumbnail for its picture). (Scene data
// gives it the dialog role and its name.)
class Overlay : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* returnFocus MEMBER returnFocus_ NOTIFY returnFocusChanged)

  public:
    explicit Overlay(QQuickItem* parent = nullptr);
    QQuickItem* returnFocus() const { return returnFocus_; }

  signals:
    void returnFocusChanged();

  protected:
    void classBegin() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

  private:
    const Services* services_ = nullptr;
    QPointer<QQuickItem> returnFocus_;
};

}  // namespace platform::qt
