import Guide
import Guide.Platform

AreaMenu {
    t: Lang.my
    area: "ai"
    pages: cPhuMainMy
    pageOperations: ["goto7", "goto8", "goto9", "goto10", "goto11", "goto12"]
    alternatives: [
        { label: "English", controller: cAiMain3l, operations: ["goto1", "goto2", "goto3", "goto4", "goto5", "goto6"] },
        { label: "ไทย", controller: cAiMain3l, operations: ["goto13", "goto14", "goto15", "goto16", "goto17", "goto18"] }
    ]
    mainMenus: cPhuMainMy
    homeOperation: "gotoMainMY"

    Controller {
        id: cPhuMainMy
        className: "ScenceLodingPhuMainMy"
    }
    Controller {
        id: cAiMain3l
        className: "ScenceLodingAiMain3l"
    }
}
