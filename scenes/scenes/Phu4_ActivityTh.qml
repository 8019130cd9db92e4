import Guide

TopicPage {
    className: "Phu4_ActivityTh"
    t: Lang.th
    pictures: [
        Picture { source: "activity_phu_1_hilltop_walk.svg"
                  caption: "เดินไปภูศาลา"
                  topic: "Pusala_1" },
        Picture { source: "activity_phu_2_cliff_walk.svg"
                  caption: "เดินขึ้นผาสน"
                  topic: "Papusub_2" },
        Picture { source: "activity_phu_3_kayak.svg"
                  caption: "พายเรือคายัคแม่น้ำสายบุรี"
                  topic: "Pukhoton_3" },
        Picture { source: "activity_phu_4_bamboo_raft.svg"
                  caption: "ล่องแพไม้ไผ่บ้านไอปาโจ"
                  topic: "Aipajo_4" },
        Picture { source: "activity_phu_5_hornbill_watching.svg"
                  caption: "ดูนกเงือก"
                  topic: "Bird_5" }
    ]
}
