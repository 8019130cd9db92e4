import Guide

TopicPage {
    className: "Phu6_ReadyTh"
    t: Lang.th
    area: "phu"
    category: 6
    sceneName: "Phu6_preparationTh"
    mainMenuOperation: "gotoMainTH"
    areaMenuOperation: "gotoMainPhuTH"
    topics: [
        { caption: "เดินป่า", picture: 0 },
        { caption: "ล่องแก่ง", picture: 1 },
        { caption: "พายเรือคายัค", picture: 2 },
        { caption: "ดูนก", picture: 3 }
    ]
    pictures: [
        { source: "ready_phu_1_trekking.svg", caption: "เดินป่า" },
        { source: "ready_phu_2_rafting.svg", caption: "ล่องแก่ง" },
        { source: "ready_phu_3_kayaking.svg", caption: "พายเรือคายัค" },
        { source: "ready_phu_4_bird_watching.svg", caption: "ดูนก" }
    ]
}
