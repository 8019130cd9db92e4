import Guide
import Guide.Platform

AreaMenu {
    t: Lang.my
    area: "ai"
    pages: bothAreasInMalay
    alternatives: [
        LanguageRoute { language: Lang.en; controller: aiInEveryLanguage },
        LanguageRoute { language: Lang.th; controller: aiInEveryLanguage }
    ]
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
