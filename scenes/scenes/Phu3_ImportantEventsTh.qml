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
        { operation: "Teskal_Bunbagfi_1", caption: "ประเพณีบุญบั้งไฟ", picture: 0,
          slots: ["text_Feature1", "text_Torist1", "text_Contact1"] },
        { operation: "Teskal_Farm_2", caption: "ฟาร์มตัวอย่าง", picture: 1,
          slots: ["text_Feature2", "text_Torist2", "text_Contact2"] },
        { operation: "Teskal_ronthon_3", caption: "ร่อนทอง", picture: 2,
          slots: ["text_Feature3", "text_Torist3", "text_Contact3"] }
    ]
    pictures: [
        { source: "events_phu_1_rocket_festival.svg", caption: "ประเพณีบุญบั้งไฟ" },
        { source: "events_phu_2_sample_farm.svg", caption: "ฟาร์มตัวอย่าง" },
        { source: "events_phu_3_gold_panning.svg", caption: "ร่อนทอง" }
    ]
}
