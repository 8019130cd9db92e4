/*
 * Converts a text to UTF-8, has pages::drawnText divide it, and returns both parts as QStrings.
 */
#include "app/text_layout_qml.h"

#include <string>

#include "app/qstring_of.h"
#include "pages/text_layout.h"

namespace app {

DrawnTextParts TextLayout::drawn(const QString& text) const {
    const std::string utf8 = text.toStdString();
    const pages::DrawnText parts = pages::drawnText(utf8);
    return {qs(parts.label), qs(parts.body)};
}

}  // namespace app
