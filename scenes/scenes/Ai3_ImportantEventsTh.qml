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
        { operation: "FruitFestival1", caption: "เทศกาลผลไม้", picture: 0,
          slots: ["text_Feature1", "text_Torist1", "text_Contact1"] },
        { operation: "HerbGarden2", caption: "สวนสมุนไพร", picture: 1,
          slots: ["text_Feature2", "text_Torist2", "text_Contact2"] },
        { operation: "AiyerwengBlack3", caption: "กาแฟโบราณอัยเยอร์เวง", picture: 2,
          slots: ["text_Feature3", "text_Torist3", "text_Contact3"] },
        { operation: "Tilapia4", caption: "พิซซ่าปลานิล", picture: 3,
          slots: ["text_Feature4", "text_Torist4", "text_Contact4"] }
    ]
    pictures: [
        { source: "events_ai_1_fruit_festival.svg", caption: "เทศกาลผลไม้" },
        { source: "events_ai_2_herb_garden.svg", caption: "สวนสมุนไพร" },
        { source: "events_ai_3_traditional_coffee.svg", caption: "กาแฟโบราณอัยเยอร์เวง" },
        { source: "events_ai_4_tilapia_pizza.svg", caption: "พิซซ่าปลานิล" }
    ]
}
