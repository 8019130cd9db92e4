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
        { caption: "หมู่บ้านจุฬาภรณ์พัฒนา 10", picture: 0 },
        { caption: "พิพิธภัณฑ์ประวัติศาสตร์", picture: 1 },
        { caption: "อนุสรณ์สถาน", picture: 2 },
        { caption: "สะพานแขวนไม้", picture: 3 }
    ]
    pictures: [
        { source: "culture_ai_1_village.svg", caption: "หมู่บ้านจุฬาภรณ์พัฒนา 10" },
        { source: "culture_ai_2_museum.svg", caption: "พิพิธภัณฑ์ประวัติศาสตร์" },
        { source: "culture_ai_3_memorial.svg", caption: "อนุสรณ์สถาน" },
        { source: "culture_ai_4_hanging_bridge.svg", caption: "สะพานแขวนไม้" }
    ]
}
