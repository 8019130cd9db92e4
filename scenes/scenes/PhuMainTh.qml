import Guide
import Guide.Platform

AreaMenu {
    t: Lang.th
    area: "phu"
    pages: bothAreasInThai
    alternatives: [
        LanguageRoute { language: Lang.en; controller: phuInEveryLanguage },
        LanguageRoute { language: Lang.my; controller: phuInEveryLanguage }
    ]
    mainMenus: bothAreasInThai

    Controller {
        id: bothAreasInThai
        className: "ScenceLodingPhuMainTh"
    }
    Controller {
        id: phuInEveryLanguage
        className: "ScenceLodingPhuMain3l"
    }
}
