import Guide

TopicPage {
    className: "ControlPhu2_CulturalMy"
    t: Lang.my
    pictures: [
        Picture { source: "culture_phu_1_gold_mine.svg"
                  caption: "Lombong Emas Lama"
                  topic: "Cul_Umong_1" },
        Picture { source: "culture_phu_2_temple.svg"
                  caption: "Wat dalam Kabus Pagi"
                  topic: "Cul_Wad_2" },
        Picture { source: "culture_phu_3_boundary_stone.svg"
                  caption: "Batu Sempadan"
                  topic: "Cul_Lak_3" },
        Picture { source: "culture_phu_4_shrine.svg"
                  caption: "Tokong Dewi Cina"
                  topic: "Cul_Sal_4" }
    ]
}
