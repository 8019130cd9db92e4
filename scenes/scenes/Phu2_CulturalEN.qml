import Guide

TopicPage {
    className: "ControlPhu2_CulturalEN"
    t: Lang.en
    area: "phu"
    category: 2
    sceneName: "Phu2_CulturalEN"
    mainMenuOperation: "gotoMainEN"
    areaMenuOperation: "gotoMainPhuEN"
    topics: [
        { operation: "Cul_Umong_1", caption: "Old Gold Mine", picture: 0,
          slots: ["text_Feature1", "text_Torist1", "text_Contact1"] },
        { operation: "Cul_Wad_2", caption: "Temple amid the Morning Mist", picture: 1,
          slots: ["text_Feature2", "text_Torist2", "text_Contact2"] },
        { operation: "Cul_Lak_3", caption: "Boundary Stone", picture: 2,
          slots: ["text_Feature3", "text_Torist3", "text_Contact3"] },
        { operation: "Cul_Sal_4", caption: "Chinese Goddess Shrine", picture: 3,
          slots: ["text_Feature4", "text_Torist4", "text_Contact4"] }
    ]
    pictures: [
        { source: "culture_phu_1_gold_mine.svg", caption: "Old Gold Mine" },
        { source: "culture_phu_2_temple.svg", caption: "Temple amid the Morning Mist" },
        { source: "culture_phu_3_boundary_stone.svg", caption: "Boundary Stone" },
        { source: "culture_phu_4_shrine.svg", caption: "Chinese Goddess Shrine" }
    ]
}
