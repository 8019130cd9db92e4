import Guide

TopicPage {
    className: "ControlAi2_CulturalEN"
    t: Lang.en
    area: "ai"
    category: 2
    sceneName: "Ai2_CulturalEN"
    mainMenuOperation: "gotoMainEN"
    areaMenuOperation: "gotoMainAIEN"
    topics: [
        { caption: "Chulaphon Phattana 10 Village", picture: 0 },
        { caption: "History Museum", picture: 1 },
        { caption: "Memorial", picture: 2 },
        { caption: "Wooden Hanging Bridge", picture: 3 }
    ]
    pictures: [
        { source: "culture_ai_1_village.svg", caption: "Chulaphon Phattana 10 Village" },
        { source: "culture_ai_2_museum.svg", caption: "History Museum" },
        { source: "culture_ai_3_memorial.svg", caption: "Memorial" },
        { source: "culture_ai_4_hanging_bridge.svg", caption: "Wooden Hanging Bridge" },
        { source: "culture_ai_5_herb_garden.svg", caption: "Herb Garden of the Village" }
    ]
}
