import Guide

TopicPage {
    className: "Ai6_ReadyMy"
    t: Lang.my
    area: "ai"
    category: 6
    sceneName: "Ai6_preparationMy"
    mainMenuOperation: "gotoMainMy"
    areaMenuOperation: "gotoMainAIMy"
    topics: [
        { caption: "Kembara", picture: 0 },
        { caption: "Berakit", picture: 1 },
        { caption: "Lautan Kabus", picture: 2 },
        { caption: "Memerhati Burung", picture: 3 },
        { caption: "Mendaki", picture: 4 },
        { caption: "Memancing", picture: 5 }
    ]
    pictures: [
        { source: "ready_ai_1_hiking.svg", caption: "Kembara" },
        { source: "ready_ai_2_rafting.svg", caption: "Berakit" },
        { source: "ready_ai_3_sea_of_fog.svg", caption: "Lautan Kabus" },
        { source: "ready_ai_4_bird_watching.svg", caption: "Memerhati Burung" },
        { source: "ready_ai_5_climbing.svg", caption: "Mendaki" },
        { source: "ready_ai_6_fishing.svg", caption: "Memancing" }
    ]
}
