import Guide

TopicPage {
    className: "Phu5_ServiceEN"
    t: Lang.en
    pictures: [
        Picture { source: "service_phu_1_transport.svg"
                  caption: "Getting There"
                  topic: "Transport_1" },
        Picture { source: "service_phu_2_farm_stay.svg"; caption: "Farm Stay"; topic: "Hotel_2" },
        Picture { source: "service_phu_3_thai_food.svg"
                  caption: "Thai Food"
                  topic: "Restoren_3" },
        Picture { source: "service_phu_4_health_centre.svg"
                  caption: "Health Center"
                  topic: "Other_4" }
    ]
}
