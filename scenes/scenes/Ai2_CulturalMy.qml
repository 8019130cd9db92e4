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
        { caption: "Desa Chulabhorn Pattana 10", picture: 0 },
        { caption: "Muzium Sejarah", picture: 1 },
        { caption: "Memorial Pewira", picture: 2 },
        { caption: "Jambatan Gantung Kayu", picture: 3 }
    ]
    pictures: [
        { source: "culture_ai_1_village.svg", caption: "Desa Chulabhorn Pattana 10" },
        { source: "culture_ai_2_museum.svg", caption: "Muzium Sejarah" },
        { source: "culture_ai_3_memorial.svg", caption: "Memorial Pewira" },
        { source: "culture_ai_4_hanging_bridge.svg", caption: "Jambatan Gantung Kayu" }
    ]
}
