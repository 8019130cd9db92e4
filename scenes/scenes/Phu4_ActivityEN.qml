import Guide

TopicPage {
    className: "Phu4_ActivityEN"
    t: Lang.en
    area: "phu"
    category: 4
    sceneName: "Phu4_ActivityEN"
    mainMenuOperation: "gotoMainEN"
    areaMenuOperation: "gotoMainPhuEN"
    topics: [
        { operation: "Pusala_1", caption: "Walk to Phusala Hilltop", picture: 0,
          slots: ["text_Feature1", "text_Torist1", "text_Contact1"] },
        { operation: "Papusub_2", caption: "Cliff Walk with a Local Guide", picture: 1,
          slots: ["text_Feature2", "text_Torist2", "text_Contact2"] },
        { operation: "Pukhoton_3", caption: "Kayaking on the Upper Saiburi", picture: 2,
          slots: ["text_Feature3", "text_Torist3", "text_Contact3"] },
        { operation: "Aipajo_4", caption: "Bamboo Rafting at Aipajo", picture: 3,
          slots: ["text_Feature4", "text_Torist4", "text_Contact4"] },
        { operation: "Bird_5", caption: "Hornbill Watching", picture: 4,
          slots: ["text_Feature5", "text_Torist5", "text_Contact5"] }
    ]
    pictures: [
        { source: "activity_phu_1_hilltop_walk.svg", caption: "Walk to Phusala Hilltop" },
        { source: "activity_phu_2_cliff_walk.svg", caption: "Cliff Walk with a Local Guide" },
        { source: "activity_phu_3_kayak.svg", caption: "Kayaking on the Upper Saiburi" },
        { source: "activity_phu_4_bamboo_raft.svg", caption: "Bamboo Rafting at Aipajo" },
        { source: "activity_phu_5_hornbill_watching.svg", caption: "Hornbill Watching" }
    ]
}
