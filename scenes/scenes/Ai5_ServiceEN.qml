import Guide

TopicPage {
    className: "Ai5_ServiceEN"
    t: Lang.en
    area: "ai"
    category: 5
    sceneName: "Ai5_ServiceEN"
    mainMenuOperation: "gotoMainEN"
    areaMenuOperation: "gotoMainAiEN"
    topics: [
        { operation: "Transport_1", caption: "Transport", picture: 0,
          slots: ["text1_1", "text1_2", "text1_3", "text1_4"] },
        { operation: "Hotel_2", caption: "Accommodation", picture: 4,
          slots: ["text2_1", "text2_2", "text2_3", "text2_4"] },
        { operation: "Restoren_3", caption: "Restaurants", picture: 6,
          slots: ["text3_1"] },
        { operation: "Other_4", caption: "Other Services", picture: 7,
          slots: ["text_Feature4"] }
    ]
    pictures: [
        { source: "service_ai_1_train.svg", caption: "Train" },
        { source: "service_ai_2_car.svg", caption: "Car" },
        { source: "service_ai_3_plane.svg", caption: "Plane" },
        { source: "service_ai_4_bus.svg", caption: "Tour Bus" },
        { source: "service_ai_5_resort.svg", caption: "Resort" },
        { source: "service_ai_6_homestay.svg", caption: "Homestay" },
        { source: "service_ai_7_restaurant.svg", caption: "Restaurant" },
        { source: "service_ai_8_services.svg", caption: "Everyday Services" }
    ]
}
