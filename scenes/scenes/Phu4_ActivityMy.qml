import Guide

TopicPage {
    className: "Phu4_ActivityMy"
    t: Lang.my
    area: "phu"
    category: 4
    sceneName: "Phu4_ActivityMy"
    mainMenuOperation: "gotoMainMy"
    areaMenuOperation: "gotoMainPhuMy"
    topics: [
        { operation: "Pusala_1", caption: "Berjalan ke Puncak Phusala", picture: 0,
          slots: ["text_Feature1", "text_Torist1", "text_Contact1"] },
        { operation: "Papusub_2", caption: "Berjalan ke Cenuram", picture: 1,
          slots: ["text_Feature2", "text_Torist2", "text_Contact2"] },
        { operation: "Pukhoton_3", caption: "Berkayak di Hulu Sungai Saiburi", picture: 2,
          slots: ["text_Feature3", "text_Torist3", "text_Contact3"] },
        { operation: "Aipajo_4", caption: "Berakit Buluh di Aipajo", picture: 3,
          slots: ["text_Feature4", "text_Torist4", "text_Contact4"] },
        { operation: "Bird_5", caption: "Memerhati Burung Enggang", picture: 4,
          slots: ["text_Feature5", "text_Torist5", "text_Contact5"] }
    ]
    pictures: [
        { source: "activity_phu_1_hilltop_walk.svg", caption: "Berjalan ke Puncak Phusala" },
        { source: "activity_phu_2_cliff_walk.svg", caption: "Berjalan ke Cenuram" },
        { source: "activity_phu_3_kayak.svg", caption: "Berkayak di Hulu Sungai Saiburi" },
        { source: "activity_phu_4_bamboo_raft.svg", caption: "Berakit Buluh di Aipajo" },
        { source: "activity_phu_5_hornbill_watching.svg", caption: "Memerhati Burung Enggang" }
    ]
}
