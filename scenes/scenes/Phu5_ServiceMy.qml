import Guide

TopicPage {
    className: "Phu5_ServiceMy"
    t: Lang.my
    area: "phu"
    category: 5
    sceneName: "Phu5_ServiceMy"
    mainMenuOperation: "gotoMainEN"
    areaMenuOperation: "gotoMainPhuEN"
    topics: [
        { caption: "Pengangkutan", picture: 0 },
        { caption: "Penginapan", picture: 1 },
        { caption: "Restoran", picture: 2 },
        { caption: "Perkhidmatan Lain", picture: 3 }
    ]
    pictures: [
        { source: "service_phu_1_transport.svg", caption: "Perjalanan" },
        { source: "service_phu_2_farm_stay.svg", caption: "Farmstay" },
        { source: "service_phu_3_thai_food.svg", caption: "Makanan Thai" },
        { source: "service_phu_4_health_centre.svg", caption: "Pusat Kesihatan" }
    ]
}
