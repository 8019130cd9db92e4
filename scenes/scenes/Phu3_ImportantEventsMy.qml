import Guide

TopicPage {
    className: "ControlPhu3_TeskalMy"
    t: Lang.my
    area: "phu"
    category: 3
    sceneName: "Phu3_ImportantEventsMy"
    mainMenuOperation: "gotoMainMy"
    areaMenuOperation: "gotoMainPhuMy"
    topics: [
        { caption: "Pesta Roket Bun Bang Fai", picture: 0 },
        { caption: "Ladang Contoh", picture: 1 },
        { caption: "Mendulang Emas", picture: 2 }
    ]
    pictures: [
        { source: "events_phu_1_rocket_festival.svg", caption: "Pesta Roket Bun Bang Fai" },
        { source: "events_phu_2_sample_farm.svg", caption: "Ladang Contoh" },
        { source: "events_phu_3_gold_panning.svg", caption: "Mendulang Emas" }
    ]
}
