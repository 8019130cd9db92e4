import Guide

TopicPage {
    className: "Ai4_ActivityTh"
    t: Lang.th
    area: "ai"
    category: 4
    sceneName: "Ai4_ActivityTh"
    mainMenuOperation: "gotoMainTh"
    areaMenuOperation: "gotoMainAITh"
    topics: [
        { operation: "Hiking1", caption: "เดินป่า", picture: 0,
          slots: ["text_Feature1", "text_Torist1", "text_Contact1"] },
        { operation: "Rafting2", caption: "ล่องแก่งแม่น้ำปัตตานี", picture: 1,
          slots: ["text_Feature2", "text_Torist2", "text_Contact2"] },
        { operation: "SeaofMist3", caption: "ทะเลหมอกยามเช้า", picture: 2,
          slots: ["text_Feature3", "text_Torist3", "text_Contact3"] },
        { operation: "BirdWatching4", caption: "ดูนก", picture: 3,
          slots: ["text_Feature4", "text_Torist4", "text_Contact4"] },
        { operation: "Sailing5", caption: "ล่องเรือเขื่อนบางลาง", picture: 4,
          slots: ["text_Feature5", "text_Torist5", "text_Contact5"] }
    ]
    pictures: [
        { source: "activity_ai_1_hiking.svg", caption: "เดินป่า" },
        { source: "activity_ai_2_rafting.svg", caption: "ล่องแก่งแม่น้ำปัตตานี" },
        { source: "activity_ai_3_sea_of_mist_dawn.svg", caption: "ทะเลหมอกยามเช้า" },
        { source: "activity_ai_4_bird_watching.svg", caption: "ดูนก" },
        { source: "activity_ai_5_boat_trip.svg", caption: "ล่องเรือเขื่อนบางลาง" }
    ]
}
