import Guide
import Guide.Platform

AreaMenu {
    t: Lang.th
    area: "ai"
    pages: bothAreasInThai
    everyLanguage: aiInEveryLanguage
    mainMenus: bothAreasInThai

    Controller {
        id: bothAreasInThai
        className: "ScenceLodingPhuMainTh"
    }
    Controller {
        id: aiInEveryLanguage
        className: "ScenceLodingAiMain3l"
    }
}
