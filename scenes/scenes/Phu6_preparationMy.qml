import Guide

TopicPage {
    className: "Phu6_ReadyMy"
    t: Lang.my
    pictures: [
        Picture { source: "ready_phu_1_trekking.svg"
                  caption: "Merentas Hutan dan Mendaki"
                  topic: "Walk_1" },
        Picture { source: "ready_phu_2_rafting.svg"; caption: "Berakit"; topic: "Longan_2" },
        Picture { source: "ready_phu_3_kayaking.svg"; caption: "Berkayak"; topic: "Pea_3" },
        Picture { source: "ready_phu_4_bird_watching.svg"
                  caption: "Memerhati Burung"
                  topic: "Bird_4" }
    ]
}
