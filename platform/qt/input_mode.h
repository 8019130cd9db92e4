#pragma once

#include <QObject>
#include <QWindow>

namespace platform::qt {

// Whether the visitor is using the keyboard on a window: from a key press until the
// next press of a pointer (a mouse button or a touch). Controls mark their focus only
// while it is. The phone's back key is not the keyboard: it leaves the mode as it is.
class InputMode : public QObject {
    Q_OBJECT

  public:
    explicit InputMode(QWindow& window);

    bool keyboardInUse() const { return keyboardInUse_; }

  signals:
    void keyboardInUseChanged();

  private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void set(bool keyboardInUse);

    QWindow& window_;
    bool keyboardInUse_ = false;
};

}  // namespace platform::qt
