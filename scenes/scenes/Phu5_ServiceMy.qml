import Guide

TopicPage {
    className: "Phu5_ServiceMy"
    t: Lang.my
    pictures: [
        Picture { source: "service_phu_1_transport.svg"
                  caption: "Perjalanan"
                  topic: "Transport_1" },
        Picture { source: "service_phu_2_farm_stay.svg"; caption: "Farmstay"; topic: "Hotel_2" },
        Picture { source: "service_phu_3_thai_food.svg"
                  caption: "Makanan Thai"
                  topic: "Restoren_3" },
        Picture { source: "service_phu_4_health_centre.svg"
                  caption: "Pusat Kesihatan"
                  topic: "Other_4" }
    ]
}
