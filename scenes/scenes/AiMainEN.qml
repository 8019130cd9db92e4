import Guide
import Guide.Platform

AreaMenu {
    t: Lang.en
    area: "ai"
    pages: cPhuMainEN
    alternatives: [
        LanguageRoute { language: Lang.my; controller: cAiMain3l },
        LanguageRoute { language: Lang.th; controller: cAiMain3l }
    ]
    mainMenus: cPhuMainEN
    homeOperation: "gotoMainEN"

    Controller {
        id: cPhuMainEN
        className: "ScenceLodingPhuMainEN"
    }
    Controller {
        id: cAiMain3l
        className: "ScenceLodingAiMain3l"
    }
}
