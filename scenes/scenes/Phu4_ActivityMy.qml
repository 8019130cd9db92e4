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
        { caption: "Berjalan ke Puncak Phusala", picture: 0 },
        { caption: "Berjalan ke Cenuram", picture: 1 },
        { caption: "Berkayak di Hulu Sungai Saiburi", picture: 2 },
        { caption: "Berakit Buluh di Aipajo", picture: 3 },
        { caption: "Memerhati Burung Enggang", picture: 4 }
    ]
    pictures: [
        { source: "activity_phu_1_hilltop_walk.svg", caption: "Berjalan ke Puncak Phusala" },
        { source: "activity_phu_2_cliff_walk.svg", caption: "Berjalan ke Cenuram" },
        { source: "activity_phu_3_kayak.svg", caption: "Berkayak di Hulu Sungai Saiburi" },
        { source: "activity_phu_4_bamboo_raft.svg", caption: "Berakit Buluh di Aipajo" },
        { source: "activity_phu_5_hornbill_watching.svg", caption: "Memerhati Burung Enggang" }
    ]
}
