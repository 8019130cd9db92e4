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
        { operation: "Teskal_Bunbagfi_1", caption: "Pesta Roket Bun Bang Fai", picture: 0,
          slots: ["text_Feature1", "text_Torist1", "text_Contact1"] },
        { operation: "Teskal_Farm_2", caption: "Ladang Contoh", picture: 1,
          slots: ["text_Feature2", "text_Torist2", "text_Contact2"] },
        { operation: "Teskal_ronthon_3", caption: "Mendulang Emas", picture: 2,
          slots: ["text_Feature3", "text_Torist3", "text_Contact3"] }
    ]
    pictures: [
        { source: "events_phu_1_rocket_festival.svg", caption: "Pesta Roket Bun Bang Fai" },
        { source: "events_phu_2_sample_farm.svg", caption: "Ladang Contoh" },
        { source: "events_phu_3_gold_panning.svg", caption: "Mendulang Emas" }
    ]
}
