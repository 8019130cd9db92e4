import Guide
import Guide.Platform

AreaMenu {
    t: Lang.my
    area: "phu"
    pages: bothAreasInMalay
    alternatives: [
        LanguageRoute { language: Lang.en; controller: phuInEveryLanguage },
        LanguageRoute { language: Lang.th; controller: phuInEveryLanguage }
    ]
    mainMenus: bothAreasInMalay

    Controller {
        id: bothAreasInMalay
        className: "ScenceLodingPhuMainMy"
    }
    Controller {
        id: phuInEveryLanguage
        className: "ScenceLodingPhuMain3l"
    }
}
