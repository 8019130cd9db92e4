import Guide

TopicPage {
    className: "ControlPhu3_TeskalTh"
    t: Lang.th
    area: "phu"
    category: 3
    sceneName: "Phu3_ImportantEventsTh"
    mainMenuOperation: "gotoMainTH"
    areaMenuOperation: "gotoMainPhuTH"
    topics: [
        { caption: "ประเพณีบุญบั้งไฟ", picture: 0 },
        { caption: "ฟาร์มตัวอย่าง", picture: 1 },
        { caption: "ร่อนทอง", picture: 2 }
    ]
    pictures: [
        { source: "events_phu_1_rocket_festival.svg", caption: "ประเพณีบุญบั้งไฟ" },
        { source: "events_phu_2_sample_farm.svg", caption: "ฟาร์มตัวอย่าง" },
        { source: "events_phu_3_gold_panning.svg", caption: "ร่อนทอง" }
    ]
}
