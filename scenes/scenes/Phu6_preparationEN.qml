import Guide

TopicPage {
    className: "Phu6_ReadyEN"
    t: Lang.en
    pictures: [
        Picture { source: "ready_phu_1_trekking.svg"
                  caption: "Trekking and Hiking"
                  topic: "Walk_1" },
        Picture { source: "ready_phu_2_rafting.svg"; caption: "Kayak Rafting"; topic: "Longan_2" },
        Picture { source: "ready_phu_3_kayaking.svg"; caption: "Water Kayaking"; topic: "Pea_3" },
        Picture { source: "ready_phu_4_bird_watching.svg"
                  caption: "Bird Watching"
                  topic: "Bird_4" }
    ]
}
