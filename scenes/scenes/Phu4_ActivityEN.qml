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
        { caption: "Walk to Phusala Hilltop", picture: 0 },
        { caption: "Cliff Walk with a Local Guide", picture: 1 },
        { caption: "Kayaking on the Upper Saiburi", picture: 2 },
        { caption: "Bamboo Rafting at Aipajo", picture: 3 },
        { caption: "Hornbill Watching", picture: 4 }
    ]
    pictures: [
        { source: "activity_phu_1_hilltop_walk.svg", caption: "Walk to Phusala Hilltop" },
        { source: "activity_phu_2_cliff_walk.svg", caption: "Cliff Walk with a Local Guide" },
        { source: "activity_phu_3_kayak.svg", caption: "Kayaking on the Upper Saiburi" },
        { source: "activity_phu_4_bamboo_raft.svg", caption: "Bamboo Rafting at Aipajo" },
        { source: "activity_phu_5_hornbill_watching.svg", caption: "Hornbill Watching" }
    ]
}
