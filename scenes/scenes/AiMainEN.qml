import Guide
import Guide.Platform

AreaMenu {
    t: Lang.en
    area: "ai"
    pages: cPhuMainEN
    pageOperations: ["goto7", "goto8", "goto9", "goto10", "goto11", "goto12"]
    alternatives: [
        { label: "Melayu", controller: cAiMain3l, operations: ["goto7", "goto8", "goto9", "goto10", "goto11", "goto12"] },
        { label: "ไทย", controller: cAiMain3l, operations: ["goto13", "goto14", "goto15", "goto16", "goto17", "goto18"] }
    ]
    mainMenus: cPhuMainEN
    homeOperation: "gotoMainEN"

    Controller {
        id: cPhuMainEN
        className: "ScenceLodingPhuMainEN"
    }
    Controller {
        id: cAiMain3l
        className: "ScenceLodingAiMain3l"
    }
}
