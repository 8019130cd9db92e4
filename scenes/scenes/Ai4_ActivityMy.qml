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
        { operation: "Hiking1", caption: "Kembara", picture: 0,
          slots: ["text_Feature1", "text_Torist1", "text_Contact1"] },
        { operation: "Rafting2", caption: "Berakit di Sungai Pattani", picture: 1,
          slots: ["text_Feature2", "text_Torist2", "text_Contact2"] },
        { operation: "SeaofMist3", caption: "Lautan Kabus pada Waktu Subuh", picture: 2,
          slots: ["text_Feature3", "text_Torist3", "text_Contact3"] },
        { operation: "BirdWatching4", caption: "Memerhati Burung", picture: 3,
          slots: ["text_Feature4", "text_Torist4", "text_Contact4"] },
        { operation: "Sailing5", caption: "Pelayaran Bot di Dam Bang Lang", picture: 4,
          slots: ["text_Feature5", "text_Torist5", "text_Contact5"] }
    ]
    pictures: [
        { source: "activity_ai_1_hiking.svg", caption: "Kembara" },
        { source: "activity_ai_2_rafting.svg", caption: "Berakit di Sungai Pattani" },
        { source: "activity_ai_3_sea_of_mist_dawn.svg", caption: "Lautan Kabus pada Waktu Subuh" },
        { source: "activity_ai_4_bird_watching.svg", caption: "Memerhati Burung" },
        { source: "activity_ai_5_boat_trip.svg", caption: "Pelayaran Bot di Dam Bang Lang" }
    ]
}
