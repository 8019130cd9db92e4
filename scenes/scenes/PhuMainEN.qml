import Guide
import Guide.Platform

AreaMenu {
    t: Lang.en
    area: "phu"
    pages: cPhuMainEN
    alternatives: [
        LanguageRoute { language: Lang.my; controller: cPhuMain3l },
        LanguageRoute { language: Lang.th; controller: cPhuMain }
    ]
    mainMenus: cPhuMainEN
    homeOperation: "gotoMainEN"

    Controller {
        id: cPhuMainEN
        className: "ScenceLodingPhuMainEN"
    }
    Controller {
        id: cPhuMain3l
        className: "ScenceLodingPhuMain3l"
    }
    Controller {
        id: cPhuMain
        className: "ScenceLodingPhuMain"
    }
}
