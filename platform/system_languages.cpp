/*
 * Keeps one process-wide list of tags, empty until set; setting replaces it whole, also for
 * holders of the returned reference.
 */
#include "platform/system_languages.h"

#include <utility>

namespace platform {

namespace {
std::vector<std::string>& languages() {
    static std::vector<std::string> tags;
    return tags;
}
}  // namespace

const std::vector<std::string>& systemLanguages() {
    return languages();
}

void setSystemLanguages(std::vector<std::string> tags) {
    languages() = std::move(tags);
}

}  // namespace platform
