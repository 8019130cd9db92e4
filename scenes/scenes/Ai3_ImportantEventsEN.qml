import Guide

TopicPage {
    className: "ControlAi3_TeskalEN"
    t: Lang.en
    pictures: [
        Picture { source: "events_ai_1_fruit_festival.svg"
                  caption: "Fruit Festival"
                  topic: "FruitFestival1" },
        Picture { source: "events_ai_2_herb_garden.svg"
                  caption: "Rare Herb Garden"
                  topic: "HerbGarden2" },
        Picture { source: "events_ai_3_traditional_coffee.svg"
                  caption: "Aiyerweng Traditional Coffee"
                  topic: "AiyerwengBlack3" },
        Picture { source: "events_ai_4_tilapia_pizza.svg"
                  caption: "Tilapia Pizza"
                  topic: "Tilapia4" }
    ]
}
