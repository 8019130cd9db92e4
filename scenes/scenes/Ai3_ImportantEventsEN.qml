import Guide

TopicPage {
    className: "ControlAi3_TeskalEN"
    t: Lang.en
    area: "ai"
    category: 3
    sceneName: "Ai3_ImportantEventsEN"
    mainMenuOperation: "gotoMainEN"
    areaMenuOperation: "gotoMainAiEN"
    topics: [
        { operation: "FruitFestival1", caption: "Fruit Festival", picture: 0,
          slots: ["text_Feature1", "text_Torist1", "text_Contact1"] },
        { operation: "HerbGarden2", caption: "Rare Herb Garden", picture: 1,
          slots: ["text_Feature2", "text_Torist2", "text_Contact2"] },
        { operation: "AiyerwengBlack3", caption: "Aiyerweng Traditional Coffee", picture: 2,
          slots: ["text_Feature3", "text_Torist3", "text_Contact3"] },
        { operation: "Tilapia4", caption: "Tilapia Pizza", picture: 3,
          slots: ["text_Feature4", "text_Torist4", "text_Contact4"] }
    ]
    pictures: [
        { source: "events_ai_1_fruit_festival.svg", caption: "Fruit Festival" },
        { source: "events_ai_2_herb_garden.svg", caption: "Rare Herb Garden" },
        { source: "events_ai_3_traditional_coffee.svg", caption: "Aiyerweng Traditional Coffee" },
        { source: "events_ai_4_tilapia_pizza.svg", caption: "Tilapia Pizza" }
    ]
}
