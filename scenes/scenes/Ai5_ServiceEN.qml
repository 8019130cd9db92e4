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
        { caption: "Transport", picture: 0 },
        { caption: "Accommodation", picture: 4 },
        { caption: "Restaurants", picture: 6 },
        { caption: "Other Services", picture: 7 }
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
