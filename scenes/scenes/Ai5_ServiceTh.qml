import Guide

TopicPage {
    className: "Ai5_ServiceTh"
    t: Lang.th
    pictures: [
        Picture { source: "service_ai_1_train.svg"; caption: "รถไฟ"; topic: "Transport_1" },
        Picture { source: "service_ai_2_car.svg"; caption: "รถยนต์" },
        Picture { source: "service_ai_3_plane.svg"; caption: "เครื่องบิน" },
        Picture { source: "service_ai_4_bus.svg"; caption: "รถทัวร์" },
        Picture { source: "service_ai_5_resort.svg"
                  caption: "รีสอร์ท"
                  topic: "Hotel_2" },
        Picture { source: "service_ai_6_homestay.svg"; caption: "โฮมสเตย์" },
        Picture { source: "service_ai_7_restaurant.svg"
                  caption: "ร้านอาหาร"
                  topic: "Restoren_3" },
        Picture { source: "service_ai_8_services.svg"
                  caption: "บริการทั่วไป"
                  topic: "Other_4" }
    ]
}
