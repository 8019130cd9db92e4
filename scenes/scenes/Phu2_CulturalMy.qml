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
        { operation: "Cul_Umong_1", caption: "Lombong Emas Lama", picture: 0,
          slots: ["text_Feature1", "text_Torist1", "text_Contact1"] },
        { operation: "Cul_Wad_2", caption: "Kuil dalam Kabus Pagi", picture: 1,
          slots: ["text_Feature2", "text_Torist2", "text_Contact2"] },
        { operation: "Cul_Lak_3", caption: "Batu Sempadan", picture: 2,
          slots: ["text_Feature3", "text_Torist3", "text_Contact3"] },
        { operation: "Cul_Sal_4", caption: "Tokong Dewi Cina", picture: 3,
          slots: ["text_Feature4", "text_Torist4", "text_Contact4"] }
    ]
    pictures: [
        { source: "culture_phu_1_gold_mine.svg", caption: "Lombong Emas Lama" },
        { source: "culture_phu_2_temple.svg", caption: "Kuil dalam Kabus Pagi" },
        { source: "culture_phu_3_boundary_stone.svg", caption: "Batu Sempadan" },
        { source: "culture_phu_4_shrine.svg", caption: "Tokong Dewi Cina" }
    ]
}
