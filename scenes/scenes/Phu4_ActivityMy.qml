import Guide

TopicPage {
    className: "Phu4_ActivityMy"
    t: Lang.my
    pictures: [
        Picture { source: "activity_phu_1_hilltop_walk.svg"
                  caption: "Berjalan ke Puncak Phusala"
                  topic: "Pusala_1" },
        Picture { source: "activity_phu_2_cliff_walk.svg"
                  caption: "Cenuram Pha Pob Son"
                  topic: "Papusub_2" },
        Picture { source: "activity_phu_3_kayak.svg"
                  caption: "Berkayak di Hulu Sungai Saiburi"
                  topic: "Pukhoton_3" },
        Picture { source: "activity_phu_4_bamboo_raft.svg"
                  caption: "Berakit Buluh di Aipajo"
                  topic: "Aipajo_4" },
        Picture { source: "activity_phu_5_hornbill_watching.svg"
                  caption: "Memerhati Burung Enggang"
                  topic: "Bird_5" }
    ]
}
