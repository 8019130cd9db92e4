#include "pages/page_classes.h"

#include "pages/content/activity/ai4_activity_en.h"
#include "pages/content/activity/ai4_activity_my.h"
#include "pages/content/activity/ai4_activity_th.h"
#include "pages/content/activity/phu4_activity_en.h"
#include "pages/content/activity/phu4_activity_my.h"
#include "pages/content/activity/phu4_activity_th.h"
#include "pages/content/cultural/ai2_cultural_en.h"
#include "pages/content/cultural/ai2_cultural_my.h"
#include "pages/content/cultural/ai2_cultural_th.h"
#include "pages/content/cultural/phu2_cultural_en.h"
#include "pages/content/cultural/phu2_cultural_my.h"
#include "pages/content/cultural/phu2_cultural_th.h"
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
    registerPage<ControlAi2_CulturalEN>(registry, "ControlAi2_CulturalEN");
    registerPage<ControlAi2_CulturalMy>(registry, "ControlAi2_CulturalMy");
    registerPage<ControlAi2_CulturalTh>(registry, "ControlAi2_CulturalTh");
    registerPage<ControlPhu2_CulturalEN>(registry, "ControlPhu2_CulturalEN");
    registerPage<ControlPhu2_CulturalMy>(registry, "ControlPhu2_CulturalMy");
    registerPage<ControlPhu2_CulturalTh>(registry, "ControlPhu2_CulturalTh");
    registerPage<Ai4_ActivityEN>(registry, "Ai4_ActivityEN");
    registerPage<Ai4_ActivityMy>(registry, "Ai4_ActivityMy");
    registerPage<Ai4_ActivityTh>(registry, "Ai4_ActivityTh");
    registerPage<Phu4_ActivityEN>(registry, "Phu4_ActivityEN");
    registerPage<Phu4_ActivityMy>(registry, "Phu4_ActivityMy");
    registerPage<Phu4_ActivityTh>(registry, "Phu4_ActivityTh");
}

}  // namespace pages
