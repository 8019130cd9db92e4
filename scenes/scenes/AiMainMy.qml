import Guide
import Guide.Platform

AreaMenu {
    t: Lang.my
    area: "ai"
    pages: cPhuMainMy
    alternatives: [
        LanguageRoute { language: Lang.en; controller: cAiMain3l },
        LanguageRoute { language: Lang.th; controller: cAiMain3l }
    ]
    mainMenus: cPhuMainMy
    homeOperation: "gotoMainMY"

    Controller {
        id: cPhuMainMy
        className: "ScenceLodingPhuMainMy"
    }
    Controller {
        id: cAiMain3l
        className: "ScenceLodingAiMain3l"
    }
}
