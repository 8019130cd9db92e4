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
        { operation: "Hiking1", caption: "Hiking", picture: 0,
          slots: ["text_Feature1", "text_Torist1", "text_Contact1"] },
        { operation: "Rafting2", caption: "Rafting on the Pattani River", picture: 1,
          slots: ["text_Feature2", "text_Torist2", "text_Contact2"] },
        { operation: "SeaofMist3", caption: "Sea of Mist at Dawn", picture: 2,
          slots: ["text_Feature3", "text_Torist3", "text_Contact3"] },
        { operation: "BirdWatching4", caption: "Bird Watching", picture: 3,
          slots: ["text_Feature4", "text_Torist4", "text_Contact4"] },
        { operation: "Sailing5", caption: "Boat Trip on the Bang Lang Dam", picture: 4,
          slots: ["text_Feature5", "text_Torist5", "text_Contact5"] }
    ]
    pictures: [
        { source: "activity_ai_1_hiking.svg", caption: "Hiking" },
        { source: "activity_ai_2_rafting.svg", caption: "Rafting on the Pattani River" },
        { source: "activity_ai_3_sea_of_mist_dawn.svg", caption: "Sea of Mist at Dawn" },
        { source: "activity_ai_4_bird_watching.svg", caption: "Bird Watching" },
        { source: "activity_ai_5_boat_trip.svg", caption: "Boat Trip on the Bang Lang Dam" }
    ]
}
