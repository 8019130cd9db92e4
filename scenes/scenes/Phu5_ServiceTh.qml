import Guide

TopicPage {
    className: "Phu5_ServiceTh"
    t: Lang.th
    area: "phu"
    category: 5
    sceneName: "Phu5_ServiceTh"
    mainMenuOperation: "gotoMainEN"
    areaMenuOperation: "gotoMainPhuEN"
    topics: [
        { caption: "การเดินทาง", picture: 0 },
        { caption: "ที่พัก", picture: 1 },
        { caption: "ร้านอาหาร", picture: 2 },
        { caption: "บริการอื่นๆ", picture: 3 }
    ]
    pictures: [
        { source: "service_phu_1_transport.svg", caption: "การเดินทาง" },
        { source: "service_phu_2_farm_stay.svg", caption: "ฟาร์มสเตย์" },
        { source: "service_phu_3_thai_food.svg", caption: "อาหารไทย" },
        { source: "service_phu_4_health_centre.svg", caption: "สถานีอนามัย" }
    ]
}
