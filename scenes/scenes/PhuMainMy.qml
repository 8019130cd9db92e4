import Guide
import Guide.Platform

AreaMenu {
    t: Lang.my
    area: "phu"
    pages: cPhuMainMy
    pageOperations: ["goto1", "goto2", "goto3", "goto4", "goto5", "goto6"]
    alternatives: [
        { label: "English", controller: cPhuMain3l, operations: ["goto1", "goto2", "goto3", "goto4", "goto5", "goto6"] },
        { label: "ไทย", controller: cPhuMain3l, operations: ["goto13", "goto14", "goto15", "goto16", "goto17", "goto18"] }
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
