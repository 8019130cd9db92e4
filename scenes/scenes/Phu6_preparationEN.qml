import Guide

TopicPage {
    className: "Phu6_ReadyEN"
    t: Lang.en
    area: "phu"
    category: 6
    sceneName: "Phu6_preparationEN"
    mainMenuOperation: "gotoMainEN"
    areaMenuOperation: "gotoMainPhuEN"
    topics: [
        { operation: "Walk_1", caption: "Trekking and Hiking", picture: 0,
          slots: ["text_Feature1"] },
        { operation: "Longan_2", caption: "Kayak Rafting", picture: 1,
          slots: ["text_Feature2"] },
        { operation: "Pea_3", caption: "Water Kayaking", picture: 2,
          slots: ["text_Feature3"] },
        { operation: "Bird_4", caption: "Bird Watching", picture: 3,
          slots: ["text_Feature4"] }
    ]
    pictures: [
        { source: "ready_phu_1_trekking.svg", caption: "Trekking and Hiking" },
        { source: "ready_phu_2_rafting.svg", caption: "Kayak Rafting" },
        { source: "ready_phu_3_kayaking.svg", caption: "Water Kayaking" },
        { source: "ready_phu_4_bird_watching.svg", caption: "Bird Watching" }
    ]
}
