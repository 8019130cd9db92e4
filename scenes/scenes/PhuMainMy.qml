import Guide
import Guide.Platform

AreaMenu {
    t: Lang.my
    area: "phu"
    pages: cPhuMainMy
    alternatives: [
        LanguageRoute { language: Lang.en; controller: cPhuMain3l },
        LanguageRoute { language: Lang.th; controller: cPhuMain3l }
    ]
    mainMenus: cPhuMainMy
    homeOperation: "gotoMainMY"

    Controller {
        id: cPhuMainMy
        className: "ScenceLodingPhuMainMy"
    }
    Controller {
        id: cPhuMain3l
        className: "ScenceLodingPhuMain3l"
    }
}
