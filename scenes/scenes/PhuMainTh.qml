import Guide
import Guide.Platform

AreaMenu {
    t: Lang.th
    area: "phu"
    pages: cPhuMainTh
    pageOperations: ["goto1", "goto2", "goto3", "goto4", "goto5", "goto6"]
    alternatives: [
        { label: "English", controller: cPhuMain3l, operations: ["goto1", "goto2", "goto3", "goto4", "goto5", "goto6"] },
        { label: "Melayu", controller: cPhuMain3l, operations: ["goto7", "goto8", "goto9", "goto10", "goto11", "goto12"] }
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
