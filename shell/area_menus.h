#pragma once

#include <array>

#include "platform/class_registry.h"
#include "platform/controller.h"
#include "shell/route.h"

namespace shell {

// One-language area-menu controllers: goto1 to goto6 open the Phu categories,
// goto7 to goto12 the Ai categories, then the three main menus.
class ScenceLodingPhuMainEN : public platform::Controller {
  public:
    static constexpr std::array<Route, 15> kRoutes{{
        {"goto1", "Phu1_NatureEN"},
        {"goto2", "Phu2_CulturalEN"},
        {"goto3", "Phu3_ImportantEventsEN"},
        {"goto4", "Phu4_ActivityEN"},
        {"goto5", "Phu5_ServiceEN"},
        {"goto6", "Phu6_preparationEN"},
        {"goto7", "Ai1_NatureEN"},
        {"goto8", "Ai2_CulturalEN"},
        {"goto9", "Ai3_ImportantEventsEN"},
        {"goto10", "Ai4_ActivityEN"},
        {"goto11", "Ai5_ServiceEN"},
        {"goto12", "Ai6_preparationEN"},
        {"gotoMainTH", "Main_TH"},
        {"gotoMainMY", "Main_MY"},
        {"gotoMainEN", "Main_EN"},
    }};
};

class ScenceLodingPhuMainMy : public platform::Controller {
  public:
    static constexpr std::array<Route, 15> kRoutes{{
        {"goto1", "Phu1_NatureMy"},
        {"goto2", "Phu2_CulturalMy"},
        {"goto3", "Phu3_ImportantEventsMy"},
        {"goto4", "Phu4_ActivityMy"},
        {"goto5", "Phu5_ServiceMy"},
        {"goto6", "Phu6_preparationMy"},
        {"goto7", "Ai1_NatureMy"},
        {"goto8", "Ai2_CulturalMy"},
        {"goto9", "Ai3_ImportantEventsMy"},
        {"goto10", "Ai4_ActivityMy"},
        {"goto11", "Ai5_ServiceMy"},
        {"goto12", "Ai6_preparationMy"},
        {"gotoMainTH", "Main_TH"},
        {"gotoMainMY", "Main_MY"},
        {"gotoMainEN", "Main_EN"},
    }};
};

class ScenceLodingPhuMainTh : public platform::Controller {
  public:
    static constexpr std::array<Route, 15> kRoutes{{
        {"goto1", "Phu1_NatureTh"},
        {"goto2", "Phu2_CulturalTh"},
        {"goto3", "Phu3_ImportantEventsTh"},
        {"goto4", "Phu4_ActivityTh"},
        {"goto5", "Phu5_ServiceTh"},
        {"goto6", "Phu6_preparationTh"},
        {"goto7", "Ai1_NatureTh"},
        {"goto8", "Ai2_CulturalTh"},
        {"goto9", "Ai3_ImportantEventsTh"},
        {"goto10", "Ai4_ActivityTh"},
        {"goto11", "Ai5_ServiceTh"},
        {"goto12", "Ai6_preparationTh"},
        {"gotoMainTH", "Main_TH"},
        {"gotoMainMY", "Main_MY"},
        {"gotoMainEN", "Main_EN"},
    }};
};

// Three-language area-menu controllers: goto<6j + c> opens category c in language j
// (0 English, 1 Malay, 2 Thai).
class ScenceLodingAiMain3l : public platform::Controller {
  public:
    static constexpr std::array<Route, 18> kRoutes{{
        {"goto1", "Ai1_NatureEN"},
        {"goto2", "Ai2_CulturalEN"},
        {"goto3", "Ai3_ImportantEventsEN"},
        {"goto4", "Ai4_ActivityEN"},
        {"goto5", "Ai5_ServiceEN"},
        {"goto6", "Ai6_preparationEN"},
        {"goto7", "Ai1_NatureMy"},
        {"goto8", "Ai2_CulturalMy"},
        {"goto9", "Ai3_ImportantEventsMy"},
        {"goto10", "Ai4_ActivityMy"},
        {"goto11", "Ai5_ServiceMy"},
        {"goto12", "Ai6_preparationMy"},
        {"goto13", "Ai1_NatureTh"},
        {"goto14", "Ai2_CulturalTh"},
        {"goto15", "Ai3_ImportantEventsTh"},
        {"goto16", "Ai4_ActivityTh"},
        {"goto17", "Ai5_ServiceTh"},
        {"goto18", "Ai6_preparationTh"},
    }};
};

class ScenceLodingPhuMain3l : public platform::Controller {
  public:
    static constexpr std::array<Route, 18> kRoutes{{
        {"goto1", "Phu1_NatureEN"},
        {"goto2", "Phu2_CulturalEN"},
        {"goto3", "Phu3_ImportantEventsEN"},
        {"goto4", "Phu4_ActivityEN"},
        {"goto5", "Phu5_ServiceEN"},
        {"goto6", "Phu6_preparationEN"},
        {"goto7", "Phu1_NatureMy"},
        {"goto8", "Phu2_CulturalMy"},
        {"goto9", "Phu3_ImportantEventsMy"},
        {"goto10", "Phu4_ActivityMy"},
        {"goto11", "Phu5_ServiceMy"},
        {"goto12", "Phu6_preparationMy"},
        {"goto13", "Phu1_NatureTh"},
        {"goto14", "Phu2_CulturalTh"},
        {"goto15", "Phu3_ImportantEventsTh"},
        {"goto16", "Phu4_ActivityTh"},
        {"goto17", "Phu5_ServiceTh"},
        {"goto18", "Phu6_preparationTh"},
    }};
};

// The six Phu categories in Thai.
class ScenceLodingPhuMain : public platform::Controller {
  public:
    static constexpr std::array<Route, 6> kRoutes{{
        {"goto1", "Phu1_NatureTh"},
        {"goto2", "Phu2_CulturalTh"},
        {"goto3", "Phu3_ImportantEventsTh"},
        {"goto4", "Phu4_ActivityTh"},
        {"goto5", "Phu5_ServiceTh"},
        {"goto6", "Phu6_preparationTh"},
    }};
};

}  // namespace shell
