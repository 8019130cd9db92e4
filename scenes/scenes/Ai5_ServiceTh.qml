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
        { operation: "Transport_1", caption: "การเดินทาง", picture: 0,
          slots: ["text1_1", "text1_2", "text1_3", "text1_4"] },
        { operation: "Hotel_2", caption: "ที่พัก", picture: 4,
          slots: ["text2_1", "text2_2", "text2_3", "text2_4"] },
        { operation: "Restoren_3", caption: "ร้านอาหาร", picture: 6,
          slots: ["text3_1"] },
        { operation: "Other_4", caption: "บริการอื่นๆ", picture: 7,
          slots: ["text_Feature4"] }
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
