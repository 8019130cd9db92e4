import Guide

TopicPage {
    className: "ControlAi2_CulturalTh"
    t: Lang.th
    pictures: [
        Picture { source: "culture_ai_1_village.svg"
                  caption: "หมู่บ้านจุฬาภรณ์พัฒนา 10"
                  topic: "Chulaphon2" },
        Picture { source: "culture_ai_2_museum.svg"
                  caption: "พิพิธภัณฑ์ประวัติศาสตร์"
                  topic: "Historical3" },
        Picture { source: "culture_ai_3_memorial.svg"
                  caption: "อนุสรณ์สถาน"
                  topic: "Cul_Sal_4" },
        Picture { source: "culture_ai_4_hanging_bridge.svg"
                  caption: "สะพานแขวนไม้"
                  topic: "Cul_Sal_5" }
    ]
}
