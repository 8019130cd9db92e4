import Guide
import Guide.Platform

AreaMenu {
    t: Lang.my
    area: "phu"
    pages: bothAreasInMalay
    everyLanguage: phuInEveryLanguage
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
