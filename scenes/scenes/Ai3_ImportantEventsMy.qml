import Guide

TopicPage {
    className: "ControlAi3_TeskalMy"
    t: Lang.my
    area: "ai"
    category: 3
    sceneName: "Ai3_ImportantEventsMy"
    mainMenuOperation: "gotoMainMy"
    areaMenuOperation: "gotoMainAiMy"
    topics: [
        { operation: "FruitFestival1", caption: "Pesta Buah-buahan", picture: 0,
          slots: ["text_Feature1", "text_Torist1", "text_Contact1"] },
        { operation: "HerbGarden2", caption: "Taman Herba", picture: 1,
          slots: ["text_Feature2", "text_Torist2", "text_Contact2"] },
        { operation: "AiyerwengBlack3", caption: "Kopi Tradisional Aiyer Weng", picture: 2,
          slots: ["text_Feature3", "text_Torist3", "text_Contact3"] },
        { operation: "Tilapia4", caption: "Piza Tilapia", picture: 3,
          slots: ["text_Feature4", "text_Torist4", "text_Contact4"] }
    ]
    pictures: [
        { source: "events_ai_1_fruit_festival.svg", caption: "Pesta Buah-buahan" },
        { source: "events_ai_2_herb_garden.svg", caption: "Taman Herba" },
        { source: "events_ai_3_traditional_coffee.svg", caption: "Kopi Tradisional Aiyer Weng" },
        { source: "events_ai_4_tilapia_pizza.svg", caption: "Piza Tilapia" }
    ]
}
