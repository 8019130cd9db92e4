import Guide

TopicPage {
    className: "ControlAi2_CulturalTh"
    t: Lang.th
    area: "ai"
    category: 2
    sceneName: "Ai2_CulturalTh"
    mainMenuOperation: "gotoMainTh"
    areaMenuOperation: "gotoMainAITh"
    topics: [
        { operation: "Chulaphon2", caption: "หมู่บ้านจุฬาภรณ์พัฒนา 10", picture: 0,
          slots: ["text_Feature2", "text_Torist2", "text_Contact2"] },
        { operation: "Historical3", caption: "พิพิธภัณฑ์ประวัติศาสตร์", picture: 1,
          slots: ["text_Feature3", "text_Torist3", "text_Contact3"] },
        { operation: "Cul_Sal_4", caption: "อนุสรณ์สถาน", picture: 2,
          slots: ["text_Feature4", "text_Torist4", "text_Contact4"] },
        { operation: "Cul_Sal_5", caption: "สะพานแขวนไม้", picture: 3,
          slots: ["text_Feature5", "text_Torist5", "text_Contact5"] }
    ]
    pictures: [
        { source: "culture_ai_1_village.svg", caption: "หมู่บ้านจุฬาภรณ์พัฒนา 10" },
        { source: "culture_ai_2_museum.svg", caption: "พิพิธภัณฑ์ประวัติศาสตร์" },
        { source: "culture_ai_3_memorial.svg", caption: "อนุสรณ์สถาน" },
        { source: "culture_ai_4_hanging_bridge.svg", caption: "สะพานแขวนไม้" }
    ]
}
