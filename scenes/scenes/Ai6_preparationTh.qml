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
        { caption: "เดินป่า", picture: 0 },
        { caption: "ล่องแก่ง", picture: 1 },
        { caption: "ชมทะเลหมอก", picture: 2 },
        { caption: "ดูนก", picture: 3 },
        { caption: "ปีนเขา", picture: 4 },
        { caption: "ตกปลา", picture: 5 }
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
