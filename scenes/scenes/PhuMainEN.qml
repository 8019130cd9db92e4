import Guide
import Guide.Platform

AreaMenu {
    t: Lang.en
    area: "phu"
    pages: bothAreasInEnglish
    everyLanguage: phuInEveryLanguage
    ownRoutes: [ LanguageRoute { language: Lang.th; controller: phuInThai } ]
    mainMenus: bothAreasInEnglish

    Controller {
        id: bothAreasInEnglish
        className: "ScenceLodingPhuMainEN"
    }
    Controller {
        id: phuInEveryLanguage
        className: "ScenceLodingPhuMain3l"
    }
    Controller {
        id: phuInThai
        className: "ScenceLodingPhuMain"
    }
}
