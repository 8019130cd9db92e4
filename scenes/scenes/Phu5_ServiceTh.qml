import Guide

TopicPage {
    className: "Phu5_ServiceTh"
    t: Lang.th
    pictures: [
        Picture { source: "service_phu_1_transport.svg"
                  caption: "การเดินทาง"
                  topic: "Transport_1" },
        Picture { source: "service_phu_2_farm_stay.svg"
                  caption: "ฟาร์มสเตย์"
                  topic: "Hotel_2" },
        Picture { source: "service_phu_3_thai_food.svg"
                  caption: "อาหารไทย"
                  topic: "Restoren_3" },
        Picture { source: "service_phu_4_health_centre.svg"
                  caption: "โรงพยาบาลส่งเสริมสุขภาพตำบล"
                  topic: "Other_4" }
    ]
}
