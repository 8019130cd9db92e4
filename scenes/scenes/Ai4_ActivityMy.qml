import Guide

TopicPage {
    className: "Ai4_ActivityMy"
    t: Lang.my
    area: "ai"
    category: 4
    sceneName: "Ai4_ActivityMy"
    mainMenuOperation: "gotoMainMy"
    areaMenuOperation: "gotoMainAIMy"
    topics: [
        { caption: "Kembara", picture: 0 },
        { caption: "Berakit di Sungai Pattani", picture: 1 },
        { caption: "Lautan Kabus pada Waktu Subuh", picture: 2 },
        { caption: "Memerhati Burung", picture: 3 },
        { caption: "Pelayaran Bot di Dam Bang Lang", picture: 4 }
    ]
    pictures: [
        { source: "activity_ai_1_hiking.svg", caption: "Kembara" },
        { source: "activity_ai_2_rafting.svg", caption: "Berakit di Sungai Pattani" },
        { source: "activity_ai_3_sea_of_mist_dawn.svg", caption: "Lautan Kabus pada Waktu Subuh" },
        { source: "activity_ai_4_bird_watching.svg", caption: "Memerhati Burung" },
        { source: "activity_ai_5_boat_trip.svg", caption: "Pelayaran Bot di Dam Bang Lang" }
    ]
}
