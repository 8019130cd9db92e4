import Guide
import Guide.Platform

AreaMenu {
    t: Lang.en
    area: "ai"
    pages: bothAreasInEnglish
    alternatives: [
        LanguageRoute { language: Lang.my; controller: aiInEveryLanguage },
        LanguageRoute { language: Lang.th; controller: aiInEveryLanguage }
    ]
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
