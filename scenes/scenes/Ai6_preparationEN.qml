import Guide

TopicPage {
    className: "Ai6_ReadyEN"
    t: Lang.en
    area: "ai"
    category: 6
    sceneName: "Ai6_preparationEN"
    mainMenuOperation: "gotoMainEN"
    areaMenuOperation: "gotoMainAIEN"
    topics: [
        { caption: "Hiking", picture: 0 },
        { caption: "Rafting", picture: 1 },
        { caption: "Sea of Fog", picture: 2 },
        { caption: "Bird Watching", picture: 3 },
        { caption: "Climbing", picture: 4 },
        { caption: "Fishing", picture: 5 }
    ]
    pictures: [
        { source: "ready_ai_1_hiking.svg", caption: "Hiking" },
        { source: "ready_ai_2_rafting.svg", caption: "Rafting" },
        { source: "ready_ai_3_sea_of_fog.svg", caption: "Sea of Fog" },
        { source: "ready_ai_4_bird_watching.svg", caption: "Bird Watching" },
        { source: "ready_ai_5_climbing.svg", caption: "Climbing" },
        { source: "ready_ai_6_fishing.svg", caption: "Fishing" }
    ]
}
