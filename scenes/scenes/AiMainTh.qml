import Guide
import Guide.Platform

AreaMenu {
    t: Lang.th
    area: "ai"
    pages: cPhuMainTh
    pageOperations: ["goto7", "goto8", "goto9", "goto10", "goto11", "goto12"]
    alternatives: [
        { label: "English", controller: cAiMain3l, operations: ["goto1", "goto2", "goto3", "goto4", "goto5", "goto6"] },
        { label: "Melayu", controller: cAiMain3l, operations: ["goto7", "goto8", "goto9", "goto10", "goto11", "goto12"] }
    ]
    mainMenus: cPhuMainTh
    homeOperation: "gotoMainTH"

    Controller {
        id: cPhuMainTh
        className: "ScenceLodingPhuMainTh"
    }
    Controller {
        id: cAiMain3l
        className: "ScenceLodingAiMain3l"
    }
}
