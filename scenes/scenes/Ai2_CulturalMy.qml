import Guide

TopicPage {
    className: "ControlAi2_CulturalMy"
    t: Lang.my
    pictures: [
        Picture { source: "culture_ai_1_village.svg"
                  caption: "Desa Chulabhorn Pattana 10"
                  topic: "Chulaphon1" },
        Picture { source: "culture_ai_2_museum.svg"
                  caption: "Muzium Sejarah"
                  topic: "Historical2" },
        Picture { source: "culture_ai_3_memorial.svg"
                  caption: "Tugu Peringatan Perwira"
                  topic: "Cul_Sal_3" },
        Picture { source: "culture_ai_4_hanging_bridge.svg"
                  caption: "Jambatan Gantung Kayu"
                  topic: "Cul_Sal_4" }
    ]
}
