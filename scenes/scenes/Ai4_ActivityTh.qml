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
        { caption: "เดินป่า", picture: 0 },
        { caption: "ล่องแก่งแม่น้ำปัตตานี", picture: 1 },
        { caption: "ทะเลหมอกยามเช้า", picture: 2 },
        { caption: "ดูนก", picture: 3 },
        { caption: "ล่องเรือเขื่อนบางลาง", picture: 4 }
    ]
    pictures: [
        { source: "activity_ai_1_hiking.svg", caption: "เดินป่า" },
        { source: "activity_ai_2_rafting.svg", caption: "ล่องแก่งแม่น้ำปัตตานี" },
        { source: "activity_ai_3_sea_of_mist_dawn.svg", caption: "ทะเลหมอกยามเช้า" },
        { source: "activity_ai_4_bird_watching.svg", caption: "ดูนก" },
        { source: "activity_ai_5_boat_trip.svg", caption: "ล่องเรือเขื่อนบางลาง" }
    ]
}
