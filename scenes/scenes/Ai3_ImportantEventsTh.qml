import Guide

TopicPage {
    className: "ControlAi3_TeskalTh"
    t: Lang.th
    area: "ai"
    category: 3
    sceneName: "Ai3_ImportantEventsTh"
    mainMenuOperation: "gotoMainTh"
    areaMenuOperation: "gotoMainAiTh"
    topics: [
        { caption: "เทศกาลผลไม้", picture: 0 },
        { caption: "สวนสมุนไพร", picture: 1 },
        { caption: "กาแฟโบราณอัยเยอร์เวง", picture: 2 },
        { caption: "พิซซ่าปลานิล", picture: 3 }
    ]
    pictures: [
        { source: "events_ai_1_fruit_festival.svg", caption: "เทศกาลผลไม้" },
        { source: "events_ai_2_herb_garden.svg", caption: "สวนสมุนไพร" },
        { source: "events_ai_3_traditional_coffee.svg", caption: "กาแฟโบราณอัยเยอร์เวง" },
        { source: "events_ai_4_tilapia_pizza.svg", caption: "พิซซ่าปลานิล" }
    ]
}
