import Guide
import Guide.Platform

AreaMenu {
    t: Lang.en
    area: "ai"
    pages: bothAreasInEnglish
    everyLanguage: aiInEveryLanguage
    mainMenus: bothAreasInEnglish

    Controller {
        id: bothAreasInEnglish
        className: "ScenceLodingPhuMainEN"
    }
    Controller {
        id: aiInEveryLanguage
        className: "ScenceLodingAiMain3l"
    }
}
