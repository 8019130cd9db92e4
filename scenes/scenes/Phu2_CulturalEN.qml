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
        { caption: "Old Gold Mine", picture: 0 },
        { caption: "Temple amid the Morning Mist", picture: 1 },
        { caption: "Boundary Stone", picture: 2 },
        { caption: "Chinese Goddess Shrine", picture: 3 }
    ]
    pictures: [
        { source: "culture_phu_1_gold_mine.svg", caption: "Old Gold Mine" },
        { source: "culture_phu_2_temple.svg", caption: "Temple amid the Morning Mist" },
        { source: "culture_phu_3_boundary_stone.svg", caption: "Boundary Stone" },
        { source: "culture_phu_4_shrine.svg", caption: "Chinese Goddess Shrine" }
    ]
}
