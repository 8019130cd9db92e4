#include "app/text_layout_qml.h"

#include <string>

#include "pages/text_layout.h"

namespace app {

DrawnTextParts TextLayout::drawn(const QString& text) const {
    const std::string utf8 = text.toStdString();
    const pages::DrawnText parts = pages::drawnText(utf8);
    const auto qstring = [](std::string_view part) {
        return QString::fromUtf8(part.data(), static_cast<qsizetype>(part.size()));
    };
    return {qstring(parts.label), qstring(parts.body)};
}

}  // namespace app
