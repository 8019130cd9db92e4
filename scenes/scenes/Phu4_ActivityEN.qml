import Guide

TopicPage {
    className: "Phu4_ActivityEN"
    t: Lang.en
    pictures: [
        Picture { source: "activity_phu_1_hilltop_walk.svg"
                  caption: "Walk to Phusala Hilltop"
                  topic: "Pusala_1" },
        Picture { source: "activity_phu_2_cliff_walk.svg"
                  caption: "Walk up Pha Pob Son Cliff"
                  topic: "Papusub_2" },
        Picture { source: "activity_phu_3_kayak.svg"
                  caption: "Kayaking on the Upper Saiburi"
                  topic: "Pukhoton_3" },
        Picture { source: "activity_phu_4_bamboo_raft.svg"
                  caption: "Bamboo Rafting at Aipajo"
                  topic: "Aipajo_4" },
        Picture { source: "activity_phu_5_hornbill_watching.svg"
                  caption: "Hornbill Watching"
                  topic: "Bird_5" }
    ]
}
