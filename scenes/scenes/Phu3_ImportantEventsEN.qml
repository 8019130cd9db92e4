import Guide

TopicPage {
    className: "ControlPhu3_TeskalEN"
    t: Lang.en
    area: "phu"
    category: 3
    sceneName: "Phu3_ImportantEventsEN"
    mainMenuOperation: "gotoMainEN"
    areaMenuOperation: "gotoMainPhuEN"
    topics: [
        { operation: "Teskal_Bunbagfi_1", caption: "Bun Bang Fai Rocket Festival", picture: 0,
          slots: ["text_Feature1", "text_Torist1", "text_Contact1"] },
        { operation: "Teskal_Farm_2", caption: "Sample Farm", picture: 1,
          slots: ["text_Feature2", "text_Torist2", "text_Contact2"] },
        { operation: "Teskal_ronthon_3", caption: "Gold Panning", picture: 2,
          slots: ["text_Feature3", "text_Torist3", "text_Contact3"] }
    ]
    pictures: [
        { source: "events_phu_1_rocket_festival.svg", caption: "Bun Bang Fai Rocket Festival" },
        { source: "events_phu_2_sample_farm.svg", caption: "Sample Farm" },
        { source: "events_phu_3_gold_panning.svg", caption: "Gold Panning" }
    ]
}
