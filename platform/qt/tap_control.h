#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickItem>
#include <QString>
#include <vector>

#include "platform/qt/control_action.h"
#include "platform/qt/services.h"

namespace platform::qt {

// The guide's one control: a press and a release inside it, Return or Space while it has
// focus, or a screen reader's press action, trigger its action.
class TapControl : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(platform::qt::ControlAction* action READ action WRITE setAction NOTIFY actionChanged)
    Q_PROPERTY(bool pressed READ pressed NOTIFY pressedChanged)
    // True while the control has keyboard focus and the visitor is using the keyboard:
    // the control then draws its focus mark. A tap does not mark it.
    Q_PROPERTY(bool focusVisible READ focusVisible NOTIFY focusVisibleChanged)

  public:
    explicit TapControl(QQuickItem* parent = nullptr);

    ControlAction* action() const { return action_; }
    void setAction(ControlAction* action);
    // The operation its action names; empty for none.
    QString operation() const { return action_ ? action_->operationName() : QString(); }
    bool pressed() const { return pressed_; }
    bool focusVisible() const;
    void updateFocusVisible();

    // True where a visitor could act on it: shown (with every item around it) and
    // not covered by an open overlay. Nothing acts on a control that is not.
    bool actionable() const { return isVisible() && isEnabled(); }

    // Triggers its action, as a completed tap does; nothing if not actionable.
    Q_INVOKABLE void activate();

    // The controls under `root` (itself included), in tree order.
    static std::vector<TapControl*> under(QQuickItem* root);

  signals:
    void actionChanged();
    void pressedChanged();
    void focusVisibleChanged();

  protected:
    void classBegin() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void setPressed(bool pressed);
    const Services* services_ = nullptr;
    ControlAction* action_ = nullptr;
    bool focusVisible_ = false;
    bool pressed_ = false;
};

}  // namespace platform::qt
