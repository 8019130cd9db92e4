import Guide

TopicPage {
    className: "Ai5_ServiceEN"
    t: Lang.en
    pictures: [
        Picture { source: "service_ai_1_train.svg"; caption: "Train"; topic: "Transport_1" },
        Picture { source: "service_ai_2_car.svg"; caption: "Car" },
        Picture { source: "service_ai_3_plane.svg"; caption: "Plane" },
        Picture { source: "service_ai_4_bus.svg"; caption: "Tour Bus" },
        Picture { source: "service_ai_5_resort.svg"; caption: "Resort"; topic: "Hotel_2" },
        Picture { source: "service_ai_6_homestay.svg"; caption: "Homestay" },
        Picture { source: "service_ai_7_restaurant.svg"
                  caption: "Restaurant"
                  topic: "Restoren_3" },
        Picture { source: "service_ai_8_services.svg"
                  caption: "Everyday Services"
                  topic: "Other_4" }
    ]
}
