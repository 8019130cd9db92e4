import Guide
import Guide.Platform

AreaMenu {
    t: Lang.th
    area: "ai"
    pages: bothAreasInThai
    alternatives: [
        LanguageRoute { language: Lang.en; controller: aiInEveryLanguage },
        LanguageRoute { language: Lang.my; controller: aiInEveryLanguage }
    ]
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
