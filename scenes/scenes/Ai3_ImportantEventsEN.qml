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
        { caption: "Fruit Festival", picture: 0 },
        { caption: "Rare Herb Garden", picture: 1 },
        { caption: "Aiyerweng Traditional Coffee", picture: 2 },
        { caption: "Tilapia Pizza", picture: 3 }
    ]
    pictures: [
        { source: "events_ai_1_fruit_festival.svg", caption: "Fruit Festival" },
        { source: "events_ai_2_herb_garden.svg", caption: "Rare Herb Garden" },
        { source: "events_ai_3_traditional_coffee.svg", caption: "Aiyerweng Traditional Coffee" },
        { source: "events_ai_4_tilapia_pizza.svg", caption: "Tilapia Pizza" }
    ]
}
