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
        { caption: "Transport", picture: 0 },
        { caption: "Accommodation", picture: 1 },
        { caption: "Restaurants", picture: 2 },
        { caption: "Other Services", picture: 3 }
    ]
    pictures: [
        { source: "service_phu_1_transport.svg", caption: "Getting There" },
        { source: "service_phu_2_farm_stay.svg", caption: "Farm Stay" },
        { source: "service_phu_3_thai_food.svg", caption: "Thai Food" },
        { source: "service_phu_4_health_centre.svg", caption: "Health Centre" }
    ]
}
