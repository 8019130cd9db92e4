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
        { caption: "Pengangkutan", picture: 0 },
        { caption: "Penginapan", picture: 4 },
        { caption: "Restoran", picture: 6 },
        { caption: "Perkhidmatan Lain", picture: 7 }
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
