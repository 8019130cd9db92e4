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
        { caption: "Trekking and Hiking", picture: 0 },
        { caption: "Kayak Rafting", picture: 1 },
        { caption: "Water Kayaking", picture: 2 },
        { caption: "Bird Watching", picture: 3 }
    ]
    pictures: [
        { source: "ready_phu_1_trekking.svg", caption: "Trekking and Hiking" },
        { source: "ready_phu_2_rafting.svg", caption: "Kayak Rafting" },
        { source: "ready_phu_3_kayaking.svg", caption: "Water Kayaking" },
        { source: "ready_phu_4_bird_watching.svg", caption: "Bird Watching" }
    ]
}
