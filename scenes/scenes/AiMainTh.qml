import Guide
import Guide.Platform

AreaMenu {
    t: Lang.th
    area: "ai"
    pages: cPhuMainTh
    alternatives: [
        LanguageRoute { language: Lang.en; controller: cAiMain3l },
        LanguageRoute { language: Lang.my; controller: cAiMain3l }
    ]
    mainMenus: cPhuMainTh
    homeOperation: "gotoMainTH"

    Controller {
        id: cPhuMainTh
        className: "ScenceLodingPhuMainTh"
    }
    Controller {
        id: cAiMain3l
        className: "ScenceLodingAiMain3l"
    }
}
