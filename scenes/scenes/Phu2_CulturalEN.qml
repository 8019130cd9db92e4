import Guide

TopicPage {
    className: "ControlPhu2_CulturalEN"
    t: Lang.en
    pictures: [
        Picture { source: "culture_phu_1_gold_mine.svg"
                  caption: "Old Gold Mine"
                  topic: "Cul_Umong_1" },
        Picture { source: "culture_phu_2_temple.svg"
                  caption: "Temple amid the Morning Mist"
                  topic: "Cul_Wad_2" },
        Picture { source: "culture_phu_3_boundary_stone.svg"
                  caption: "Boundary Stone"
                  topic: "Cul_Lak_3" },
        Picture { source: "culture_phu_4_shrine.svg"
                  caption: "Chinese Goddess Shrine"
                  topic: "Cul_Sal_4" }
    ]
}
