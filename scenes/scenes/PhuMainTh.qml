import Guide
import Guide.Platform

AreaMenu {
    t: Lang.th
    area: "phu"
    pages: bothAreasInThai
    everyLanguage: phuInEveryLanguage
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
