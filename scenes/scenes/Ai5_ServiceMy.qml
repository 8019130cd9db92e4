import Guide

TopicPage {
    className: "Ai5_ServiceMy"
    t: Lang.my
    pictures: [
        Picture { source: "service_ai_1_train.svg"; caption: "Kereta Api"; topic: "Transport_1" },
        Picture { source: "service_ai_2_car.svg"; caption: "Kereta" },
        Picture { source: "service_ai_3_plane.svg"; caption: "Pesawat" },
        Picture { source: "service_ai_4_bus.svg"; caption: "Bas Pelancongan" },
        Picture { source: "service_ai_5_resort.svg"; caption: "Resort"; topic: "Hotel_2" },
        Picture { source: "service_ai_6_homestay.svg"; caption: "Homestay" },
        Picture { source: "service_ai_7_restaurant.svg"; caption: "Restoran"; topic: "Restoren_3" },
        Picture { source: "service_ai_8_services.svg"
                  caption: "Perkhidmatan Asas"
                  topic: "Other_4" }
    ]
}
