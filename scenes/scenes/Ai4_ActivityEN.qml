import Guide

TopicPage {
    className: "Ai4_ActivityEN"
    t: Lang.en
    area: "ai"
    category: 4
    sceneName: "Ai4_ActivityEN"
    mainMenuOperation: "gotoMainEN"
    areaMenuOperation: "gotoMainAIEN"
    topics: [
        { caption: "Hiking", picture: 0 },
        { caption: "Rafting on the Pattani River", picture: 1 },
        { caption: "Sea of Mist at Dawn", picture: 2 },
        { caption: "Bird Watching", picture: 3 },
        { caption: "Boat Trip on the Bang Lang Dam", picture: 4 }
    ]
    pictures: [
        { source: "activity_ai_1_hiking.svg", caption: "Hiking" },
        { source: "activity_ai_2_rafting.svg", caption: "Rafting on the Pattani River" },
        { source: "activity_ai_3_sea_of_mist_dawn.svg", caption: "Sea of Mist at Dawn" },
        { source: "activity_ai_4_bird_watching.svg", caption: "Bird Watching" },
        { source: "activity_ai_5_boat_trip.svg", caption: "Boat Trip on the Bang Lang Dam" }
    ]
}
