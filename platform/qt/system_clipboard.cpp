/*
 * Puts text on the system clipboard, decoding it from UTF-8 into a QString first.
 */
#include "platform/qt/system_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform::qt {

void SystemClipboard::copy(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

}  // namespace platform::qt
