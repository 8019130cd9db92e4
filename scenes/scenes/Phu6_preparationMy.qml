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
        { caption: "Trekking dan Kembara", picture: 0 },
        { caption: "Berakit Kayak", picture: 1 },
        { caption: "Berkayak", picture: 2 },
        { caption: "Memerhati Burung", picture: 3 }
    ]
    pictures: [
        { source: "ready_phu_1_trekking.svg", caption: "Trekking dan Kembara" },
        { source: "ready_phu_2_rafting.svg", caption: "Berakit Kayak" },
        { source: "ready_phu_3_kayaking.svg", caption: "Berkayak" },
        { source: "ready_phu_4_bird_watching.svg", caption: "Memerhati Burung" }
    ]
}
