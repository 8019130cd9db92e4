import Guide
import Guide.Platform

AreaMenu {
    t: Lang.th
    area: "phu"
    pages: cPhuMainTh
    alternatives: [
        LanguageRoute { language: Lang.en; controller: cPhuMain3l },
        LanguageRoute { language: Lang.my; controller: cPhuMain3l }
    ]
    mainMenus: cPhuMainTh
    homeOperation: "gotoMainTH"

    Controller {
        id: cPhuMainTh
        className: "ScenceLodingPhuMainTh"
    }
    Controller {
        id: cPhuMain3l
        className: "ScenceLodingPhuMain3l"
    }
}
