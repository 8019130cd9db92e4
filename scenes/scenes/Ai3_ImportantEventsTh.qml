import Guide

TopicPage {
    className: "ControlAi3_TeskalTh"
    t: Lang.th
    pictures: [
        Picture { source: "events_ai_1_fruit_festival.svg"
                  caption: "เทศกาลผลไม้"
                  topic: "FruitFestival1" },
        Picture { source: "events_ai_2_herb_garden.svg"
                  caption: "สวนสมุนไพร"
                  topic: "HerbGarden2" },
        Picture { source: "events_ai_3_traditional_coffee.svg"
                  caption: "กาแฟโบราณอัยเยอร์เวง"
                  topic: "AiyerwengBlack3" },
        Picture { source: "events_ai_4_tilapia_pizza.svg"
                  caption: "พิซซ่าปลานิล"
                  topic: "Tilapia4" }
    ]
}
