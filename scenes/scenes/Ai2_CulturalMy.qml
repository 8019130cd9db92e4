import Guide

TopicPage {
    className: "ControlAi2_CulturalMy"
    t: Lang.my
    area: "ai"
    category: 2
    sceneName: "Ai2_CulturalMy"
    mainMenuOperation: "gotoMainMy"
    areaMenuOperation: "gotoMainAIMy"
    topics: [
        { operation: "Chulaphon1", caption: "Desa Chulabhorn Pattana 10", picture: 0,
          slots: ["text_Feature1", "text_Torist1", "text_Contact1"] },
        { operation: "Historical2", caption: "Muzium Sejarah", picture: 1,
          slots: ["text_Feature2", "text_Torist2", "text_Contact2"] },
        { operation: "Cul_Sal_3", caption: "Memorial Pewira", picture: 2,
          slots: ["text_Feature3", "text_Torist3", "text_Contact3"] },
        { operation: "Cul_Sal_4", caption: "Jambatan Gantung Kayu", picture: 3,
          slots: ["text_Feature4", "text_Torist4", "text_Contact4"] }
    ]
    pictures: [
        { source: "culture_ai_1_village.svg", caption: "Desa Chulabhorn Pattana 10" },
        { source: "culture_ai_2_museum.svg", caption: "Muzium Sejarah" },
        { source: "culture_ai_3_memorial.svg", caption: "Memorial Pewira" },
        { source: "culture_ai_4_hanging_bridge.svg", caption: "Jambatan Gantung Kayu" }
    ]
}
