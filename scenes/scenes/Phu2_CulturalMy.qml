import Guide

TopicPage {
    className: "ControlPhu2_CulturalMy"
    t: Lang.my
    area: "phu"
    category: 2
    sceneName: "Phu2_CulturalMy"
    mainMenuOperation: "gotoMainMy"
    areaMenuOperation: "gotoMainPhuMy"
    topics: [
        { caption: "Lombong Emas Lama", picture: 0 },
        { caption: "Kuil dalam Kabus Pagi", picture: 1 },
        { caption: "Batu Sempadan", picture: 2 },
        { caption: "Tokong Dewi Cina", picture: 3 }
    ]
    pictures: [
        { source: "culture_phu_1_gold_mine.svg", caption: "Lombong Emas Lama" },
        { source: "culture_phu_2_temple.svg", caption: "Kuil dalam Kabus Pagi" },
        { source: "culture_phu_3_boundary_stone.svg", caption: "Batu Sempadan" },
        { source: "culture_phu_4_shrine.svg", caption: "Tokong Dewi Cina" }
    ]
}
