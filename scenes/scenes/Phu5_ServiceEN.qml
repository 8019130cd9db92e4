import Guide

TopicPage {
    className: "Phu5_ServiceEN"
    t: Lang.en
    area: "phu"
    category: 5
    sceneName: "Phu5_ServiceEN"
    mainMenuOperation: "gotoMainEN"
    areaMenuOperation: "gotoMainPhuEN"
    topics: [
        { operation: "Transport_1", caption: "Transport", picture: 0,
          slots: ["text1_1", "text1_2", "text1_3", "text1_4"] },
        { operation: "Hotel_2", caption: "Accommodation", picture: 1,
          slots: ["text2_1", "text2_2", "text2_3"] },
        { operation: "Restoren_3", caption: "Restaurants", picture: 2,
          slots: ["text3_1"] },
        { operation: "Other_4", caption: "Other Services", picture: 3,
          slots: ["text_Feature4"] }
    ]
    pictures: [
        { source: "service_phu_1_transport.svg", caption: "Getting There" },
        { source: "service_phu_2_farm_stay.svg", caption: "Farm Stay" },
        { source: "service_phu_3_thai_food.svg", caption: "Thai Food" },
        { source: "service_phu_4_health_centre.svg", caption: "Health Centre" }
    ]
}
