#include "pages/page_classes.h"

namespace pages {

// The 36 category pages are placeholder scenes for now and host no page controller.
void registerPageClasses(platform::ClassRegistry&) {}

}  // namespace pages
