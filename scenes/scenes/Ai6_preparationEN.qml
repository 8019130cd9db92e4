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
        { operation: "Hiking1", caption: "Hiking", picture: 0,
          slots: ["text_Feature1"] },
        { operation: "Rafting2", caption: "Rafting", picture: 1,
          slots: ["text_Feature2"] },
        { operation: "SeeofFog3", caption: "Sea of Fog", picture: 2,
          slots: ["text_Feature3"] },
        { operation: "BirdWatching4", caption: "Bird Watching", picture: 3,
          slots: ["text_Feature4"] },
        { operation: "Climbing5", caption: "Climbing", picture: 4,
          slots: ["text_Feature5"] },
        { operation: "Fishing6", caption: "Fishing", picture: 5,
          slots: ["text_Feature6"] }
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
