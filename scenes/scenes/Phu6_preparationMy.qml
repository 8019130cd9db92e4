import Guide

TopicPage {
    className: "Phu6_ReadyMy"
    t: Lang.my
    area: "phu"
    category: 6
    sceneName: "Phu6_preparationMy"
    mainMenuOperation: "gotoMainMy"
    areaMenuOperation: "gotoMainPhuMy"
    topics: [
        { operation: "Walk_1", caption: "Trekking dan Kembara", picture: 0,
          slots: ["text_Feature1"] },
        { operation: "Longan_2", caption: "Berakit Kayak", picture: 1,
          slots: ["text_Feature2"] },
        { operation: "Pea_3", caption: "Berkayak", picture: 2,
          slots: ["text_Feature3"] },
        { operation: "Bird_4", caption: "Memerhati Burung", picture: 3,
          slots: ["text_Feature4"] }
    ]
    pictures: [
        { source: "ready_phu_1_trekking.svg", caption: "Trekking dan Kembara" },
        { source: "ready_phu_2_rafting.svg", caption: "Berakit Kayak" },
        { source: "ready_phu_3_kayaking.svg", caption: "Berkayak" },
        { source: "ready_phu_4_bird_watching.svg", caption: "Memerhati Burung" }
    ]
}
