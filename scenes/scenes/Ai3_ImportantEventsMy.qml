import Guide

TopicPage {
    className: "ControlAi3_TeskalMy"
    t: Lang.my
    pictures: [
        Picture { source: "events_ai_1_fruit_festival.svg"
                  caption: "Pesta Buah-buahan"
                  topic: "FruitFestival1" },
        Picture { source: "events_ai_2_herb_garden.svg"
                  caption: "Taman Herba"
                  topic: "HerbGarden2" },
        Picture { source: "events_ai_3_traditional_coffee.svg"
                  caption: "Kopi Tradisional Aiyer Weng"
                  topic: "AiyerwengBlack3" },
        Picture { source: "events_ai_4_tilapia_pizza.svg"
                  caption: "Piza Tilapia"
                  topic: "Tilapia4" }
    ]
}
