import Guide

TopicPage {
    className: "ControlAi2_CulturalEN"
    t: Lang.en
    pictures: [
        Picture { source: "culture_ai_1_village.svg"
                  caption: "Chulaphon Phattana 10 Village"
                  topic: "Chulaphon1" },
        Picture { source: "culture_ai_2_museum.svg"
                  caption: "History Museum"
                  topic: "Historical2" },
        Picture { source: "culture_ai_3_memorial.svg"; caption: "Memorial"; topic: "Cul_Sal_3" },
        Picture { source: "culture_ai_4_hanging_bridge.svg"
                  caption: "Wooden Hanging Bridge"
                  topic: "Cul_Sal_4" },
        Picture { source: "culture_ai_5_herb_garden.svg"; caption: "Herb Garden of the Village" }
    ]
}
