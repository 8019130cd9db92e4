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
        { operation: "Chulaphon1", caption: "Chulaphon Phattana 10 Village", picture: 0,
          slots: ["text_Feature1", "text_Torist1", "text_Contact1"] },
        { operation: "Historical2", caption: "History Museum", picture: 1,
          slots: ["text_Feature2", "text_Torist2", "text_Contact2"] },
        { operation: "Cul_Sal_3", caption: "Memorial", picture: 2,
          slots: ["text_Feature3", "text_Torist3", "text_Contact3"] },
        { operation: "Cul_Sal_4", caption: "Wooden Hanging Bridge", picture: 3,
          slots: ["text_Feature4", "text_Torist4", "text_Contact4"] }
    ]
    pictures: [
        { source: "culture_ai_1_village.svg", caption: "Chulaphon Phattana 10 Village" },
        { source: "culture_ai_2_museum.svg", caption: "History Museum" },
        { source: "culture_ai_3_memorial.svg", caption: "Memorial" },
        { source: "culture_ai_4_hanging_bridge.svg", caption: "Wooden Hanging Bridge" },
        { source: "culture_ai_5_herb_garden.svg", caption: "Herb Garden of the Village" }
    ]
}
