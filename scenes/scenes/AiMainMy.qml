import Guide
import Guide.Platform

AreaMenu {
    t: Lang.my
    area: "ai"
    pages: bothAreasInMalay
    everyLanguage: aiInEveryLanguage
    mainMenus: bothAreasInMalay

    Controller {
        id: bothAreasInMalay
        className: "ScenceLodingPhuMainMy"
    }
    Controller {
        id: aiInEveryLanguage
        className: "ScenceLodingAiMain3l"
    }
}
