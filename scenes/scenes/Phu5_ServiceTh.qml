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
        { operation: "Transport_1", caption: "การเดินทาง", picture: 0,
          slots: ["text1_1", "text1_2", "text1_3", "text1_4"] },
        { operation: "Hotel_2", caption: "ที่พัก", picture: 1,
          slots: ["text2_1", "text2_2", "text2_3"] },
        { operation: "Restoren_3", caption: "ร้านอาหาร", picture: 2,
          slots: ["text3_1"] },
        { operation: "Other_4", caption: "บริการอื่นๆ", picture: 3,
          slots: ["text_Feature4"] }
    ]
    pictures: [
        { source: "service_phu_1_transport.svg", caption: "การเดินทาง" },
        { source: "service_phu_2_farm_stay.svg", caption: "ฟาร์มสเตย์" },
        { source: "service_phu_3_thai_food.svg", caption: "อาหารไทย" },
        { source: "service_phu_4_health_centre.svg", caption: "สถานีอนามัย" }
    ]
}
