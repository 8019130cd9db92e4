import Guide
import Guide.Platform

AreaMenu {
    t: Lang.en
    area: "phu"
    pages: cPhuMainEN
    pageOperations: ["goto1", "goto2", "goto3", "goto4", "goto5", "goto6"]
    alternatives: [
        { label: "Melayu", controller: cPhuMain3l, operations: ["goto7", "goto8", "goto9", "goto10", "goto11", "goto12"] },
        { label: "ไทย", controller: cPhuMain, operations: ["goto1", "goto2", "goto3", "goto4", "goto5", "goto6"] }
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
