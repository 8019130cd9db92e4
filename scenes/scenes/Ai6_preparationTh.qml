import Guide

TopicPage {
    className: "Ai6_ReadyTh"
    t: Lang.th
    area: "ai"
    category: 6
    sceneName: "Ai6_preparationTh"
    mainMenuOperation: "gotoMainTh"
    areaMenuOperation: "gotoMainAITh"
    topics: [
        { operation: "Hiking1", caption: "เดินป่า", picture: 0,
          slots: ["text_Feature1"] },
        { operation: "Rafting2", caption: "ล่องแก่ง", picture: 1,
          slots: ["text_Feature2"] },
        { operation: "SeeofFog3", caption: "ชมทะเลหมอก", picture: 2,
          slots: ["text_Feature3"] },
        { operation: "BirdWatching4", caption: "ดูนก", picture: 3,
          slots: ["text_Feature4"] },
        { operation: "Climbing5", caption: "ปีนเขา", picture: 4,
          slots: ["text_Feature5"] },
        { operation: "Fishing6", caption: "ตกปลา", picture: 5,
          slots: ["text_Feature6"] }
    ]
    pictures: [
        { source: "ready_ai_1_hiking.svg", caption: "เดินป่า" },
        { source: "ready_ai_2_rafting.svg", caption: "ล่องแก่ง" },
        { source: "ready_ai_3_sea_of_fog.svg", caption: "ชมทะเลหมอก" },
        { source: "ready_ai_4_bird_watching.svg", caption: "ดูนก" },
        { source: "ready_ai_5_climbing.svg", caption: "ปีนเขา" },
        { source: "ready_ai_6_fishing.svg", caption: "ตกปลา" }
    ]
}
