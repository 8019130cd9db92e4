import Guide

TopicPage {
    className: "ControlPhu2_CulturalTh"
    t: Lang.th
    pictures: [
        Picture { source: "culture_phu_1_gold_mine.svg"
                  caption: "เหมืองทองคำเก่า"
                  topic: "Cul_Umong_1" },
        Picture { source: "culture_phu_2_temple.svg"
                  caption: "วัดท่ามกลางหมอกยามเช้า"
                  topic: "Cul_Wad_2" },
        Picture { source: "culture_phu_3_boundary_stone.svg"
                  caption: "หลักเขตแดน"
                  topic: "Cul_Lak_3" },
        Picture { source: "culture_phu_4_shrine.svg"
                  caption: "ศาลเจ้าแม่"
                  topic: "Cul_Sal_4" }
    ]
}
