#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

namespace platform::qt {

class TextInputManager;
class TextInput;
class SeatGlobal;

// The on-screen keyboard of a Linux phone (Phosh's squeekboard) through the compositor's
// text-input protocol, version 3 (zwp_text_input_v3), which Qt's own Wayland client does
// not speak. While a text field has the focus the text input is enabled with the field's
// content type, cursor rectangle and surrounding text, and what the keyboard commits or
// composes goes into the field; it is disabled when the field loses the focus. Does
// nothing off Wayland or where the compositor offers no such protocol.
class TextInputV3 : public QObject {
    Q_OBJECT

  public:
    TextInputV3();
    ~TextInputV3() override;

  private:
    void bindWhenReady();
    void follow(QObject* focus);
    void sendState();
    void applyDone();

    std::unique_ptr<TextInputManager> manager_;
    std::unique_ptr<SeatGlobal> seat_;
    std::unique_ptr<TextInput> input_;
    QPointer<QObject> field_;  // the focused text field while enabled
    bool entered_ = false;
    bool enabled_ = false;

    friend class TextInput;
};

}  // namespace platform::qt
