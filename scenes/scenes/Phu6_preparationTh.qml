import Guide

TopicPage {
    className: "Phu6_ReadyTh"
    t: Lang.th
    pictures: [
        Picture { source: "ready_phu_1_trekking.svg"
                  caption: "เดินป่า"
                  topic: "Walk_1" },
        Picture { source: "ready_phu_2_rafting.svg"
                  caption: "ล่องแก่ง"
                  topic: "Longan_2" },
        Picture { source: "ready_phu_3_kayaking.svg"
                  caption: "พายเรือคายัค"
                  topic: "Pea_3" },
        Picture { source: "ready_phu_4_bird_watching.svg"
                  caption: "ดูนก"
                  topic: "Bird_4" }
    ]
}
