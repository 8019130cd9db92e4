#pragma once

#include <string>
#include <vector>

namespace platform {

// The languages the device is set to, the most preferred first, as BCP 47 tags ("th-TH",
// "ms", "en-GB"). The app gives the system's own once, before the first scene; the tools
// and tests leave it empty, so that what they see does not depend on the machine.
const std::vector<std::string>& systemLanguages();
void setSystemLanguages(std::vector<std::string> tags);

}  // namespace platform
