import Guide

TopicPage {
    className: "Ai5_ServiceTh"
    t: Lang.th
    area: "ai"
    category: 5
    sceneName: "Ai5_ServiceTh"
    mainMenuOperation: "gotoMainEN"
    areaMenuOperation: "gotoMainAiEN"
    topics: [
        { caption: "การเดินทาง", picture: 0 },
        { caption: "ที่พัก", picture: 4 },
        { caption: "ร้านอาหาร", picture: 6 },
        { caption: "บริการอื่นๆ", picture: 7 }
    ]
    pictures: [
        { source: "service_ai_1_train.svg", caption: "รถไฟ" },
        { source: "service_ai_2_car.svg", caption: "รถยนต์" },
        { source: "service_ai_3_plane.svg", caption: "เครื่องบิน" },
        { source: "service_ai_4_bus.svg", caption: "รถทัวร์" },
        { source: "service_ai_5_resort.svg", caption: "รีสอร์ท" },
        { source: "service_ai_6_homestay.svg", caption: "โฮมสเตย์" },
        { source: "service_ai_7_restaurant.svg", caption: "ร้านอาหาร" },
        { source: "service_ai_8_services.svg", caption: "บริการทั่วไป" }
    ]
}
