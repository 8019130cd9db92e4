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
        { caption: "Pesta Buah-buahan", picture: 0 },
        { caption: "Taman Herba", picture: 1 },
        { caption: "Kopi Tradisional Aiyer Weng", picture: 2 },
        { caption: "Piza Tilapia", picture: 3 }
    ]
    pictures: [
        { source: "events_ai_1_fruit_festival.svg", caption: "Pesta Buah-buahan" },
        { source: "events_ai_2_herb_garden.svg", caption: "Taman Herba" },
        { source: "events_ai_3_traditional_coffee.svg", caption: "Kopi Tradisional Aiyer Weng" },
        { source: "events_ai_4_tilapia_pizza.svg", caption: "Piza Tilapia" }
    ]
}
