#include "pages/page_classes.h"

#include "pages/content/nature/ai1_nature_en.h"
#include "pages/content/nature/ai1_nature_my.h"
#include "pages/content/nature/ai1_nature_th.h"
#include "pages/content/nature/phu1_nature_en.h"
#include "pages/content/nature/phu1_nature_my.h"
#include "pages/content/nature/phu1_nature_th.h"
#include "pages/topic_page.h"

namespace pages {

void registerPageClasses(platform::ClassRegistry& registry) {
    using namespace content;
    registerPage<ControlAi1_NatureEN>(registry, "ControlAi1_NatureEN");
    registerPage<ControlAi1_NatureMy>(registry, "ControlAi1_NatureMy");
    registerPage<ControlAi1_NatureTh>(registry, "ControlAi1_NatureTh");
    registerPage<ControlPhu1_NatureEN>(registry, "ControlPhu1_NatureEN");
    registerPage<ControlPhu1_NatureMy>(registry, "ControlPhu1_NatureMy");
    registerPage<ControlPhu1_NatureTH>(registry, "ControlPhu1_NatureTH");
}

}  // namespace pages
