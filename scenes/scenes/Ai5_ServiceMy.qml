import Guide

TopicPage {
    className: "Ai5_ServiceMy"
    t: Lang.my
    area: "ai"
    category: 5
    sceneName: "Ai5_ServiceMy"
    mainMenuOperation: "gotoMainEN"
    areaMenuOperation: "gotoMainAiEN"
    topics: [
        { operation: "Transport_1", caption: "Pengangkutan", picture: 0,
          slots: ["text1_1", "text1_2", "text1_3", "text1_4"] },
        { operation: "Hotel_2", caption: "Penginapan", picture: 4,
          slots: ["text2_1", "text2_2", "text2_3", "text2_4"] },
        { operation: "Restoren_3", caption: "Restoran", picture: 6,
          slots: ["text3_1"] },
        { operation: "Other_4", caption: "Perkhidmatan Lain", picture: 7,
          slots: ["text_Feature4"] }
    ]
    pictures: [
        { source: "service_ai_1_train.svg", caption: "Kereta Api" },
        { source: "service_ai_2_car.svg", caption: "Kereta" },
        { source: "service_ai_3_plane.svg", caption: "Pesawat" },
        { source: "service_ai_4_bus.svg", caption: "Bas Pelancongan" },
        { source: "service_ai_5_resort.svg", caption: "Resort" },
        { source: "service_ai_6_homestay.svg", caption: "Homestay" },
        { source: "service_ai_7_restaurant.svg", caption: "Restoran" },
        { source: "service_ai_8_services.svg", caption: "Perkhidmatan Harian" }
    ]
}
