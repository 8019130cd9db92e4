/*
 * Copies the text and remembers that it did; without a clipboard or with an empty text, a tap
 * leaves `copied` as it was.
 */
#include "platform/qt/copy_action.h"

namespace platform::qt {

void CopyAction::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    // The mark stood for the old text.
    setCopied(false);
    emit textChanged();
}

void CopyAction::setCopied(bool copied) {
    if (copied == copied_) return;
    copied_ = copied;
    emit copiedChanged();
}

void CopyAction::trigger(const Services& services) {
    if (services.clipboard == nullptr || text_.isEmpty()) return;
    services.clipboard->copy(text_.toStdString());
    setCopied(true);
}

}  // namespace platform::qt
