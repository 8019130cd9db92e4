#pragma once

#include <QString>
#include <string_view>

namespace app {

// The guide's tables hold UTF-8 views; this is one as a QString.
inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace app
